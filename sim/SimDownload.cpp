/*
 * Plays the sending side of a patch download for the simulated unit. The handler added in the
 * constructor gives a message to State::handle, which turns away what is not part of the download
 * and answers the rest. A patch read makes that record the current transfer and sends its head;
 * from then on the editor sets the pace, since an accepted acknowledgement brings the next data
 * packet and, after the last one, the tail. Answers go out through send(), where planned faults
 * alter, repeat, hold back or drop them. The setters and the handler work on one shared State
 * under its mutex.
 */
#include "sim/SimDownload.h"

#include "device/ChunkedTransfer.h"
#include "model/PresetManager.h"
#include "model/PresetRecordConverters.h"
#include "model/UserIR.h"
#include "sim/FaultPlan.h"

#include <mutex>

namespace sim
{
namespace
{
using juce::uint8;
using Bytes = juce::Array<uint8>;

constexpr juce::uint32 kGlobalBlockAddress = 0x20900;
constexpr juce::uint32 kIRNameAddress = 0x20700;
// SimDownload::kEditBuffer is a fixed 198 and must equal this count, which holds while a bank has
// 99 patches; the edit buffer's record lies right after the stored ones.
constexpr int kPatches = 2 * PresetManager::patchesPerBank;
constexpr int kIRSlots = userIR::kSlots;
constexpr int kIRNameBytes = 32;

std::vector<uint8> bytesOf (const juce::MidiMessage& message)
{
    return {message.getRawData(), message.getRawData() + message.getRawDataSize()};
}
} // namespace

// The mutex is taken in handle() and in the public SimDownload methods. The helpers that handle()
// calls expect it held and must not lock it again, because a std::mutex cannot be locked twice by
// one thread.
struct SimDownload::State
{
    struct Transfer
    {
        RequestPresetType type = REQUEST_STORED_PRESET;
        int bank = 0, index = 0, item = -1;
        // Filled when the read arrives, so a record set later does not change a transfer already
        // under way.
        Bytes stream;
    };

    mutable std::mutex lock;
    // Indexed by bank * patchesPerBank + index, so bank 1, index 5 is entry 104; the extra last
    // entry is the edit buffer.
    std::array<std::array<uint8, chunked::kWireRecordSize>, kPatches + 1> records{};
    std::array<uint8, kGlobalBlockBytes> global{};
    std::array<juce::String, kIRSlots> irNames;
    std::array<int, kIRSlots> irChecksums{};
    int packetSize = kDefaultPacketSize;
    std::vector<DownloadFault> faults;
    std::vector<std::vector<uint8>> held; // late messages
    Transfer transfer;

    State()
    {
        // Item 104 gets bank 1 and index 5. The edit buffer is left out, and its zeros read as
        // bank 0, index 0.
        for (int item = 0; item < kPatches; ++item)
        {
            records[size_t (item)][0] = uint8 (item / PresetManager::patchesPerBank);
            records[size_t (item)][1] = uint8 (item % PresetManager::patchesPerBank);
        }
    }

    /** Takes one use of the first fault that matches. */
    std::optional<DownloadFault::Kind> takeFault (DownloadFault::Target target, int item, int packet = 0)
    {
        // The sim:: is needed because this member hides the free function of the same name. The
        // packet number counts for data faults only.
        const auto fault = sim::takeFault (faults,
                                           [=] (const DownloadFault& f) {
                                               return f.target == target && f.item == item &&
                                                      (target != DownloadFault::Target::data || f.packet == packet);
                                           });
        return fault ? std::optional<DownloadFault::Kind> (fault->kind) : std::nullopt;
    }

