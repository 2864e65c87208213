#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "model/Enums.h"

/** The unit's tuner settings. Both fields are 0 until the unit reports them. Never shown. */
class Tuner : public juce::Component
{
public:
    Tuner() = default;

    /** Sends one setting to the unit. See model/ChangeSender.h. */
    void valueChanged (TunerParamType type);

    /** The unit's reference-pitch byte minus 77; sent back as refPitch + 77. */
    int refPitch = 0;
    int mode = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tuner)
};
