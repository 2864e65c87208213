/*
 * Checks the simulated unit by itself, through its port backend and without the link manager.
 * Frames go in through an output port or are sent towards the editor by the unit; what comes out
 * reaches a Collector on the unit's own thread. Since delivery is asynchronous, tests call
 * waitUntilIdle() before they look at the unit's log, its stored values or the collected messages.
 */
#include "DeviceTestSupport.h"

#include <atomic>
#include <mutex>
#include <thread>

using device_test::Bytes;
using device_test::bytesOf;
using device_test::payloadOf;

namespace
{
/** An editor-side input that records what arrives and on which thread. */
class Collector : public MidiInputPortCallback
{
public:
    // Runs on the delivering thread while the test runs on its own, hence the lock. The bytes are
    // copied out, so nothing refers to the message after the return.
    void handleIncomingMidiMessage (MidiInputPort*, const juce::MidiMessage& message) override
    {
        const std::lock_guard<std::mutex> guard (lock);
        messages.push_back (bytesOf (message));
        threads.push_back (std::this_thread::get_id());
    }
    // Returns a copy made under the lock, so the caller can compare it while further messages
    // arrive.
    std::vector<Bytes> received()
    {
        const std::lock_guard<std::mutex> guard (lock);
        return messages;
    }
    // Entry n belongs to message n. It is read without the lock, so wait until the unit is idle
    // first.
    std::vector<std::thread::id> threads;

private:
    std::mutex lock;
    std::vector<Bytes> messages;
};

// The unit and the collector are declared before the backend and the ports, so they are built
// first and destroyed last; the open input holds on to the collector until it is closed.
struct OpenUnit
{
    OpenUnit()
    {
        backend = unit.createBackend();
        output = backend->openOutput (sim::SimulatedUnit::outputId);
        input = backend->openInput (sim::SimulatedUnit::inputId, collector);
        input->start();
    }
    // Closes the input first, then the output, while the backend, the collector and the unit still
    // exist.
    ~OpenUnit()
    {
        input.reset();
        output.reset();
    }
    sim::SimulatedUnit unit;
    Collector collector;
    std::unique_ptr<MidiPortBackend> backend;
    std::unique_ptr<MidiOutputPort> output;
    std::unique_ptr<MidiInputPort> input;
};
} // namespace

TEST (SimulatedUnit, StoresWritesAndAnswersReadsFromItsOwnThread)
{
    OpenUnit link;
    link.output->sendMessageNow (MIDIHelper::createFrame (0, 0x12, 0x20000, payloadOf ({42}), 1));
    // 0x12 writes and 0x11 reads. The write just above gives this read something to answer, so
    // three frames are logged but a single answer comes back.
    link.output->sendMessageNow (MIDIHelper::createFrame (0, 0x11, 0x20000, {}, 0));
    link.output->sendMessageNow (MIDIHelper::createFrame (0, 0x11, 0x20001, {}, 0)); // nothing stored: no answer
    ASSERT_TRUE (link.unit.waitUntilIdle());

    EXPECT_EQ (link.unit.log().size(), 3u);
    EXPECT_EQ (link.unit.value (0x20000), payloadOf ({42}));
    const auto received = link.collector.received();
    ASSERT_EQ (received.size(), 1u);
    EXPECT_EQ (received[0], bytesOf (MIDIHelper::createFrame (0, 0x12, 0x20000, payloadOf ({42}), 1)));
    EXPECT_NE (link.collector.threads[0], std::this_thread::get_id());
}

TEST (SimulatedUnit, FramesCarryTheUnitsModel)
{
    auto options = sim::SimulatedUnit::defaultOptions();
    options.modelIndex = 1;
    sim::SimulatedUnit unit (options);
    auto backend = unit.createBackend();
    Collector collector;
    auto input = backend->openInput (sim::SimulatedUnit::inputId, collector);
    input->start();
    unit.sendFrameToEditor (0x12, 0x501, payloadOf ({1, 1, 5}));
    ASSERT_TRUE (unit.waitUntilIdle());
    ASSERT_EQ (collector.received().size(), 1u);
    // The model shows in byte 7 of the frame, counting F0 as byte 0.
    EXPECT_EQ (collector.received()[0][7], 0x50);
}

