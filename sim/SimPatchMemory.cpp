/*
 * Keeps a simulated unit's patches, edit buffer and IR names in step with what the editor sends.
 * Input arrives by two paths: MIDI messages through handle, which sorts them into controlChange,
 * select and frame, and finished uploads through stored. Selecting a patch copies it into the edit
 * buffer, later edits change that copy, and a save frame copies it back into the user bank. The
 * public methods fill or read the same State under its mutex, turning records to and from bytes at
 * the boundary.
 */
#include "sim/SimPatchMemory.h"

#include "device/MIDIHelper.h"
#include "model/PresetManager.h"
#include "model/PresetRecordConverters.h"
#include "model/UserIR.h"

#include <array>
#include <mutex>

namespace sim
{
namespace
{
constexpr juce::uint32 kSaveAddress = 0x20607;
constexpr juce::uint32 kNameAddress = 0x10000000;
constexpr juce::uint32 kChainOrderAddress = 0x2060D;
constexpr juce::uint32 kSyncStateAddress = 0x501;
constexpr juce::uint32 kIRRenameAddress = 0x20620;
constexpr juce::uint32 kIRDeleteAddress = 0x20621;
constexpr int kNameBytes = 16;
constexpr int kBankSelectController = 0;
constexpr int kVolumeController = 7;
constexpr int kFirstSwitchController = 48;
} // namespace

struct SimPatchMemory::State
{
    mutable std::mutex lock;
    // Indexed by bank, 0 factory and 1 user, then by patch number.
    std::array<std::array<Upload_Preset, PresetManager::patchesPerBank>, 2> banks{};
    Upload_Preset editBuffer;
    /** Where the edit buffer was loaded from. */
    int editBank = 0, editIndex = 0;
    // The bank the next program change will use. It differs from editBank between a bank select
    // and that program change.
    int selectedBank = 0;
    std::array<juce::String, userIR::kSlots> irNames;

    // Guards the indexing of banks; callers check it before they touch the array.
    static bool validPatch (int bank, int index)
    {
        return (bank == 0 || bank == 1) && juce::isPositiveAndBelow (index, PresetManager::patchesPerBank);
    }

    static Upload_Preset decoded (const std::vector<juce::uint8>& bytes)
    {
        return decodePatchRecord (bytes.data(), bytes.size(), REQUEST_STORED_PRESET);
    }

    static std::vector<juce::uint8> encoded (const Upload_Preset& record)
    {
        const auto bytes = encodePatchRecord (record);
        return {bytes.begin(), bytes.end()};
    }

    // Takes the lock itself, so callers must not hold it. The edit buffer's index is tested first
    // because it lies outside the patch range: 198 against 0 to 98. Other invalid positions are
    // ignored.
    void stored (int bank, int index, const std::vector<juce::uint8>& bytes)
    {
        std::lock_guard<std::mutex> guard (lock);
        if (index == SimUpload::kEditBuffer)
            editBuffer = decoded (bytes);
        else if (validPatch (bank, index))
            banks[size_t (bank)][size_t (index)] = decoded (bytes);
    }

    bool handle (SimulatedUnit& unit, const juce::MidiMessage& message)
    {
        std::lock_guard<std::mutex> guard (lock);
        if (message.isController())
            controlChange (message.getControllerNumber(), message.getControllerValue());
        else if (message.isProgramChange() && select (message.getProgramChangeNumber()))
            reportSelection (unit);
        else if (MIDIHelper::isParameterFrame (message) && MIDIHelper::commandOf (message) == wire::kCommandData)
            frame (MIDIHelper::addressOf (message), message);
        // False leaves the message to the other handlers, even when it changed something here.
        return false;
    }

    void controlChange (int controller, int value)
    {
        if (controller == kBankSelectController)
            selectedBank = value != 0 ? 1 : 0;
        else if (controller == kVolumeController)
            editBuffer.volume = juce::uint8 (value);
        else if (juce::isPositiveAndBelow (controller - kFirstSwitchController, kRecordModules))
            editBuffer.modules[size_t (controller - kFirstSwitchController)].switchOn = value >= 64 ? 1 : 0;
    }

