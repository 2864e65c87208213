#pragma once

// Views against the simulated unit: the built data folder and the shipped catalogue, the default
// look at scale 1 for the ZR300, the device link on the unit and in step, the editor's report router
// on the link, and a fresh edit buffer (factory patch 1). The unit's log starts empty.

#include "device/MIDIManager.h"
#include "editor/ReportRouter.h"
#include "model/ConstVar.h"
#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "sim/SimReports.h"
#include "sim/SimulatedUnit.h"
#include "support/TestSupport.h"
#include "support/UnitLog.h"
#include "widgets/DefaultLookAndFeel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace testing_support
{
/** A data frame as the unit must see it from the editor (ZR300 header), written out by hand. */
inline Bytes frame (juce::uint32 address, const Bytes& payload)
{
    return unitFrame (0, 0x12, address, payload);
}

inline juce::Array<juce::uint8> payload (const Bytes& bytes)
{
    juce::Array<juce::uint8> out;
    for (auto b : bytes)
        out.add ((juce::uint8)b);
    return out;
}

class UnitLinkTest : public ::testing::Test
{
protected:
    /** settleRoundMs: how long each of settle's rounds of the message loop runs. */
    explicit UnitLinkTest (int settleRoundMs)
        : data (builtDataFolder())
        , settleRoundMs (settleRoundMs)
    {
        // The catalogue decides the language on first use; later tests install their own.
        DataManager::instance();
        juce::LookAndFeel::setDefaultLookAndFeel (&look);
        setApplicationColours (look);
        ConstVar::getInstance()->scale = 1.0f;
        ConstVar::getInstance()->modelIndex = 0;
        manager = MIDIManager::installInstance (unit.createBackend(), 0);
        manager->timerCallback();
        manager->synced = true;
        router = std::make_unique<ReportRouter> (screen, *PresetManager::instance(), manager->listeners);
        PresetManager::instance()->setCurrentPreset (PRESETS_FACTORY, 1);
        EXPECT_TRUE (unit.waitUntilIdle());
        unit.clearLog();
    }

    ~UnitLinkTest() override
    {
        router.reset();
        delete MIDIManager::midiManager;
        ConstVar::getInstance()->scale = 1.0f;
        ConstVar::getInstance()->modelIndex = 0;
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    }

public:
    /** Where the views hear the unit: the editor's report router, on this test's link. */
    ReportSource& reports() { return *router; }

protected:
    /** Every message that reached the unit since the last clear, once the unit is idle. */
    std::vector<Bytes> sent()
    {
        EXPECT_TRUE (unit.waitUntilIdle());
        return loggedBytes (unit);
    }

    /** Runs the message loop long enough for every queued notification of the views: a
        notification may queue more (a text change, then its listener's), so a few rounds. */
    void settle()
    {
        for (int i = 0; i < 4; ++i)
            pumpFor (settleRoundMs);
    }

    /** The unit reports a value; the editor takes it in and the views handle what it posted. */
    void report (juce::uint32 address, const Bytes& bytes)
    {
        sim::sendReport (unit, address, payload (bytes));
        ASSERT_TRUE (unit.waitUntilIdle());
        settle();
        manager->processPendingMessages();
        settle();
    }

    ScopedDataFolder data;
    sim::SimulatedUnit unit;
    MIDIManager* manager = nullptr;
    DefaultLookAndFeel look;

private:
    struct QuietScreen : ReportRouter::Shell
    {
        void closeAllWindows() override {}
    } screen;
    std::unique_ptr<ReportRouter> router;
    int settleRoundMs;
};
} // namespace testing_support
