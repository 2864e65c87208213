#pragma once

// Patch labels, from one table of 109 texts: "P01-1" ... "P33-3", then "01" ... "10".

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
