/*
 * Steps one patch record through head, data packets and tail, with `phase` naming the
 * acknowledgement awaited. startUpload builds the stream and sends the head; presetTransferACK
 * checks each answer and has handleCommandMessage send the next packet. The timer repeats the
 * current packet when no answer comes, which works because `packet` moves on only after an
 * acknowledgement. finish closes the upload and posts the result to the owner.
 */
#include "device/UploadOnePreset.h"

#include "device/ChunkedTransfer.h"
#include "device/MIDIManager.h"
#include "model/CommandIds.h"

#include <cstdio>

namespace
{
// Traffic-dump labels (UTF-8): patch head, patch data, patch tail sent.
constexpr const char* kHeadLabel =
    "\xe5\x8f\x91\xe9\x80\x81\xe9\xa2\x84\xe8\xae\xbe\xe5\xa4\xb4\xe6\x95\xb0\xe6\x8d\xae:";
constexpr const char* kDataLabel = "\xe5\x8f\x91\xe9\x80\x81\xe9\xa2\x84\xe8\xae\xbe\xe6\x95\xb0\xe6\x8d\xae:";
constexpr const char* kTailLabel =
    "\xe5\x8f\x91\xe9\x80\x81\xe9\xa2\x84\xe8\xae\xbe\xe5\xb0\xbe\xe6\x95\xb0\xe6\x8d\xae:";
} // namespace

UploadOnePreset::UploadOnePreset (juce::Component* ownerToTell)
    : owner (ownerToTell)
{
    auto& list = MIDIManager::instance()->listeners;
    if (!list.contains (this))
        list.add (this);
}

UploadOnePreset::~UploadOnePreset()
{
    if (auto* manager = MIDIManager::midiManager)
        manager->listeners.remove (this);
    stopTimer();
}

void UploadOnePreset::startUpload (int bankToWrite, int indexToWrite, RequestPresetType typeToWrite,
                                   const juce::Array<juce::uint8>& record)
{
    bank = bankToWrite;
    index = indexToWrite;
    type = typeToWrite;
    stream = chunked::streamOf (record.begin(), record.size());
    if (MIDIManager::dumpTraffic)
    {
        for (auto b : stream)
            std::printf ("%d ", int (b));
        std::printf ("\n");
    }
    // The length counts nibbles and the sum: a record of 100 bytes gives 200 + 2 = 202 stream
    // bytes, which need four packets of 64.
    totalLength = stream.size();
    packetSize = kPacketSize;
    retryCount = 0;
    packet = 0;
    packetCount = chunked::packetCountFor (totalLength, packetSize);
    // finish takes this object off the list, so an upload that is used again must be put back
    // before its head goes out.
    auto& list = MIDIManager::instance()->listeners;
    if (!list.contains (this))
        list.add (this);
    startTimer (chunked::timeoutMs);
    sendHead();
}

void UploadOnePreset::sendHead()
{
    phase = 0;
    sendPacket (chunked::addressesFor (type).head, chunked::headPayload (bank, index, totalLength, packetSize),
                kHeadLabel);
}

void UploadOnePreset::sendPacket (juce::uint32 address, const juce::Array<juce::uint8>& payload, const char* label)
{
    MIDIManager::instance()->sendPrebuilt (MIDIHelper::createSendDataMsg (address, payload, payload.size()), label);
}

