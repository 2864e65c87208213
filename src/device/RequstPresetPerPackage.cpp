/*
 * Collects one patch from the unit packet by packet, acknowledges what it accepts and stores the
 * decoded record in the patch library. Device messages are judged in handleMessage, which changes
 * the transfer's state at once but posts the follow-up to itself, so acknowledgements, storing and
 * reports happen later in handleCommandMessage. The phase tells which packets are welcome and
 * which acknowledgement a time-out repeats. Once a tail has been judged the object ignores further
 * packets, so each transfer needs a new one.
 */
#include "device/RequstPresetPerPackage.h"

#include "device/ChunkedTransfer.h"
#include "device/MIDIManager.h"
#include "device/RequestPreset.h"
#include "model/CommandIds.h"
#include "model/PresetManager.h"
#include "model/PresetRecordConverters.h"

#include <cstdio>

namespace
{
void send (juce::uint32 address, const juce::Array<juce::uint8>& payload, const char* label)
{
    MIDIManager::instance()->sendPrebuilt (MIDIHelper::createSendDataMsg (address, payload, payload.size()), label);
}
} // namespace

RequstPresetPerPackage::RequstPresetPerPackage (RequestPreset* ownerToReport)
    : owner (ownerToReport)
{
    deviceRegistration = MIDIManager::instance()->listeners.join (*this);
}

RequstPresetPerPackage::~RequstPresetPerPackage()
{
    deviceRegistration.reset();
    stopTimer();
}

void RequstPresetPerPackage::startRequest (int bankToRead, int indexToRead, RequestPresetType typeToRead)
{
    // Kept because later packets are compared with these values and a repeated request is built
    // from them. The phase stays 2 until a head is accepted, so early data and tail packets are
    // dropped.
    bank = bankToRead;
    index = indexToRead;
    type = typeToRead;
    const juce::Array<juce::uint8> payload{juce::uint8 (bank), juce::uint8 (index)};
    MIDIManager::instance()->sendPrebuilt (
        MIDIHelper::createRequestMsg (chunked::addressesFor (type).request, payload, payload.size()),
        chunked::kRequestLabel);
}

void RequstPresetPerPackage::responseHead (bool accepted, RequestPresetType packetType)
{
    send (chunked::addressesFor (packetType).headAck, chunked::headAckPayload (bank, index, accepted),
          chunked::kHeadAckLabel);
}

void RequstPresetPerPackage::responseData (bool accepted, RequestPresetType packetType)
{
    // The counter has already moved on when this runs: after packet 0 is accepted nextPacket is 1,
    // and the acknowledgement names 0.
    send (chunked::addressesFor (packetType).dataAck,
          chunked::numberedAckPayload (bank, index, nextPacket - 1, accepted), chunked::kDataAckLabel);
}

//==============================================================================
void RequstPresetPerPackage::handleMessage (const juce::MidiMessage& message)
{
    if (finished || !MIDIHelper::isParameterFrame (message) || MIDIHelper::commandOf (message) != wire::kCommandData)
        return;
    const auto at = chunked::packetAt (MIDIHelper::addressOf (message));
    // Only the packets of this patch's kind of transfer; the acknowledgements are the upload's.
    if (!at || at->acknowledgement || at->type != type)
        return;

    // Started before the packet is judged, because a tail or a failure stops the timer again. In
    // the opposite order a finished transfer would be left with a running timer. Packets of this
    // kind that are then dropped also restart it.
    startTimer (chunked::timeoutMs);
    switch (at->packet)
    {
        case chunked::Packet::head:
            acceptHead (message);
            break;
        case chunked::Packet::data:
            acceptData (message);
            break;
        case chunked::Packet::tail:
            judgeTail (message);
            break;
    }
}

