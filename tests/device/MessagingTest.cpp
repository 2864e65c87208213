/*
 * Drives the editor's MIDI manager against a simulated unit and compares the exact bytes sent and
 * received. What the manager sends is read back from the unit's log; what the unit sends arrives
 * on another thread, is queued, and reaches the recording listener once the message thread is
 * pumped. Tests therefore wait for the unit to be idle first and pump afterwards. Further tests
 * cover foreign ports, changes to the listener list during a walk, concurrent traffic and the text
 * dump.
 */
#include "DeviceTestSupport.h"

#include "model/SizeDefine.h"

#include <thread>

using device_test::Bytes;
using device_test::bytesOf;
using device_test::LinkFixture;
using device_test::messageOf;
using device_test::payloadOf;

namespace
{
class Messaging : public LinkFixture
{
protected:
    // One tick of the connection watch runs before the body of each test.
    Messaging() { tick(); }
};

// The counter is split into two seven-bit bytes, high part first: 300 becomes 2 and 44. Frames
// with different counters differ, which makes the arrival order visible.
Bytes updateFrame (int counter)
{
    return {0xF0, 0x7E, 0x48, 0x05, counter >> 7, counter & 0x7F, 0xF7};
}
} // namespace

TEST_F (Messaging, SendersPutTheirMessagesOnTheWire)
{
    manager->sendControlMessage (48, 127);
    manager->sendSelectPathMessage (16 + 2, 98);
    manager->sendRequestDataMsg (0x2060D);
    manager->sendRequestDataMsg (0x20700, payloadOf ({3}), 1);
    manager->sendDataMsg (0x20020, payloadOf ({1, 0x10}), 2);

    const auto header = Bytes{0xF0, 0x21, 0x25, 0x7F, 0x5A, 0x52, 0x2D, 0x64};
    auto frame = [&header] (Bytes rest)
    {
        Bytes all = header;
        all.insert (all.end(), rest.begin(), rest.end());
        return all;
    };
    // Addresses travel as four bytes, highest first, so 0x2060D becomes 00 02 06 0D. The byte
    // before them is 0x11 for a request and 0x12 for data.
    EXPECT_EQ (sent(), (std::vector<Bytes>{
                           {0xB2, 48, 127}, // MIDI channel 3 of the global settings
                           {0xC2, 98},      // channel 18 mod 16
                           frame ({0x11, 0x00, 0x02, 0x06, 0x0D, 0xF7}),
                           frame ({0x11, 0x00, 0x02, 0x07, 0x00, 3, 0xF7}),
                           frame ({0x12, 0x00, 0x02, 0x00, 0x20, 1, 0x10, 0xF7}),
                       }));
}

TEST_F (Messaging, UnitMessagesReachListenersOnTheMessageThreadInArrivalOrder)
{
    // 300 frames carry the counter past 127, so both of its bytes take part in the comparison.
    for (int i = 0; i < 300; ++i)
        unit.sendToEditor (messageOf (updateFrame (i)));
    ASSERT_TRUE (unit.waitUntilIdle());
    ASSERT_TRUE (testing_support::pumpUntil ([this] { return recorder.messages.size() == 300; }));

    for (int i = 0; i < 300; ++i)
        ASSERT_EQ (recorder.messages[(size_t)i], updateFrame (i));
    EXPECT_TRUE (recorder.allOnMessageThread);
}

TEST_F (Messaging, MessagesFromAnotherPortAreIgnored)
{
    auto keyboard = std::make_shared<sim::VirtualMidiPorts>();
    keyboard->addPort (sim::VirtualMidiPorts::Kind::input, "Keys", "keys");
    auto backend = keyboard->createBackend();
    // The manager is the callback of this input too, so the message does reach it and has to be
    // turned away by its source.
    auto input = backend->openInput ("keys", *manager);
    input->start();
    keyboard->deliver ("keys", messageOf (updateFrame (1)));
    manager->handleIncomingMidiMessage (nullptr, messageOf (updateFrame (2)));
    // Pumping and processing give a wrongly accepted message the chance to arrive; without them an
    // empty recorder would prove nothing.
    testing_support::pumpFor (10);
    manager->processPendingMessages();
    EXPECT_TRUE (recorder.messages.empty());
}

