// The upload of one user IR (295 packets, each acknowledged) against the simulated unit with 0 ms
// and 2 ms reply latency, behind its progress window: the wall time of one upload, its ratio to the
// protocol bound and where the time beyond the bound goes (bench/support/RoundTrips.h).
#include "bench/support/RoundTrips.h"
#include "device/LoadIRFile.h"
#include "device/MIDIManager.h"
#include "model/CommandIds.h"
#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "sim/HeadlessDisplay.h"
#include "sim/MessageLoop.h"
#include "sim/SimIRUpload.h"

namespace
{
// Keeps the last command id that is not one of the progress window's own, so closing or cancelling
// the window cannot pass for the end of an upload. Zero means no result yet.
struct UploadOwner : juce::Component
{
    void handleCommandMessage (int id) override
    {
        if (id != CommandIds::progressClosed && id != CommandIds::progressCancelled)
            outcome = id;
    }
    int outcome = 0;
};

/** 1024 samples of 24 bits, as a WAV file's data chunk holds them. */
juce::MemoryBlock fullIR()
{
    juce::MemoryBlock samples;
    for (int i = 0; i < irupload::kMaxSamples; ++i)
    {
        // Low byte first: sample 1 is 7919 (0x1EEF), stored as EF 1E 00. The largest, 1023 * 7919
        // = 8101137, still fits in 24 bits, so no two samples are equal.
        const auto value = (juce::uint32) (i * 7919);
        const juce::uint8 bytes[] = {(juce::uint8)value, (juce::uint8) (value >> 8), (juce::uint8) (value >> 16)};
        samples.append (bytes, sizeof (bytes));
    }
    return samples;
}

void IRUpload (benchmark::State& state)
{
    const int latencyMs = int (state.range (0));
    MIDIManager::dumpTraffic = false;
    sim::ensureDisplay();
    sim::SimulatedUnit unit;
    sim::SimIRUpload simIR (unit);
    auto* manager = MIDIManager::installInstance (unit.createBackend(), 0);
    manager->timerCallback();
    // Both singletons are built here, ahead of the loop, so their loading is not part of the first
    // upload's time.
    DataManager::instance();
    PresetManager::instance();
    unit.setLatencyMs (latencyMs);

    const auto samples = fullIR();
    UploadOwner owner;
    int failures = 0;
    double seconds = 0, editorSeconds = 0;
    {
        LoadIRFile upload (&owner);
        for (auto _ : state)
        {
            const int before = simIR.uploadsCompleted();
            // Must be cleared before the start: the previous upload's result would otherwise end
            // the wait at once.
            owner.outcome = 0;
            const auto idleBefore = unit.idleTime();
            const auto started = juce::Time::getMillisecondCounterHiRes();
            auto* window = new DemoBackgroundThread (&owner);
            window->launchThread (juce::Thread::Priority::normal);
            upload.showProgressOn (window);
            // A refused start or a wait that runs out after ten minutes leaves the outcome at 0,
            // which is counted as a failure below.
            if (upload.start (7, "Bench IR", samples))
                sim::runMessageLoopUntil ([&] { return owner.outcome != 0; }, 600000);
            const double elapsed = (juce::Time::getMillisecondCounterHiRes() - started) / 1000.0;
            // The window lets go of the owner before it is told to finish. Both steps come after
            // the elapsed time is taken, so closing is not measured.
            window->owner = nullptr;
            window->threadComplete (true);
            // Success needs both ends to agree: the editor reports allDone and the unit has
            // completed exactly one more upload.
            failures += owner.outcome == CommandIds::allDone && simIR.uploadsCompleted() == before + 1 ? 0 : 1;
            seconds += elapsed;
            editorSeconds += (unit.idleTime() - idleBefore).count();
            state.SetIterationTime (elapsed);
        }
    }

    state.counters["failures"] = failures;
    // The seconds are totals over all iterations, which is why their number is passed along.
    bench::reportRoundTrips (state, irupload::kPacketCount, latencyMs, int (state.iterations()), seconds,
                             editorSeconds);
    // Deleted while the unit that made its backend still exists, and after the upload object has
    // gone out of scope.
    delete MIDIManager::midiManager;
}
BENCHMARK (IRUpload)->Arg (0)->Arg (2)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (5);
} // namespace
