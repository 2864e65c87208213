/*
 * Wraps text by cutting each paragraph into units that must not be parted and filling lines with
 * them greedily. breakLines() splits at the existing newlines, unitsOf() forms the units using the
 * two mark tests, and breakParagraph() measures each candidate line in the font.
 */
#include "widgets/LineBreaking.h"

#include <vector>

namespace lineBreaking
{
namespace
{
// The ranges also take in kana, CJK punctuation and full-width forms.
bool isChinese (juce::juce_wchar c) noexcept
{
    return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0xff00 && c <= 0xffef);
}

bool isSpace (juce::juce_wchar c) noexcept
{
    return c != '\n' && juce::CharacterFunctions::isWhitespace (c);
}

/** What may not be parted: a word or a Chinese character with the marks that cling to it, and the
    spaces after it. */
struct Unit
{
    juce::String text, spaces;
};

// "1.5 Hz" gives two units: "1.5" with one space after it, and "Hz".
std::vector<Unit> unitsOf (const juce::String& paragraph)
{
    std::vector<Unit> units;
    for (auto c : paragraph)
    {
        auto* last = units.empty() ? nullptr : &units.back();
        // True while no space has followed the last unit; its text is then not empty, so reading
        // its last character is meaningful.
        const auto glued = last != nullptr && last->spaces.isEmpty();
        const auto afterOpening = glued && isOpeningMark (last->text.getLastCharacter());
        if (isSpace (c))
        {
            // Leading spaces get a unit without text, which keeps a paragraph's indent.
            if (last == nullptr)
                units.push_back ({{}, {}});
            units.back().spaces += juce::String::charToString (c);
        }
        else if ((isClosingMark (c) && last != nullptr && glued) || afterOpening)
            last->text += juce::String::charToString (c);
        else if (glued && !isChinese (c) && !isOpeningMark (c) && !isChinese (last->text.getLastCharacter()))
            last->text += juce::String::charToString (c); // a Latin word goes on ("1.5", "Hz)")
        else
            units.push_back ({juce::String::charToString (c), {}});
    }
    return units;
}

juce::String breakParagraph (const juce::String& paragraph, const juce::Font& font, float width)
{
    juce::String result, line, pending; // pending: the spaces after the line's last unit
    for (const auto& unit : unitsOf (paragraph))
    {
        // The unit's own trailing spaces are left out, so they never push it to the next line.
        const auto candidate = line + pending + unit.text;
        // The test for a non-empty line stops an overlong first unit from leaving an empty line
        // above it.
        if (line.isNotEmpty() && unit.text.isNotEmpty() && font.getStringWidthFloat (candidate) > width)
        {
            result << line << "\n";
            // The pending spaces are not carried over: "aa bb" broken after "aa" becomes "aa" and
            // "bb".
            line = unit.text;
        }
        else
            line = candidate;
        pending = unit.spaces;
    }
    return result + line + pending;
}
} // namespace

bool isClosingMark (juce::juce_wchar c) noexcept
{
    static const juce::String marks = juce::CharPointer_UTF8 (
        "\xef\xbc\x8c\xe3\x80\x82\xe3\x80\x81\xef\xbc\x9b\xef\xbc\x9a\xef\xbc\x9f\xef\xbc\x81\xef\xbc\x89\xe3\x80\x8d"
        "\xe3\x80\x8f\xe3\x80\x91\xe3\x80\x8b\xe3\x80\x89\xe3\x80\x95\xef\xbc\xbd\xef\xbd\x9d\xe2\x80\x9d\xe2\x80\x99"
        "\xe2\x80\xa6\xef\xbc\x85\xc2\xb7,.;:?!)]}%");
    return marks.containsChar (c);
}

bool isOpeningMark (juce::juce_wchar c) noexcept
{
    static const juce::String marks = juce::CharPointer_UTF8 (
        "\xef\xbc\x88\xe3\x80\x8c\xe3\x80\x8e\xe3\x80\x90\xe3\x80\x8a\xe3\x80\x88\xe3\x80\x94\xef\xbc\xbb\xef\xbd\x9b"
        "\xe2\x80\x9c\xe2\x80\x98([{");
    return marks.containsChar (c);
}

juce::String breakLines (const juce::String& text, const juce::Font& font, float width)
{
    juce::StringArray paragraphs;
    // Without the replacement each carriage return would stay at its paragraph's end as a space.
    paragraphs.addTokens (text.replace ("\r\n", "\n"), "\n", {});
    for (auto& paragraph : paragraphs)
        paragraph = breakParagraph (paragraph, font, width);
    return paragraphs.joinIntoString ("\n");
}
} // namespace lineBreaking
