#pragma once

// Plays the owner of a patch-list download as the connection controller does: it starts the
// download, sends each step's request on 246, goes on after 372 and records how it ended. Used by
// the tests and the benchmark.

#include "device/ChunkedTransfer.h"
#include "device/RequestPreset.h"
#include "model/CommandIds.h"
#include "sim/MessageLoop.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace sim
{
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
