#pragma once

#include "device/MIDIManager.h"
#include "model/ConstVar.h"
#include "model/PresetManager.h"
#include "sim/SimulatedUnit.h"
#include "support/TestSupport.h"
#include "support/UnitLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace device_test
{
using testing_support::Bytes;
using testing_support::bytesOf;

inline juce::MidiMessage messageOf (const Bytes& bytes)
{
    std::vector<juce::uint8> raw (bytes.begin(), bytes.end());
    return juce::MidiMessage (raw.data(), (int)raw.size());
}

using testing_support::unitFrame;

inline juce::Array<juce::uint8> payloadOf (std::initializer_list<int> values)
{
    juce::Array<juce::uint8> payload;
    for (auto v : values)
        payload.add ((juce::uint8)v);
    return payload;
}

/** Records the connection events and raw messages it is told, with the thread they came on. */
class RecordingListener : public MIDIListener
{
public:
    void deviceConnected() override { record ("connected"); }
    void deviceDisconnected() override { record ("disconnected"); }
    void handleMessage (const juce::MidiMessage& message) override
    {
        record ("message");
        messages.push_back (bytesOf (message));
    }

    int count (const std::string& event) const { return (int)std::count (events.begin(), events.end(), event); }

    std::vector<std::string> events;
    std::vector<Bytes> messages;
    bool allOnMessageThread = true;

private:
    void record (const std::string& event)
    {
        allOnMessageThread = allOnMessageThread && juce::MessageManager::getInstance()->isThisTheMessageThread();
        events.push_back (event);
    }
};

/** A simulated unit and a MIDIManager on its ports, with the watch ticked by hand. */
class LinkFixture : public ::testing::Test
{
protected:
    explicit LinkFixture (sim::SimulatedUnit::Options options = sim::SimulatedUnit::defaultOptions())
        : unit (std::move (options))
    {
        manager = MIDIManager::installInstance (unit.createBackend(), 0);
        manager->listeners.add (&recorder);
    }

    ~LinkFixture() override { delete MIDIManager::midiManager; }

    void tick (int times = 1)
    {
        for (int i = 0; i < times; ++i)
            manager->timerCallback();
    }

    /** Lets the unit finish and the message thread decode what it delivered. */
    void settle()
    {
        ASSERT_TRUE (unit.waitUntilIdle());
        testing_support::pumpFor (5);
        manager->processPendingMessages();
    }

    /** The link in step with a unit of a model (0 ZR300, 1 ZR30), the library's channel setting 3
        (control changes 0xB2, program changes 0xC2), no looper sync. */
    void inStepWith (int model)
    {
        tick();
        manager->synced = true;
        ConstVar::getInstance()->modelIndex = model;
        auto& global = PresetManager::instance()->globalParam;
        global.midiChannel = 3;
        global.learnedMidiChannel = -1;
        global.looperSync = 0;
    }

    /** What reached the unit from a gesture, once the unit and the message thread are done. */
    std::vector<Bytes> sentBy (const std::function<void()>& gesture)
    {
        settle();
        unit.clearLog();
        gesture();
        settle();
        return sent();
    }

    /** Every message that reached the unit so far, as bytes. */
    std::vector<Bytes> sent() const { return testing_support::loggedBytes (unit); }

    int opens (sim::VirtualMidiPorts::Kind kind) const
    {
        return unit.ports()->openCount (kind, kind == sim::VirtualMidiPorts::Kind::output
                                                  ? sim::SimulatedUnit::outputId
                                                  : sim::SimulatedUnit::inputId);
    }

    sim::SimulatedUnit unit;
    MIDIManager* manager = nullptr;
    RecordingListener recorder;
};
} // namespace device_test
