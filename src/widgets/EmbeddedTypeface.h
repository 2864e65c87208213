#pragma once

#include <juce_graphics/juce_graphics.h>

#include <memory>

/** The embedded face, rasterised with its own hints.

    The framework's FreeType typeface loads outlines without hinting and fills them as they are. The
    embedded face is a CJK face whose ascent and descent add up to 1.448 em, so a 12-pixel font has an
    em of only 8.3 pixels: unhinted, the dot of an i lies less than a pixel above the stem and the
    two blur into one stroke ("Limiter" reads "Llmlter"), and the strokes of a Chinese glyph smear
    into grey. This typeface keeps the framework's typeface for everything that lays text out
    (metrics, advances, kerning, glyph numbers, unhinted outlines), so text is placed exactly as
    before, and draws each glyph from the outline FreeType hints at the glyph's pixel size. The
    hinting is light (vertical only): horizontal stems and the dot snap to whole pixel rows and keep
    a clear row between them; widths stay those of the layout.

    Glyph numbers are those of the framework's FreeType typeface: character codes. */
class EmbeddedTypeface : public juce::Typeface
{
public:
    /** A typeface over a copy of the font data; null when FreeType cannot read it. */
    static juce::Typeface::Ptr create (const void* fontData, size_t fontSize);

    ~EmbeddedTypeface() override;

    float getAscent() const override;
    float getDescent() const override;
    float getHeightToPointsFactor() const override;
    float getStringWidth (const juce::String& text) override;
    void getGlyphPositions (const juce::String& text, juce::Array<int>& glyphs, juce::Array<float>& xOffsets) override;
    bool getOutlineForGlyph (int glyphNumber, juce::Path& path) override;

    /** The hinted glyph for a transform that only scales and moves; the framework's unhinted one for a
        rotated or sheared glyph and for a character the face lacks. */
    juce::EdgeTable* getEdgeTableForGlyph (int glyphNumber, const juce::AffineTransform& transform,
                                           float fontHeight) override;

    /** The glyph's outline as FreeType hints it at a pixel size (em in pixels, horizontally and
        vertically), in pixels with the baseline at 0 and y down; empty when the face lacks it. */
    juce::Path hintedOutline (int glyphNumber, float emPixelsX, float emPixelsY);

    /** Pixels of em per pixel of font height (the font height is ascent plus descent). */
    float emPerFontHeight() const noexcept;

private:
    struct Face;
    EmbeddedTypeface (juce::Typeface::Ptr layout, std::unique_ptr<Face> face);

    juce::Typeface::Ptr layout;
    std::unique_ptr<Face> face;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EmbeddedTypeface)
};
