// What a user feels on the editor screen: the editor in its main window on an X display (run
// under Xvfb: scripts/bench-report.sh starts one), on the simulated unit holding the shipped
// patches, at the window scale the argument gives in tenths (10 is 1.0, 20 is 2.0).
//
//   ClickToPainted   kClicks clicks on the patch list, each on another patch: a row the list
//                    shows, and every kTabClickEvery-th the other bank's tab (which selects the
//                    same number there and changes the screen's background). Every click is
//                    painted before the next.
//   ClickAfterIdle   kIdleClicks such clicks, each after kIdleMs of an idle editor (the message
//                    loop running, nothing happening): long enough for every picture the
//                    framework's image cache drops after 5 s of disuse (at its next check, every
//                    2 s) and the window's own frame image (dropped after 3 s). Nothing the editor
//                    or the framework keeps is dropped later, so a minute gives the same.
//   EditorFrame      one whole frame of the editor screen (the window's content repainted), kFrames
//                    times.
//
// A click is the mouse's move, press and release at a point, through the window's peer as the X
// server's events are delivered. Click to painted runs from the press to the moment the X server
// has the last pixel the click changed: the message loop runs (the window's frames paint as they
// come) until the editor shows the patch and nothing it posted is left, then whatever is still
// to be painted is painted at once (bench/support/WindowPaint.h). On a real display a frame can
// begin up to one frame period after the editor asked for it (frame_ms; the display's rate,
// which the editor does not decide); that wait is not counted. After each click, untimed, the
// unit takes what it was sent and the loop delivers its answers.
//
// Counters: median_ms, p90_ms and max_ms of the clicks, bound_ms the goal for the median
// (16 ms at 1.0, 33 ms at 2.0), cpu_median_ms the message thread's processor time for a click (the
// editor's own work, which other load on the machine does not stretch).
#include "bench/support/EditorOnSimulatedUnit.h"
#include "bench/support/Statistics.h"
#include "bench/support/WindowPaint.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace
{
constexpr int kClicks = 200;
constexpr int kWarmUpClicks = 20;
constexpr int kTabClickEvery = 25;
constexpr int kIdleClicks = 4;
constexpr int kIdleMs = 8000;
constexpr int kFrames = 50;
constexpr int kShowTimeoutMs = 10000;

double nowMs()
{
    return std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now().time_since_epoch()).count();
}

/** The processor time the calling thread (the message thread) has used, in ms. */
double threadCpuMs()
{
    timespec now{};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
    return (double)now.tv_sec * 1000.0 + (double)now.tv_nsec / 1.0e6;
}

/** One click's time to the painted patch: on the clock, and the message thread's processor time
    (what the editor did, whatever else ran on the machine); negative when no other patch showed. */
struct ClickTime
{
    double wallMs = -1.0, cpuMs = -1.0;
};

float scaleOf (const benchmark::State& state)
{
    return (float)state.range (0) / 10.0f;
}

/** The goal for the median click at a scale: 16 ms at 1.0, 33 ms at 2.0. */
double boundMs (float scale)
{
    return scale > 1.5f ? 33.0 : 16.0;
}

/** The editor in its main window on the display. */
class EditorInWindow : public bench::RunningEditor
{
public:
    explicit EditorInWindow (float scale)
        : RunningEditor (Options{true, scale})
    {
        if (!ready || mainWindow() == nullptr || mainWindow()->getPeer() == nullptr)
        {
            ready = false;
            return;
        }
        sim::runMessageLoopUntil ([] { return false; }, 500); // mapped, placed and painted
        paintNow();
    }

    juce::ComponentPeer& peer() { return *mainWindow()->getPeer(); }
    PresetView& patchList() { return *screen().presetView; }

    /** Paints what is still to be painted now. */
    void paintNow() { bench::paintPendingNow (peer()); }

    /** The mouse's move, press and release at the centre of `area` of `target`. */
    void click (juce::Component& target, juce::Rectangle<int> area)
    {
        auto& window = peer().getComponent();
        const auto at = window.getLocalPoint (&target, area.getCentre()).toFloat();
        const auto send = [&] (juce::ModifierKeys mods)
        {
            peer().handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, mods,
                                     juce::MouseInputSource::defaultPressure,
                                     juce::MouseInputSource::defaultOrientation, juce::Time::currentTimeMillis());
        };
        send ({});
        send (juce::ModifierKeys::leftButtonModifier);
        send ({});
    }

    /** The n-th click on the patch list (n from 1), on another patch than the one shown. */
    void clickPatchList (int n)
    {
        auto& list = patchList();
        if (n % kTabClickEvery == 0)
        {
            auto& tab = *list.tabButtons[list.tabButtons[1]->getToggleState() ? 0 : 1];
            return click (tab, tab.getLocalBounds());
        }
        auto& rows = list.listBox;
        const int shown =
            juce::jmax (2, juce::jmin (rows.getModel()->getNumRows(),
                                       rows.getViewport()->getHeight() / juce::jmax (1, rows.getRowHeight())));
        const int selected = juce::jmax (0, list.selectedRowIndex());
        const int row = (selected + 1 + n % (shown - 1)) % shown;
        click (rows, rows.getRowPosition (row, true));
    }

    /** Makes a gesture and times it to the painted new patch. */
    ClickTime timeToPainted (const std::function<void()>& gesture)
    {
        const auto before = bench::shownPatch();
        const auto started = nowMs();
        const auto cpuStarted = threadCpuMs();
        gesture();
        if (!sim::runMessageLoopUntil ([&before] { return bench::shownPatch() != before; }, kShowTimeoutMs))
            return {};
        while (juce::dispatchNextMessageOnSystemQueue (true))
        {
        }
        paintNow();
        const ClickTime took{nowMs() - started, threadCpuMs() - cpuStarted};
        settle();
        paintNow();
        return took;
    }
};

