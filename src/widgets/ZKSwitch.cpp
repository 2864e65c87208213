/*
 * Paints a toggle button from one of two pictures, chosen by the toggle state. Each paint first
 * asks the picture loader again, so late or changed pictures appear without a separate update
 * call. The kind then decides the layout: the picture over the whole area, or the picture above a
 * caption.
 */
#include "widgets/ZKSwitch.h"

#include "widgets/DefaultLookAndFeel.h"
#include "widgets/Pictures.h"

ZKSwitch::ZKSwitch() = default;

ZKSwitch::ZKSwitch (const juce::String& onPath, const juce::String& offPath)
    : onPicturePath (onPath)
    , offPicturePath (offPath)
    , onPicture (loadPicture (onPath))
    , offPicture (loadPicture (offPath))
{
}

ZKSwitch::~ZKSwitch() = default;

void ZKSwitch::refreshPictures()
{
    // A changed cache entry (or the first paint of a catalogue switch) reloads both pictures.
    const auto current = loadPicture (onPicturePath);
    // Images compare equal when they share pixel data, so an unchanged cached picture leaves both
    // members alone.
    if (current != onPicture)
    {
        onPicture = current;
        offPicture = loadPicture (offPicturePath);
    }
}

void ZKSwitch::paintButton (juce::Graphics& g, bool, bool)
{
    refreshPictures();
    const auto& picture = getToggleState() ? onPicture : offPicture;
    const int w = getWidth(), h = getHeight();
    const auto placement = juce::RectanglePlacement (juce::RectanglePlacement::xMid | juce::RectanglePlacement::yMid);

    if (switchKind == 0 || switchKind == 4)
    {
        if (picture.isValid() && w > 0 && h > 0)
            g.drawImage (picture, getLocalBounds().toFloat(), placement);
        if (switchKind == 0 && isMouseOver())
        {
            juce::Path outline;
            outline.addRectangle (0.0f, 0.0f, (float)w, (float)h);
            g.setColour (lookColours::gold);
            g.strokePath (outline, juce::PathStrokeType (1.0f));
        }
        return;
    }

    // A height of 60 gives a picture 50 high and a caption from 45 to 57; at 10 or less only the
    // caption is drawn.
    if (picture.isValid() && w > 0 && h > 10)
        g.drawImage (picture, juce::Rectangle<float> (0.0f, 0.0f, (float)w, (float)(h - 10)), placement);
    g.setColour (juce::Colours::white);
    g.setFont (scaledFont (12.0f));
    g.drawText (Name, 0, h - 15, w, 12, juce::Justification::centred, true);
}
