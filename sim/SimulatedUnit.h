#pragma once

// The simulated unit: plays the unit's side of the wire in-process, behind VirtualMidiPorts.
//
// - Its two USB MIDI ports can be plugged, unplugged and made to refuse opening.
// - Every message the editor sends that reaches the unit is logged, in order.
// - What the unit sends (answers and its own reports) is delivered to the editor from the unit's own
//   thread after the set latency, in order, never inside the editor's send call. An answer's latency
//   runs from the moment its question reached the unit.
// - A state store holds the value last written at each address: data frames from the editor write
//   it, read requests are answered from it (no answer for an address it does not hold). It starts
//   with the unit in normal mode (0x500: 1, model) and in step on factory patch 1 (0x501: 1, 0, 1).
// - Exchanges beyond that are added as handlers, which see each message before the store does.
// - Faults: the unit's next messages can be dropped, corrupted, sent twice or held back, or it can
//   fall silent (now, or when a given question arrives); a number of messages can be spared first,
//   so a fault hits the middle of an exchange.

#include "device/MIDIHelper.h"
#include "sim/VirtualMidiPorts.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <thread>

namespace sim
{
class SimulatedUnit
{
public:
    using uint8 = juce::uint8;
    using uint32 = juce::uint32;

    struct Options
    {
        juce::String outputName; // the port the editor sends to
        juce::String inputName;  // the port the editor receives from
        int modelIndex;          // 0 ZR300, 1 ZR30: the model byte of the unit's frames
        bool plugged;
    };
    static Options defaultOptions() { return {"ZR300 MIDI 1", "ZR300 MIDI 1", 0, true}; }

    static inline const juce::String outputId{"unit-out"};
    static inline const juce::String inputId{"unit-in"};

    SimulatedUnit();
    explicit SimulatedUnit (Options options);
    ~SimulatedUnit();

    /** The ports, to add other devices beside the unit. */
    std::shared_ptr<VirtualMidiPorts> ports() const { return virtualPorts; }
    /** A backend for MIDIManager on these ports. */
    std::unique_ptr<MidiPortBackend> createBackend() { return virtualPorts->createBackend(); }

    //==========================================================================
    void plug();
    void unplug();
    void setOutputListed (bool listed);
    void setInputListed (bool listed);
    void setOutputRefusesOpen (bool refuses);
    void setInputRefusesOpen (bool refuses);

    /** Delay of every message the unit sends from now on. */
    void setLatencyMs (int milliseconds);

    /** The unit's next n messages are lost. */
    void dropNext (int n);
    /** The unit's next n messages arrive with their last data byte changed (bit 0 flipped), as after
        a transmission error. */
    void corruptNext (int n);
    /** The unit's next n messages are each sent twice in a row. */
    void duplicateNext (int n);
    /** The unit's next n messages each leave the given time later than they would (the ones
        after them keep their order behind them). */
    void delayNext (int n, int milliseconds);
    /** The next n messages go out unharmed before the planned drops, corruptions, duplicates and
        delays take effect. */
    void spareNext (int n);
    /** Whether a planned drop, corruption, duplicate or delay has not hit yet. */
    bool faultsPending() const;
    /** While silent the unit sends nothing at all. */
    void setSilent (bool silent);
    /** The unit falls silent (as setSilent (true)) when the first message from the editor that
        `question` accepts reaches it, before it handles that message: a cable pulled at an exact
        point of an exchange, however the threads are scheduled. Once only; setSilent (false) ends
        the silence, or the wait for the question. `question` is called on the sender's thread
        under the unit's lock: it must not call the unit. */
    void silenceFrom (std::function<bool (const juce::MidiMessage&)> question);
    int modelIndex() const { return options.modelIndex; }

    //==========================================================================
    /** Every message from the editor that reached the unit, in order. */
    std::vector<juce::MidiMessage> log() const;
    void clearLog();
    /** Waits until every message received has been handled and every message due has been
        delivered; false after the time limit. */
    bool waitUntilIdle (int timeoutMs = 5000);
    /** The time so far in which the unit had nothing to handle or deliver: in an exchange, the
        time the unit waited for the editor. */
    std::chrono::duration<double> idleTime() const;

    //==========================================================================
    /** Queues a message to the editor, delivered from the unit's thread. */
    void sendToEditor (const juce::MidiMessage& message);
    /** Queues a parameter frame of the unit's model. */
    void sendFrameToEditor (uint8 command, uint32 address, const juce::Array<uint8>& payload);

    void setValue (uint32 address, const juce::Array<uint8>& payload);
    std::optional<juce::Array<uint8>> value (uint32 address) const;

    /** Sees every message from the editor on the unit's thread, the last added first; returns
        true when it took the message, so neither older handlers nor the store see it. */
    using Handler = std::function<bool (SimulatedUnit&, const juce::MidiMessage&)>;
    void addHandler (Handler handler);

private:
    using Clock = std::chrono::steady_clock;
    struct Outgoing
    {
        Clock::time_point due;
        juce::MidiMessage message;
    };
    struct Incoming
    {
        Clock::time_point arrived;
        juce::MidiMessage message;
    };

    void receiveFromEditor (const juce::MidiMessage& message);
    void run();
    void handle (const juce::MidiMessage& message);
    void handleWithStore (const juce::MidiMessage& message);
    bool idleLocked() const { return incoming.empty() && outgoing.empty() && !busy; }
    /** Ends an idle spell: something came to handle or deliver. */
    void endIdleLocked (Clock::time_point now);

    Options options;
    std::shared_ptr<VirtualMidiPorts> virtualPorts;

    mutable std::mutex lock;
    std::condition_variable wake, idle;
    std::vector<juce::MidiMessage> received;
    std::deque<Incoming> incoming;
    std::deque<Outgoing> outgoing;
    std::map<uint32, juce::Array<uint8>> store;
    std::vector<Handler> handlers;
    Clock::duration latency{};
    int toDrop = 0;
    int toCorrupt = 0;
    int toDuplicate = 0;
    int toDelay = 0;
    Clock::duration extraDelay{};
    int toSpare = 0;
    bool silent = false;
    std::function<bool (const juce::MidiMessage&)> silencingQuestion;
    bool busy = false;
    /** When the message being handled reached the unit; its answers are due the latency after. */
    std::optional<Clock::time_point> handlingArrived;
    std::thread::id runner;
    std::optional<Clock::time_point> idleSince;
    Clock::duration idleTotal{};
    bool quit = false;
    std::thread thread;
};
} // namespace sim
