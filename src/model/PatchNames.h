#pragma once

// The characters of a patch name. The unit keeps 0x20 to 0x7D and at most 16 of them; the patch
// records, the unit's name reports and the frames sent keep or send exactly these, so a name field
// that accepts only these never shows a name that changes on its way to the unit.

#include <juce_core/juce_core.h>

namespace patch_names
{
constexpr int kMaxLength = 16;

constexpr bool isNameCharacter (juce::juce_wchar c)
{
    return c >= 0x20 && c <= 0x7D;
}

/** Every character a name may hold, for a text field's input restriction. */
juce::String nameCharacters();

/** A typed name as the unit keeps it: the characters before the first one outside 0x20..0x7D,
    then at most the first 16. */
juce::String typedName (const juce::String& text);
} // namespace patch_names
