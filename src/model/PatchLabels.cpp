/*
 * Spells patch labels and two-digit patch numbers. The table is a function-local static, so it
 * exists as soon as the header's inline arrays read it during static initialisation.
 */
#include "model/PatchLabels.h"

const juce::Array<juce::String>& patchLabelTable()
{
    static const juce::Array<juce::String> table = []
    {
        juce::Array<juce::String> texts;
        for (int i = 0; i < 99; ++i)
            texts.add ("P" + juce::String (i / 3 + 1).paddedLeft ('0', 2) + "-" + juce::String (i % 3 + 1));
        for (int i = 1; i <= 10; ++i)
            texts.add (juce::String (i).paddedLeft ('0', 2));
        return texts;
    }();
    return table;
}

juce::String patchLabel (PresetsType bank, int id)
{
    if (!juce::isPositiveAndBelow (id, 99))
        return {};
    // The table holds only the "P" spelling, so its first letter is cut off and the bank's own put
    // in front.
    return (bank == PRESETS_FACTORY ? "F" : "P") + patchLabelTable()[id].substring (1);
}

juce::String patchNumberText (int id)
{
    return juce::isPositiveAndBelow (id, 99) ? juce::String (id + 1).paddedLeft ('0', 2) : juce::String();
}
