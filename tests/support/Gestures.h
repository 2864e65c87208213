#pragma once

// A user's gestures as the framework delivers them to one component, for tests that work a control
// directly (the acceptance driver finds the control under the pointer instead).

#include "support/TestSupport.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace testing_support
{
/** A pointer event at a point of a component: the buttons down (none: a hover, as wheel events
    come), the number of clicks, where the press was and whether the pointer moved since. */
inline juce::MouseEvent pointerEvent (juce::Component& c, juce::Point<float> at, juce::ModifierKeys buttons, int clicks,
                                      juce::Point<float> downAt, bool dragged,
                                      float pressure = juce::MouseInputSource::defaultPressure)
{
    const auto now = juce::Time::getCurrentTime();
    return {juce::Desktop::getInstance().getMainMouseSource(),
            at,
            buttons,
            pressure,
            juce::MouseInputSource::defaultOrientation,
            juce::MouseInputSource::defaultRotation,
            juce::MouseInputSource::defaultTiltX,
            juce::MouseInputSource::defaultTiltY,
            &c,
            &c,
            now,
            downAt,
            now,
            clicks,
            dragged};
}

/** A pointer event at (x, y) of a component with these buttons down, pressed at the same point,
    one click. */
inline juce::MouseEvent mouseAt (juce::Component& c, float x, float y,
                                 juce::ModifierKeys buttons = juce::ModifierKeys::leftButtonModifier)
{
    return pointerEvent (c, {x, y}, buttons, 1, {x, y}, false, 1.0f);
}

/** A turn of the wheel; a positive delta is away from the user. */
inline juce::MouseWheelDetails wheel (float deltaY)
{
    juce::MouseWheelDetails details{};
    details.deltaY = deltaY;
    return details;
}

/** A click on a button, as the framework delivers one (posted), and what it posted in turn. */
inline void click (juce::Button& button)
{
    button.triggerClick();
    pumpFor (10);
}
} // namespace testing_support