void RequstPresetPerPackage::acceptHead (const juce::MidiMessage& message)
{
    const auto head = chunked::headOf (message);
    // An edit buffer's head may name any patch, since the request could not say which one the unit
    // is playing. For a stored patch, with no time-out in between, three wrong heads ask again and
    // the fourth fails.
    if (type == REQUEST_STORED_PRESET && (head.bank != bank || head.index != index))
    {
        // Asked again a few times; a unit that keeps naming another patch fails the patch instead.
        if (retryCount++ < chunked::kMaxRetries)
            postCommandMessage (kRequestAgain);
        else
            fail();
        return;
    }
    // For the edit buffer this replaces the 0, 0 of the request, so that the data and tail packets
    // are compared with the patch the unit named.
    bank = head.bank;
    index = head.index;
    totalLength = head.number;
    packetSize = chunked::pairAt (message, wire::kPayloadOffset + 4);
    packetCount = chunked::packetCountFor (totalLength, packetSize);
    // A head (again) starts the stream from its first packet.
    received.clearQuick();
    nextPacket = 0;
    retryCount = 0;
    phase = 0;
    if (owner != nullptr)
        owner->transferProgressed();
    postCommandMessage (kHeadAccepted);
}

void RequstPresetPerPackage::acceptData (const juce::MidiMessage& message)
{
    // Packets before a head belong to an earlier transfer.
    if (phase == 2)
        return;
    phase = 1;
    const auto packet = chunked::headOf (message);
    // Only the expected packet is taken, so the stream stays in order without sorting. After a gap
    // nothing more fits until the repeated acknowledgement tells the unit where this side stands.
    if (packet.bank != bank || packet.index != index || packet.number != nextPacket)
        return;

    static constexpr int firstStreamByte = wire::kPayloadOffset + 4;
    const int end = message.getRawDataSize() - 1; // the closing F7
    // A packet without stream bytes adds nothing but still counts as received.
    if (end > firstStreamByte)
        received.addArray (message.getRawData() + firstStreamByte, end - firstStreamByte);
    // Counted at once, so a duplicate of this packet that arrives before the acknowledgement goes out
    // is dropped.
    ++nextPacket;
    retryCount = 0;
    if (owner != nullptr)
        owner->transferProgressed();
    postCommandMessage (kDataAccepted);
}

void RequstPresetPerPackage::judgeTail (const juce::MidiMessage& message)
{
    // A tail before any head of this transfer is an earlier transfer's.
    if (phase == 2)
        return;
    // Closes the stream before the verdict, so that data packets or a second tail arriving later
    // are dropped.
    phase = 2;
    retryCount = 0;
    const auto tail = chunked::headOf (message);
    const int size = received.size();
    const int sumFirst = size >= 2 ? received[size - 2] : 0;
    const int sumSecond = size >= 1 ? received[size - 1] : 0;
    // The last two stream bytes carry the sum and are left out of it: of ten bytes, the first
    // eight are added up. The lower bound of 0 covers streams shorter than two bytes. These values
    // serve the traffic dump; streamIntact makes the decision.
    const auto computed = chunked::byteSum (received.begin(), juce::jmax (0, size - 2));
    if (MIDIManager::dumpTraffic)
        std::printf ("%d  %d  %d  checkSum:%d\n", sumFirst, sumSecond, ((sumFirst << 4) + sumSecond) & 0xFF,
                     int (computed));

    // The byte sum alone is not enough, as it does not depend on the order of bytes and says
    // nothing about how many were due. The packet count and length are therefore held against what
    // the head announced.
    const bool intact = tail.bank == bank && tail.index == index && tail.number == packetCount && size == totalLength &&
                        chunked::streamIntact (received);
    if (!intact)
    {
        fail();
        return;
    }
    finished = true;
    stopTimer();
    postCommandMessage (kTailIntact);
}

void RequstPresetPerPackage::fail()
{
    // Set before the outcome is posted, so a packet arriving in between cannot start a second
    // verdict.
    finished = true;
    stopTimer();
    postCommandMessage (kTailBroken);
}

