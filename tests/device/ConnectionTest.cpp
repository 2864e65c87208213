/*
 * Drives a MIDIManager against a simulated unit whose ports are plugged, hidden or refused, and
 * checks how the link reacts. Mostly the test calls the watch's timer callback by hand, so one
 * tick is one look at the port list; a recording listener gathers the resulting events while the
 * virtual ports count how often they were opened. Tests that look at traffic let the unit go idle
 * before they read its log, since delivery is not immediate. The port-choice test builds its own
 * ports and manager for each case instead of using the shared fixture.
 */
#include "DeviceTestSupport.h"

#include "model/PresetManager.h"

#include <thread>

using device_test::LinkFixture;
using Kind = sim::VirtualMidiPorts::Kind;

namespace
{
class Connection : public LinkFixture
{
};

class UnpluggedAtStart : public LinkFixture
{
protected:
    UnpluggedAtStart()
        : LinkFixture (unpluggedOptions())
    {
    }
    // Static because the base constructor needs the options before this object exists.
    static sim::SimulatedUnit::Options unpluggedOptions()
    {
        auto options = sim::SimulatedUnit::defaultOptions();
        options.plugged = false;
        return options;
    }
};
} // namespace

TEST_F (Connection, PluggedUnitConnectsOnTheFirstTickAndEveryTickAfter)
{
    tick();
    EXPECT_EQ (manager->deviceName, "ZR300 MIDI 1");
    EXPECT_TRUE (manager->portsOpen());
    EXPECT_EQ (recorder.events, (std::vector<std::string>{"connected"}));

    // The connected event repeats on every tick that finds the unit, so 1 + 4 ticks give five
    // events from a single opening.
    tick (4);
    EXPECT_EQ (recorder.count ("connected"), 5);
    // Ports stay open across ticks; nothing is reopened.
    EXPECT_EQ (opens (Kind::output), 1);
    EXPECT_EQ (opens (Kind::input), 1);
}

TEST_F (Connection, UnplugDisconnectsOnTheThirdMissedTickThenReplugReconnects)
{
    tick();
    // Set by hand, as no download runs here; without it the later check that a disconnection
    // clears the flag would prove nothing.
    manager->synced = true;
    unit.unplug();

    tick (2);
    EXPECT_EQ (recorder.count ("disconnected"), 0);
    EXPECT_TRUE (manager->deviceName.isEmpty());
    EXPECT_FALSE (manager->portsOpen()); // the second tick's scan closed them
    // Closing the ports does not yet end the session: the flag survives until the third miss
    // reports the disconnection.
    EXPECT_TRUE (manager->synced);

    tick();
    EXPECT_EQ (recorder.count ("disconnected"), 1);
    EXPECT_FALSE (manager->synced);

    // Further misses stay silent, so a listener is told once per loss and not once per tick.
    tick (5);
    EXPECT_EQ (recorder.count ("disconnected"), 1);
    EXPECT_EQ (recorder.count ("connected"), 1);

    unit.plug();
    tick();
    EXPECT_EQ (recorder.events.back(), "connected");
    // One opening at the start and one after the replug.
    EXPECT_EQ (opens (Kind::output), 2);
    EXPECT_EQ (opens (Kind::input), 2);
}

TEST_F (Connection, TheChannelLearnedFromAUnitIsForgottenWhenItIsUnplugged)
{
    tick();
    auto& global = PresetManager::instance()->globalParam;
    global.midiChannel = 3;
    // A message from the unit teaches the channel: channel 5 travels as nibble 4, which
    // sendChannel() then returns in place of the setting's 3 - 1 = 2.
    unit.sendToEditor (juce::MidiMessage::controllerEvent (5, 48, 127)); // channel 5: nibble 4
    settle();
    ASSERT_EQ (global.sendChannel(), 4);

    // Another unit, listening on its channel setting (3), is plugged in.
    unit.unplug();
    tick (3);
    EXPECT_EQ (global.learnedMidiChannel, -1);
    unit.plug();
    tick();
    // Drops what reached the unit earlier, so the comparison below sees just the one control
    // change.
    unit.clearLog();
    manager->sendControlMessage (48, 127);
    settle();
    // With the learned channel gone, setting 3 applies again: 0xB0 + (3 - 1) = 0xB2.
    EXPECT_EQ (sent(), (std::vector<device_test::Bytes>{{0xB2, 48, 127}}));
}

// Of the five ticks here, the one without the output reports neither event, which leaves four
// connected events and the ports as first opened.
TEST_F (Connection, OutputMissingForOneTickKeepsTheConnection)
{
    tick();
    unit.setOutputListed (false);
    tick();
    unit.setOutputListed (true);
    tick (3);

    EXPECT_EQ (recorder.count ("disconnected"), 0);
    EXPECT_EQ (recorder.count ("connected"), 4);
    EXPECT_EQ (opens (Kind::output), 1);
    EXPECT_EQ (opens (Kind::input), 1);
}