    /** Sends a frame through the fault plan (lock held). */
    void send (SimulatedUnit& unit, juce::uint32 address, Bytes payload, DownloadFault::Target target, int item,
               int packet = 0)
    {
        // Matching goes by target, item and packet, not by kind: a wrongCount planned for a head
        // is used up there and the head goes out unchanged.
        const auto fault = takeFault (target, item, packet);
        using Kind = DownloadFault::Kind;
        // The count is split into 7-bit halves: 130 packets arrive here as 1 and 2, and the tail
        // is rebuilt with 129.
        if (fault == Kind::wrongCount && target == DownloadFault::Target::tail)
            payload = chunked::tailPayload (payload[0], payload[1], (payload[2] << 7) + payload[3] - 1);
        // Index 98 wraps to 0 within the same bank. The transfer keeps the patch that was asked
        // for, so an acknowledgement naming the other one gets no answer.
        if (fault == Kind::otherPatch && target == DownloadFault::Target::head)
            payload.set (1, uint8 ((payload[1] + 1) % PresetManager::patchesPerBank));

        auto bytes = bytesOf (frame (unit, address, payload));
        if (fault == Kind::drop)
            return;
        // The end byte F7 comes last, so size - 2 is the last data byte. It is changed after
        // framing, and flipping bit 0 keeps it below 0x80, as data inside a SysEx message must be.
        if (fault == Kind::corrupt)
            bytes[bytes.size() - 2] ^= 1;
        if (fault == Kind::late)
        {
            held.push_back (std::move (bytes));
            return;
        }
        deliver (unit, bytes);
        if (fault == Kind::duplicate)
            deliver (unit, bytes);
    }

    static juce::MidiMessage frame (SimulatedUnit& unit, juce::uint32 address, const Bytes& payload)
    {
        return MIDIHelper::createFrame (unit.modelIndex(), wire::kCommandData, address, payload, payload.size());
    }

    static void deliver (SimulatedUnit& unit, const std::vector<uint8>& bytes)
    {
        unit.sendToEditor (juce::MidiMessage (bytes.data(), int (bytes.size())));
    }

    void answerGlobalBlock (SimulatedUnit& unit)
    {
        Bytes payload;
        chunked::appendNibbles (payload, global.data(), int (global.size()));
        // The sum is taken over the nibbles as sent, not over the block's own bytes.
        chunked::appendSum (payload, chunked::byteSum (payload.begin(), payload.size()));
        send (unit, kGlobalBlockAddress, payload, DownloadFault::Target::globalBlock, 0);
    }

    void answerIRName (SimulatedUnit& unit, int slot)
    {
        // A slot out of range gets no answer, yet handle() still reports the message as taken.
        if (slot < 0 || slot >= kIRSlots)
            return;
        // Shorter names are filled up with zeros and longer ones cut at 32 characters.
        std::array<uint8, kIRNameBytes> name{};
        for (int i = 0; i < kIRNameBytes && i < irNames[size_t (slot)].length(); ++i)
            name[size_t (i)] = uint8 (irNames[size_t (slot)][i]);
        Bytes payload{uint8 (slot)};
        chunked::appendNibbles (payload, name.data(), kIRNameBytes);
        // Only the low byte is sent, high nibble first: 0x1A7 becomes 0x0A, 0x07. The sum added
        // after it covers the slot number too.
        const auto checksum = uint8 (irChecksums[size_t (slot)]);
        payload.add (uint8 (checksum >> 4));
        payload.add (uint8 (checksum & 0x0F));
        chunked::appendSum (payload, chunked::byteSum (payload.begin(), payload.size()));
        send (unit, kIRNameAddress, payload, DownloadFault::Target::irName, slot);
    }

    // Replaces whatever transfer was running, so acknowledgements for a different earlier patch no
    // longer match.
    void startTransfer (SimulatedUnit& unit, RequestPresetType type, int bank, int index)
    {
        int item = kEditBuffer;
        if (type == REQUEST_EDIT_BUFFER)
        {
            // The head names the patch the edit buffer was loaded from, while item stays
            // kEditBuffer to pick the record and its faults.
            bank = records[kEditBuffer][0];
            index = records[kEditBuffer][1];
        }
        else
        {
            if (bank > 1 || index >= PresetManager::patchesPerBank)
                return;
            item = bank * PresetManager::patchesPerBank + index;
        }
        const auto& record = records[size_t (item)];
        transfer = {type, bank, index, item, chunked::streamOf (record.data(), int (record.size()))};
        send (unit, chunked::addressesFor (type).head,
              chunked::headPayload (bank, index, transfer.stream.size(), packetSize), DownloadFault::Target::head,
              item);
    }

