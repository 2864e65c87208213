#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace sim
{
/** Alert windows (progress windows, message boxes) lay themselves out on a display; a headless
    test or benchmark process has none, so one is made up for the framework's display list.
    Call on the message thread. */
inline void ensureDisplay()
{
    auto& displays = const_cast<juce::Displays&> (juce::Desktop::getInstance().getDisplays());
    if (!displays.displays.isEmpty())
        return;
    juce::Displays::Display display;
    display.isMain = true;
    display.totalArea = display.userArea = {0, 0, 1280, 800};
    display.scale = 1.0;
    display.dpi = 96.0;
    displays.displays.add (display);
}
} // namespace sim
