#pragma once

// Painting a window on the X display the way its own frames do, at once, for the benchmarks that
// time what a user sees: the peer paints the areas its components asked to repaint, and the call
// returns once the X server has taken the pixels.

#include <juce_gui_basics/juce_gui_basics.h>

namespace bench
{
/** Whether the process has an X display to put windows on (DISPLAY names a running server). */
bool hasDisplay();

/** Paints what the window's components have asked to repaint, as the window's next frame would,
    and waits until the X server has the pixels. A paint still on its way to the server holds the
    next one back, as it does in the window's own frames. */
void paintPendingNow (juce::ComponentPeer& peer);

/** The window's frame rate: how often its peer paints what was asked for (the display's refresh
    rate, 100 Hz when the display gives none). */
double frameRateHz (juce::ComponentPeer& peer);
} // namespace bench