    // Data packets count from 0, and the number after the last one stands for the tail: with three
    // packets, 0 to 2 send data and 3 sends the tail.
    void sendPacket (SimulatedUnit& unit, int packet)
    {
        const auto& addresses = chunked::addressesFor (transfer.type);
        const int count = chunked::packetCountFor (transfer.stream.size(), packetSize);
        if (packet < count)
            send (unit, addresses.data,
                  chunked::dataPayload (transfer.bank, transfer.index, packet, transfer.stream, packetSize),
                  DownloadFault::Target::data, transfer.item, packet);
        else
            send (unit, addresses.tail, chunked::tailPayload (transfer.bank, transfer.index, count),
                  DownloadFault::Target::tail, transfer.item);
    }

    /** True when the message belongs to the download. */
    bool handle (SimulatedUnit& unit, const juce::MidiMessage& message)
    {
        // Returning false leaves the message to the unit's other handling. These checks come
        // before the lock and before the release of held frames, so a message turned away here
        // does not bring out a late one.
        if (!MIDIHelper::isParameterFrame (message))
            return false;
        const auto address = MIDIHelper::addressOf (message);
        const auto p1 = MIDIHelper::payloadByte (message, 1);
        const auto p2 = MIDIHelper::payloadByte (message, 2);
        const auto& stored = chunked::addressesFor (REQUEST_STORED_PRESET);
        const auto& editBuffer = chunked::addressesFor (REQUEST_EDIT_BUFFER);
        const auto at = chunked::packetAt (address);

        if (MIDIHelper::commandOf (message) == wire::kCommandRead)
        {
            if (address != kGlobalBlockAddress && address != kIRNameAddress && address != stored.request &&
                address != editBuffer.request)
                return false;
        }
        else if (!at || !at->acknowledgement || at->packet == chunked::Packet::tail)
        {
            // A tail's acknowledgement ends up here as well, since nothing follows a tail.
            return false;
        }

        const std::lock_guard<std::mutex> guard (lock);
        // Must come before the answer: late frames then arrive ahead of it, and an answer that is
        // itself held back waits for the next message instead of going out at once.
        releaseHeld (unit);
        if (address == kGlobalBlockAddress)
            answerGlobalBlock (unit);
        else if (address == kIRNameAddress)
            answerIRName (unit, p1);
        else if (address == stored.request)
            startTransfer (unit, REQUEST_STORED_PRESET, p1, p2);
        else if (address == editBuffer.request)
            startTransfer (unit, REQUEST_EDIT_BUFFER, 0, 0);
        else
            acknowledged (unit, *at, message);
        return true;
    }

    // No record is kept of what was sent last. Acknowledging packet 4 sends packet 5, and doing so
    // again sends 5 again; a refusal gets no answer and leaves the transfer in place.
    void acknowledged (SimulatedUnit& unit, const chunked::PacketAddress& at, const juce::MidiMessage& message)
    {
        const bool head = at.packet == chunked::Packet::head;
        const auto ack = chunked::headOf (message);
        // The accepted flag is payload byte 3 for a head, but two bytes further on, at 5, for a
        // data packet.
        const bool accepted = MIDIHelper::payloadByte (message, head ? 3 : 5) == 1;
        if (at.type == transfer.type && ack.bank == transfer.bank && ack.index == transfer.index && accepted)
            sendPacket (unit, head ? 0 : ack.number + 1);
    }

