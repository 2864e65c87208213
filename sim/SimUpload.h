#pragma once

// The unit's side of the patch upload, added to a SimulatedUnit as a handler: it receives the
// chunked transfer with the editor sending (head, data packets, tail at 0x20C00 / 0x20E00 /
// 0x21000, the edit buffer's at 0x21200 / 0x21400 / 0x21600), acknowledges each packet at its
// address + 0x100 and stores the record once a tail closes an intact stream.
//
// - Head: starts a new stream for the bank and index it names. Accepted (flag 1).
// - Data: the expected packet is appended and accepted; a repeat of the packet before it is
//   accepted again without appending; any other number is refused (flag 0).
// - Tail: accepted when its count, the stream's length and its byte sum are right; then the
//   record is stored. Refused otherwise.
// Faults: refuseNext answers the next packets of a kind with flag 0; ignoreNext leaves them
// unanswered. SimulatedUnit::setSilent silences the unit altogether.

#include "sim/SimulatedUnit.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace sim
{
class SimUpload
{
public:
    enum class Packet
    {
        head,
        data,
        tail,
    };
    static constexpr int kEditBuffer = 198;

    explicit SimUpload (SimulatedUnit& unit);

    /** The record last stored for a patch (bank 0 factory, 1 user), or for the edit buffer with
        kEditBuffer as index and any bank. */
    std::optional<std::vector<juce::uint8>> record (int bank, int index) const;
    /** Tails accepted so far. */
    int recordsStored() const;

    /** The next `times` packets of a kind (for data: that packet number, -1 any) are refused. */
    void refuseNext (Packet packet, int times, int dataPacket = -1);
    /** The next `times` packets of a kind go unanswered. */
    void ignoreNext (Packet packet, int times);
    /** Forgets the faults not yet used up. */
    void clearFaults();

    /** Told of every record stored (bank, index; kEditBuffer for the edit buffer), on the unit's
        thread. */
    using StoredCallback = std::function<void (int bank, int index, const std::vector<juce::uint8>& record)>;
    void onStored (StoredCallback callback);

    struct State;

private:
    std::shared_ptr<State> state;
};
} // namespace sim