TEST (SimulatedUnit, HandlersSeeMessagesBeforeTheStore)
{
    OpenUnit link;
    // Atomic because the handler may run on the unit's thread while the test reads the count.
    std::atomic<int> seen{0};
    link.unit.addHandler (
        [&seen] (sim::SimulatedUnit& unit, const juce::MidiMessage& message)
        {
            ++seen;
            // The frame check comes first, since an address has meaning only in a parameter frame.
            // Returning true ends the handling, so the store stays out of it; false passes the
            // message on.
            if (MIDIHelper::isParameterFrame (message) && MIDIHelper::addressOf (message) == 0x500)
            {
                unit.sendFrameToEditor (0x12, 0x500, payloadOf ({7, 0}));
                return true;
            }
            return false;
        });
    link.output->sendMessageNow (MIDIHelper::createFrame (0, 0x11, 0x500, {}, 0));
    link.output->sendMessageNow (MIDIHelper::createFrame (0, 0x12, 0x9, payloadOf ({1}), 1));
    ASSERT_TRUE (link.unit.waitUntilIdle());
    EXPECT_EQ (seen, 2);
    // The handler's answer alone, not the store's; the write it passed on reached the store.
    EXPECT_EQ (link.collector.received(),
               (std::vector<Bytes>{bytesOf (MIDIHelper::createFrame (0, 0x12, 0x500, payloadOf ({7, 0}), 2))}));
    EXPECT_EQ (link.unit.value (0x9), payloadOf ({1}));
}

TEST (SimulatedUnit, UnpluggedPortsSwallowTrafficAndLatencyHoldsMessagesBack)
{
    OpenUnit link;
    link.unit.unplug();
    // The ports were opened before the unplugging and still accept calls, but neither direction
    // gets through and the write is not even logged.
    link.output->sendMessageNow (MIDIHelper::createFrame (0, 0x12, 0x9, payloadOf ({1}), 1));
    link.unit.sendFrameToEditor (0x12, 0x9, payloadOf ({1}));
    ASSERT_TRUE (link.unit.waitUntilIdle());
    EXPECT_TRUE (link.unit.log().empty());
    EXPECT_TRUE (link.collector.received().empty());
    EXPECT_TRUE (link.backend->getOutputDevices().isEmpty());

    link.unit.plug();
    // A minute of latency against a wait of 20 ms: the message is still held back, so the wait
    // runs out and returns false.
    link.unit.setLatencyMs (60 * 1000);
    link.unit.sendFrameToEditor (0x12, 0x9, payloadOf ({1}));
    EXPECT_FALSE (link.unit.waitUntilIdle (20));
    EXPECT_TRUE (link.collector.received().empty());
}

TEST (SimulatedUnit, RefusedPortsDoNotOpen)
{
    sim::SimulatedUnit unit;
    auto backend = unit.createBackend();
    Collector collector;
    unit.setOutputRefusesOpen (true);
    unit.setInputRefusesOpen (true);
    EXPECT_EQ (backend->openOutput (sim::SimulatedUnit::outputId), nullptr);
    EXPECT_EQ (backend->openInput (sim::SimulatedUnit::inputId, collector), nullptr);
    // The refusal is looked up at each opening, so the same backend works again once the flag is
    // cleared.
    unit.setOutputRefusesOpen (false);
    EXPECT_NE (backend->openOutput (sim::SimulatedUnit::outputId), nullptr);
}

TEST (SimulatedUnit, InjectedFaultsHitOnlyTheMessagesTheyName)
{
    OpenUnit link;
    const auto frameOf = [] (int v) { return MIDIHelper::createFrame (0, 0x12, 0x9, payloadOf ({v}), 1); };
    // Faults are used up one message at a time, the drop before the corruption. Value 2 becomes 2
    // ^ 1 = 3, so the collector sees 3, 3, 4 and 6.
    link.unit.dropNext (1);
    link.unit.corruptNext (1);
    for (int v = 1; v <= 4; ++v)
        link.unit.sendToEditor (frameOf (v));
    // Silence loses a message instead of delaying it: 5 does not turn up after it is lifted.
    link.unit.setSilent (true);
    link.unit.sendToEditor (frameOf (5));
    link.unit.setSilent (false);
    link.unit.sendToEditor (frameOf (6));
    ASSERT_TRUE (link.unit.waitUntilIdle());

    // 1 dropped, 2 corrupted (bit 0 of its byte flipped), 3 and 4 intact, 5 lost to silence.
    EXPECT_EQ (link.collector.received(), (std::vector<Bytes>{bytesOf (frameOf (2 ^ 1)), bytesOf (frameOf (3)),
                                                              bytesOf (frameOf (4)), bytesOf (frameOf (6))}));
}
