// Uploads against the simulated unit with 0 ms and 2 ms reply latency: the wall time of one, its
// ratio to the protocol bound and where the time beyond the bound goes (bench/support/RoundTrips.h).
//   AllUserPatchesUpload   all 99 user patches (head, 15 data packets and tail each, every packet
//                          acknowledged), behind the run's progress window
//   OnePatchUpload         one patch into a user slot (as a paste or a single import stores it)
#include "bench/support/RoundTrips.h"
#include "device/ChunkedTransfer.h"
#include "device/MIDIManager.h"
#include "device/UpdateAllPreset.h"
#include "device/UploadOnePreset.h"
#include "model/CommandIds.h"
#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "platform/MessageBoxes.h"
#include "sim/HeadlessDisplay.h"
#include "sim/MessageLoop.h"
#include "sim/SimUpload.h"

namespace
{
/** Hears the end of an upload: `endId` when it succeeded. */
struct RunOwner : juce::Component
{
    explicit RunOwner (int succeeded)
        : endId (succeeded)
    {
    }
    void handleCommandMessage (int id) override
    {
        ended = true;
        succeededLast = id == endId;
    }
    const int endId;
    bool ended = false, succeededLast = false;
};

/** The device link on a unit that takes uploads, at a reply latency, with the library and catalogue
    the records come from. */
struct UploadUnit
{
    explicit UploadUnit (int latencyMs)
    {
        MIDIManager::dumpTraffic = false;
        sim::ensureDisplay();
        MIDIManager::installInstance (unit.createBackend(), 0)->timerCallback();
        DataManager::instance();
        PresetManager::instance();
        unit.setLatencyMs (latencyMs);
    }
    ~UploadUnit() { delete MIDIManager::midiManager; }

    platform::RecordingMessageBoxes boxes;
    sim::SimulatedUnit unit;
    sim::SimUpload simUpload{unit};
};

/** The round trips of one patch: head, data packets, tail. */
int roundTripsPerPatch()
{
    return chunked::packetCountFor (2 * kPatchRecordSize + 2, UploadOnePreset::kPacketSize) + 2;
}

void AllUserPatchesUpload (benchmark::State& state)
{
    const int latencyMs = int (state.range (0));
    UploadUnit link (latencyMs);
    auto& unit = link.unit;
    auto& simUpload = link.simUpload;

    RunOwner owner (CommandIds::allDone);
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

    const int roundTrips = PresetManager::patchesPerBank * roundTripsPerPatch();
    state.counters["failures"] = failures;
    bench::reportRoundTrips (state, roundTrips, latencyMs, int (state.iterations()), seconds, editorSeconds);
}
BENCHMARK (AllUserPatchesUpload)->Arg (0)->Arg (2)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (3);

void OnePatchUpload (benchmark::State& state)
{
    const int latencyMs = int (state.range (0));
    UploadUnit link (latencyMs);
    auto& library = *PresetManager::instance();
    RunOwner owner (CommandIds::presetUploaded);
    int failures = 0, slot = 0;
    double seconds = 0, editorSeconds = 0;
    for (auto _ : state)
    {
        slot = (slot + 1) % PresetManager::patchesPerBank;
        const auto record = library.getDataArrayForPresetModel (library.userPresets[slot], PRESETS_USER, slot);
        const auto storedBefore = link.simUpload.recordsStored();
        const auto idleBefore = link.unit.idleTime();
        const auto started = juce::Time::getMillisecondCounterHiRes();
        UploadOnePreset upload (&owner);
        owner.ended = false;
        upload.startUpload (PRESETS_USER, slot, REQUEST_STORED_PRESET, record);
        sim::runMessageLoopUntil ([&] { return owner.ended; }, 60000);
        const double elapsed = (juce::Time::getMillisecondCounterHiRes() - started) / 1000.0;
        failures += owner.succeededLast && link.simUpload.recordsStored() == storedBefore + 1 ? 0 : 1;
        seconds += elapsed;
        editorSeconds += (link.unit.idleTime() - idleBefore).count();
        state.SetIterationTime (elapsed);
    }
    state.counters["failures"] = failures;
    bench::reportRoundTrips (state, roundTripsPerPatch(), latencyMs, int (state.iterations()), seconds, editorSeconds);
}
BENCHMARK (OnePatchUpload)->Arg (0)->Arg (2)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (50);
} // namespace
