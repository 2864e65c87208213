#pragma once

#include <juce_graphics/juce_graphics.h>

/** Line breaking for texts that mix Chinese and Latin script, for the framework's text editor,
    which breaks only at spaces and cuts a longer run of Chinese at whatever character no longer
    fits, so a line can begin with a comma or a full stop.

    Breaks fall between Chinese characters and at spaces; a closing mark (，。、；：？！）」》” and
    their Latin kin) stays with the character before it, an opening mark (（「《“ ...) with the one
    after it, so no line starts with a closing mark or ends with an opening one. */
namespace lineBreaking
{
/** The text with a line break wherever a line of the given width in the font ends (the space at
    such a break is dropped); its own line breaks stay. A word wider than a line keeps a line of
    its own and is left to the reader's own wrapping. */
juce::String breakLines (const juce::String& text, const juce::Font& font, float width);

/** True for a mark that must not begin a line. */
bool isClosingMark (juce::juce_wchar c) noexcept;

/** True for a mark that must not end a line. */
bool isOpeningMark (juce::juce_wchar c) noexcept;
} // namespace lineBreaking
