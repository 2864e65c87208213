#pragma once

// The running editor against the simulated unit, as the benchmarks start it: a unit with firmware
// 3.4 (which this editor supports) behind the device link, and the connection controller brought
// to its editor screen through the unit's patch-list read.

#include "app/Application.h"
#include "app/MainComponent.h"
#include "device/MIDIManager.h"
#include "sim/HeadlessDisplay.h"
#include "sim/SimDownload.h"
#include "sim/SimulatedUnit.h"

#include <array>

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

/** Runs the message loop until the controller shows the editor screen. */
inline void runToEditorScreen (MainComponent& controller)
{
    sim::ensureDisplay(); // the read's progress window lays itself out on one
    while (!(controller.mainView != nullptr && controller.mainView->isVisible()))
    {
        MIDIManager::midiManager->timerCallback();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    }
}
} // namespace bench
