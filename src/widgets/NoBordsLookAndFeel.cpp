/*
 * Paints flat controls and holds two helpers that other looks call too, one for button backgrounds
 * and one for value boxes. The overrides replace the framework's drawing hooks and take their
 * fonts from scaledFont at each call. A popup item is laid out by cutting pieces off one rectangle
 * in turn (icon slot, submenu arrow, gap), with the text in what remains, so the order of those
 * steps decides the layout.
 */
#include "widgets/NoBordsLookAndFeel.h"

#include "widgets/Pictures.h"
#include "widgets/DefaultLookAndFeel.h"

// An 80 x 20 button is filled over 79 x 19; one that is a single pixel wide or high gets no fill.
void drawFlatButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour)
{
    const auto w = (float)button.getWidth() - 1.0f;
    const auto h = (float)button.getHeight() - 1.0f;
    if (w > 0.0f && h > 0.0f)
    {
        g.setColour (backgroundColour);
        g.fillRect (0.0f, 0.0f, w, h);
    }
}

// The label must not be null. The same pointer comes back, so ownership stays as it was.
juce::Label* styleValueBox (juce::Label* label)
{
    // An alpha of zero hides the outline; the editing state has a colour id of its own and needs
    // the same.
    label->setColour (juce::Label::outlineColourId, juce::Colour (0x00ffffff));
    label->setColour (juce::Label::outlineWhenEditingColourId, juce::Colour (0x00ffffff));
    label->setColour (juce::Label::textColourId, juce::Colours::white);
    label->setColour (juce::Label::backgroundColourId, juce::Colours::black);
    return label;
}

void NoBordsLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                               const juce::Colour& backgroundColour, bool, bool)
{
    drawFlatButtonBackground (g, button, backgroundColour);
}

juce::Font NoBordsLookAndFeel::getTextButtonFont (juce::TextButton&, int)
{
    return scaledFont (10.0f);
}

// Draws nothing, so whatever lies behind the editor shows through around its text.
void NoBordsLookAndFeel::fillTextEditorBackground (juce::Graphics&, int, int, juce::TextEditor&) {}

void NoBordsLookAndFeel::drawTextEditorOutline (juce::Graphics&, int, int, juce::TextEditor&) {}

void NoBordsLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int, int)
{
    g.fillAll (lookColours::popupMenuBackground);
}

void NoBordsLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                            bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                            const juce::String& text, const juce::String& shortcutKeyText,
                                            const juce::Drawable* icon, const juce::Colour*)
{
    if (isSeparator)
    {
        const auto h = juce::jmax (0, area.getHeight());
        // Picks the middle row: a height of 9 gives row 4. The limits here and below shrink the
        // line to nothing in an area without height.
        const auto top = juce::jmin (h, juce::roundToInt ((float)h * 0.5f - 0.5f));
        g.setColour (findColour (juce::PopupMenu::textColourId).withAlpha ((juce::uint8)0x4c));
        g.fillRect (area.getX() + 1, area.getY() + top, juce::jmax (0, area.getWidth() - 2), juce::jmin (1, h - top));
        return;
    }

    // Leaves a one-pixel margin on each side; the sizes are held at zero for tiny areas.
    auto r = juce::Rectangle<int> (area.getX() + 1, area.getY() + 1, juce::jmax (0, area.getWidth() - 2),
                                   juce::jmax (0, area.getHeight() - 2));
    // The colour chosen here also paints the tick and the submenu arrow further down. Inactive
    // items are never highlighted but otherwise look like active ones.
    if (isActive && isHighlighted)
    {
        g.setColour (lookColours::gold);
        g.fillRect (r);
        g.setColour (findColour (juce::PopupMenu::highlightedTextColourId));
    }
    else
    {
        g.setColour (juce::Colours::white);
    }

    // The font shrinks to the row when the row is lower than the font.
    auto font = getPopupMenuFont();
    if (font.getHeight() > (float)r.getHeight())
        font.setHeight ((float)r.getHeight());
    g.setFont (font);

    // The square slot is taken even when there is neither icon nor tick, so texts line up from row
    // to row. A 100 x 20 item leaves 98 x 18, of which the first 18 columns are the slot.
    const auto iconArea = r.removeFromLeft (juce::jmin (r.getHeight(), r.getWidth())).toFloat();
    // An icon takes precedence: a ticked item with an icon shows no tick.
    if (icon != nullptr)
    {
        icon->drawWithin (g, iconArea, juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize,
                          1.0f);
    }
    else if (isTicked)
    {
        const auto tick = getTickShape (1.0f);
        // A fifth is left free on both sides: a slot 18 wide leaves 10.8 for the tick.
        const auto inset = iconArea.getWidth() / 5.0f;
        g.fillPath (tick, tick.getTransformToScaleToFit (iconArea.reduced (inset, 0.0f), true));
    }

    if (hasSubMenu)
    {
        // Measured from the full menu font, not the shrunk one. An ascent of 10 gives an arrow 6
        // high and 3.6 wide in a strip of 6 pixels, cut off before the shortcut is placed so that
        // the shortcut ends left of it.
        const auto arrowH = 0.6f * getPopupMenuFont().getAscent();
        const auto arrowArea = r.removeFromRight (juce::jmin ((int)arrowH, r.getWidth()));
        const auto ax = (float)arrowArea.getX();
        const auto cy = (float)(r.getY() + r.getHeight() / 2);
        juce::Path arrow;
        arrow.startNewSubPath (ax, cy - arrowH / 2.0f);
        arrow.lineTo (ax + 0.6f * arrowH, cy);
        arrow.lineTo (ax, cy + arrowH / 2.0f);
        g.strokePath (arrow, juce::PathStrokeType (2.0f));
    }

    r.removeFromRight (juce::jmin (3, r.getWidth()));

    // Sets white again because the highlight colour may still be active; item text is white in
    // both states.
    g.setColour (juce::Colours::white);
    g.drawFittedText (text, r, juce::Justification::centredLeft, 1);

    if (shortcutKeyText.isNotEmpty())
    {
        // Starts from the font already fitted to the row, so the shortcut shrinks along with the
        // text.
        auto shortcutFont = font;
        shortcutFont.setHeight (font.getHeight() * 0.75f);
        shortcutFont.setHorizontalScale (0.95f);
        g.setFont (shortcutFont);
        g.setColour (juce::Colours::white);
        g.drawText (shortcutKeyText, r.toFloat(), juce::Justification::centredRight, true);
    }
}

juce::Font NoBordsLookAndFeel::getPopupMenuFont()
{
    return scaledFont (10.0f);
}

void NoBordsLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                       juce::ComboBox& box)
{
    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    g.drawRect (
        juce::Rectangle<float> (0.5f, 0.5f, (float)juce::jmax (0, width - 1), (float)juce::jmax (0, height - 1)), 1.0f);

    // The arrow's centre stays 12 pixels from the right edge while its size follows the height: at
    // 20 high it is 9.2 wide and runs from y 7.2 to 12.6. The button rectangle passed by the
    // framework is not used.
    const auto cx = (float)(width - 12);
    const auto h = (float)height;
    juce::Path arrow;
    arrow.addTriangle (cx - 0.23f * h, 0.36f * h, cx + 0.23f * h, 0.36f * h, cx, 0.63f * h);
    g.setColour (juce::Colour (0x7fffffff));
    g.fillPath (arrow);
}

juce::Font NoBordsLookAndFeel::getComboBoxFont (juce::ComboBox&)
{
    return scaledFont (8.0f);
}

juce::Font NoBordsLookAndFeel::getLabelFont (juce::Label&)
{
    return scaledFont (12.0f);
}

juce::Label* NoBordsLookAndFeel::createSliderTextBox (juce::Slider& slider)
{
    // Changes colours only; the font stays as the base class leaves it.
    return styleValueBox (LookAndFeel_V4::createSliderTextBox (slider));
}

// The framework takes ownership of the returned button.
juce::Button* NoBordsLookAndFeel::createFilenameComponentBrowseButton (const juce::String&)
{
    auto* button = new juce::ImageButton();
    setButtonPictures (*button, "File");
    return button;
}

// The browse button is a square at the right end: 200 x 24 gives a box 176 wide and a 24 x 24
// button at x 176. Either child may be null.
void NoBordsLookAndFeel::layoutFilenameComponent (juce::FilenameComponent& component, juce::ComboBox* filenameBox,
                                                  juce::Button* browseButton)
{
    const auto w = component.getWidth();
    const auto h = component.getHeight();
    if (filenameBox != nullptr)
        filenameBox->setBounds (0, 0, w - h, h);
    if (browseButton != nullptr)
        browseButton->setBounds (w - h, 0, h, h);
}
