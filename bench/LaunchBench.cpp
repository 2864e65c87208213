// Start-up: from nothing to the first painted frame of the main window's content (the process-wide
// objects, the connection controller with its screens, one render), and from there to the editor
// screen against the simulated unit at 0 ms latency. Peak resident memory is reported with each.
#include "bench/support/EditorOnSimulatedUnit.h"
#include "bench/support/Memory.h"

#include <benchmark/benchmark.h>

namespace
{
using bench::peakResidentMiB;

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
    sim::SimulatedUnit unit;
    // The patches are the unit's blank ones.
    sim::SimDownload download (unit);
    bench::setSupportedFirmware (download);
    bench::installDeviceLink (unit);
    for (auto _ : state)
    {
        LK700Application::createSingletons();
        MainComponent controller;
        bench::runToEditorScreen (controller);
    }
    delete MIDIManager::midiManager;
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}
BENCHMARK (LaunchToEditorScreen)->Unit (benchmark::kMillisecond);
} // namespace
