#pragma once

#include "app/MainComponent.h"
#include "app/VersionsManager.h"
#include "sim/HeadlessDisplay.h"
#include "device/MIDIHelper.h"
#include "device/MIDIManager.h"
#include "model/SizeDefine.h"
#include "platform/FileChoosers.h"
#include "platform/MessageBoxes.h"
#include "platform/Opener.h"
#include "sim/SimDownload.h"
#include "sim/SimulatedUnit.h"
#include "support/TestSupport.h"
#include "support/UnitLog.h"

#include <gtest/gtest.h>

namespace app_test
{
/** The unit's side of the download, reporting the given firmware in its global block. */
inline std::unique_ptr<sim::SimDownload> unitOnFirmware (sim::SimulatedUnit& unit, int major, int minor)
{
    auto download = std::make_unique<sim::SimDownload> (unit);
    std::array<juce::uint8, kGlobalBlockBytes> global{};
    global[6] = (juce::uint8)major;
    global[7] = (juce::uint8)minor;
    download->setGlobalBlock (global);
    return download;
}

/** The controller on a simulated unit, the watch ticked by hand, the boxes and links recorded. */
class ControllerFixture : public ::testing::Test
{
protected:
    explicit ControllerFixture (sim::SimulatedUnit::Options options = sim::SimulatedUnit::defaultOptions())
        : unit (std::move (options))
    {
        sim::ensureDisplay(); // the read's progress window lays itself out on one
        manager = MIDIManager::installInstance (unit.createBackend(), 0);
        ConstVar::getInstance()->modelIndex = unit.modelIndex();
    }

    ~ControllerFixture() override
    {
        controller.reset();
        delete MIDIManager::midiManager;
    }

    /** Builds the controller and waits until the update check has let it listen. */
    void start (int answerTimeoutMs = 60000)
    {
        controller = std::make_unique<MainComponent>();
        controller->answerTimeoutMs = answerTimeoutMs;
        ASSERT_TRUE (testing_support::pumpUntil ([this] { return manager->listeners.contains (controller.get()); }));
    }

    /** The unit's answer to 0x500 from now on: 0 update software, 1 normal mode. */
    void unitRuns (int softwareState)
    {
        unit.setValue (0x500, {(juce::uint8)softwareState, (juce::uint8)unit.modelIndex()});
    }

    void tick (int times = 1)
    {
        for (int i = 0; i < times; ++i)
            manager->timerCallback();
        testing_support::pumpFor (5);
    }

    /** Lets the unit answer and the message loop handle what arrived and what was posted. */
    void settle()
    {
        for (int i = 0; i < 3; ++i)
        {
            ASSERT_TRUE (unit.waitUntilIdle());
            testing_support::pumpFor (20);
        }
    }

    /** How many read requests for the address reached the unit. */
    int readsOf (juce::uint32 address) const { return testing_support::readsOf (unit, address); }

    testing_support::ScopedDataFolder data{testing_support::builtDataFolder()};
    platform::RecordingMessageBoxes boxes;
    platform::RecordingFileChoosers choosers; // no test opens a real dialog
    platform::RecordingLauncher launcher;
    platform::ScopedLauncher scopedLauncher{launcher};
    sim::SimulatedUnit unit;
    MIDIManager* manager = nullptr;
    std::unique_ptr<MainComponent> controller;
};
} // namespace app_test
