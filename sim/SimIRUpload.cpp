/*
 * Plays the receiving end of an IR upload inside a simulated unit. The constructor registers a
 * handler; a matching frame goes through handle, which counts it, looks for a queued fault, tries
 * take and sends the answer. take gathers nibbles in packet order, and the last packet makes it
 * call store, which decodes them into a slot. The handler and the public methods share one State
 * behind its mutex, so faults can be queued and results read while the unit is running.
 */
#include "sim/SimIRUpload.h"

#include "device/ChunkedTransfer.h"
#include "device/IRUploadPackets.h"
#include "model/UserIR.h"
#include "sim/FaultPlan.h"

#include <array>
#include <mutex>

namespace sim
{
struct SimIRUpload::State
{
    struct Fault
    {
        // A negative number matches any packet.
        int packet;
        int times;
        // True answers with a refusal, false sends no answer.
        bool refuse;
    };

    mutable std::mutex lock;
    std::array<std::optional<Slot>, userIR::kSlots> slots;
    std::vector<Fault> faults;
    int completed = 0;
    int received = 0;

    struct Upload
    {
        int slot = -1;
        int nextPacket = 0;
        chunked::Bytes nibbles;
    } upload;

    /** Takes one use of the first fault for this packet: refuse, ignore, or none. */
    std::optional<bool> takeFault (int packet)
    {
        const auto fault =
            sim::takeFault (faults, [packet] (const Fault& f) { return f.packet < 0 || f.packet == packet; });
        return fault ? std::optional<bool> (fault->refuse) : std::nullopt;
    }

    /** Whether the packet is the upload's next one; keeps it when it is. */
    bool take (const irupload::Packet& packet)
    {
        // The checks on the packet itself come before the upload is touched, so a damaged packet 0
        // cannot wipe one in progress.
        for (auto value : packet.values)
            if (value > 0x0F)
                return false;
        if (!packet.sumIntact || !userIR::isSlot (packet.slot))
            return false;

        // Packet 0 restarts even in mid-upload. That also covers its own repeat, because the
        // nibbles begin again from empty.
        if (packet.packet == 0)
            upload = {packet.slot, 0, {}};
        else if (packet.slot != upload.slot)
            return false;
        else if (packet.packet == upload.nextPacket - 1)
            return true; // a repeat: answered again, kept once
        if (packet.packet != upload.nextPacket)
            return false;

        // Values beyond the block's length are dropped, yet the packet still counts as taken.
        const int room = irupload::kNibbles - upload.nibbles.size();
        for (int i = 0; i < juce::jmin (room, packet.values.size()); ++i)
            upload.nibbles.add (packet.values[i]);
        if (++upload.nextPacket == irupload::kPacketCount)
            store();
        return true;
    }

    // Runs under the lock handle holds. The nibbles are a reference into upload, so they must be
    // read before the reset at the end, which also puts the slot back to -1: the next upload has
    // to open with packet 0.
    void store()
    {
        Slot written;
        const auto& nibbles = upload.nibbles;
        for (int j = 0; j < irupload::kNameBytes; ++j)
        {
            const auto c = chunked::streamByte (nibbles, j);
            if (c == 0)
                break;
            written.name += juce::String::charToString ((juce::juce_wchar)c);
        }
        for (int i = 0; i < irupload::kMaxSamples; ++i)
        {
            // Lowest byte first: 0x56, 0x34, 0x12, 0x00 become 0x00123456.
            juce::uint32 value = 0;
            for (int b = 0; b < irupload::kBlockSampleBytes; ++b)
                value |= (juce::uint32)chunked::streamByte (nibbles, irupload::kNameBytes + 4 * i + b) << (8 * b);
            written.samples.push_back ((juce::int32)value);
        }
        written.checksum = irupload::checksumOf (upload.slot, nibbles);
        slots[(size_t)upload.slot] = std::move (written);
        ++completed;
        upload = {};
    }

    bool handle (SimulatedUnit& unit, const juce::MidiMessage& message)
    {
        if (!MIDIHelper::isParameterFrame (message) || MIDIHelper::commandOf (message) != wire::kCommandData ||
            MIDIHelper::addressOf (message) != irupload::address())
            return false;

        std::lock_guard<std::mutex> guard (lock);
        ++received;
        const auto packet = irupload::packetOf (message);
        // Read straight from the message, because a frame that yields no packet is still answered
        // with its slot and number.
        const int slot = chunked::byteAt (message, wire::kPayloadOffset);
        const int number = chunked::pairAt (message, wire::kPayloadOffset + 1);
        const auto fault = takeFault (number);
        // An empty optional does not equal false, so this matches an ignore fault and not the
        // absence of one.
        if (fault == false)
            return true; // unanswered

        // A refused packet never reaches take, so the upload does not advance and the same packet
        // can be sent again.
        const bool accepted = !fault.has_value() && packet.has_value() && take (*packet);
        const auto payload = irupload::ackPayload (slot, number, accepted);
        unit.sendFrameToEditor (wire::kCommandData, irupload::address(), payload);
        return true;
    }
};

SimIRUpload::SimIRUpload (SimulatedUnit& unit)
    : state (std::make_shared<State>())
{
    // The handler shares ownership of the state, so it stays valid even if this object is
    // destroyed before the unit.
    unit.addHandler ([shared = state] (SimulatedUnit& u, const juce::MidiMessage& m) { return shared->handle (u, m); });
}

std::optional<SimIRUpload::Slot> SimIRUpload::slot (int index) const
{
    std::lock_guard<std::mutex> guard (state->lock);
    if (!userIR::isSlot (index))
        return std::nullopt;
    return state->slots[(size_t)index];
}

int SimIRUpload::uploadsCompleted() const
{
    std::lock_guard<std::mutex> guard (state->lock);
    return state->completed;
}

int SimIRUpload::packetsReceived() const
{
    std::lock_guard<std::mutex> guard (state->lock);
    return state->received;
}

void SimIRUpload::refuseNext (int times, int packet)
{
    std::lock_guard<std::mutex> guard (state->lock);
    state->faults.push_back ({packet, times, true});
}

void SimIRUpload::ignoreNext (int times, int packet)
{
    std::lock_guard<std::mutex> guard (state->lock);
    state->faults.push_back ({packet, times, false});
}

void SimIRUpload::clearFaults()
{
    std::lock_guard<std::mutex> guard (state->lock);
    state->faults.clear();
}
} // namespace sim
