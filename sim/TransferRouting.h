#pragma once

#include "device/ChunkedTransfer.h"
#include "device/MIDIManager.h"
#include "sim/SimulatedUnit.h"

#include <deque>
#include <mutex>

namespace sim
{
/** Until the unit-reports dispatcher routes the transfer packets, this hands the unit's download
    answers to the listeners on the message thread, as the dispatcher will. */
class TransferRouting : public MidiInputPortCallback, private juce::AsyncUpdater
{
public:
    TransferRouting (SimulatedUnit& unit, MIDIManager& manager)
        : backend (unit.createBackend())
        , link (manager)
    {
        input = backend->openInput (SimulatedUnit::inputId, *this);
        input->start();
    }
    ~TransferRouting() override
    {
        input.reset();
        cancelPendingUpdate();
    }

    void handleIncomingMidiMessage (MidiInputPort*, const juce::MidiMessage& message) override
    {
        {
            const std::lock_guard<std::mutex> guard (lock);
            pending.emplace_back (message.getRawData(), message.getRawData() + message.getRawDataSize());
        }
        triggerAsyncUpdate();
    }

private:
    void handleAsyncUpdate() override
    {
        for (;;)
        {
            std::vector<juce::uint8> bytes;
            {
                const std::lock_guard<std::mutex> guard (lock);
                if (pending.empty())
                    return;
                bytes = std::move (pending.front());
                pending.pop_front();
            }
            const juce::MidiMessage message (bytes.data(), (int)bytes.size());
            if (!MIDIHelper::isParameterFrame (message) || MIDIHelper::commandOf (message) != wire::kCommandData)
                continue;
            const auto address = MIDIHelper::addressOf (message);
            if (address == 0x20900 || (address == 0x20700 && message.getRawDataSize() >= 19))
                link.listeners.call ([&] (MIDIListener& l) { l.handleLargeMessage (message); });
            else if (auto at = chunked::packetAt (address); at && !at->acknowledgement)
                link.listeners.call ([&] (MIDIListener& l) { l.handleMessage (message); });
        }
    }

    std::unique_ptr<MidiPortBackend> backend;
    MIDIManager& link;
    std::unique_ptr<MidiInputPort> input;
    std::mutex lock;
    std::deque<std::vector<juce::uint8>> pending;
};

} // namespace sim
