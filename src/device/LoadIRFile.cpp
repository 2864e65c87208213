/*
 * Drives a stop-and-wait transfer: start() prepares all nibbles and the checksum up front, and
 * from then on each step is taken by an incoming acknowledgement or by the timer. packetIndex
 * names the packet in flight, and both handlers lead back to sendPacket() or out through finish().
 * The running flag gates the device and timer callbacks, so whatever arrives after an end or a
 * cancel() changes nothing.
 */
#include "device/LoadIRFile.h"

#include "device/ChunkedTransfer.h"
#include "device/MIDIManager.h"
#include "model/CommandIds.h"
#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "model/UserIR.h"

#include <cstdio>

namespace
{
// Traffic-dump label (UTF-8): IR data sent.
constexpr const char* kPacketLabel = "\xe5\x8f\x91\xe9\x80\x81IR\xe6\x95\xb0\xe6\x8d\xae:";
} // namespace

LoadIRFile::LoadIRFile (juce::Component* ownerToTell)
    : owner (ownerToTell)
    , deviceRegistration (MIDIManager::instance()->listeners.join (*this))
{
}

LoadIRFile::~LoadIRFile()
{
    deviceRegistration.reset();
    stopTimer();
}

bool LoadIRFile::start (int slotToLoad, const juce::String& name, const juce::MemoryBlock& fileSamples)
{
    // Without this, a start() that fails on closed ports would leave an earlier upload running
    // over the new nibbles.
    cancel();
    slot = slotToLoad;
    irName = irupload::sanitisedName (name);
    packetSize = irupload::kPacketNibbles;
    packetIndex = 0;
    retryCount = 0;
    nibbles = irupload::nibblesOf (irupload::blockOf (irName, fileSamples.getData(), fileSamples.getSize()));
    checksum = irupload::checksumOf (slot, nibbles);
    packetCount = chunked::packetCountFor (nibbles.size(), packetSize);
    if (MIDIManager::dumpTraffic)
    {
        for (auto n : nibbles)
            std::printf ("%d ", int (n));
        std::printf ("\nchecksum:%d\n", int (checksum));
    }

    // running is still false during the scan, so a disconnect reported meanwhile posts nothing to
    // the owner; failure shows in the return value alone.
    auto* manager = MIDIManager::instance();
    manager->scanAndSetMidiDevice();
    if (!manager->portsOpen())
        return false;

    running = true;
    sendPacket();
    return true;
}

void LoadIRFile::cancel()
{
    running = false;
    stopTimer();
}

void LoadIRFile::showProgressOn (OwnerFedProgressWindow* window)
{
    progressWindow = window;
    feedProgress();
}

void LoadIRFile::feedProgress()
{
    // packetCount is 0 until the first start(), so a window attached before that is left untouched
    // and the division below never meets a zero.
    if (auto* window = progressWindow.get(); window != nullptr && packetCount > 0)
    {
        window->total = packetCount;
        window->current = packetIndex;
        window->progress = (float)packetIndex / (float)packetCount;
    }
}

void LoadIRFile::sendPacket()
{
    feedProgress();
    startTimer (chunked::timeoutMs);
    MIDIManager::instance()->sendPrebuilt (irupload::packetFrame (slot, packetIndex, nibbles), kPacketLabel);
}

void LoadIRFile::handleIRLoadMessage (const juce::MidiMessage& message)
{
    const auto ack = irupload::ackOf (message);
    if (!running || !ack)
        return;
    // Tested before the mismatch below, which would end the upload. With packet 5 in flight, an
    // answer for 4 is dropped and the time-out keeps running, while one for 3 or 6 ends the upload
    // with an error.
    if (ack->slot == slot && ack->packet == packetIndex - 1)
        return; // the unit's late answer to a resend of the packet before

    if (ack->slot != slot || ack->packet != packetIndex)
        return finish (CommandIds::error);

    if (ack->accepted)
    {
        // Indices run from 0: with 295 packets, the acceptance of packet 294 raises packetIndex to
        // 295 and ends the upload.
        if (++packetIndex == packetCount)
        {
            applyLoadedIR (slot, irName, checksum);
            return finish (CommandIds::allDone);
        }
        return sendPacket();
    }

    resendOrEnd (kMaxRefusalResends, CommandIds::error);
}

void LoadIRFile::timerCallback()
{
    if (!running)
        return stopTimer();
    resendOrEnd (kMaxTimeoutResends, CommandIds::timeout);
}

void LoadIRFile::resendOrEnd (int resendsAllowed, int idWhenSpent)
{
    // The limit follows the latest event, not what used up the counter: after three refusals a
    // first time-out ends the upload, whereas after three time-outs a refusal still gets one
    // resend.
    if (retryCount >= resendsAllowed)
        return finish (idWhenSpent);
    ++retryCount;
    sendPacket();
}

void LoadIRFile::deviceDisconnected()
{
    if (running)
        finish (CommandIds::deviceMissing);
}

void LoadIRFile::finish (int idForOwner)
{
    // Clears running before the id is posted. postCommandMessage() only queues it, so the owner
    // acts on it after this call.
    cancel();
    if (owner != nullptr)
        owner->postCommandMessage (idForOwner);
}

//==============================================================================
void applyLoadedIR (int slot, const juce::String& name, int checksum)
{
    auto* entry = DataManager::instance()->userIREntry (slot);
    if (entry == nullptr)
        return;
    entry->Name = name;
    entry->userIRChecksum = checksum;

    if (const auto& edited = PresetManager::instance()->currentPreset)
        if (auto* cab = edited->effects[MODULE_CAB]; cab != nullptr && cab->code == userIR::codeOfSlot (slot))
            cab->effectName = name;
}