//==============================================================================
void UploadOnePreset::presetTransferACK (const juce::MidiMessage& message)
{
    // The test for phase 3 must stay ahead of the lookup in `awaited` below, which has entries for
    // phases 0 to 2 only.
    if (phase == 3 || !MIDIHelper::isParameterFrame (message) || MIDIHelper::commandOf (message) != wire::kCommandData)
        return;
    const auto at = chunked::packetAt (MIDIHelper::addressOf (message));
    if (!at || !at->acknowledgement || at->type != type)
        return;
    const auto ack = chunked::headOf (message);
    if (ack.bank != bank || ack.index != index)
        return;

    // Only the acknowledgement of the packet last sent counts; a late one of an earlier step is
    // not an answer.
    const chunked::Packet awaited[] = {chunked::Packet::head, chunked::Packet::data, chunked::Packet::tail};
    if (at->packet != awaited[phase])
        return;

    // A refusal restarts the time-out too, so the unit gets the full time again after any answer
    // to the current step.
    startTimer (chunked::timeoutMs);
    switch (at->packet)
    {
        // Refusals and time-outs share retryCount. With a limit of 3, the fourth refusal in a row
        // sends nothing, and the next timer tick then ends the upload as timed out.
        case chunked::Packet::head:
            if (chunked::byteAt (message, wire::kPayloadOffset + 2) != 0)
            {
                retryCount = 0;
                handleCommandMessage (kSendData);
            }
            else if (++retryCount <= chunked::kMaxRetries)
            {
                handleCommandMessage (kSendHead);
            }
            break;
        case chunked::Packet::data:
            // A refused packet or another number is not answered at once; the timer repeats the
            // packet later. While packet 5 is awaited, an acknowledgement of 4 changes nothing.
            if (chunked::byteAt (message, wire::kPayloadOffset + 4) == 0 || ack.number != packet)
                return;
            retryCount = 0;
            ++packet;
            // With four packets, the answers to 0, 1 and 2 send the next one; the answer to 3
            // makes `packet` 4, and the tail goes out carrying that count.
            handleCommandMessage (packet < packetCount ? kSendData : kSendTail);
            break;
        case chunked::Packet::tail:
            // The unit must confirm the same packet count that the tail carried. A failure is not
            // retried here; repeating the whole record is left to the owner.
            if (chunked::byteAt (message, wire::kPayloadOffset + 4) != 0 && ack.number == packet)
            {
                retryCount = 0;
                finish (CommandIds::presetUploaded);
            }
            else
            {
                finish (CommandIds::presetUploadFailed);
            }
            break;
    }
}

void UploadOnePreset::handleCommandMessage (int id)
{
    const auto& addresses = chunked::addressesFor (type);
    switch (id)
    {
        case kSendHead:
            sendHead();
            break;
        case kSendData:
            // The phase is set before the packet goes out, so that its acknowledgement is matched
            // against the right step.
            phase = 1;
            sendPacket (addresses.data, chunked::dataPayload (bank, index, packet, stream, packetSize), kDataLabel);
            break;
        case kSendTail:
            phase = 2;
            sendPacket (addresses.tail, chunked::tailPayload (bank, index, packet), kTailLabel);
            break;
        case CommandIds::presetUploaded:
        case CommandIds::presetUploadFailed:
            finish (id);
            break;
        default:
            break;
    }
}

void UploadOnePreset::timerCallback()
{
    if (phase == 3)
    {
        retryCount = 0;
        finish (CommandIds::timeout);
        return;
    }
    // With a limit of 3 and 5000 ms ticks, a silent unit gets repeats after 5, 10 and 15 seconds,
    // and the upload ends at 20.
    if (retryCount < chunked::kMaxRetries)
    {
        ++retryCount;
        handleCommandMessage (phase == 0 ? kSendHead : phase == 1 ? kSendData : kSendTail);
        return;
    }
    finish (CommandIds::timeout);
    // Clearing the fields after finish is possible because the owner's message is only posted, so
    // the owner has not yet deleted this object.
    stream.clear();
    retryCount = packetCount = totalLength = packet = 0;
    packetSize = kPacketSize;
}

void UploadOnePreset::finish (int idForOwner)
{
    stopTimer();
    phase = 3;
    if (auto* manager = MIDIManager::midiManager)
        manager->listeners.remove (this);
    // Posted, not called directly: the owner may delete this upload in its handler, which must not
    // happen inside the acknowledgement or timer call that led here.
    if (owner != nullptr)
        owner->postCommandMessage (idForOwner);
}
