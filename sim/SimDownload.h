#pragma once

// The unit's side of the patch-list download, added to a SimulatedUnit as a handler: it answers the
// global-block read (0x20900), the IR-name reads (0x20700 with the slot) and the patch reads
// (0x20800 stored patch, 0x20A00 edit buffer) and sends each patch by the chunked transfer, one
// packet per acknowledgement of the editor. Other messages go on to the unit's state store, which
// serves the 0x500 / 0x501 state.
//
// Faults are planned per target (the global block, an IR name, a patch's head, data packet or tail)
// and each hits the next `times` messages it matches:
//   drop       the message is not sent
//   corrupt    bit 0 of its last data byte flips (a nibble stays a nibble)
//   duplicate  it is sent twice
//   late       it is held back until the editor's next message reaches the unit, then sent before
//              the answer to that message
//   wrongCount a tail announces one packet fewer
//   otherPatch a head names the next patch of the bank

#include "model/PresetRecord.h"
#include "sim/SimulatedUnit.h"

#include <array>
#include <memory>

class PresetManager;

namespace sim
{
struct DownloadFault
{
    enum class Kind
    {
        drop,
        corrupt,
        duplicate,
        late,
        wrongCount,
        otherPatch,
    };
    enum class Target
    {
        globalBlock,
        irName,
        head,
        data,
        tail,
    };

    Kind kind;
    Target target;
    /** The IR slot, or the patch: bank * 99 + index, kEditBuffer for the edit buffer. */
    int item = 0;
    /** The data packet, for Target::data. */
    int packet = 0;
    int times = 1;
};

class SimDownload
{
public:
    static constexpr int kEditBuffer = 198;
    static constexpr int kDefaultPacketSize = 64;

    /** Adds the download's handler to the unit. The state is shared with the handler, so either may
        go first. */
    explicit SimDownload (SimulatedUnit& unit);

    /** A stored patch's record (bank 0 factory, 1 user); every one starts as zeros naming its patch. */
    void setStoredRecord (int bank, int index, const PatchRecordBytes& record);
    /** The edit buffer's record; its bytes 0 and 1 name the patch it was loaded from. */
    void setEditBuffer (const PatchRecordBytes& record);
    /** Every stored patch and the edit buffer from a patch library (the edit buffer named by bank
        and index). */
    void fillFrom (const PresetManager& library, int editBank, int editIndex);
    void setGlobalBlock (const std::array<juce::uint8, kGlobalBlockBytes>& bytes);
    void setIRName (int slot, const juce::String& name, int checksum);
    /** Stream bytes per data packet. */
    void setPacketSize (int size);

    void addFault (DownloadFault fault);
    /** Faults not yet used up. */
    int faultsLeft() const;

    /** The number of request / answer exchanges of a clean download with the current packet size. */
    int roundTrips() const;

    struct State;

private:
    std::shared_ptr<State> state;
};
} // namespace sim
