// The patch library: building it from the shipped "preset.xml", selecting patches, and the resident
// memory after many selections (replaced edit buffers must be freed, so it must not grow).
#include "model/PresetManager.h"
#include "platform/DataFolder.h"
#include "bench/support/Memory.h"

#include <benchmark/benchmark.h>

namespace
{
// Each benchmark first calls haveShippedData, which marks the run as failed when the file is
// absent, and returns before a library is constructed. The build benchmark makes a library per
// iteration, so its destruction is timed too, while the other two keep one library across their
// selections. Those go through selectNext, whose caller must keep advancing the step for the patch
// to change.
juce::File shippedPresetFile()
{
    return juce::File (getApplicationUserFilesPath() + "File/preset.xml");
}

using bench::residentMiB;

bool haveShippedData (benchmark::State& state)
{
    if (shippedPresetFile().existsAsFile())
        return true;
    state.SkipWithError ("no shipped File/preset.xml in the data folder");
    return false;
}

// Walks both banks so consecutive selections differ.
void selectNext (PresetManager& library, int step)
{
    // 99 is odd, so over 198 steps each number comes up in both banks: step 0 picks factory 1,
    // step 1 user 2, step 98 factory 99 and step 99 user 1.
    library.setCurrentPreset (step % 2 == 0 ? PRESETS_FACTORY : PRESETS_USER, step % 99 + 1);
}

void BuildLibraryFromShippedData (benchmark::State& state)
{
    if (!haveShippedData (state))
        return;
    for (auto _ : state)
    {
        PresetManager library (shippedPresetFile());
        benchmark::DoNotOptimize (library.currentPreset.get());
    }
}
BENCHMARK (BuildLibraryFromShippedData)->Unit (benchmark::kMillisecond);

void SelectPatch (benchmark::State& state)
{
    if (!haveShippedData (state))
        return;
    PresetManager library (shippedPresetFile());
    int step = 0;
    for (auto _ : state)
        selectNext (library, step++);
}
BENCHMARK (SelectPatch)->Unit (benchmark::kMicrosecond);

void ResidentMemoryAfterSelections (benchmark::State& state)
{
    if (!haveShippedData (state))
        return;
    for (auto _ : state)
    {
        PresetManager library (shippedPresetFile());
        int step = 0;
        for (; step < 10; ++step)
            selectNext (library, step);
        const double after10 = residentMiB();
        for (; step < 10000; ++step)
            selectNext (library, step);
        const double after10000 = residentMiB();

        state.counters["rss_after_10_MiB"] = after10;
        state.counters["rss_after_10000_MiB"] = after10000;
        state.counters["growth_KiB"] = (after10000 - after10) * 1024.0;
    }
}
// One iteration, since the counters are overwritten rather than summed and a second library would
// start from a heap the first had already grown.
BENCHMARK (ResidentMemoryAfterSelections)->Iterations (1)->Unit (benchmark::kMillisecond);
} // namespace
