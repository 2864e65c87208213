#pragma once

// The running editor against the simulated unit, as the benchmarks start it: a unit with firmware
// 3.4 (which this editor supports) behind the device link, and the connection controller brought
// to its editor screen through the unit's patch-list read.

#include "app/Application.h"
#include "app/MainComponent.h"
#include "device/MIDIManager.h"
#include "model/PresetManager.h"
#include "model/SettingsKeys.h"
#include "platform/DataFolder.h"
#include "platform/Settings.h"
#include "sim/HeadlessDisplay.h"
#include "sim/MessageLoop.h"
#include "sim/SimDownload.h"
#include "sim/SimulatedUnit.h"

#include <array>
#include <memory>
#include <utility>

namespace bench
{
/** The unit's global block: firmware 3.4. */
inline void setSupportedFirmware (sim::SimDownload& download)
{
    std::array<juce::uint8, kGlobalBlockBytes> global{};
    global[6] = 3;
    global[7] = 4;
    download.setGlobalBlock (global);
}

/** Installs the device link on the unit's ports (no traffic dump). */
inline void installDeviceLink (sim::SimulatedUnit& unit)
{
    MIDIManager::installInstance (unit.createBackend(), 0);
    MIDIManager::dumpTraffic = false;
}

/** Runs the message loop until the controller shows the editor screen; false when it does not
    within a minute. The loop waits for events, never sleeps on its own; the device link polls the
    ports at every turn (it has no poll timer here), so the unit is found as soon as the controller
    listens. */
inline bool runToEditorScreen (MainComponent& controller)
{
    sim::ensureDisplay(); // the read's progress window lays itself out on one
    return sim::runMessageLoopUntil (
        [&controller]
        {
            MIDIManager::midiManager->timerCallback();
            return controller.mainView != nullptr && controller.mainView->isVisible();
        },
        60000);
}

/** The bank and number of the patch the editor shows. */
inline std::pair<int, int> shownPatch()
{
    const auto& patch = *PresetManager::instance()->currentPreset;
    return {patch.presetsType, patch.ID};
}

/** The editor on its screen against a unit that holds the shipped patches: headless (the
    connection controller alone), or in the main window on the display at a scale, as a user
    starts it. */
class RunningEditor
{
public:
    struct Options
    {
        bool onDesktop = false;
        /** The stored window scale the editor starts with ("Rate"). */
        float scale = 1.0f;
    };

    explicit RunningEditor (Options options)
    {
        {
            PresetManager shipped (juce::File (getApplicationUserFilesPath() + "File/preset.xml"));
            download.fillFrom (shipped, 0, 0);
        }
        setSupportedFirmware (download);
        installDeviceLink (unit);
        // Not the first start (whose tips would cover the screen), in English, at the scale.
        writeSetting (TAG_LICENSE, versionString_Normal);
        writeSetting (TAG_Language, Language_EN);
        storeScale (options.scale);
        LK700Application::createSingletons();
        if (options.onDesktop)
        {
            window = std::make_unique<LK700Application::MainWindow> ("Orvane Editor", true);
            controller = dynamic_cast<MainComponent*> (window->getContentComponent());
        }
        else
        {
            ownController = std::make_unique<MainComponent>();
            controller = ownController.get();
        }
        ready = runToEditorScreen (*controller);
        settle();
    }

    RunningEditor()
        : RunningEditor (Options{})
    {
    }

    ~RunningEditor()
    {
        window.reset();
        ownController.reset();
        delete MIDIManager::midiManager;
    }

    /** False when the editor screen did not come up. */
    bool ready = false;
    MainView& screen() { return *controller->mainView; }
    MainComponent& connectionController() { return *controller; }
    /** The main window, when on the display. */
    LK700Application::MainWindow* mainWindow() { return window.get(); }
    sim::SimulatedUnit unit;

    /** Delivers what the editor has posted, and lets the unit take what it was sent; its log of the
        editor's messages is the simulation's, not the editor's, so it is emptied. */
    void settle()
    {
        for (int i = 0; i < 1000 && juce::dispatchNextMessageOnSystemQueue (true); ++i)
        {
        }
        unit.waitUntilIdle();
        unit.clearLog();
    }

private:
    sim::SimDownload download{unit};
    std::unique_ptr<LK700Application::MainWindow> window;
    std::unique_ptr<MainComponent> ownController;
    MainComponent* controller = nullptr;
};
} // namespace bench
