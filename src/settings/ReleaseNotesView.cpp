#include "settings/ReleaseNotesView.h"

#include "model/SizeDefine.h"
#include "settings/SettingsDocuments.h"
#include "widgets/DefaultLookAndFeel.h"

#include <vector>

namespace
{
// The framework's editor keeps this much room at a line's right end.
constexpr int kEditorRightEdge = 2;
// Glyphs are measured in slices of this many characters, so a long run needs little memory.
constexpr int kMeasureSlice = 512;

bool endsRun (juce::juce_wchar c)
{
    return c == 0 || c == '\n' || c == '\r' || juce::CharacterFunctions::isWhitespace (c);
}
} // namespace

ReleaseNotesView::ReleaseNotesView()
    : text (settingsdocs::releaseNotesText (settingsdocs::releaseNotesFile()))
{
    pageLook.setColour (juce::ScrollBar::thumbColourId, lookColours::gold);
    const auto height = juce::jlimit (0.1f, 10000.0f, 12.0f * ConstVar::getInstance()->scale);
    notes.setMultiLine (true, true);
    notes.setReadOnly (true);
    notes.setScrollbarsShown (true);
    notes.setCaretVisible (false);
    notes.setFont (juce::Font (25.0f).withHeight (height));
    notes.setLookAndFeel (&pageLook);
    addAndMakeVisible (notes);
}

ReleaseNotesView::~ReleaseNotesView()
{
    notes.setLookAndFeel (nullptr);
}

float ReleaseNotesView::wrapWidth()
{
    return (float)(notes.getWidth() - notes.getBorder().getLeftAndRight() - pageLook.getDefaultScrollbarWidth() -
                   notes.getLeftIndent() - kEditorRightEdge);
}

void ReleaseNotesView::resized()
{
    notes.setBounds (getLocalBounds().reduced (1));
    const auto width = wrapWidth();
    if (width > 0.0f && width != textWidth)
    {
        textWidth = width;
        notes.setText (breakLongRuns (text, notes.getFont(), width), false);
    }
}

juce::String ReleaseNotesView::breakLongRuns (const juce::String& source, const juce::Font& font, float width)
{
    std::vector<juce::juce_wchar> result;
    result.reserve ((size_t)source.length() + 64);
    // No glyph is near twice as wide as the font is high: a run shorter than this always fits.
    const int alwaysFits = width > 0.0f ? juce::jmax (1, (int)(width / (2.0f * font.getHeight()))) : 0;

    for (auto p = source.getCharPointer(); !p.isEmpty();)
    {
        if (endsRun (*p))
        {
            result.push_back (p.getAndAdvance());
            continue;
        }

        auto end = p;
        int length = 0;
        for (; !endsRun (*end); ++end)
            ++length;
        if (length <= alwaysFits)
        {
            while (p != end)
                result.push_back (p.getAndAdvance());
            continue;
        }

        // The framework's rule: a character starts a new line when its right edge, measured from
        // the line's start, reaches the width; every line holds at least one character.
        float lineStart = 0.0f, sliceStart = 0.0f;
        bool lineEmpty = true;
        while (p != end)
        {
            auto sliceEnd = p;
            for (int n = 0; n < kMeasureSlice && sliceEnd != end; ++n)
                ++sliceEnd;
            juce::Array<int> glyphs;
            juce::Array<float> offsets;
            font.getGlyphPositions (juce::String (p, sliceEnd), glyphs, offsets);
            const auto offsetAt = [&] (int i) { return sliceStart + offsets[juce::jmin (i, offsets.size() - 1)]; };
            for (int i = 0; p != sliceEnd; ++i)
            {
                if (!lineEmpty && offsetAt (i + 1) - lineStart - 0.0001f >= width)
                {
                    result.push_back ('\n');
                    lineStart = offsetAt (i);
                }
                result.push_back (p.getAndAdvance());
                lineEmpty = false;
            }
            sliceStart = offsets.isEmpty() ? sliceStart : offsetAt (offsets.size() - 1);
        }
    }
    return juce::String (
        juce::CharPointer_UTF32 (reinterpret_cast<const juce::CharPointer_UTF32::CharType*> (result.data())),
        result.size());
}
