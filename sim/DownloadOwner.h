#pragma once

// Plays the owner of a patch-list download as the connection controller does: it starts the
// download, sends each step's request on 246, goes on after 372 and records how it ended. Used by
// the tests and the benchmark.

#include "device/ChunkedTransfer.h"
#include "device/RequestPreset.h"
#include "model/CommandIds.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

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

class DownloadOwner : public juce::Component
{
public:
    /** Creates the download, starts its timer and posts the first 246, as the owner does. */
    void start()
    {
        ids.clear();
        download = std::make_unique<RequestPreset> (this);
        download->startTimer (chunked::timeoutMs);
        postCommandMessage (CommandIds::nextStep);
    }

    void handleCommandMessage (int id) override
    {
        ids.push_back (id);
        if (download == nullptr)
            return;
        if (id == CommandIds::nextStep)
            download->sendData();
        else if (id == CommandIds::globalBlockArrived)
        {
            download->startTimer (chunked::timeoutMs);
            download->sendData();
        }
        else if (id == CommandIds::allDone || id == CommandIds::timeout)
            outcome = id;
    }

    bool ended() const { return outcome != 0; }
    int count (int id) const { return int (std::count (ids.begin(), ids.end(), id)); }

    std::unique_ptr<RequestPreset> download;
    std::vector<int> ids;
    int outcome = 0;
};
} // namespace sim
