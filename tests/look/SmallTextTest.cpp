// Small text in the embedded face: the characters whose strokes lie closest together keep them apart
// at every height the screens use, at the scales a user picks.
#include "LookTestSupport.h"

#include <gtest/gtest.h>

using namespace looktest;

namespace
{
/** The strongest coverage of each pixel row of one character drawn white at a font height, its
    baseline on a pixel row and its origin at a horizontal offset. */
std::vector<int> rowCoverage (juce::juce_wchar character, float height, float xOffset)
{
    juce::Image image (juce::Image::SingleChannel, 64, 64, true);
    {
        juce::Graphics g (image);
        g.setColour (juce::Colours::white);
        juce::GlyphArrangement glyphs;
        glyphs.addLineOfText (juce::Font (height), juce::String::charToString (character), 16.0f + xOffset, 44.0f);
        glyphs.draw (g);
    }
    std::vector<int> rows ((size_t)image.getHeight(), 0);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            rows[(size_t)y] = std::max (rows[(size_t)y], (int)image.getPixelAt (x, y).getAlpha());
    return rows;
}

/** The rows as "row:coverage", for a failure's message. */
juce::String describe (const std::vector<int>& rows)
{
    juce::String text;
    for (size_t y = 0; y < rows.size(); ++y)
        if (rows[y] > 0)
            text << (int)y << ":" << rows[y] << " ";
    return text.trim();
}

/** Strokes stacked above each other: runs of rows whose coverage exceeds a third of the strongest
    row. A dot that blurs into its stem leaves no such gap between them. */
int stackedStrokes (const std::vector<int>& rows)
{
    const auto strongest = *std::max_element (rows.begin(), rows.end());
    int strokes = 0;
    bool inStroke = false;
    for (auto coverage : rows)
    {
        const bool inked = coverage * 3 > strongest;
        strokes += inked && !inStroke ? 1 : 0;
        inStroke = inked;
    }
    return strokes;
}

struct Glyph
{
    juce::juce_wchar character;
    int strokes;
};
} // namespace

TEST (SmallText, DotsStayApartFromStemsAndStrokesFromEachOtherAtEveryScreenHeight)
{
    ScopedDefaultLook scoped;
    // i and j: dot and stem; l, I and 1 one unbroken stroke each; 三 and 二 their bars.
    const Glyph glyphs[] = {{'i', 2}, {'j', 2}, {'l', 1}, {'I', 1}, {'1', 1}, {0x4e09, 3}, {0x4e8c, 2}};
    // Every font height of the looks and screens, at the scales a user picks.
    const float heights[] = {8.0f, 9.0f, 10.0f, 11.0f, 12.0f, 13.0f, 15.0f, 16.0f};
    for (const auto& glyph : glyphs)
    {
        ASSERT_TRUE (hasOutline (*scoped.look.regularTypeface, glyph.character));
        for (auto scale : {1.0f, 1.25f, 1.6f})
            for (auto height : heights)
                for (auto xOffset : {0.0f, 0.4f})
                {
                    const auto rows = rowCoverage (glyph.character, height * scale, xOffset);
                    EXPECT_EQ (stackedStrokes (rows), glyph.strokes)
                        << juce::String::charToString (glyph.character) << " at " << height * scale << " px, x + "
                        << xOffset << ": " << describe (rows);
                }
    }
}