void RequstPresetPerPackage::handleCommandMessage (int id)
{
    switch (id)
    {
        case kRequestAgain:
            startRequest (bank, index, type);
            break;
        case kHeadAccepted:
            responseHead (true, type);
            break;
        case kDataAccepted:
            responseData (true, type);
            break;
        case kTailIntact:
            // Stored before the report, so the owner moves on only when the library holds the
            // patch. The owner may then destroy this object, but only in a later message, after
            // this call has returned.
            storeRecord();
            if (owner != nullptr)
                owner->postCommandMessage (CommandIds::presetRecordRead);
            break;
        case kTailBroken:
            if (owner != nullptr)
                owner->postCommandMessage (CommandIds::presetRecordFailed);
            break;
        default:
            break;
    }
}

void RequstPresetPerPackage::timerCallback()
{
    if (retryCount < chunked::kMaxRetries)
    {
        // While the timer runs, phase 2 means that packets came but no head has been accepted, so
        // there is nothing to acknowledge and the owner is told instead.
        if (phase == 0)
            responseHead (true, type);
        else if (phase == 1)
            responseData (true, type);
        else if (owner != nullptr)
            owner->postCommandMessage (CommandIds::timeout);
        ++retryCount;
        return;
    }
    stopTimer();
    if (owner != nullptr)
        owner->postCommandMessage (CommandIds::timeout);
    reset();
}

void RequstPresetPerPackage::reset()
{
    // Leaves finished as it is. The phase of 2 makes stray data and tail packets of the abandoned
    // transfer harmless until another head is accepted.
    received.clear();
    bank = index = 0;
    type = REQUEST_STORED_PRESET;
    packetCount = totalLength = packetSize = nextPacket = 0;
    phase = 2;
    retryCount = 0;
}

//==============================================================================
void RequstPresetPerPackage::storeRecord()
{
    std::array<juce::uint8, chunked::kWireRecordSize> record{};
    for (int j = 0; j < chunked::kWireRecordSize; ++j)
        record[size_t (j)] = chunked::streamByte (received, j);
    if (MIDIManager::dumpTraffic)
    {
        juce::String line;
        for (auto b : record)
            line << int (b) << " ";
        std::printf ("%s\n", line.toRawUTF8());
    }

    if (type == REQUEST_EDIT_BUFFER)
    {
        storeEditBuffer (record.data(), int (record.size()));
        return;
    }
    // Only the first kPatchRecordSize bytes are decoded, whatever the size of the wire record.
    auto patch = decodePatchRecord (record.data(), kPatchRecordSize, REQUEST_STORED_PRESET);
    // The patch asked for and acknowledged is the one stored, whatever the record's own bytes say.
    patch.bank = juce::uint8 (bank);
    patch.index = juce::uint8 (index);
    PresetManager::instance()->updatePresetWithStruct (patch);
}

void RequstPresetPerPackage::storeEditBuffer (const juce::uint8* bytes, int size)
{
    auto* library = PresetManager::instance();
    const auto patch = decodePatchRecord (bytes, size_t (juce::jmin (size, kPatchRecordSize)), REQUEST_EDIT_BUFFER);
    if (MIDIManager::dumpTraffic)
        std::printf ("current bank:%d,patch:%d\n", int (patch.bank), int (patch.index));

    // A reference, so the library's current patch is changed in place and not replaced by a new
    // object.
    auto& current = *library->currentPreset;
    current.presetsType = PresetsType (patch.bank);
    // The remainder keeps ID below patchesPerBank, while currentPatch below takes the number as
    // the record gives it.
    current.ID = patch.index % PresetManager::patchesPerBank;
    // The record itself tells which patch the unit is playing, so the library's selection follows
    // it.
    library->globalParam.currentBank = patch.bank;
    library->globalParam.currentPatch = patch.index;
    applyRecordToPreset (patch, current, RecordValueCheck::none);
}