    void releaseHeld (SimulatedUnit& unit)
    {
        // Goes straight to deliver(), oldest first, so a held frame does not meet the fault plan a
        // second time.
        for (const auto& bytes : held)
            deliver (unit, bytes);
        held.clear();
    }
};

SimDownload::SimDownload (SimulatedUnit& unit)
    : state (std::make_shared<State>())
{
    // Captures the shared state and not `this`, which would dangle once the SimDownload is gone.
    unit.addHandler ([shared = state] (SimulatedUnit& u, const juce::MidiMessage& m) { return shared->handle (u, m); });
}

// Bytes 0 and 1 are stored as given. The head takes its bank and index from the request, so they
// should name the same patch, as fillFrom() sees to.
void SimDownload::setStoredRecord (int bank, int index, const PatchRecordBytes& record)
{
    jassert (bank >= 0 && bank <= 1 && index >= 0 && index < PresetManager::patchesPerBank);
    const std::lock_guard<std::mutex> guard (state->lock);
    auto& target = state->records[size_t (bank * PresetManager::patchesPerBank + index)];
    std::copy (record.begin(), record.end(), target.begin());
}

void SimDownload::setEditBuffer (const PatchRecordBytes& record)
{
    const std::lock_guard<std::mutex> guard (state->lock);
    std::copy (record.begin(), record.end(), state->records[kEditBuffer].begin());
}

// Takes no lock itself because the setters it calls do. Slots beyond the library's size keep their
// records, and an editIndex out of range leaves the edit buffer as it was.
void SimDownload::fillFrom (const PresetManager& library, int editBank, int editIndex)
{
    for (int bank = 0; bank < 2; ++bank)
    {
        const auto& patches = bank == 0 ? library.factoryPresets : library.userPresets;
        for (int index = 0; index < PresetManager::patchesPerBank && index < patches.size(); ++index)
        {
            auto record = recordFromPreset (*patches[index]);
            record.bank = uint8 (bank);
            record.index = uint8 (index);
            setStoredRecord (bank, index, encodePatchRecord (record));
        }
    }
    const auto& source = editBank == 0 ? library.factoryPresets : library.userPresets;
    if (editIndex >= 0 && editIndex < source.size())
    {
        auto record = recordFromPreset (*source[editIndex]);
        record.bank = uint8 (editBank);
        record.index = uint8 (editIndex);
        setEditBuffer (encodePatchRecord (record));
    }
}

void SimDownload::setGlobalBlock (const std::array<juce::uint8, kGlobalBlockBytes>& bytes)
{
    const std::lock_guard<std::mutex> guard (state->lock);
    state->global = bytes;
}

void SimDownload::setIRName (int slot, const juce::String& name, int checksum)
{
    jassert (slot >= 0 && slot < kIRSlots);
    const std::lock_guard<std::mutex> guard (state->lock);
    state->irNames[size_t (slot)] = name;
    state->irChecksums[size_t (slot)] = checksum;
}

// Set this between transfers: each packet is cut with the size in force when it is sent, while the
// head has already announced the earlier one.
void SimDownload::setPacketSize (int size)
{
    jassert (size > 0);
    const std::lock_guard<std::mutex> guard (state->lock);
    state->packetSize = size;
}

// Faults are tried in the order added: a drop with times 2 and then a corrupt for the same message
// drop two sends and corrupt the third.
void SimDownload::addFault (DownloadFault fault)
{
    const std::lock_guard<std::mutex> guard (state->lock);
    state->faults.push_back (fault);
}

// Counts planned entries, not uses: a fault with times 3 that has hit twice still counts as one.
int SimDownload::faultsLeft() const
{
    const std::lock_guard<std::mutex> guard (state->lock);
    return int (state->faults.size());
}

int SimDownload::roundTrips() const
{
    const std::lock_guard<std::mutex> guard (state->lock);
    // The read answered by the head, the head's acknowledgement answered by the first data
    // packet, each data packet's answered by the next packet or the tail.
    const int perPatch = 2 + chunked::packetCountFor (chunked::kWireStreamSize, state->packetSize);
    // With three data packets a patch takes 5 exchanges, so the 198 stored patches and the edit
    // buffer take 995, plus the global block and the IR names.
    return 1 + kIRSlots + (kPatches + 1) * perPatch;
}
} // namespace sim