TEST_F (Connection, RefusedInputKeepsScanningAndConnectsOnceItOpens)
{
    unit.setInputRefusesOpen (true);
    tick (3);
    // The name is found although the link is not usable, so deviceName alone does not mean
    // connected; portsOpen() does.
    EXPECT_EQ (manager->deviceName, "ZR300 MIDI 1");
    EXPECT_FALSE (manager->portsOpen());
    EXPECT_EQ (recorder.events, (std::vector<std::string>{"disconnected"}));

    // Nothing goes out with one port closed.
    manager->sendDataMsg (0x20000, device_test::payloadOf ({1}), 1);
    // Waiting first makes the empty log meaningful, since a message still on its way would
    // otherwise be missed.
    ASSERT_TRUE (unit.waitUntilIdle());
    EXPECT_TRUE (unit.log().empty());

    unit.setInputRefusesOpen (false);
    tick();
    EXPECT_EQ (recorder.events.back(), "connected");
    EXPECT_EQ (opens (Kind::output), 1);
    // The refused attempts are not counted as openings, so the first success makes the count 1.
    EXPECT_EQ (opens (Kind::input), 1);

    manager->sendDataMsg (0x20000, device_test::payloadOf ({1}), 1);
    ASSERT_TRUE (unit.waitUntilIdle());
    EXPECT_EQ (unit.log().size(), 1u);
}

// Losing the input is enough to end the link, even with the output still listed.
TEST_F (Connection, InputVanishingAloneEndsTheConnection)
{
    tick();
    unit.setInputListed (false);
    tick (3);
    EXPECT_FALSE (manager->portsOpen());
    EXPECT_EQ (recorder.count ("disconnected"), 1);
}

TEST_F (UnpluggedAtStart, OneDisconnectionAfterThreeTicksThenSilence)
{
    tick (2);
    EXPECT_TRUE (recorder.events.empty());
    tick();
    EXPECT_EQ (recorder.events, (std::vector<std::string>{"disconnected"}));
    tick (10);
    EXPECT_EQ (recorder.events.size(), 1u);
}

TEST_F (UnpluggedAtStart, SenderOffTheMessageThreadNeitherScansNorSends)
{
    // The join finishes the sender before the counts are read, so the checks cannot run ahead of
    // it.
    std::thread ([this] { manager->sendRequestDataMsg (0x500); }).join();
    EXPECT_EQ (opens (Kind::output), 0);
    EXPECT_EQ (opens (Kind::input), 0);

    unit.plug();
    // On the message thread a sender scans first, so it goes out at once.
    manager->sendRequestDataMsg (0x500);
    EXPECT_EQ (unit.log().size(), 1u);
}

TEST_F (UnpluggedAtStart, WatchRunsOnTheTimer)
{
    unit.plug();
    manager->startTimer (10);
    // Two events are awaited because one could come from a single callback; the second shows that
    // the timer keeps running.
    EXPECT_TRUE (testing_support::pumpUntil ([this] { return recorder.count ("connected") >= 2; }));
    EXPECT_TRUE (recorder.allOnMessageThread);
}

// List order decides, not the model or the port number: "ZR300 MIDI 2" wins over "ZR300 MIDI 1"
// when it is listed first.
TEST (PortScan, ChoosesTheFirstListedPortWhoseNameHoldsAUnitName)
{
    struct Case
    {
        std::vector<const char*> outputs;
        const char* chosen; // empty: none
    };
    const Case cases[] = {
        {{"Midi Through Port-0", "ZR30 MIDI 1 24:0"}, "ZR30 MIDI 1 24:0"},
        {{"zr30 midi", "orvane"}, ""}, // names are compared case-sensitively
        {{"Orvane ZR300", "ZR30 MIDI"}, "Orvane ZR300"},
        {{"USB Keys", "ZR300 MIDI 2", "ZR300 MIDI 1"}, "ZR300 MIDI 2"},
        {{}, ""},
    };
    for (const auto& c : cases)
    {
        auto ports = std::make_shared<sim::VirtualMidiPorts>();
        int n = 0;
        for (const auto* name : c.outputs)
        {
            // A running number keeps the ids distinct, and the input and output of one name share
            // it.
            const auto id = juce::String (n++);
            ports->addPort (Kind::output, name, id);
            ports->addPort (Kind::input, name, id);
        }
        MIDIManager link (ports->createBackend(), 0);
        link.scanAndSetMidiDevice();
        EXPECT_EQ (link.deviceName, juce::String (c.chosen));
        EXPECT_EQ (link.portsOpen(), juce::String (c.chosen).isNotEmpty());
        // The output is null in the cases where no port qualifies, so its name can be read only
        // behind this check.
        if (link.midiOutput != nullptr)
        {
            EXPECT_EQ (link.midiOutput->getName(), juce::String (c.chosen));
        }
    }
}

// A sender that scans inside a listener walk may find the input gone: the input is closed after the
// walk, never under the listener lock.
TEST_F (Connection, InputFoundGoneInsideAListenerWalkClosesAfterTheWalk)
{
    tick();
    unit.setOutputListed (false);
    tick(); // the stored name is cleared; the input is still listed and open
    unit.setInputListed (false);

    bool openDuringWalk = false;
    manager->listeners.call (
        [&] (MIDIListener&)
        {
            manager->sendRequestDataMsg (0x500); // scans: no unit ports listed now
            // Read straight from the virtual ports, because the manager may already have let go of
            // an input that is still open underneath.
            openDuringWalk = unit.ports()->isOpen (Kind::input, sim::SimulatedUnit::inputId);
        });
    EXPECT_TRUE (openDuringWalk);
    EXPECT_FALSE (manager->portsOpen());
    // The real closing happens later on the message thread, so the test has to pump messages until
    // it is done.
    EXPECT_TRUE (testing_support::pumpUntil (
        [this] { return !unit.ports()->isOpen (Kind::input, sim::SimulatedUnit::inputId); }));
}