TEST_F (Messaging, ListenerWalkRunsFromLastAddedAndSurvivesRemovals)
{
    struct Walker : MIDIListener
    {
        Walker (std::vector<int>& calls, int id)
            : order (calls)
            , number (id)
        {
        }
        void handleSoftState (int) override
        {
            order.push_back (number);
            if (onCall)
                onCall();
        }
        std::vector<int>& order;
        int number;
        std::function<void()> onCall;
    };
    std::vector<int> order;
    Walker a (order, 1), b (order, 2), c (order, 3), d (order, 4);
    manager->listeners.remove (&recorder);
    for (auto* w : {&a, &b, &c, &d, &b})
        manager->listeners.add (w); // adding twice changes nothing

    // 3 removes itself and 4, and adds 4 back: the walk neither skips 2 and 1 nor calls 4 again.
    c.onCall = [&]
    {
        // The walk goes 4, 3, then 3 changes the list, leaving 1, 2 and the re-added 4 at the end.
        // Continuing downwards by a stale position could skip 2 or reach 4 a second time.
        manager->listeners.remove (&c);
        manager->listeners.remove (&d);
        manager->listeners.add (&d);
    };
    manager->listeners.call ([] (MIDIListener& l) { l.handleSoftState (0); });
    EXPECT_EQ (order, (std::vector<int>{4, 3, 2, 1}));
}

// Runs under ThreadSanitizer in CI: the unit's thread floods the input while the message thread
// sends, ticks the watch, and adds and removes listeners.
TEST_F (Messaging, ConcurrentTrafficIsRaceFree)
{
    std::atomic<bool> done{false};
    std::thread flood (
        [this, &done]
        {
            for (int i = 0; i < 2000; ++i)
                unit.sendToEditor (messageOf (updateFrame (i)));
            done = true;
        });
    device_test::RecordingListener extra;
    std::thread offThreadSender (
        [this]
        {
            for (int i = 0; i < 200; ++i)
                manager->sendDataMsg (0x20000, payloadOf ({i & 0x7F}), 1);
        });
    // Runs until the flood has been sent, but at least 50 rounds, which the count of sent messages
    // at the end relies on.
    for (int i = 0; !done || i < 50; ++i)
    {
        manager->sendControlMessage (7, i & 0x7F);
        if (i % 2 == 0)
            manager->listeners.add (&extra);
        else
            manager->listeners.remove (&extra);
        tick();
        testing_support::pumpFor (1);
    }
    flood.join();
    offThreadSender.join();
    // The last round may have left extra registered, and it is a local object, so it must leave
    // the list before it goes out of scope.
    manager->listeners.remove (&extra);
    ASSERT_TRUE (unit.waitUntilIdle());
    ASSERT_TRUE (testing_support::pumpUntil ([this] { return recorder.messages.size() == 2000; }));
    EXPECT_EQ (recorder.messages.back(), updateFrame (1999));
    // 200 data messages from the second thread plus at least 50 control changes from the loop.
    EXPECT_GE (unit.log().size(), 250u);
}

TEST_F (Messaging, TrafficIsDumpedToStandardOutput)
{
    testing::internal::CaptureStdout();
    manager->sendDataMsg (0x20020, payloadOf ({1, 0x10}), 2);
    unit.sendToEditor (messageOf ({0xF0, 0x7E, 0x48, 0x03, 0x7F, 0xF7}));
    ASSERT_TRUE (unit.waitUntilIdle());
    ASSERT_TRUE (testing_support::pumpUntil ([this] { return recorder.messages.size() == 1; }));
    const auto output = testing::internal::GetCapturedStdout();

    // The sent dump leaves out F0 and F7 and groups the rest as header with command, address and
    // payload. The received dump lists the whole message, F0 and F7 included, with its length.
    EXPECT_NE (output.find (std::string (MIDIHelper::sentLabel()) + "21257f5a522d6412 00020020 0110\n"),
               std::string::npos);
    EXPECT_NE (output.find ("\nrecive:\nf0 7e 48 03 7f f7 \nlength:6\n"), std::string::npos);
}