/** The editor in its window at the benchmark's scale; null, the benchmark skipped, without a display
    or when the editor screen does not come up. */
std::unique_ptr<EditorInWindow> startEditor (benchmark::State& state)
{
    if (!bench::hasDisplay())
    {
        state.SkipWithError ("needs an X display (run under Xvfb: scripts/bench-report.sh)");
        return nullptr;
    }
    auto editor = std::make_unique<EditorInWindow> (scaleOf (state));
    if (!editor->ready)
    {
        state.SkipWithError ("the editor screen did not come up in its window");
        return nullptr;
    }
    return editor;
}

/** Sets the click counters of `clicks`, or an error when one click showed no other patch. */
void reportClicks (benchmark::State& state, const std::vector<ClickTime>& clicks, float scale)
{
    std::vector<double> wall, cpu;
    for (const auto& click : clicks)
    {
        if (click.wallMs < 0)
            return state.SkipWithError ("a click did not show another patch");
        wall.push_back (click.wallMs);
        cpu.push_back (click.cpuMs);
    }
    state.counters["median_ms"] = bench::median (wall);
    state.counters["p90_ms"] = bench::percentile (wall, 0.9);
    state.counters["max_ms"] = bench::maximum (wall);
    state.counters["cpu_median_ms"] = bench::median (cpu);
    state.counters["bound_ms"] = boundMs (scale);
    state.counters["clicks"] = (double)clicks.size();
}

void ClickToPainted (benchmark::State& state)
{
    const auto inWindow = startEditor (state);
    if (inWindow == nullptr)
        return;
    auto& editor = *inWindow;
    for (auto _ : state)
    {
        for (int n = 1; n <= kWarmUpClicks; ++n)
            editor.timeToPainted ([&] { editor.clickPatchList (n); });
        std::vector<ClickTime> samples;
        for (int n = 1; n <= kClicks; ++n)
            samples.push_back (editor.timeToPainted ([&] { editor.clickPatchList (n); }));
        reportClicks (state, samples, scaleOf (state));
    }
    state.counters["frame_ms"] = 1000.0 / bench::frameRateHz (editor.peer());
}
BENCHMARK (ClickToPainted)->Arg (10)->Arg (20)->Iterations (1)->Unit (benchmark::kMillisecond);

void ClickAfterIdle (benchmark::State& state)
{
    const auto inWindow = startEditor (state);
    if (inWindow == nullptr)
        return;
    auto& editor = *inWindow;
    for (auto _ : state)
    {
        std::vector<ClickTime> samples;
        for (int n = 1; n <= kIdleClicks; ++n)
        {
            sim::runMessageLoopUntil ([] { return false; }, kIdleMs);
            samples.push_back (editor.timeToPainted ([&] { editor.clickPatchList (n); }));
        }
        reportClicks (state, samples, scaleOf (state));
    }
}
BENCHMARK (ClickAfterIdle)->Arg (10)->Arg (20)->Iterations (1)->Unit (benchmark::kMillisecond);

void EditorFrame (benchmark::State& state)
{
    const auto inWindow = startEditor (state);
    if (inWindow == nullptr)
        return;
    auto& editor = *inWindow;
    for (auto _ : state)
    {
        std::vector<double> wall, cpu;
        for (int i = 0; i < kFrames; ++i)
        {
            const auto started = nowMs();
            const auto cpuStarted = threadCpuMs();
            editor.connectionController().repaint();
            editor.paintNow();
            wall.push_back (nowMs() - started);
            cpu.push_back (threadCpuMs() - cpuStarted);
        }
        state.counters["median_ms"] = bench::median (wall);
        state.counters["max_ms"] = bench::maximum (wall);
        state.counters["cpu_median_ms"] = bench::median (cpu);
    }
}
BENCHMARK (EditorFrame)->Arg (10)->Arg (20)->Iterations (1)->Unit (benchmark::kMillisecond);
} // namespace
