/*
 * Hosts a component in a vertically scrolling viewport and sizes it to the proportions of a
 * picture. The layout and drawPictureAtWidth share pictureHeightAt, so content painted with that
 * function at its own width fills exactly the height it was given.
 */
#include "settings/ScrolledPicturePage.h"

#include "widgets/DefaultLookAndFeel.h"

ScrolledPicturePage::ScrolledPicturePage (std::unique_ptr<juce::Component> content,
                                          std::function<juce::Image()> pictureOfPage, int fallbackHeight)
    : picture (std::move (pictureOfPage))
    , heightWithoutPicture (fallbackHeight)
{
    viewport.setViewedComponent (content.release(), true);
    viewport.setScrollBarsShown (true, false);
    viewport.getVerticalScrollBar().setColour (juce::ScrollBar::thumbColourId, lookColours::gold);
    addAndMakeVisible (viewport);
}

ScrolledPicturePage::~ScrolledPicturePage()
{
    // Deletes the content, which the viewport owns, while the other members still exist; content()
    // must not be called after this.
    viewport.setViewedComponent (nullptr);
}

void ScrolledPicturePage::resized()
{
    viewport.setBounds (getLocalBounds());
    const int width = getWidth() - 10 - viewport.getScrollBarThickness();
    content().setBounds (0, 0, width, pictureHeightAt (picture(), width, heightWithoutPicture));
}

int pictureHeightAt (const juce::Image& picture, int width, int fallback)
{
    if (!picture.isValid() || picture.getWidth() <= 0)
        return fallback;
    // Multiplied before dividing, in 64 bits, so the product cannot overflow an int: a 1000 x 3000
    // picture at width 480 gives 1440.
    return (int)((juce::int64)picture.getHeight() * width / picture.getWidth());
}

void drawPictureAtWidth (juce::Graphics& g, const juce::Image& picture, int width)
{
    if (!picture.isValid() || picture.getWidth() <= 0)
        return;
    g.drawImage (picture, 0, 0, width, pictureHeightAt (picture, width, 0), 0, 0, picture.getWidth(),
                 picture.getHeight());
}
