// Start-up: from nothing to the first painted frame of the main window's content (the process-wide
// objects, the connection controller with its screens, one render), and from there to the editor
// screen against the simulated unit at 0 ms latency. Peak resident memory is reported with each.
#include "app/Application.h"
#include "app/MainComponent.h"
#include "device/MIDIManager.h"
#include "sim/HeadlessDisplay.h"
#include "sim/SimDownload.h"
#include "sim/SimulatedUnit.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace
{
double peakResidentMiB()
{
    rusage usage{};
    getrusage (RUSAGE_SELF, &usage);
    return (double)usage.ru_maxrss / 1024.0;
}

void LaunchToFirstPaintedFrame (benchmark::State& state)
{
    sim::SimulatedUnit unit;
    MIDIManager::installInstance (unit.createBackend(), 0);
    for (auto _ : state)
    {
        LK700Application::createSingletons();
        MainComponent controller;
        const auto frame = controller.createComponentSnapshot (controller.getLocalBounds());
        benchmark::DoNotOptimize (frame.getPixelAt (0, 0));
    }
    delete MIDIManager::midiManager;
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}
BENCHMARK (LaunchToFirstPaintedFrame)->Unit (benchmark::kMillisecond);

void LaunchToEditorScreen (benchmark::State& state)
{
    sim::ensureDisplay(); // the read's progress window lays itself out on one
    sim::SimulatedUnit unit;
    // Firmware 3.4, which this editor supports; the patches are the unit's blank ones.
    sim::SimDownload download (unit);
    std::array<juce::uint8, kGlobalBlockBytes> global{};
    global[6] = 3;
    global[7] = 4;
    download.setGlobalBlock (global);
    MIDIManager::installInstance (unit.createBackend(), 0);
    MIDIManager::dumpTraffic = false;
    for (auto _ : state)
    {
        LK700Application::createSingletons();
        MainComponent controller;
        while (!(controller.mainView != nullptr && controller.mainView->isVisible()))
        {
            MIDIManager::midiManager->timerCallback();
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
        }
    }
    delete MIDIManager::midiManager;
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}
BENCHMARK (LaunchToEditorScreen)->Unit (benchmark::kMillisecond);
} // namespace
