// The whole patch-list download (global block, ten IR names, 198 patches, the edit buffer) against
// the simulated unit with 0 ms and 2 ms reply latency: the wall time of one download, its ratio to
// the protocol bound and where the time beyond the bound goes (bench/support/RoundTrips.h).
#include "bench/support/RoundTrips.h"
#include "device/MIDIManager.h"
#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "sim/DownloadOwner.h"
#include "sim/SimDownload.h"

namespace
{
void FullDownload (benchmark::State& state)
{
    const int latencyMs = int (state.range (0));
    MIDIManager::dumpTraffic = false;
    sim::SimulatedUnit unit;
    sim::SimDownload download (unit);
    auto* manager = MIDIManager::installInstance (unit.createBackend(), 0);
    manager->timerCallback();
    DataManager::instance();
    download.fillFrom (*PresetManager::instance(), 0, 0);
    unit.setLatencyMs (latencyMs);

    sim::DownloadOwner owner;
    int failures = 0;
    double seconds = 0, editorSeconds = 0;
    for (auto _ : state)
    {
        const auto idleBefore = unit.idleTime();
        const auto started = juce::Time::getMillisecondCounterHiRes();
        owner.outcome = 0;
        owner.start();
        sim::runMessageLoopUntil ([&] { return owner.ended(); }, 600000);
        failures += owner.outcome == CommandIds::allDone ? 0 : 1;
        const double elapsed = (juce::Time::getMillisecondCounterHiRes() - started) / 1000.0;
        seconds += elapsed;
        editorSeconds += (unit.idleTime() - idleBefore).count();
        state.SetIterationTime (elapsed);
    }
    owner.download.reset();

    state.counters["failures"] = failures;
    bench::reportRoundTrips (state, download.roundTrips(), latencyMs, int (state.iterations()), seconds, editorSeconds);
    delete MIDIManager::midiManager;
}
BENCHMARK (FullDownload)->Arg (0)->Arg (2)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (3);
} // namespace
