/*
 * Shows one effect's title, picture and text. showDescription copies the fields of an item, then
 * showText breaks the text to the editor's present width, and the repaint loads the picture if its
 * path has changed. The line breaks depend on the font and the editor's size, so resized sets both
 * before it calls showText again.
 */
#include "views/DescriptionView.h"

#include "model/ConstVar.h"
#include "widgets/DefaultLookAndFeel.h"
#include "widgets/LineBreaking.h"
#include "widgets/Pictures.h"

namespace
{
constexpr float kTextHeight = 12.0f;
constexpr float kTitleHeight = 13.0f;
} // namespace

DescriptionView::DescriptionView()
{
    descriptionEditor.setMultiLine (true, true);
    descriptionEditor.setReadOnly (true);
    descriptionEditor.setCaretVisible (false);
    descriptionEditor.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00ffffff));
    descriptionEditor.setColour (juce::TextEditor::outlineColourId, juce::Colour (0x00ffffff));
    descriptionEditor.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (0x00ffffff));
    descriptionEditor.setFont (scaledFont (kTextHeight));
    addAndMakeVisible (descriptionEditor);

    if (const auto* first = DescriptionModel::instance()->descriptionAt ("FX1", 0))
    {
        title = first->Name;
        descriptionText = first->description;
        moduleName = first->moduleName;
        // The editor has no width yet, so the text goes in unbroken; resized breaks it once there
        // is a size.
        showText (false);
    }
}

DescriptionView::~DescriptionView() = default;

void DescriptionView::showDescription (const DescriptionItem* item)
{
    if (item == nullptr)
        return;
    effectName = item->Name;
    moduleName = item->moduleName;
    title = item->Name;
    descriptionText = item->description;
    showText (true);
    repaint();
}

void DescriptionView::showText (bool notify)
{
    // The editor breaks only at spaces and cuts Chinese anywhere: the text gets its line breaks
    // here, a little inside the editor's wrapping width (its width less the border, the indent and
    // the caret's space; narrower by the scroll bar when the lines need it).
    const auto font = descriptionEditor.getFont();
    const auto lineWidth = (float)(descriptionEditor.getWidth() - descriptionEditor.getLeftIndent()) - 8.0f;
    auto text = descriptionText;
    if (lineWidth > 0.0f)
    {
        text = lineBreaking::breakLines (descriptionText, font, lineWidth);
        const auto lines = juce::StringArray::fromLines (text).size();
        // More lines than fit bring up the scroll bar, so the original text is broken again for
        // the narrower width. With a font 12 high and 96 pixels free, 8 lines fit and a ninth
        // (108) causes the second pass.
        if ((float)lines * font.getHeight() > (float)(descriptionEditor.getHeight() - descriptionEditor.getTopIndent()))
            text = lineBreaking::breakLines (descriptionText, font,
                                             lineWidth - (float)getLookAndFeel().getDefaultScrollbarWidth());
    }
    // Text already shown is not set again, even when notify is true, so no change notification
    // follows from it.
    if (text != descriptionEditor.getText())
        descriptionEditor.setText (text, notify);
}

juce::Rectangle<int> DescriptionView::pictureArea() const
{
    const int half = getHeight() / 2;
    // The picture starts 30 below the top and ends 3 above the middle: at scale 1 and a height of
    // 400 it runs from 30 to 197. A view too low for that gets height 0, and paint then draws no
    // picture.
    return {0, (int)(30.0f * uiScale()), getWidth(), juce::jmax (0, (int)((float)half - 33.0f * uiScale()))};
}

void DescriptionView::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::lightgrey);
    g.setFont (scaledFont (kTitleHeight));
    g.drawText (title, 0, (int)(10.0f * uiScale()), getWidth(), (int)(15.0f * uiScale()), juce::Justification::centred,
                true);

    // The path is remembered before loading, so a picture that cannot be loaded is not tried again
    // at each repaint, only after the path changes.
    if (const auto path = "Image/" + moduleName + "/" + effectName + ".png"; path != picturePath)
    {
        picturePath = path;
        picture = loadPicture (path);
    }
    const auto area = pictureArea();
    if (picture.isValid() && !area.isEmpty())
        g.drawImage (picture, area.toFloat(),
                     juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize);
}

void DescriptionView::resized()
{
    const auto font = scaledFont (kTextHeight);
    descriptionEditor.setFont (font);
    // setFont applies only to text added later; the text already in the editor needs this call to
    // follow a new UI scale.
    descriptionEditor.applyFontToAllText (font);

    const int h = getHeight();
    const int half = juce::jmin (h / 2, h);
    // The margins are fixed pixels, not scaled: at a height of 400 the editor runs from 205 to
    // 395. jmax keeps a very small view from giving negative sizes.
    descriptionEditor.setBounds (5, half + 5, juce::jmax (0, getWidth() - 10), juce::jmax (0, h - half - 10));
    showText (false);
}
