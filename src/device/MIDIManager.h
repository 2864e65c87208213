#pragma once

// The one connection to the unit: its two MIDI ports, the connection watch, the listener list, the
// senders and the decoding of every incoming message.
//
// Threads. The ports' input thread only collects complete messages from the unit's input and hands
// them, in arrival order, to the message thread; decoding, model writes and every listener call
// happen there. The queue between them is bounded and merges program changes (UnitInputQueue.h).
// Frames may be sent from any thread (a sender off the message thread never scans); channel
// messages read their channel from the global settings, so they belong to the message thread. One
// output lock serialises the output, and the listener lock (recursive, held for a whole walk) is
// never taken while the output lock is held. Only the message thread opens, replaces or closes a
// port, and it closes none while it holds either lock.
//
// Connection watch, every poll period on the message thread:
//   1. While no unit name is stored or either port is closed, scan the ports.
//   2. The unit counts as present on a tick when both its ports are open and still listed: the tick
//      resets the missed count and tells every listener deviceConnected().
//   3. Otherwise an output no longer listed clears the stored name (the next scan closes it), an
//      input no longer listed is closed; the missed count grows, and on exactly the third missed
//      tick in a row the listeners are told deviceDisconnected(), `synced` is cleared and the
//      channel learned from the unit is forgotten.
//
// Port scan: the first listed output whose name contains "Orvane", "ZR300", "Orvane one" or "ZR30"
// (case-sensitive) is the unit's; an open output of the same name (ignoring case) stays open,
// otherwise it is opened. The same for the input: it is opened once and kept while it stays listed.

#include <juce_events/juce_events.h>

#include "device/MIDIHelper.h"
#include "device/MIDIListener.h"
#include "device/MIDIListenerList.h"
#include "device/MidiPortBackend.h"
#include "device/UnitChangeSender.h"
#include "device/UnitInputQueue.h"

#include <atomic>
#include <memory>
#include <vector>

class MIDIManager : public juce::DeletedAtShutdown,
                    public MidiInputPortCallback,
                    public juce::Timer,
                    private juce::AsyncUpdater
{
public:
    using uint8 = juce::uint8;

    static constexpr int kDefaultPollMs = 200;
    static constexpr int kMissedTicksForDisconnect = 3;

    /** Opens no port; starts the watch when pollMs is above 0 (0 leaves ticking to the caller). */
    explicit MIDIManager (std::unique_ptr<MidiPortBackend> backend = createJuceMidiBackend(),
                          int pollMs = kDefaultPollMs);
    ~MIDIManager() override;

    /** The one instance, created on the message thread on first use with the system's ports. */
    static MIDIManager* instance();
    /** Replaces the instance by one on the given ports; the previous one is deleted. Tests and the
        developer harness. */
    static MIDIManager* installInstance (std::unique_ptr<MidiPortBackend> backend, int pollMs = kDefaultPollMs);

    static MIDIManager* midiManager;

    //==========================================================================
    /** The port scan. Message thread only. */
    void scanAndSetMidiDevice();
    /** The connection watch. */
    void timerCallback() override;
    /** Input thread: queue one message of the unit's input for the message thread. */
    void handleIncomingMidiMessage (MidiInputPort* source, const juce::MidiMessage& message) override;

    /** A control change on the MIDI channel of the global settings. */
    void sendControlMessage (int controller, int value, int unused = 0);
    /** A program change. */
    void sendSelectPathMessage (int channel, int program);
    /** A read request (0x11) for one address, with no payload. */
    void sendRequestDataMsg (unsigned int address);
    /** A read request that carries the first count bytes of payload (the transfer reads). */
    void sendRequestDataMsg (unsigned int address, const juce::Array<uint8>& payload, int count);
    /** A data frame (0x12) with the first count bytes of data, missing bytes 0. */
    void sendDataMsg (unsigned int address, const juce::Array<uint8>& data, int count);
    /** Sends a prebuilt message when both ports are open, under the output lock, and dumps it with
        the given label (the default sent label when null). Returns whether it went out. */
    bool sendPrebuilt (const juce::MidiMessage& message, const char* dumpLabel = nullptr);

    /** Both ports open (a snapshot). */
    bool portsOpen() const;
    /** The unit's messages waiting for the message thread (a snapshot). */
    size_t queuedMessages() const;

    /** Decodes the messages queued so far, now. Message thread; tests. */
    void processPendingMessages();
    /** Decodes one message of the unit: dumps it and routes it to its decoding step. Message thread. */
    void handleUnitMessage (const juce::MidiMessage& message);

    //==========================================================================
    // The decoding steps of incoming messages, message thread.

    /** The unit's control and program changes. */
    void channelMessageDeal (const juce::MidiMessage& message);
    /** A parameter frame with data from the unit. */
    void sysExSendDeal (const juce::MidiMessage& message);
    /** A parameter frame in which the unit reads a value from the editor. */
    void sysExRequestDeal (const juce::MidiMessage& message);
    /** Sets the current patch's switch of a module (on from 64) and reports it. */
    void sysExSendDealModuleState (MODULETYPE module, uint8 value);
    /** Gives the current patch's module the catalogue's effect of that code, its parameters at their
        defaults, and reports it; a code the catalogue lacks changes nothing. */
    void sysExSendDealModuleEffect (MODULETYPE module, int code);

    //==========================================================================
    /** Name of the unit's output port as listed; empty means no unit. Message thread. */
    juce::String deviceName;
    /** Walked from the last added to the first; recursive lock held for every add, remove and walk. */
    MIDIListenerList listeners;
    /** The editor is in step with the unit: set by the unit's link-sync report, cleared when the
        unit is reported disconnected. Encoders send only while it is true. */
    std::atomic<bool> synced{false};
    /** The unit's ports; replaced only on the message thread, under the output lock. */
    std::unique_ptr<MidiOutputPort> midiOutput;
    std::unique_ptr<MidiInputPort> midiInput;
    /** Serialises every use of midiOutput. */
    juce::CriticalSection outputLock;

    /** Whether the traffic is dumped to standard output (on unless a benchmark turns it off); the
        model's diagnostic flag, so the patch library's dump follows it too. */
    static std::atomic<bool>& dumpTraffic;

private:
    void handleAsyncUpdate() override;
    void scanIfEmptyOnMessageThread();
    void closeInput();
    void closeRetiredInputs();
    void closeOutput();
    /** Writes dump text to standard output; callers build it only while dumpTraffic is on. */
    static void dump (const std::string& text);

    std::unique_ptr<MidiPortBackend> ports;
    /** The model's encoders send through it while this link exists. */
    UnitChangeSender unitSender{*this};
    std::atomic<MidiInputPort*> liveInput{nullptr};
    /** Inputs taken out inside a listener walk, closed once no walk runs on the message thread. */
    std::vector<std::unique_ptr<MidiInputPort>> retiredInputs;
    juce::CriticalSection queueLock;
    UnitInputQueue pending;
    int timeCount = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDIManager)
};
