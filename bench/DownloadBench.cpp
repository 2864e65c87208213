// The whole patch-list download (global block, ten IR names, 198 patches, the edit buffer) against
// the simulated unit with 0 ms and 2 ms reply latency. Reports the wall time of one download and its
// ratio to the protocol bound: round trips x latency. Above 1 is time spent beyond the unit's own;
// wait_overshoot is what a timed wait of the latency really takes here (a loaded machine sleeps
// longer than asked), so ratio_to_bound / wait_overshoot is the editor's share.
#include "device/MIDIManager.h"
#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "sim/DownloadOwner.h"
#include "sim/SimDownload.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace
{
/** How long a timed wait of `ms` really takes on this machine now, as a share of ms: the floor of
    the ratio that the simulated unit's latency alone gives. */
double timedWaitOvershoot (int ms)
{
    std::mutex lock;
    std::condition_variable never;
    std::unique_lock<std::mutex> guard (lock);
    const int waits = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < waits; ++i)
        never.wait_until (guard, std::chrono::steady_clock::now() + std::chrono::milliseconds (ms));
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return took.count() / (waits * ms);
}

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
    double seconds = 0;
    for (auto _ : state)
    {
        const auto started = juce::Time::getMillisecondCounterHiRes();
        owner.outcome = 0;
        owner.start();
        sim::runMessageLoopUntil ([&] { return owner.ended(); }, 600000);
        failures += owner.outcome == CommandIds::allDone ? 0 : 1;
        const double elapsed = (juce::Time::getMillisecondCounterHiRes() - started) / 1000.0;
        seconds += elapsed;
        state.SetIterationTime (elapsed);
    }
    owner.download.reset();

    const double bound = download.roundTrips() * latencyMs / 1000.0;
    state.counters["round_trips"] = download.roundTrips();
    state.counters["failures"] = failures;
    if (latencyMs > 0)
    {
        state.counters["ratio_to_bound"] = seconds / (bound * double (state.iterations()));
        state.counters["wait_overshoot"] = timedWaitOvershoot (latencyMs);
    }
    delete MIDIManager::midiManager;
}
BENCHMARK (FullDownload)->Arg (0)->Arg (2)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (3);
} // namespace
