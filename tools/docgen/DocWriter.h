#pragma once

// A small page-layout writer for the editor's documents: A4 pages with a title band, headings and
// subheadings, paragraphs, bullets, pictures with captions and tables, set with pango in one font (the editor's
// embedded face, and nothing else: fontconfig sees only that file) and written as PDF with cairo.
// Every page is drawn once onto a recording surface and replayed into the PDF, and onto a PNG
// when a preview of that page is asked for.

#include <cairo.h>

#include <string>
#include <vector>

struct _PangoContext;
struct _PangoFontMap;
struct _PangoLayout;

namespace docgen
{
/** A picture in cairo's ARGB32 layout (premultiplied, native byte order). */
struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels; // stride = 4 * width
};

class DocWriter
{
public:
    /** `fontFile` is the only font the documents use. `previewPage` (1 first) is also written to
        `previewPng`; 0 writes no preview. */
    DocWriter (const std::string& pdfPath, const std::string& fontFile, const std::string& documentTitle,
               int previewPage = 0, const std::string& previewPng = {});
    ~DocWriter();

    void title (const std::string& text, const std::string& subtitle);
    /** Drawn with the block that follows it, on the same page. */
    void heading (const std::string& text);
    /** A smaller heading inside a section, drawn with the block that follows it. */
    void subheading (const std::string& text);
    void paragraph (const std::string& text);
    void bullet (const std::string& text);
    /** At the content width, or narrower: never wider than `maxWidthPt`. */
    void picture (const Picture& picture, const std::string& caption, double maxWidthPt);
    /** Columns at the given shares of the content width; the header row repeats on a new page. */
    void table (const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows,
                const std::vector<double>& shares);

    /** Ends the last page and the file; returns the number of pages, or 0 when writing failed. */
    int finish();

    DocWriter (const DocWriter&) = delete;
    DocWriter& operator= (const DocWriter&) = delete;

private:
    _PangoLayout* layoutFor (const std::string& text, double size, bool bold, double width);
    double textHeight (_PangoLayout* layout) const;
    void drawLayout (_PangoLayout* layout, double x, double y, double r, double g, double b);
    void ensureRoom (double height);
    /** Makes room for the next block (with a heading waiting for it) and draws the heading. */
    void beginBlock (double height);
    void newPage();
    void endPage();

    std::string title_;
    cairo_surface_t* pdf = nullptr;
    cairo_surface_t* page = nullptr;
    cairo_t* cr = nullptr;
    _PangoFontMap* fontMap = nullptr;
    _PangoContext* context = nullptr;
    double y = 0;
    int pages = 0;
    int previewPage;
    std::string previewPng;
    bool failed = false;
    std::string pendingHeading;
    bool pendingIsSubheading = false;
};
} // namespace docgen
