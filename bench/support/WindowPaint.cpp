// The X calls are kept here: the X headers' macros stay out of the benchmarks' own code.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "WindowPaint.h"

namespace bench
{
namespace
{
/** Waits until the server has handled every request so far and the window's shared-memory paints
    have all come back. */
void syncWithServer (::Window window)
{
    auto* system = juce::XWindowSystem::getInstance();
    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        juce::X11Symbols::getInstance()->xSync (system->getDisplay(), False);
    }
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + 5000.0;
    for (system->processPendingPaintsForWindow (window);
         system->getNumPaintsPendingForWindow (window) > 0 && juce::Time::getMillisecondCounterHiRes() < deadline;
         system->processPendingPaintsForWindow (window))
        juce::Thread::yield();
}

/** What the framework's error handler does in an application: X errors are not fatal. */
int ignoreXError (::Display*, XErrorEvent*)
{
    return 0;
}
} // namespace

bool hasDisplay()
{
    static const bool connected = []
    {
        if (juce::XWindowSystem::getInstance()->getDisplay() == nullptr)
            return false;
        // The framework installs its handler only in an application process; without it Xlib's
        // own ends the process at the first error (a window property the server does not know yet).
        juce::X11Symbols::getInstance()->xSetErrorHandler (ignoreXError);
        return true;
    }();
    return connected;
}

void paintPendingNow (juce::ComponentPeer& peer)
{
    const auto window = (::Window)peer.getNativeHandle();
    syncWithServer (window);
    peer.performAnyPendingRepaintsNow();
    syncWithServer (window);
}

double frameRateHz (juce::ComponentPeer& peer)
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (peer.getBounds());
    const auto hz = display != nullptr ? display->verticalFrequencyHz.value_or (0.0) : 0.0;
    return juce::roundToInt (hz) != 0 ? hz : 100.0;
}
} // namespace bench
