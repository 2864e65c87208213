/*
 * Lists the characters a name may hold and cuts typed text to a legal name, both by asking
 * isNameCharacter.
 */
#include "model/PatchNames.h"

namespace patch_names
{
juce::String nameCharacters()
{
    juce::String characters;
    for (juce::juce_wchar c = 0x20; isNameCharacter (c); ++c)
        characters += juce::String::charToString (c);
    return characters;
}

juce::String typedName (const juce::String& text)
{
    int length = 0;
    // Stops at the first bad character instead of skipping it: "AB~CD" gives "AB".
    for (auto p = text.getCharPointer(); !p.isEmpty() && isNameCharacter (*p) && length < kMaxLength; ++p)
        ++length;
    return text.substring (0, length);
}
} // namespace patch_names
