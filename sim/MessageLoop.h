#pragma once

// A message loop for exchanges of many quick round trips (tests, benchmarks, the harness).

#include <juce_events/juce_events.h>

#include <functional>

#if JUCE_LINUX
namespace juce
{
// The framework's own step of its message loop: dispatches one event, waiting for it when asked.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce
#endif

namespace sim
{
/** Runs the message loop until the condition holds or the time limit passes. Unlike
    runDispatchLoopUntil, which sleeps a millisecond whenever the queue is empty, this waits for the
    next event, so an exchange of many quick round trips is not slowed down by the loop. */
inline bool runMessageLoopUntil (const std::function<bool()>& condition, int timeoutMs)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + timeoutMs;
    while (!condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return condition();
#if JUCE_LINUX
        juce::dispatchNextMessageOnSystemQueue (false);
#else
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
#endif
    }
    return true;
}
} // namespace sim
