#pragma once

// The cabinet page's microphone ball: dragged inside its parent (the cabinet square) it reports X
// and Y (each axis it moved along, as the percent of the travel it is at, truncated), turned with
// the mouse wheel it reports Z. The ball never leaves its parent, not even in part.
//
// The wheel moves Z by the whole steps of its accumulated travel (five steps per unit of wheel
// delta, rounded): X11 reports one notch as 50/256, which would be lost to truncation on every
// notch, so what a notch does not use, or used beyond its travel when it rounded up, is kept for
// the next one (and dropped when the wheel's direction turns): n notches move Z by their rounded sum.
//
// Where the page cannot show a stored value (outside 0..100) it puts the ball at the nearest end and
// clears showsX, showsY or showsZ: the end of a press then reports that axis where the ball stands,
// moved or not, and a wheel step at an end reports Z, so that the page can compare the user's
// choice with the stored value.

#include "views/BallLocationChangedListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

class BallGeneratorImage : public juce::ImageComponent
{
public:
    BallGeneratorImage();
    ~BallGeneratorImage() override;

    void addListener (BallLocationChangedListener* listener) { ballListeners.add (listener); }
    void removeListener (BallLocationChangedListener* listener) { ballListeners.remove (listener); }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void resized() override;

    /** The percent of a ball position along a travel (the parent's extent less the ball's). */
    static int percentOf (int position, int travel);

    /** Z as the wheel last left it (the page sets it whenever it shows a Z). */
    int wheelValue = 0;
    /** Whether the ball's place shows the stored X and Y, and wheelValue the stored Z (set by the page). */
    bool showsX = true, showsY = true, showsZ = true;

private:
    void tell (void (BallLocationChangedListener::*report) (int), int percent, bool& deleted);

    juce::ListenerList<BallLocationChangedListener> ballListeners;
    juce::ComponentBoundsConstrainer constrainer;
    juce::ComponentDragger dragger;
    /** Wheel travel, in Z steps, not yet used: negative too after a notch rounded up. */
    double wheelRemainder = 0.0;
    /** The way the wheel last turned: 1 away from the user, -1 towards, 0 not yet. */
    int wheelDirection = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BallGeneratorImage)
};
