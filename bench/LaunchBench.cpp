// Start-up as a user has it: a new process of the developer harness (the editor itself on the
// simulated unit, at 0 ms latency, bin/orvane-harness next to this benchmark) started with
// --timing, which prints the moments of its start and quits once the editor screen is painted
// (tools/harness/StartTiming.h). Needs an X display (scripts/bench-report.sh runs it on Xvfb).
//
//   ColdStart   from starting the process to the main window's first painted frame
//               (first_frame_ms) and to the first painted frame of the editor screen, after the
//               unit's whole patch list was read (editor_screen_ms); initialise_ms is the part
//               before the application's initialise (loading, static set-up, the framework)
//
// Each figure is the median of kStarts starts, after one start that is not counted (the first
// start in a fresh settings folder shows the first-run tips; the program's files come into the
// page cache). The harness first builds its simulated unit and loads the shipped patches for it,
// which the editor alone does not do (unit_set_up_ms, measured in this process).
#include "bench/support/Statistics.h"
#include "bench/support/WindowPaint.h"
#include "model/PresetManager.h"
#include "platform/DataFolder.h"
#include "sim/SimulatedUnit.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

namespace
{
constexpr int kStarts = 10;
constexpr int kStartTimeoutMs = 60000;

double steadyNowMs()
{
    return std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now().time_since_epoch()).count();
}

/** One start of the harness: each moment it printed, in ms after the process was started; none
    when it did not get to the editor screen in time. */
std::optional<std::map<juce::String, double>> startHarness (const juce::File& harness)
{
    juce::ChildProcess process;
    const auto started = steadyNowMs();
    if (!process.start (juce::StringArray{harness.getFullPathName(), "--timing"}, juce::ChildProcess::wantStdOut))
        return std::nullopt;
    juce::String output;
    char buffer[4096];
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + kStartTimeoutMs;
    for (;;)
    {
        const int got = process.readProcessOutput (buffer, sizeof (buffer));
        if (got > 0)
            output += juce::String (buffer, (size_t)got);
        else if (!process.isRunning())
            break;
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
        {
            process.kill();
            return std::nullopt;
        }
    }
    std::map<juce::String, double> moments;
    for (const auto& line : juce::StringArray::fromLines (output))
        if (line.startsWith ("timing "))
        {
            const auto fields = juce::StringArray::fromTokens (line, " ", {});
            if (fields.size() == 3)
                moments[fields[1]] = fields[2].getDoubleValue() - started;
        }
    if (moments.count ("editor-screen") == 0 || moments.count ("first-frame") == 0)
        return std::nullopt;
    return moments;
}

/** What the harness does before the editor starts: the simulated unit and the shipped patches. */
double unitSetUpMs()
{
    const auto started = steadyNowMs();
    {
        sim::SimulatedUnit unit;
        PresetManager shipped (juce::File (getApplicationUserFilesPath() + "File/preset.xml"));
        benchmark::DoNotOptimize (shipped.factoryPresets.size());
    }
    return steadyNowMs() - started;
}

void ColdStart (benchmark::State& state)
{
    if (!bench::hasDisplay())
        return state.SkipWithError ("needs an X display (run under Xvfb: scripts/bench-report.sh)");
    const auto harness =
        juce::File::getSpecialLocation (juce::File::currentExecutableFile).getSiblingFile ("orvane-harness");
    if (!harness.existsAsFile())
        return state.SkipWithError ("bin/orvane-harness is not built");
    // Its settings in a folder of this run's own (HOME is a temporary folder here).
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("harness");
    setenv ("ORVANE_HARNESS_HOME", home.getFullPathName().toRawUTF8(), 1);
    setenv ("ORVANE_ALLOW_SECOND_INSTANCE", "1", 1);

    for (auto _ : state)
    {
        if (!startHarness (harness))
            return state.SkipWithError ("the harness did not paint its editor screen");
        std::vector<double> initialise, firstFrame, editorScreen;
        for (int i = 0; i < kStarts; ++i)
        {
            const auto moments = startHarness (harness);
            if (!moments)
                return state.SkipWithError ("the harness did not paint its editor screen");
            initialise.push_back (moments->at ("initialise"));
            firstFrame.push_back (moments->at ("first-frame"));
            editorScreen.push_back (moments->at ("editor-screen"));
        }
        state.counters["initialise_ms"] = bench::median (initialise);
        state.counters["first_frame_ms"] = bench::median (firstFrame);
        state.counters["first_frame_max_ms"] = bench::maximum (firstFrame);
        state.counters["editor_screen_ms"] = bench::median (editorScreen);
        state.counters["editor_screen_max_ms"] = bench::maximum (editorScreen);
        state.counters["starts"] = kStarts;
    }
    state.counters["unit_set_up_ms"] = unitSetUpMs();
}
BENCHMARK (ColdStart)->Iterations (1)->Unit (benchmark::kMillisecond);
} // namespace
