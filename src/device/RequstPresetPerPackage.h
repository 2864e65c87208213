#pragma once

// Receives one patch record from the unit by the chunked transfer (device/ChunkedTransfer.h) and
// stores it in the patch library: a stored patch through PresetManager::updatePresetWithStruct, the
// edit buffer straight into PresetManager::currentPreset.
//
//   startRequest ── read request ──▶ unit
//   head   ──▶ accepted (same bank and index for a stored patch) ── head ack ──▶
//   data n ──▶ accepted when it names this patch and n is the packet expected ── data ack n ──▶
//   tail   ──▶ packet count and byte sum right: record stored, 389 to the owner; otherwise 390
//
// A stored-patch head for another patch asks for the patch again, three times at most; then the
// patch fails (390). A packet that does not fit is
// dropped without an answer; the time-out then repeats the last acknowledgement (phase 0 the head's,
// phase 1 the last data packet's), up to three times, and then reports 242 and resets. The outcome
// of a transfer (389 or 390) is reported once; packets after it are ignored.
//
// Everything here runs on the message thread.

#include <juce_gui_basics/juce_gui_basics.h>

#include "device/MIDIListener.h"
#include "model/ListenerRegistration.h"
#include "model/PresetRecord.h"

class RequestPreset;

class RequstPresetPerPackage : public juce::Component, public MIDIListener, private juce::Timer
{
public:
    // Ids the package posts to itself.
    static constexpr int kRequestAgain = 384;
    static constexpr int kHeadAccepted = 385;
    static constexpr int kDataAccepted = 387;
    static constexpr int kTailIntact = 389;
    static constexpr int kTailBroken = 390;

    /** Registers with MIDIManager; the owner gets the outcome (389 or 390) and 242. */
    explicit RequstPresetPerPackage (RequestPreset* owner);
    ~RequstPresetPerPackage() override;

    /** Stores the patch to read and sends its read request; the time-out starts with the first packet. */
    void startRequest (int bank, int index, RequestPresetType type);

    void handleMessage (const juce::MidiMessage& message) override;
    void handleCommandMessage (int id) override;

    /** The acknowledgement of the head, and of data packet nextPacket - 1. */
    void responseHead (bool accepted, RequestPresetType type);
    void responseData (bool accepted, RequestPresetType type);

    /** The stream bytes collected from the data packets. */
    juce::Array<juce::uint8> received;
    int bank = 0;
    int index = 0;
    /** 0 head accepted, 1 data phase, 2 idle or tail received. */
    int phase = 2;
    RequestPresetType type = REQUEST_STORED_PRESET;
    int packetCount = 0;
    int totalLength = 0;
    int packetSize = 0;
    int nextPacket = 0;
    RequestPreset* owner = nullptr;
    int retryCount = 0;

private:
    void timerCallback() override;
    void acceptHead (const juce::MidiMessage& message);
    void acceptData (const juce::MidiMessage& message);
    void judgeTail (const juce::MidiMessage& message);
    /** Ends the transfer as failed (390). */
    void fail();
    void storeRecord();
    void storeEditBuffer (const juce::uint8* record, int size);
    void reset();

    /** The tail has been judged: this transfer is over. */
    bool finished = false;

    /** The place in the device link's listeners; last, so it goes first. */
    ListenerRegistration deviceRegistration;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RequstPresetPerPackage)
};
