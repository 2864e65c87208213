#pragma once

// The upload of one user IR into a slot of the unit: the block of device/IRUploadPackets.h in 295
// packets, each sent as soon as the unit has accepted the one before.
//
//   LoadIRFile upload (this);                     // `this` receives the ids below (not owned)
//   if (! upload.start (slot, name, samples))     // false: the unit's ports are not open, nothing sent
//       ...                                       // "Device not found!"
//   upload.showProgressOn (window);               // optional: fed with packets sent / in all
//   ... the owner then receives exactly one of:
//   240 (CommandIds::allDone)        the unit accepted the last packet; the slot's catalogue entry
//                                    already holds the IR's name and checksum (applyLoadedIR)
//   241 (CommandIds::error)          an answer for another slot or packet, or a refusal after four
//                                    resends
//   242 (CommandIds::timeout)        no answer within the time-out after three resends
//   243 (CommandIds::deviceMissing)  the unit was unplugged
//
// Every packet starts the reply time-out (chunked::timeoutMs, 5000 ms) when it is sent. A refusal
// sends the packet again at once, a time-out sends it again; both count on one counter for the
// whole upload, which no accepted packet resets: a refusal that finds four resends made, or a
// time-out that finds three, ends the upload. An acknowledgement of the packet before the current
// one is a late answer to a resend and no answer at all; so is anything while no upload runs.
// cancel() and the destructor end an upload without a word. Message thread only.

#include <juce_gui_basics/juce_gui_basics.h>

#include "device/IRUploadPackets.h"
#include "device/MIDIListener.h"
#include "device/ProgressWindows.h"
#include "model/ListenerRegistration.h"

class LoadIRFile : private MIDIListener, private juce::Timer
{
public:
    static constexpr int kMaxRefusalResends = 4;
    static constexpr int kMaxTimeoutResends = 3;

    /** Joins MIDIManager's listener list for its lifetime; owner receives 240 to 243 (not owned). */
    explicit LoadIRFile (juce::Component* owner);
    ~LoadIRFile() override;

    /** Prepares the block of an IR (name and 24-bit little-endian samples) for slot 0..9 and sends
        its first packet. False, with nothing sent, when the unit's ports are not open after a scan. */
    bool start (int slot, const juce::String& name, const juce::MemoryBlock& fileSamples);

    /** Ends a running upload: nothing more is sent, no time-out comes, the owner hears nothing. */
    void cancel();

    bool isRunning() const { return running; }

    /** Feeds a progress window (or none) from now on: packets sent, packets in all, their share. */
    void showProgressOn (OwnerFedProgressWindow* window);

    /** The IR's name as the unit and the catalogue keep it. */
    juce::String irName;
    int slot = 0;
    int packetSize = irupload::kPacketNibbles;
    /** The packet being sent, from 0. */
    int packetIndex = 0;
    int packetCount = 0;
    /** Resends after refusals and time-outs, over the whole upload. */
    int retryCount = 0;
    /** Slot plus every nibble, low 8 bits. */
    juce::uint8 checksum = 0;
    irupload::Bytes nibbles;
    /** Fed on every packet while it exists; it may close at any time (its cancel button). */
    juce::WeakReference<OwnerFedProgressWindow> progressWindow;

    /** The unit's acknowledgements (every 0x20700 data frame shorter than the IR names block). */
    void handleIRLoadMessage (const juce::MidiMessage& message) override;

private:
    void deviceDisconnected() override;
    void timerCallback() override;

    void sendPacket();
    void feedProgress();
    /** Sends the packet again, or ends the upload when the resends made have reached the limit. */
    void resendOrEnd (int resendsAllowed, int idWhenSpent);
    void finish (int idForOwner);

    juce::Component* owner = nullptr;
    bool running = false;
    /** Last: the upload leaves the device's listener list before anything else of it goes. */
    ListenerRegistration deviceRegistration;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LoadIRFile)
};

/** What a successful load changes in the editor: the catalogue entry of the slot (CAB code
    144 + slot) takes the name and the checksum; the edit buffer's CAB effect, when it is this slot's
    IR, takes the name. Nothing else: no patch is copied, no flag cleared. */
void applyLoadedIR (int slot, const juce::String& name, int checksum);
