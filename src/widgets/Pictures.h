#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <map>

/** Gives an image button the three pictures of a base name (at rest, mouse over, pressed) from the
    data folder, resized to the picture, rescaled with the button, proportions kept, full opacity
    with no overlay, clickable over its whole area. A missing picture leaves that state empty. */
void setButtonPictures (juce::ImageButton& button, const juce::String& baseName);

/** A picture under the data folder through the image cache; invalid when the file is missing. */
juce::Image loadPicture (const juce::String& relativePath);

/** "ButtonImage/" + name + ".png" under the data folder, through the image cache. */
juce::Image getNormalImage (const juce::String& name);
/** The same with "_hovering.png". */
juce::Image getHoveringImage (const juce::String& name);
/** The same with "_click.png". */
juce::Image getClickImage (const juce::String& name);

/** Draws a picture of the data folder stretched over an area (the whole picture as source);
    a missing picture draws nothing. */
void drawPictureStretched (juce::Graphics& g, const juce::String& relativePath, juce::Rectangle<int> area);

/** A picture resampled to width x height with a high-quality filter: along an axis it shrinks, each
    new pixel is the average of the area of the picture it covers (no aliasing at any ratio); along
    an axis it grows, pixels are interpolated linearly between their neighbours, as the framework
    draws a stretched picture. The result is ARGB (premultiplied, as every framework picture); an
    invalid picture or an empty size gives an invalid picture. */
juce::Image resampled (const juce::Image& picture, int width, int height);

/** A picture of the data folder that its owner draws stretched over an area, kept ready while the
    owner is shown: the first draw at a size resamples the picture to that size in device pixels
    (resampled) and keeps that copy (RGB when it is opaque, which the framework copies fastest);
    every later draw at the size copies it 1:1. The decoded picture
    itself is read through the image cache only when a new size needs it, so it is never decoded
    again while the size stays. A missing picture draws nothing. */
class ScaledPicture
{
public:
    ScaledPicture() = default;
    explicit ScaledPicture (juce::String relativePath);

    /** Another picture: the kept copy goes unless the path is the same. */
    void setPath (const juce::String& relativePath);
    const juce::String& path() const { return relativePath; }

    /** Draws the picture stretched over `area` (the whole picture as source); false when there is
        none to draw. */
    bool draw (juce::Graphics& g, juce::Rectangle<int> area);

    /** The kept copy (invalid before the first draw and after release). */
    const juce::Image& copy() const { return scaled; }
    /** Lets the kept copy go; the next draw makes it again. */
    void release();

private:
    juce::String relativePath;
    juce::Image scaled;
};

/** The pictures a component draws stretched (ScaledPicture), by path: each is kept from its first
    draw until the component is hidden, taken off its parent or deleted, so painting it again after
    any time decodes and resamples nothing. For a component that draws a few fixed pictures (backgrounds, frames); one
    that shows a changing picture among many keeps a ScaledPicture and sets its path. */
class HeldPictures : private juce::ComponentListener
{
public:
    explicit HeldPictures (juce::Component& owner);
    ~HeldPictures() override;

    /** Draws the picture of the data folder `relativePath` stretched over `area`; false when there
        is none to draw. */
    bool draw (juce::Graphics& g, const juce::String& relativePath, juce::Rectangle<int> area);

    /** How many pictures are kept. */
    int size() const { return (int)pictures.size(); }
    /** Lets every picture go. */
    void release();

private:
    void componentVisibilityChanged (juce::Component& component) override;
    void componentParentHierarchyChanged (juce::Component& component) override;
    void releaseUnlessShown();

    juce::Component& owner;
    std::map<juce::String, ScaledPicture> pictures;
};

/** Runs a function once: the first time its owner and every component above it are visible (at
    once when they already are). A page that is made hidden gives its pictures this way, so they
    are decoded when it is first shown, not when the screen that holds it starts. */
class OnFirstShowing : private juce::ComponentListener
{
public:
    OnFirstShowing (juce::Component& owner, std::function<void()> whenShown);
    ~OnFirstShowing() override;

    /** Whether the owner has been shown (the function has run or is running). */
    bool hasRun() const { return whenShown == nullptr; }

private:
    void componentVisibilityChanged (juce::Component& component) override;
    void componentParentHierarchyChanged (juce::Component& component) override;
    /** Listens to the owner and the components above it now. */
    void watch();
    void unwatch();
    void runIfShown();

    juce::Component& owner;
    std::function<void()> whenShown;
    juce::Array<juce::Component::SafePointer<juce::Component>> watched;
};

/** Keeps the frame picture of the window its component is shown in. The framework's X11 window
    lets go of the picture it paints its frames into after 3 s without a paint, and the first paint
    after a pause then waits for fresh memory, several ms for a large window. While the component
    is showing, it repaints one pixel of it every 2 s, which keeps that picture. */
class WindowFrameKeeper : private juce::Timer
{
public:
    explicit WindowFrameKeeper (juce::Component& owner);
    ~WindowFrameKeeper() override;

    static constexpr int kIntervalMs = 2000;

private:
    void timerCallback() override;

    juce::Component& owner;
};
