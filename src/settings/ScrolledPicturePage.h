#pragma once

// A settings page that shows a picture at the width of a vertically scrolling area: the About and
// Update Firmware pages. The content is the page width less 10 and the scroll bar wide, and as
// tall as the picture at that width; without a picture it takes the page's fallback height.

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

class ScrolledPicturePage : public juce::Component
{
public:
    /** `picture` is looked up at every layout (the content paints it too). */
    ScrolledPicturePage (std::unique_ptr<juce::Component> content, std::function<juce::Image()> picture,
                         int heightWithoutPicture);
    ~ScrolledPicturePage() override;

    void resized() override;

    juce::Viewport& getViewport() { return viewport; }
    juce::Component& content() const { return *viewport.getViewedComponent(); }

private:
    juce::Viewport viewport;
    std::function<juce::Image()> picture;
    int heightWithoutPicture;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScrolledPicturePage)
};

/** The height of a picture drawn `width` wide (integer arithmetic); `fallback` without a picture. */
int pictureHeightAt (const juce::Image& picture, int width, int fallback);

/** Draws the whole picture at the top left, `width` wide; a missing picture draws nothing. */
void drawPictureAtWidth (juce::Graphics& g, const juce::Image& picture, int width);
