#pragma once

// A user's gestures as the framework delivers them to one component, for tests that work a control
// directly (the acceptance driver finds the control under the pointer instead).

#include "support/TestSupport.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace testing_support
{
/** A pointer event at (x, y) of a component with these buttons down (none: a hover, as wheel
    events come), pressed at the same point, one click. */
inline juce::MouseEvent mouseAt (juce::Component& c, float x, float y,
                                 juce::ModifierKeys buttons = juce::ModifierKeys::leftButtonModifier)
{
    const auto now = juce::Time::getCurrentTime();
    return {juce::Desktop::getInstance().getMainMouseSource(),
            {x, y},
            buttons,
            1.0f,
            0.0f,
            0.0f,
            0.0f,
            0.0f,
            &c,
            &c,
            now,
            {x, y},
            now,
            1,
            false};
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