    // Replaces the edit buffer, dropping edits that were not saved. A program above 98 changes
    // nothing and returns false, so handle reports no selection.
    bool select (int program)
    {
        if (!validPatch (selectedBank, program))
            return false;
        editBuffer = banks[size_t (selectedBank)][size_t (program)];
        editBank = selectedBank;
        editIndex = program;
        return true;
    }

    /** The sync state (0x501) names the patch the unit plays now. */
    void reportSelection (SimulatedUnit& unit) const
    {
        auto state = unit.value (kSyncStateAddress).value_or (juce::Array<juce::uint8>{1, 0, 1});
        // Makes sure bytes 1 and 2 exist before they are set; byte 0 keeps its stored value. User
        // patch 4 is reported as 1, 5, since the number sent counts from 1.
        state.resize (3);
        state.set (1, juce::uint8 (editBank));
        state.set (2, juce::uint8 (editIndex + 1));
        unit.setValue (kSyncStateAddress, state);
    }

    void frame (juce::uint32 address, const juce::MidiMessage& message)
    {
        const int size = MIDIHelper::payloadSize (message);
        // Reads past the end of the payload give 0, so a short frame acts as if it were filled up
        // with zeros.
        auto byte = [&] (int n) { return n < size ? MIDIHelper::payloadByte (message, n + 1) : 0; }; // from 0
        auto name = [&] (int first)
        {
            // The record's name field is longer than the 16 bytes sent; the rest stays zero.
            std::array<uint8_t, kRecordNameBytes> bytes{};
            for (int i = 0; i < kNameBytes; ++i)
                bytes[size_t (i)] = uint8_t (byte (first + i));
            return bytes;
        };

        if (address == kSaveAddress && byte (0) == 1 && validPatch (1, byte (1)))
        {
            auto& target = banks[1][size_t (byte (1))];
            // The copy still carries the number of the patch it was loaded from, so it is
            // renumbered. Saving factory patch 3 to user position 10 gives a record with bank 1,
            // index 10.
            target = editBuffer;
            target.bank = 1;
            target.index = uint8_t (byte (1));
            target.deleted = 0;
        }
        else if (address == kNameAddress && validPatch (byte (0) != 0 ? 1 : 0, byte (1)))
        {
            const int bank = byte (0) != 0 ? 1 : 0;
            banks[size_t (bank)][size_t (byte (1))].name = name (2);
            // The edit buffer takes the name only if it was loaded from this patch; otherwise the
            // patch now playing would be renamed.
            if (editBank == bank && editIndex == byte (1))
                editBuffer.name = name (2);
        }
        else if (address == kChainOrderAddress)
        {
            for (int k = 0; k < kRecordModules; ++k)
                editBuffer.chainOrder[size_t (k)] = uint16_t (byte (k));
        }
        else if (address == kIRRenameAddress && juce::isPositiveAndBelow (byte (0), userIR::kSlots))
        {
            juce::String text;
            // Zero bytes are skipped, so padding does not end up in the text.
            for (auto c : name (1))
                if (c != 0)
                    text += juce::String::charToString ((juce::juce_wchar)c);
            irNames[size_t (byte (0))] = text;
        }
        else if (address == kIRDeleteAddress && juce::isPositiveAndBelow (byte (0), userIR::kSlots))
        {
            irNames[size_t (byte (0))] = {};
        }
        else if ((address >> 24) == 0x10 || (address >> 24) == 0x20)
        {
            // A patch family's module address: family, module + 1, 0, field.
            const int module = int ((address >> 16) & 0xFF) - 1;
            // For 0x10030002 the module byte is 3, giving module 2. Both families write to the
            // edit buffer.
            if ((address & 0xFFFF) == 2 && juce::isPositiveAndBelow (module, kRecordModules))
            {
                auto& slot = editBuffer.modules[size_t (module)];
                const int index = byte (2);
                // Codes and values come as two 7-bit halves: 1 and 5 make 133. A change meant for
                // another effect than the one the module holds is ignored, since its parameter
                // numbers would not fit.
                if (slot.code == byte (0) * 128 + byte (1) && juce::isPositiveAndBelow (index, kRecordParams))
                    slot.params[size_t (index)] = uint16_t (byte (3) * 128 + byte (4));
            }
        }
    }
};

SimPatchMemory::SimPatchMemory (SimulatedUnit& unit, SimUpload& upload)
    : state (std::make_shared<State>())
{
    unit.addHandler ([shared = state] (SimulatedUnit& u, const juce::MidiMessage& m) { return shared->handle (u, m); });
    // The upload calls this with its own lock held, so the two locks nest in that order. Code
    // holding this state's lock must not call into the upload, or the two could deadlock.
    upload.onStored ([shared = state] (int bank, int index, const std::vector<juce::uint8>& record)
                     { shared->stored (bank, index, record); });
}

void SimPatchMemory::fillFrom (const PresetManager& library, int editBank, int editIndex)
{
    std::lock_guard<std::mutex> guard (state->lock);
    for (int bank = 0; bank < 2; ++bank)
    {
        const auto& patches = bank == 0 ? library.factoryPresets : library.userPresets;
        // A library with fewer patches leaves the remaining positions as they were.
        for (int index = 0; index < PresetManager::patchesPerBank && index < patches.size(); ++index)
        {
            auto record = recordFromPreset (*patches[index]);
            record.bank = uint8_t (bank);
            record.index = uint8_t (index);
            state->banks[size_t (bank)][size_t (index)] = record;
        }
    }
    if (State::validPatch (editBank, editIndex))
    {
        state->editBuffer = state->banks[size_t (editBank)][size_t (editIndex)];
        // The selected bank follows as well, so a program change without a bank select stays in
        // this bank.
        state->editBank = state->selectedBank = editBank;
        state->editIndex = editIndex;
    }
}

void SimPatchMemory::setIRName (int slot, const juce::String& name)
{
    std::lock_guard<std::mutex> guard (state->lock);
    if (juce::isPositiveAndBelow (slot, userIR::kSlots))
        state->irNames[size_t (slot)] = name;
}

void SimPatchMemory::setRecord (int bank, int index, const std::vector<juce::uint8>& record)
{
    // No lock here: stored takes it, and locking a std::mutex twice on one thread is not allowed.
    state->stored (bank, index, record);
}

void SimPatchMemory::setEditBuffer (const std::vector<juce::uint8>& record)
{
    std::lock_guard<std::mutex> guard (state->lock);
    state->editBuffer = State::decoded (record);
    const int bank = state->editBuffer.bank != 0 ? 1 : 0;
    // A record with a number out of range still fills the edit buffer, but the remembered position
    // stays.
    if (State::validPatch (bank, state->editBuffer.index))
    {
        state->editBank = state->selectedBank = bank;
        state->editIndex = state->editBuffer.index;
    }
}

std::vector<juce::uint8> SimPatchMemory::record (int bank, int index) const
{
    std::lock_guard<std::mutex> guard (state->lock);
    // An invalid position gives an empty vector rather than a record.
    if (!State::validPatch (bank, index))
        return {};
    return State::encoded (state->banks[size_t (bank)][size_t (index)]);
}

std::vector<juce::uint8> SimPatchMemory::editBuffer() const
{
    std::lock_guard<std::mutex> guard (state->lock);
    return State::encoded (state->editBuffer);
}

juce::String SimPatchMemory::irName (int slot) const
{
    std::lock_guard<std::mutex> guard (state->lock);
    return juce::isPositiveAndBelow (slot, userIR::kSlots) ? state->irNames[size_t (slot)] : juce::String();
}
} // namespace sim
