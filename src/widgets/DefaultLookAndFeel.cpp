/*
 * Supplies the embedded typeface for text, the drawing of message boxes and the colours and scaled
 * fonts that other looks and widgets use. The typeface is made once, in the constructor, and each
 * font request is answered from it. A message box is drawn from the outside in: background and
 * frame, then the icon, then the text, whose left edge depends on whether there is an icon. The
 * icon's height follows the lines that really show something, so the text layout is measured
 * before the icon is placed.
 */
#include "widgets/DefaultLookAndFeel.h"

#include "BinaryData.h"
#include "model/ConstVar.h"
#include "widgets/EmbeddedTypeface.h"

const void* embeddedFontData()
{
    return BinaryData::temp_binary_data_1;
}

size_t embeddedFontSize()
{
    return (size_t)BinaryData::temp_binary_data_1Size;
}

DefaultLookAndFeel::DefaultLookAndFeel()
    : boldTypeface()
    , regularTypeface (EmbeddedTypeface::create (embeddedFontData(), embeddedFontSize()))
{
    boldTypeface = regularTypeface;
}

DefaultLookAndFeel::~DefaultLookAndFeel() = default;

// "Bold Italic" gets the bold face; "Semibold" does not, because the word must stand alone.
juce::Typeface::Ptr DefaultLookAndFeel::getTypefaceForFont (const juce::Font& font)
{
    return font.getTypefaceStyle().containsWholeWordIgnoreCase ("Bold") ? boldTypeface : regularTypeface;
}

// The three message-box heights are fixed and, unlike scaledFont, do not follow the UI scale.
juce::Font DefaultLookAndFeel::getAlertWindowTitleFont()
{
    return juce::Font (16.0f);
}

juce::Font DefaultLookAndFeel::getAlertWindowMessageFont()
{
    return juce::Font (15.0f);
}

juce::Font DefaultLookAndFeel::getAlertWindowFont()
{
    return juce::Font (16.0f);
}

namespace
{
// The window keeps this much at the left of its text for the icon.
constexpr int alertIconSpace = 80;
// The icon spans 22 to 62, which leaves 18 free before the text at 80.
constexpr float alertIconSize = 40.0f;
constexpr float alertIconLeft = 22.0f;
// Where the window's text begins, as the framework places it.
constexpr float alertTextTop = 30.0f;

/** True when a run draws something (line breaks and spaces have glyphs too). */
bool drawsInk (const juce::TextLayout::Run& run)
{
    // A run without a typeface counts as drawing nothing.
    auto typeface = run.font.getTypefacePtr();
    for (const auto& glyph : run.glyphs)
    {
        juce::Path outline;
        if (typeface != nullptr && typeface->getOutlineForGlyph (glyph.glyphCode, outline) && !outline.isEmpty())
            return true;
    }
    return false;
}

/** The vertical extent of the lines of a layout that draw something, drawn with its top at 0. */
juce::Range<float> inkedLines (const juce::TextLayout& layout)
{
    juce::Range<float> lines;
    // Tells the first inked line from later ones. A union with the initial empty range at 0 would
    // stretch the result up to 0: a single line at 20..40 would become 0..40. With no inked line
    // the range stays empty at 0.
    bool any = false;
    for (const auto& line : layout)
    {
        bool inked = false;
        for (const auto* run : line.runs)
            inked = inked || drawsInk (*run);
        if (!inked)
            continue;
        const auto extent = line.getLineBoundsY();
        lines = any ? lines.getUnionWith (extent) : extent;
        any = true;
    }
    return lines;
}

void drawAlertIcon (juce::Graphics& g, juce::MessageBoxIconType type, juce::Rectangle<float> area,
                    juce::Colour background)
{
    const bool warning = type == juce::MessageBoxIconType::WarningIcon;
    juce::Path shape;
    if (warning)
        shape.addTriangle (area.getCentreX(), area.getY(), area.getRight(), area.getBottom(), area.getX(),
                           area.getBottom());
    else
        shape.addEllipse (area);
    g.setColour (lookColours::gold);
    // Only the triangle has corners to round; the disc is filled as it is.
    g.fillPath (warning ? shape.createPathWithRoundedCorners (4.0f) : shape);

    // Types other than warning and info get the question mark.
    const auto mark = juce::String::charToString (warning                                      ? '!'
                                                  : type == juce::MessageBoxIconType::InfoIcon ? 'i'
                                                                                               : '?');
    // The mark of a triangle sits in its wider, lower part.
    const auto markArea = warning ? area.withTrimmedTop (area.getHeight() * 0.3f) : area;
    // Drawn in the box's background colour, the mark looks cut out of the gold. For a 40-high icon
    // its font is 24 high in the triangle and 30 in the disc.
    g.setColour (background);
    g.setFont (juce::Font (area.getHeight() * (warning ? 0.6f : 0.75f)));
    g.drawText (mark, markArea, juce::Justification::centred, false);
}
} // namespace

void DefaultLookAndFeel::drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert, const juce::Rectangle<int>&,
                                       juce::TextLayout& textLayout)
{
    const auto bounds = alert.getLocalBounds().toFloat();
    const auto background = alert.findColour (juce::AlertWindow::backgroundColourId);
    g.fillAll (background);
    g.setColour (alert.findColour (juce::AlertWindow::outlineColourId));
    g.drawRect (bounds, 2.0f);

    auto textLeft = 2.0f;
    if (alert.getAlertType() != juce::MessageBoxIconType::NoIcon)
    {
        // Level with the middle of the message's lines, and never above the frame's inner margin.
        const auto lines = inkedLines (textLayout) + alertTextTop;
        // Text lines at 30..50 have their middle at 40, so the icon starts at 20. Without any
        // inked line the sum gives 10, and the limit raises it to 12.
        const auto top = juce::jmax (12.0f, lines.getStart() + lines.getLength() * 0.5f - alertIconSize * 0.5f);
        drawAlertIcon (g, alert.getAlertType(), {alertIconLeft, top, alertIconSize, alertIconSize}, background);
        textLeft = (float)alertIconSpace;
    }
    textLayout.draw (g, juce::Rectangle<float> (textLeft, alertTextTop, bounds.getWidth() - textLeft - 2.0f,
                                                bounds.getHeight() - (float)getAlertWindowButtonHeight() - 20.0f));
}

// The scale is read at the time of the call, so a font made earlier keeps its size when the scale
// changes. The limits are the range of heights a JUCE font accepts.
juce::Font scaledFont (float referenceHeight)
{
    return juce::Font (juce::jlimit (0.1f, 10000.0f, referenceHeight * ConstVar::getInstance()->scale));
}

// Sets the colours on the look itself, so a component that sets its own colour for one of these
// ids still overrides them.
void setApplicationColours (juce::LookAndFeel& look)
{
    look.setColour (juce::ScrollBar::thumbColourId, lookColours::gold);
    look.setColour (juce::ResizableWindow::backgroundColourId, juce::Colour (0xff000000));
    look.setColour (juce::AlertWindow::outlineColourId, lookColours::gold);
    look.setColour (juce::ProgressBar::foregroundColourId, juce::Colour (0xff808080));
    look.setColour (juce::AlertWindow::textColourId, juce::Colour (0xffffffff));
    // The framework's track is the progress window's own background, which hides what is left.
    look.setColour (juce::ProgressBar::backgroundColourId, lookColours::progressTrack);
}
