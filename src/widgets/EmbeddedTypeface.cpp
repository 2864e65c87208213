/*
 * Serves as a typeface with two halves over the same font data: the framework's typeface answers
 * all layout questions, and a private FreeType face supplies hinted outlines for drawing. create()
 * builds both and returns the framework's typeface alone when the private face does not open. A
 * draw request enters at getEdgeTableForGlyph(), which converts font height to em, gets a path
 * from hintedOutline() and falls back to the layout typeface when that path is empty. The FreeType
 * face, its glyph slot and its current size are shared between requests, so hintedOutline() holds
 * the lock from size setting to path conversion.
 */
#include "widgets/EmbeddedTypeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>

/** A FreeType face of its own over a copy of the font data; FreeType faces are not thread-safe, so
    every use holds the lock. */
struct EmbeddedTypeface::Face
{
    // The face goes first because FT_Done_FreeType also destroys the library's remaining faces.
    // Either handle may still be null when open() stopped early.
    ~Face()
    {
        if (face != nullptr)
            FT_Done_Face (face);
        if (library != nullptr)
            FT_Done_FreeType (library);
    }

    // Meant for one call per object, as the bytes are appended to data. On false the object may be
    // half open; its destructor releases whatever was created.
    bool open (const void* fontData, size_t fontSize)
    {
        // FT_New_Memory_Face does not copy its buffer, so this block must stay unchanged until the
        // face is released.
        data.append (fontData, fontSize);
        // The last two tests refuse faces without scalable units and keep the divisor in
        // emPerFontHeight() above zero.
        return FT_Init_FreeType (&library) == 0 &&
               FT_New_Memory_Face (library, static_cast<const FT_Byte*> (data.getData()), (FT_Long)data.getSize(), 0,
                                   &face) == 0 &&
               face->units_per_EM > 0 && face->ascender - face->descender > 0;
    }

    juce::MemoryBlock data;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The size last set successfully, in 1/64 pixel. Zero means none yet, and hintedOutline()
    // rejects zero sizes, so its first valid request sets one.
    FT_F26Dot6 sizeX = 0, sizeY = 0;
    juce::CriticalSection lock;
};

namespace
{
/** FreeType's 26.6 outline in pixels, y down. */
struct OutlineToPath
{
    // Divides by 64 and flips y: (96, 128) becomes (1.5, -2).
    static juce::Point<float> point (const FT_Vector* v) { return {(float)v->x / 64.0f, -(float)v->y / 64.0f}; }

    // FreeType reports no end of contour, so each new contour closes the one before;
    // hintedOutline() closes the last. Returning 0 lets the decomposition continue.
    static int moveTo (const FT_Vector* to, void* user)
    {
        auto& path = *static_cast<juce::Path*> (user);
        if (!path.isEmpty())
            path.closeSubPath();
        path.startNewSubPath (point (to));
        return 0;
    }
    static int lineTo (const FT_Vector* to, void* user)
    {
        static_cast<juce::Path*> (user)->lineTo (point (to));
        return 0;
    }
    static int conicTo (const FT_Vector* control, const FT_Vector* to, void* user)
    {
        static_cast<juce::Path*> (user)->quadraticTo (point (control), point (to));
        return 0;
    }
    static int cubicTo (const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user)
    {
        static_cast<juce::Path*> (user)->cubicTo (point (control1), point (control2), point (to));
        return 0;
    }
};
} // namespace

// The result is null only when the framework cannot make its own typeface from the data.
juce::Typeface::Ptr EmbeddedTypeface::create (const void* fontData, size_t fontSize)
{
    auto layout = juce::Typeface::createSystemTypefaceFor (fontData, fontSize);
    auto face = std::make_unique<Face>();
    if (layout == nullptr || !face->open (fontData, fontSize))
        return layout;
    return new EmbeddedTypeface (layout, std::move (face));
}

// The base class is initialised first, so the name and style are read before the pointer is moved
// into layout.
EmbeddedTypeface::EmbeddedTypeface (juce::Typeface::Ptr layoutTypeface, std::unique_ptr<Face> ownFace)
    : juce::Typeface (layoutTypeface->getName(), layoutTypeface->getStyle())
    , layout (std::move (layoutTypeface))
    , face (std::move (ownFace))
{
}

EmbeddedTypeface::~EmbeddedTypeface() = default;

float EmbeddedTypeface::getAscent() const
{
    return layout->getAscent();
}

float EmbeddedTypeface::getDescent() const
{
    return layout->getDescent();
}

