#pragma once

#include <juce_core/juce_core.h>

/** The property that numbers a patch parameter and a catalogue control: the position of its name
    among the entry's parameter names. */
inline const juce::Identifier IDENT_PARAM_ID = "PARAM_ID";
