#pragma once

// The unit's patch memory, added to a SimulatedUnit as a handler: the 99 factory and 99 user patch
// records, the edit buffer (the patch the unit plays, with the edits made to it since) and the ten
// user IR names. It follows what the editor sends, and leaves every message to the other handlers
// and the store as well:
//
//   CC 0 b, then a program change p        the edit buffer := a copy of patch p of bank b (1 user);
//                                           the sync state (0x501) names b and p + 1
//   0x20607 [1, s]                          user patch s := the edit buffer, numbered s, not deleted
//   0x10000000 [b, s, 16 name bytes ...]    patch s of bank b takes the name (20 record bytes, zero
//                                           filled), and so does the edit buffer loaded from it
//   CC 7 v                                  the edit buffer's volume
//   CC 48 + m v                             module m of the edit buffer on (v >= 64) or off
//   0x10MM0002, 0x20MM0002 [code >> 7, code & 0x7F, i, v >> 7, v & 0x7F]
//                                           parameter i of module MM - 1, when it holds that code
//   0x2060D [nine positions]                the edit buffer's chain order
//   0x20620 [slot, 16 name bytes], 0x20621 [slot]   the IR's name, or none
//   a record the upload stored (SimUpload)  that patch, or the edit buffer
//
// An effect type change is not followed: which parameters a new effect starts with is the unit's
// catalogue, which the simulation does not have. Any MIDI channel is taken.

#include "sim/SimUpload.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <vector>

class PresetManager;

namespace sim
{
class SimPatchMemory
{
public:
    /** Follows the editor's messages on `unit` and the records `upload` stores. */
    SimPatchMemory (SimulatedUnit& unit, SimUpload& upload);

    /** Every patch from a library, each record naming its own bank and number; the edit buffer a
        copy of patch `editIndex` of bank `editBank`. The IR names stay. */
    void fillFrom (const PresetManager& library, int editBank, int editIndex);
    void setIRName (int slot, const juce::String& name);
    /** Patch `index` of a bank (0 factory, 1 user) holds a record of 459 bytes. */
    void setRecord (int bank, int index, const std::vector<juce::uint8>& record);
    /** The edit buffer holds a record; its bytes 0 and 1 name the patch it was loaded from. */
    void setEditBuffer (const std::vector<juce::uint8>& record);

    /** The 459-byte record of patch `index` of a bank (0 factory, 1 user). */
    std::vector<juce::uint8> record (int bank, int index) const;
    std::vector<juce::uint8> editBuffer() const;
    juce::String irName (int slot) const;

    struct State;

private:
    std::shared_ptr<State> state;
};
} // namespace sim