float EmbeddedTypeface::getHeightToPointsFactor() const
{
    return layout->getHeightToPointsFactor();
}

float EmbeddedTypeface::getStringWidth (const juce::String& text)
{
    return layout->getStringWidth (text);
}

void EmbeddedTypeface::getGlyphPositions (const juce::String& text, juce::Array<int>& glyphs,
                                          juce::Array<float>& xOffsets)
{
    layout->getGlyphPositions (text, glyphs, xOffsets);
}

bool EmbeddedTypeface::getOutlineForGlyph (int glyphNumber, juce::Path& path)
{
    return layout->getOutlineForGlyph (glyphNumber, path);
}

// With 1000 units per em, an ascender of 1160 and a descender of -288 this gives 1000 / 1448,
// about 0.69.
float EmbeddedTypeface::emPerFontHeight() const noexcept
{
    return (float)face->face->units_per_EM / (float)(face->face->ascender - face->face->descender);
}

juce::Path EmbeddedTypeface::hintedOutline (int glyphNumber, float emPixelsX, float emPixelsY)
{
    juce::Path path;
    // Each FT_Load_Glyph overwrites the face's single glyph slot, so the lock has to last until
    // the outline has been converted.
    const juce::ScopedLock sl (face->lock);
    auto* ft = face->face;
    // The glyph number is looked up as a character code; index 0 is FreeType's answer for a
    // character the face lacks.
    const auto index = glyphNumber > 0 ? FT_Get_Char_Index (ft, (FT_ULong)glyphNumber) : 0;
    if (index == 0)
        return path;

    // FreeType takes sizes in 1/64 units: an em of 8.3 pixels becomes 531.
    const auto sizeX = (FT_F26Dot6)std::lround (emPixelsX * 64.0f);
    const auto sizeY = (FT_F26Dot6)std::lround (emPixelsY * 64.0f);
    if (sizeX <= 0 || sizeY <= 0)
        return path;
    if (sizeX != face->sizeX || sizeY != face->sizeY)
    {
        // At 72 dpi one point is one pixel, so the sizes pass through as pixels.
        if (FT_Set_Char_Size (ft, sizeX, sizeY, 72, 72) != 0)
            return path;
        face->sizeX = sizeX;
        face->sizeY = sizeY;
    }
    // Light: the face's hints snap only vertical positions, so advances and widths are untouched.
    if (FT_Load_Glyph (ft, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
        ft->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return path;

    const FT_Outline_Funcs funcs{
        &OutlineToPath::moveTo, &OutlineToPath::lineTo, &OutlineToPath::conicTo, &OutlineToPath::cubicTo, 0, 0};
    // A failed decomposition may leave a partial path, which is dropped in favour of an empty one.
    if (FT_Outline_Decompose (&ft->glyph->outline, &funcs, &path) != 0)
        return {};
    if (!path.isEmpty())
        path.closeSubPath();
    // Outline flags tell the fill rule: TrueType and CFF outlines fill by the non-zero rule.
    path.setUsingNonZeroWinding ((ft->glyph->outline.flags & FT_OUTLINE_EVEN_ODD_FILL) == 0);
    return path;
}

juce::EdgeTable* EmbeddedTypeface::getEdgeTableForGlyph (int glyphNumber, const juce::AffineTransform& transform,
                                                         float fontHeight)
{
    // The framework's glyph cache asks with a scale by the font height (and its horizontal scale);
    // it draws the table at a whole pixel row, so a glyph hinted at the origin stays on the grid.
    if (transform.mat01 == 0.0f && transform.mat10 == 0.0f && transform.mat00 > 0.0f && transform.mat11 > 0.0f)
    {
        // The scale is in pixels of font height while FreeType wants pixels of em: 12 * 0.69 gives
        // about 8.3.
        const auto em = emPerFontHeight();
        auto path = hintedOutline (glyphNumber, transform.mat00 * em, transform.mat11 * em);
        if (!path.isEmpty())
        {
            // The path is already in pixels, so only the translation remains; applying the scale
            // again would enlarge the glyph twice.
            const auto move =
                juce::AffineTransform::translation (transform.getTranslationX(), transform.getTranslationY());
            return new juce::EdgeTable (path.getBoundsTransformed (move).getSmallestIntegerContainer().expanded (1, 0),
                                        path, move);
        }
    }
    // Also reached for glyphs with an empty outline, such as a space.
    return layout->getEdgeTableForGlyph (glyphNumber, transform, fontHeight);
}
