/*
 * Plays the receiving end of a patch upload inside a simulated unit. The registered handler turns
 * away frames that are not upload packets, applies a queued fault if one matches, then treats the
 * packet as head, data or tail. A head resets the transfer, data packets extend its stream, and a
 * tail that fits both decodes the stream, passes the record to the callback and files it under a
 * key. Handler and public methods share one State, guarded by its mutex.
 */
#include "sim/SimUpload.h"

#include "device/ChunkedTransfer.h"
#include "model/PresetManager.h"
#include "sim/FaultPlan.h"

#include <map>
#include <mutex>

namespace sim
{
struct SimUpload::State
{
    struct Fault
    {
        Packet packet;
        // Matters for data packets alone; a negative number matches any of them.
        int dataPacket;
        int times;
        bool refuse;
    };

    mutable std::mutex lock;
    // Keyed by bank * patchesPerBank + index, or by kEditBuffer.
    std::map<int, std::vector<juce::uint8>> records;
    std::vector<Fault> faults;
    int stored = 0;
    StoredCallback storedCallback;

    struct Transfer
    {
        // Bank and index start at -1, which names no patch, so data cannot join a transfer before
        // a head has opened one.
        int bank = -1, index = -1, totalLength = 0, packetSize = 0, nextPacket = 0;
        chunked::Bytes stream;
    } transfer;

    /** Takes one use of the first fault for this packet: refuse, ignore, or none. */
    std::optional<bool> takeFault (Packet packet, int number)
    {
        const auto fault = sim::takeFault (
            faults, [packet, number] (const Fault& f)
            { return f.packet == packet && (packet != Packet::data || f.dataPacket < 0 || f.dataPacket == number); });
        return fault ? std::optional<bool> (fault->refuse) : std::nullopt;
    }

    bool handle (SimulatedUnit& unit, const juce::MidiMessage& message)
    {
        if (!MIDIHelper::isParameterFrame (message) || MIDIHelper::commandOf (message) != wire::kCommandData)
            return false;
        const auto at = chunked::packetAt (MIDIHelper::addressOf (message));
        // Acknowledgements are what the unit itself sends, so they are not taken as input.
        if (!at || at->acknowledgement)
            return false;

        std::lock_guard<std::mutex> guard (lock);
        const auto head = chunked::headOf (message);
        const auto& addresses = chunked::addressesFor (at->type);
        // The cast relies on both Packet enums listing head, data and tail with the same values.
        auto fault = takeFault (Packet (int (at->packet)), head.number);
        // True for an ignore fault; an empty optional does not equal false and goes on.
        if (fault == false)
            return true; // unanswered
        bool accepted = !fault.has_value();

        switch (at->packet)
        {
            case chunked::Packet::head:
                // A refused head leaves the earlier transfer as it was.
                if (accepted)
                    transfer = {head.bank, head.index, head.number, chunked::pairAt (message, wire::kPayloadOffset + 4),
                                0,         {}};
                unit.sendFrameToEditor (wire::kCommandData, addresses.headAck,
                                        chunked::headAckPayload (head.bank, head.index, accepted));
                break;
            case chunked::Packet::data:
            {
                const bool ours = head.bank == transfer.bank && head.index == transfer.index;
                if (accepted && ours && head.number == transfer.nextPacket)
                {
                    static constexpr int firstStreamByte = wire::kPayloadOffset + 4;
                    const int end = message.getRawDataSize() - 1;
                    // The stream runs from the fifth payload byte up to, but not including, the
                    // message's last byte. A packet with nothing in between still advances the
                    // count.
                    if (end > firstStreamByte)
                        transfer.stream.addArray (message.getRawData() + firstStreamByte, end - firstStreamByte);
                    ++transfer.nextPacket;
                }
                else
                {
                    // A repeat means the editor may have missed the answer, so it is accepted
                    // without being appended. With packets 0 to 2 taken, number 2 is a repeat, 3
                    // is next and the rest are refused.
                    accepted = accepted && ours && head.number == transfer.nextPacket - 1;
                }
                unit.sendFrameToEditor (wire::kCommandData, addresses.dataAck,
                                        chunked::numberedAckPayload (head.bank, head.index, head.number, accepted));
                break;
            }
            case chunked::Packet::tail:
            {
                // Data packets count from 0, so after packets 0 to 2 the tail must say 3. The
                // length is checked against the one the head announced.
                const bool complete =
                    head.bank == transfer.bank && head.index == transfer.index && head.number == transfer.nextPacket &&
                    transfer.stream.size() == transfer.totalLength && chunked::streamIntact (transfer.stream);
                accepted = accepted && complete;
                if (accepted)
                {
                    std::vector<juce::uint8> bytes;
                    // The stream holds two entries per byte and ends with two for the sum, which
                    // are left out: 920 entries give 459 bytes.
                    for (int j = 0; j < (transfer.stream.size() - 2) / 2; ++j)
                        bytes.push_back (chunked::streamByte (transfer.stream, j));
                    // With 99 patches per bank, factory patches take keys 0 to 98 and user patches
                    // 99 to 197, so kEditBuffer, 198, is the first free key.
                    const int key = at->type == REQUEST_EDIT_BUFFER
                                        ? kEditBuffer
                                        : transfer.bank * PresetManager::patchesPerBank + transfer.index;
                    // Must come before the move below, which empties bytes. The lock is held
                    // during the call, so the callback must not use this object's methods.
                    if (storedCallback)
                        storedCallback (transfer.bank, at->type == REQUEST_EDIT_BUFFER ? kEditBuffer : transfer.index,
                                        bytes);
                    records[key] = std::move (bytes);
                    // The transfer is kept after the tail, so a repeated tail is accepted, stored
                    // and counted again.
                    ++stored;
                }
                unit.sendFrameToEditor (wire::kCommandData, addresses.tailAck,
                                        chunked::numberedAckPayload (head.bank, head.index, head.number, accepted));
                break;
            }
        }
        return true;
    }
};

SimUpload::SimUpload (SimulatedUnit& unit)
    : state (std::make_shared<State>())
{
    unit.addHandler ([shared = state] (SimulatedUnit& u, const juce::MidiMessage& m) { return shared->handle (u, m); });
}

std::optional<std::vector<juce::uint8>> SimUpload::record (int bank, int index) const
{
    std::lock_guard<std::mutex> guard (state->lock);
    // The bank plays no part for the edit buffer.
    const int key = index == kEditBuffer ? kEditBuffer : bank * PresetManager::patchesPerBank + index;
    const auto found = state->records.find (key);
    if (found == state->records.end())
        return std::nullopt;
    return found->second;
}

int SimUpload::recordsStored() const
{
    std::lock_guard<std::mutex> guard (state->lock);
    return state->stored;
}

void SimUpload::refuseNext (Packet packet, int times, int dataPacket)
{
    std::lock_guard<std::mutex> guard (state->lock);
    state->faults.push_back ({packet, dataPacket, times, true});
}

void SimUpload::ignoreNext (Packet packet, int times)
{
    std::lock_guard<std::mutex> guard (state->lock);
    // The -1 lets an ignored data fault match any packet number.
    state->faults.push_back ({packet, -1, times, false});
}
} // namespace sim

void sim::SimUpload::clearFaults()
{
    std::lock_guard<std::mutex> guard (state->lock);
    state->faults.clear();
}

void sim::SimUpload::onStored (StoredCallback callback)
{
    std::lock_guard<std::mutex> guard (state->lock);
    // There is room for one callback: a later call replaces the earlier one, including the one
    // SimPatchMemory sets.
    state->storedCallback = std::move (callback);
}
