#pragma once

// The unit's side of the user-IR upload, added to a SimulatedUnit as a handler: it receives the
// 47-byte packets at 0x20700 (device/IRUploadPackets.h), answers each with an 18-byte
// acknowledgement and writes an IR slot once its last packet has arrived.
//
// - Packet 0 starts a new upload into the slot it names; the next packet in order is accepted
//   (status 1) and kept, a repeat of the packet before it is accepted again and not kept twice.
//   A packet out of order, for another slot than the upload's, for a slot above 9, or whose sum
//   is wrong is refused (status 0).
// - Packet 294 accepted: the slot takes the block's name, its 1024 samples and the checksum (slot
//   plus every nibble, low 8 bits).
// Faults: refuseNext answers the next packets with status 0, ignoreNext leaves them unanswered
// (both for one packet number or any); SimulatedUnit::setSilent silences the unit altogether.

#include "sim/SimulatedUnit.h"

#include <memory>
#include <optional>
#include <vector>

namespace sim
{
class SimIRUpload
{
public:
    explicit SimIRUpload (SimulatedUnit& unit);

    struct Slot
    {
        juce::String name;
        /** The samples as the block holds them: 32-bit, sign-extended from 24 bits. */
        std::vector<juce::int32> samples;
        int checksum = 0;
    };
    /** What a slot holds; none before an upload into it has completed. */
    std::optional<Slot> slot (int index) const;
    /** Uploads completed so far. */
    int uploadsCompleted() const;
    /** Packets received so far, refused and unanswered ones included. */
    int packetsReceived() const;

    /** The next `times` packets (of that number; -1 any) are refused. */
    void refuseNext (int times, int packet = -1);
    /** The next `times` packets (of that number; -1 any) go unanswered. */
    void ignoreNext (int times, int packet = -1);
    void clearFaults();

    struct State;

private:
    std::shared_ptr<State> state;
};
} // namespace sim
