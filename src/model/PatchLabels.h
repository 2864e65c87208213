#pragma once

// Patch labels, from one table of 109 texts: "P01-1" ... "P33-3", then "01" ... "10".

#include "model/Enums.h"

#include <juce_core/juce_core.h>

const juce::Array<juce::String>& patchLabelTable();

/** The 99 user-slot labels; index i is bank i / 3 + 1, slot i % 3 + 1. */
inline const juce::Array<juce::String> prefixStringArr = []
{
    juce::Array<juce::String> labels;
    for (int i = 0; i < 99; ++i)
        labels.add (patchLabelTable()[i]);
    return labels;
}();
/** "01" ... "10". */
inline const juce::Array<juce::String> numStringArr = []
{
    juce::Array<juce::String> labels;
    for (int i = 99; i < 109; ++i)
        labels.add (patchLabelTable()[i]);
    return labels;
}();

/** The label of patch `id` (0-98) of a bank, as the patch list and the header bar show it: "F" for
    the factory bank, "P" for the user bank, then the bank of three and the place in it ("F03-3" for
    ID 8, "P10-1" for ID 27). Empty for an ID outside the bank. */
juce::String patchLabel (PresetsType bank, int id);
/** The patch number of the patch list, two digits: "01" for ID 0 ... "99" for ID 98. Empty for an ID
    outside the bank. */
juce::String patchNumberText (int id);
