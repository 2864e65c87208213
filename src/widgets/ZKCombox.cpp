/*
 * Turns pointer and wheel input into an item index and paints the items from that index. Presses
 * and drags match the y position to a band, and the index found becomes the slider value. Painting
 * uses the same band height, which keeps the lamps in line with the areas that select them.
 */
#include "widgets/ZKCombox.h"

#include "model/DataAttributes.h"
#include "model/ConstVar.h"
#include "widgets/DefaultLookAndFeel.h"
#include "widgets/Pictures.h"

using data_attributes::truncToInt;

ZKCombox::ZKCombox() = default;
ZKCombox::~ZKCombox() = default;

float ZKCombox::bandHeight() const
{
    // Divides by the item count, so callers rule out an empty list first; 3 items at scale 1 give
    // bands of 24.
    return 72.0f * ConstVar::getInstance()->scale / (float)items.size();
}

int ZKCombox::itemAt (float y) const
{
    if (items.isEmpty())
        return -1;
    const float band = bandHeight();
    // Strict on both sides: with bands of 24, a y of 24 belongs to no item and gives -1, which
    // select ignores, leaving the value as it was.
    for (int i = 0; i < items.size(); ++i)
        if ((float)i * band < y && y < (float)(i + 1) * band)
            return i;
    return -1;
}

void ZKCombox::select (int item)
{
    if (item >= 0)
        setValue (item, juce::sendNotificationAsync);
}

void ZKCombox::mouseDown (const juce::MouseEvent& e)
{
    if (e.position.x <= (float)kLeverColumnEnd)
        return;
    select (itemAt (e.position.y));
    repaint();
}

void ZKCombox::mouseDrag (const juce::MouseEvent& e)
{
    // Unlike a press, a drag is not tested against the lever column, so x plays no part.
    select (itemAt (e.position.y));
    repaint();
}

void ZKCombox::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (items.isEmpty())
        return;
    int v = truncToInt (getValue());
    if (wheel.deltaY > 0.0f)
        --v;
    else if (wheel.deltaY < 0.0f)
        ++v;
    // Scrolling up lowers the index; the clamp stops it at either end instead of wrapping.
    setValue (juce::jlimit (0, items.size() - 1, v), juce::sendNotificationAsync);
    repaint();
}

void ZKCombox::paint (juce::Graphics& g)
{
    const float s = ConstVar::getInstance()->scale;
    const int w = getWidth(), h = getHeight();
    drawPictureStretched (g, "Background/combox_background.png",
                          {0, 0, truncToInt (28.0f * s), truncToInt (72.0f * s)});

    g.setColour (juce::Colours::white);
    g.setFont (scaledFont (10.0f));
    g.drawText (Name, 0, truncToInt ((float)h - 10.0f * s), w, truncToInt (10.0f * s), juce::Justification::centredLeft,
                true);

    if (items.isEmpty())
        return;

    const float band = bandHeight();
    const auto selected = (float)getValue();
    for (int i = 0; i < items.size(); ++i)
    {
        // Centres a 12-high slot in the band: with bands of 24, item 1 starts at 24 + 6 = 30.
        const int top = truncToInt (band * (float)i + (band - 12.0f) * 0.5f);
        const bool isSelected = (float)i == selected;
        if (isSelected)
            drawPictureStretched (g, "Background/combox_lever.png", {0, top, 30, 13});
        drawPictureStretched (g, isSelected ? "Background/bright_lamp.png" : "Background/dark_lamp.png",
                              {truncToInt (30.0f * s), top, 18, 18});
        g.drawText (items[i]->Name, truncToInt (52.0f * s), top, truncToInt ((float)w - 52.0f * s),
                    truncToInt (20.0f * s), juce::Justification::centredLeft, true);
    }
}

juce::String ZKCombox::getTextFromValue (double value)
{
    return juce::String (value);
}
