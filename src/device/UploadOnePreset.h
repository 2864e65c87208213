#pragma once

// Writes one patch record into the unit by the chunked transfer (device/ChunkedTransfer.h), the
// editor sending: head, data packets of 64 stream bytes, tail, each acknowledged by the unit.
//
//   auto upload = std::make_unique<UploadOnePreset> (this);
//   upload->startUpload (1, 12, REQUEST_STORED_PRESET, record);  // sends the head
//   ... the owner then receives exactly one of:
//   394 (CommandIds::presetUploaded)      the tail was acknowledged: the patch is in the unit
//   395 (CommandIds::presetUploadFailed)  the unit refused the tail or counted other packets
//   242 (CommandIds::timeout)             a packet went unanswered through three repeats
//
// Each step waits for its acknowledgement only: an accepted one sends the next packet at once.
// The reply time-out (chunked::timeoutMs, 5000 ms) repeats the packet of the current step at most
// three times; a refused head is repeated at once, at most three times in a row. An acknowledgement
// counts only when it is the one the current step waits for (kind, bank, index, packet number).
// Once the upload has ended it leaves the listener list, so an upload that the owner keeps after
// its end hears nothing more. Message thread only.

#include <juce_gui_basics/juce_gui_basics.h>

#include "device/MIDIListener.h"
#include "model/PresetRecord.h"

class UploadOnePreset : public juce::Component, public MIDIListener, public juce::Timer
{
public:
    /** Ids posted to itself. */
    static constexpr int kSendHead = 391;
    static constexpr int kSendData = 392;
    static constexpr int kSendTail = 393;

    static constexpr int kPacketSize = 64;

    /** Registers with MIDIManager; owner receives 394, 395 or 242 (not owned). */
    explicit UploadOnePreset (juce::Component* owner);
    ~UploadOnePreset() override;

    /** Uploads a record (bank 0 factory, 1 user; index 0..98): builds the nibble stream with its
        byte sum, starts the time-out and sends the head. */
    void startUpload (int bank, int index, RequestPresetType type, const juce::Array<juce::uint8>& record);

    /** Sends the head (phase 0). */
    void sendHead();

    void presetTransferACK (const juce::MidiMessage& message) override;
    void handleCommandMessage (int id) override;
    void timerCallback() override;

    /** The stream being sent: the record's nibbles, then the two nibbles of their byte sum. */
    juce::Array<juce::uint8> stream;
    int bank = 0, index = 0;
    /** 0 head sent, 1 data phase, 2 tail sent, 3 idle or ended. */
    int phase = 3;
    RequestPresetType type = REQUEST_STORED_PRESET;
    int packetCount = 0, totalLength = 0;
    int packetSize = kPacketSize;
    /** The data packet being sent; packetCount once the tail is sent. */
    int packet = 0;
    juce::Component* owner = nullptr;
    int retryCount = 0;

private:
    void sendPacket (juce::uint32 address, const juce::Array<juce::uint8>& payload, const char* label);
    void finish (int idForOwner);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UploadOnePreset)
};
