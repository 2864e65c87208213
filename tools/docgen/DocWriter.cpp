/*
 * Lays headings, text, pictures and tables down A4 pages and writes them to a PDF, with an
 * optional PNG of one page. Content is drawn at the cursor y onto a recording of the current page;
 * ending the page adds the footer and replays the recording into the PDF and, for the chosen page,
 * the PNG. A heading is held back until the next block starts, so that room can be reserved for
 * both. Failures set a flag and work goes on, so the caller learns of them from finish, which must
 * be the last call.
 */
#include "DocWriter.h"

#include <cairo-pdf.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cstring>

namespace docgen
{
namespace
{
constexpr double kPageWidth = 595.28; // A4 in points
constexpr double kPageHeight = 841.89;
constexpr double kLeft = 56;
constexpr double kRight = kPageWidth - 56;
constexpr double kTop = 64;
// Content ends at 777.89, which is 20 points above the footer's rule at 797.89; the footer relies
// on that gap.
constexpr double kBottom = kPageHeight - 64;
constexpr double kContentWidth = kRight - kLeft;
constexpr const char* kFamily = "Noto Sans CJK SC Medium";

// Components run from 0 to 1, as cairo expects, so byte values are divided by 255.
struct Rgb
{
    double r, g, b;
};
constexpr Rgb kText{0.13, 0.13, 0.14};
constexpr Rgb kDark{0x28 / 255.0, 0x2b / 255.0, 0x2f / 255.0};
constexpr Rgb kGold{0xd9 / 255.0, 0xb7 / 255.0, 0x76 / 255.0};
constexpr Rgb kGrey{0.42, 0.42, 0.44};
constexpr Rgb kStripe{0.955, 0.948, 0.93};

void setColour (cairo_t* cr, const Rgb& c)
{
    cairo_set_source_rgb (cr, c.r, c.g, c.b);
}
} // namespace

DocWriter::DocWriter (const std::string& pdfPath, const std::string& fontFile, const std::string& documentTitle,
                      int preview, const std::string& previewFile)
    : title_ (documentTitle)
    , previewPage (preview)
    , previewPng (previewFile)
{
    // The documents use the embedded face alone, so they look the same on every build machine.
    FcConfig* config = FcConfigCreate();
    // A newly created configuration holds no system fonts, so the file added here is the one
    // source of glyphs.
    if (config == nullptr || !FcConfigAppFontAddFile (config, reinterpret_cast<const FcChar8*> (fontFile.c_str())))
        failed = true;
    // The FreeType backend is asked for by name because the fontconfig call below needs a font map
    // of that kind, which the platform's default need not be.
    fontMap = pango_cairo_font_map_new_for_font_type (CAIRO_FONT_TYPE_FT);
    if (fontMap == nullptr)
        failed = true;
    else if (config != nullptr)
        pango_fc_font_map_set_config (PANGO_FC_FONT_MAP (fontMap), config);
    // The font map holds its own reference to the configuration, so this one can be released.
    if (config != nullptr)
        FcConfigDestroy (config);
    if (fontMap != nullptr)
    {
        context = pango_font_map_create_context (fontMap);
        // At 72 dots per inch one point equals one unit of the PDF surface.
        pango_cairo_context_set_resolution (context, 72.0);
    }

    pdf = cairo_pdf_surface_create (pdfPath.c_str(), kPageWidth, kPageHeight);
    // Cairo returns a surface in an error state rather than null, so the calls that follow can
    // still be made.
    if (cairo_surface_status (pdf) != CAIRO_STATUS_SUCCESS)
        failed = true;
    cairo_pdf_surface_set_metadata (pdf, CAIRO_PDF_METADATA_TITLE, documentTitle.c_str());
    cairo_pdf_surface_set_metadata (pdf, CAIRO_PDF_METADATA_CREATOR, "Orvane Editor");
    // This comes last because it needs the context; from here on a page is open and the drawing
    // methods can use it.
    newPage();
}

DocWriter::~DocWriter()
{
    // The page in progress, if finish was not called, is dropped here without reaching the PDF.
    if (cr != nullptr)
        cairo_destroy (cr);
    if (page != nullptr)
        cairo_surface_destroy (page);
    if (pdf != nullptr)
        cairo_surface_destroy (pdf);
    if (context != nullptr)
        g_object_unref (context);
    if (fontMap != nullptr)
        g_object_unref (fontMap);
}

// The caller owns the returned layout and must unref it. It belongs to the context and not to a
// page, so it can be measured first and drawn after a page break.
PangoLayout* DocWriter::layoutFor (const std::string& text, double size, bool, double width)
{
    auto* layout = pango_layout_new (context);
    auto* font = pango_font_description_new();
    pango_font_description_set_family (font, kFamily);
    // Pango counts in 1/1024 of a unit, so size and width are scaled: 9.5 becomes 9728.
    pango_font_description_set_absolute_size (font, size * PANGO_SCALE);
    pango_layout_set_font_description (layout, font);
    pango_font_description_free (font);
    pango_layout_set_width (layout, (int)(width * PANGO_SCALE));
    // A word wider than the line is broken inside, which keeps long words within their column.
    pango_layout_set_wrap (layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_line_spacing (layout, 1.2f);
    pango_layout_set_text (layout, text.c_str(), -1);
    return layout;
}

double DocWriter::textHeight (PangoLayout* layout) const
{
    int w = 0, h = 0;
    pango_layout_get_size (layout, &w, &h);
    return (double)h / PANGO_SCALE;
}

void DocWriter::drawLayout (PangoLayout* layout, double x, double top, double r, double g, double b)
{
    cairo_set_source_rgb (cr, r, g, b);
    // Pango puts the layout's top left corner at the current point, not its baseline, so callers
    // can work with tops and heights.
    cairo_move_to (cr, x, top);
    pango_cairo_show_layout (cr, layout);
}

void DocWriter::newPage()
{
    const cairo_rectangle_t extents{0, 0, kPageWidth, kPageHeight};
    // A recording can be replayed into both the PDF and the preview without turning the text into
    // pixels first. The previous page must have been ended, since its pointers are overwritten
    // here.
    page = cairo_recording_surface_create (CAIRO_CONTENT_COLOR_ALPHA, &extents);
    cr = cairo_create (page);
    cairo_set_source_rgb (cr, 1, 1, 1);
    cairo_paint (cr);
    if (context != nullptr)
        pango_cairo_update_context (cr, context);
    y = kTop;
    // Counted when the page opens, so the first page is 1 and the footer and preview test see the
    // current number.
    ++pages;
}

void DocWriter::endPage()
{
    // A page that has already been ended is left alone.
    if (cr == nullptr)
        return;
    // The footer: a gold rule, the document's title and the page number.
    setColour (cr, kGold);
    cairo_set_line_width (cr, 0.8);
    cairo_move_to (cr, kLeft, kPageHeight - 44);
    cairo_line_to (cr, kRight, kPageHeight - 44);
    cairo_stroke (cr);
    auto* left = layoutFor (title_, 7.5, false, kContentWidth * 0.8);
    drawLayout (left, kLeft, kPageHeight - 40, kGrey.r, kGrey.g, kGrey.b);
    g_object_unref (left);
    // The number spans the full width and is right-aligned, while the title wraps at 80% of it, so
    // the two do not meet.
    auto* number = layoutFor (std::to_string (pages), 7.5, false, kContentWidth);
    pango_layout_set_alignment (number, PANGO_ALIGN_RIGHT);
    drawLayout (number, kLeft, kPageHeight - 40, kGrey.r, kGrey.g, kGrey.b);
    g_object_unref (number);
    cairo_destroy (cr);
    cr = nullptr;

    auto* out = cairo_create (pdf);
    cairo_set_source_surface (out, page, 0, 0);
    cairo_paint (out);
    cairo_destroy (out);
    cairo_surface_show_page (pdf);

    if (pages == previewPage && !previewPng.empty())
    {
        // Twice the page size in pixels, 1190 x 1683 after truncation, matched by the scale of 2
        // below.
        auto* image = cairo_image_surface_create (CAIRO_FORMAT_ARGB32, (int)(kPageWidth * 2), (int)(kPageHeight * 2));
        auto* pc = cairo_create (image);
        cairo_scale (pc, 2, 2);
        cairo_set_source_surface (pc, page, 0, 0);
        cairo_paint (pc);
        cairo_destroy (pc);
        if (cairo_surface_write_to_png (image, previewPng.c_str()) != CAIRO_STATUS_SUCCESS)
            failed = true;
        cairo_surface_destroy (image);
    }
    cairo_surface_destroy (page);
    page = nullptr;
}

void DocWriter::ensureRoom (double height)
{
    // The second condition stops a block taller than the 713.89 points of a page from leaving an
    // empty page behind; it is drawn from the top of the fresh page instead.
    if (y + height > kBottom && y > kTop)
    {
        endPage();
        newPage();
    }
}

void DocWriter::title (const std::string& text, const std::string& subtitle)
{
    // The banner has fixed positions and ignores the cursor, so it belongs at the start of an
    // empty page. The subtitle follows the measured height of the title, which may wrap.
    setColour (cr, kDark);
    cairo_rectangle (cr, 0, 0, kPageWidth, 150);
    cairo_fill (cr);
    setColour (cr, kGold);
    cairo_rectangle (cr, 0, 150, kPageWidth, 3);
    cairo_fill (cr);
    auto* big = layoutFor (text, 24, true, kContentWidth);
    drawLayout (big, kLeft, 52, kGold.r, kGold.g, kGold.b);
    const auto h = textHeight (big);
    g_object_unref (big);
    auto* small = layoutFor (subtitle, 11, false, kContentWidth);
    drawLayout (small, kLeft, 52 + h + 6, 1, 1, 1);
    g_object_unref (small);
    y = 180;
}

void DocWriter::heading (const std::string& text)
{
    // Draws a heading that is still waiting, so a subheading straight after a heading does not
    // replace it.
    beginBlock (0);
    pendingHeading = text;
    pendingIsSubheading = false;
}

void DocWriter::subheading (const std::string& text)
{
    beginBlock (0);
    pendingHeading = text;
    pendingIsSubheading = true;
}

void DocWriter::beginBlock (double height)
{
    if (pendingHeading.empty())
    {
        ensureRoom (height);
        return;
    }
    // A heading has a gold rule under it; a subheading is smaller and has none.
    const bool sub = pendingIsSubheading;
    auto* layout = layoutFor (pendingHeading, sub ? 11.5 : 14, true, kContentWidth);
    pendingHeading.clear();
    const auto h = textHeight (layout);
    const double above = sub ? 6 : 10, below = sub ? 4 : 12;
    // Heading and block are reserved together. With y at 700, a heading 20 high before a paragraph
    // of 40 asks for 10 + 20 + 12 + 40 = 82, which passes 777.89, so both move to the next page.
    ensureRoom (above + h + below + height);
    if (y > kTop)
        y += above;
    drawLayout (layout, kLeft, y, kDark.r, kDark.g, kDark.b);
    g_object_unref (layout);
    if (sub)
    {
        y += h + below;
        return;
    }
    y += h + 3;
    setColour (cr, kGold);
    cairo_rectangle (cr, kLeft, y, 36, 2);
    cairo_fill (cr);
    // The 3 above the rule and the 9 here add up to the 12 reserved as the space below; change
    // them together.
    y += 9;
}

void DocWriter::paragraph (const std::string& text)
{
    auto* layout = layoutFor (text, 9.5, false, kContentWidth);
    const auto h = textHeight (layout);
    // The text is measured first because its height decides the page break, and y may change in
    // this call. A paragraph is not split between pages.
    beginBlock (h);
    drawLayout (layout, kLeft, y, kText.r, kText.g, kText.b);
    g_object_unref (layout);
    y += h + 6;
}

void DocWriter::bullet (const std::string& text)
{
    // The width is reduced by the same 14 points the text is indented, so its right edge matches
    // that of a paragraph.
    auto* layout = layoutFor (text, 9.5, false, kContentWidth - 14);
    const auto h = textHeight (layout);
    beginBlock (h);
    setColour (cr, kGold);
    cairo_rectangle (cr, kLeft + 3, y + 5, 4, 4);
    cairo_fill (cr);
    drawLayout (layout, kLeft + 14, y, kText.r, kText.g, kText.b);
    g_object_unref (layout);
    y += h + 3;
}

void DocWriter::picture (const Picture& p, const std::string& caption, double maxWidthPt)
{
    // A picture with too few bytes for its size is skipped before anything changes, so a waiting
    // heading stays for the next block.
    if (p.width <= 0 || p.height <= 0 || p.pixels.size() < (size_t)p.width * (size_t)p.height * 4)
        return;
    const auto width = std::min (maxWidthPt, kContentWidth);
    // The width is a target as well as a limit: a picture 100 pixels wide with a maximum of 200 is
    // enlarged twofold, and its height follows.
    const auto scale = width / p.width;
    const auto height = p.height * scale;
    auto* captionLayout = layoutFor (caption, 8, false, kContentWidth);
    pango_layout_set_alignment (captionLayout, PANGO_ALIGN_CENTER);
    const auto captionHeight = caption.empty() ? 0.0 : textHeight (captionLayout) + 4;
    beginBlock (height + captionHeight + 8);

    // The recording keeps its own reference to the surface, so the pixels are copied into it.
    auto* image = cairo_image_surface_create (CAIRO_FORMAT_ARGB32, p.width, p.height);
    cairo_surface_flush (image);
    const int stride = cairo_image_surface_get_stride (image);
    auto* data = cairo_image_surface_get_data (image);
    // Rows are copied one by one because cairo may pad its rows, while the source has none between
    // them.
    for (int row = 0; row < p.height; ++row)
        std::memcpy (data + row * stride, p.pixels.data() + (size_t)row * (size_t)p.width * 4, (size_t)p.width * 4);
    cairo_surface_mark_dirty (image);

    const auto x = kLeft + (kContentWidth - width) / 2;
    cairo_save (cr);
    cairo_translate (cr, x, y + 2);
    cairo_scale (cr, scale, scale);
    cairo_set_source_surface (cr, image, 0, 0);
    cairo_pattern_set_filter (cairo_get_source (cr), CAIRO_FILTER_GOOD);
    cairo_paint (cr);
    cairo_restore (cr);
    cairo_surface_destroy (image);
    // The frame is drawn after the scale is undone, so its line is 0.5 points thick whatever the
    // picture's size.
    setColour (cr, kGrey);
    cairo_set_line_width (cr, 0.5);
    cairo_rectangle (cr, x, y + 2, width, height);
    cairo_stroke (cr);
    y += height + 6;
    if (!caption.empty())
    {
        drawLayout (captionLayout, kLeft, y, kGrey.r, kGrey.g, kGrey.b);
        y += captionHeight;
    }
    g_object_unref (captionLayout);
    y += 6;
}

void DocWriter::table (const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows,
                       const std::vector<double>& shares)
{
    constexpr double pad = 4;
    const auto cellsOf = [&] (const std::vector<std::string>& cells, std::vector<PangoLayout*>& layouts)
    {
        double h = 0;
        // The shares set the number of columns: missing cells become blank and surplus ones are
        // ignored. They are fractions of the content width and should add up to 1, so that the
        // cells fill the coloured band. A share of 0.25 gives 120.82 points, 112.82 of them for
        // text.
        for (size_t c = 0; c < shares.size(); ++c)
        {
            auto* layout = layoutFor (c < cells.size() ? cells[c] : std::string(), 8.5, false,
                                      shares[c] * kContentWidth - 2 * pad);
            layouts.push_back (layout);
            h = std::max (h, textHeight (layout));
        }
        return h + 2 * pad;
    };
    const auto drawRow = [&] (std::vector<PangoLayout*>& layouts, double h, const Rgb* fill, const Rgb& text)
    {
        if (fill != nullptr)
        {
            setColour (cr, *fill);
            cairo_rectangle (cr, kLeft, y, kContentWidth, h);
            cairo_fill (cr);
        }
        double x = kLeft;
        for (size_t c = 0; c < layouts.size(); ++c)
        {
            drawLayout (layouts[c], x + pad, y + pad, text.r, text.g, text.b);
            x += shares[c] * kContentWidth;
            // Drawing a row also releases its layouts, so they must not be used again.
            g_object_unref (layouts[c]);
        }
        y += h;
    };
    const auto drawHeader = [&]
    {
        std::vector<PangoLayout*> layouts;
        const auto h = cellsOf (header, layouts);
        drawRow (layouts, h, &kDark, Rgb{1, 1, 1});
    };

    // Room for the header and the start of the rows, so a waiting heading stays with the table.
    beginBlock (60);
    drawHeader();
    bool striped = false;
    for (const auto& cells : rows)
    {
        std::vector<PangoLayout*> layouts;
        const auto h = cellsOf (cells, layouts);
        // Checked here and not through ensureRoom because a new page must repeat the header before
        // the row is drawn.
        if (y + h > kBottom)
        {
            endPage();
            newPage();
            drawHeader();
        }
        drawRow (layouts, h, striped ? &kStripe : nullptr, kText);
        striped = !striped;
    }
    setColour (cr, kGold);
    cairo_rectangle (cr, kLeft, y, kContentWidth, 1.5);
    cairo_fill (cr);
    y += 12;
}

int DocWriter::finish()
{
    beginBlock (0);
    endPage();
    // Finishing writes out the rest of the file, so write errors may show in the status only
    // afterwards. A result of 0 means failure, since a good document has at least one page.
    cairo_surface_finish (pdf);
    if (cairo_surface_status (pdf) != CAIRO_STATUS_SUCCESS)
        failed = true;
    return failed ? 0 : pages;
}
} // namespace docgen
