// The upload of all 99 user patches (head, 15 data packets and tail each, every packet
// acknowledged) against the simulated unit with 0 ms and 2 ms reply latency, behind the run's
// progress window: the wall time of one run, its ratio to the protocol bound and where the time
// beyond the bound goes (bench/support/RoundTrips.h).
#include "bench/support/RoundTrips.h"
#include "device/ChunkedTransfer.h"
#include "device/MIDIManager.h"
#include "device/UpdateAllPreset.h"
#include "model/CommandIds.h"
#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "platform/MessageBoxes.h"
#include "sim/HeadlessDisplay.h"
#include "sim/MessageLoop.h"
#include "sim/SimUpload.h"

namespace
{
struct RunOwner : juce::Component
{
    void handleCommandMessage (int id) override
    {
        if (id == CommandIds::allDone)
            ended = true;
    }
    bool ended = false;
};

void AllUserPatchesUpload (benchmark::State& state)
{
    const int latencyMs = int (state.range (0));
    MIDIManager::dumpTraffic = false;
    sim::ensureDisplay();
    platform::RecordingMessageBoxes boxes;
    sim::SimulatedUnit unit;
    sim::SimUpload simUpload (unit);
    auto* manager = MIDIManager::installInstance (unit.createBackend(), 0);
    manager->timerCallback();
    DataManager::instance();
    PresetManager::instance();
    unit.setLatencyMs (latencyMs);

    RunOwner owner;
    int failures = 0;
    double seconds = 0, editorSeconds = 0;
    {
        UpdateAllPreset all (&owner);
        for (auto _ : state)
        {
            const int storedBefore = simUpload.recordsStored();
            const auto idleBefore = unit.idleTime();
            const auto started = juce::Time::getMillisecondCounterHiRes();
            owner.ended = false;
            all.startRun();
            sim::runMessageLoopUntil ([&] { return owner.ended; }, 600000);
            const double elapsed = (juce::Time::getMillisecondCounterHiRes() - started) / 1000.0;
            failures += simUpload.recordsStored() - storedBefore == PresetManager::patchesPerBank ? 0 : 1;
            seconds += elapsed;
            editorSeconds += (unit.idleTime() - idleBefore).count();
            state.SetIterationTime (elapsed);
        }
    }

    const int packetsPerPatch = chunked::packetCountFor (2 * kPatchRecordSize + 2, UploadOnePreset::kPacketSize) + 2;
    const int roundTrips = PresetManager::patchesPerBank * packetsPerPatch;
    state.counters["failures"] = failures;
    bench::reportRoundTrips (state, roundTrips, latencyMs, int (state.iterations()), seconds, editorSeconds);
    delete MIDIManager::midiManager;
}
BENCHMARK (AllUserPatchesUpload)->Arg (0)->Arg (2)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (3);
} // namespace
