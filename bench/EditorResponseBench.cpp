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
// (16 ms at 1.0, 33 ms at 2.0).
#include "bench/support/EditorOnSimulatedUnit.h"
#include "bench/support/Statistics.h"
#include "bench/support/WindowPaint.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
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
        const int shown = juce::jmax (2, juce::jmin (rows.getModel()->getNumRows(),
                                                     rows.getViewport()->getHeight() / juce::jmax (1, rows.getRowHeight())));
        const int selected = juce::jmax (0, list.selectedRowIndex());
        const int row = (selected + 1 + n % (shown - 1)) % shown;
        click (rows, rows.getRowPosition (row, true));
    }

    /** Makes a gesture and times it to the painted new patch, in ms; negative when the editor did
        not show another patch. */
    double timeToPainted (const std::function<void()>& gesture)
    {
        const auto before = bench::shownPatch();
        const auto started = nowMs();
        gesture();
        if (!sim::runMessageLoopUntil ([&before] { return bench::shownPatch() != before; }, kShowTimeoutMs))
            return -1.0;
        while (juce::dispatchNextMessageOnSystemQueue (true))
        {
        }
        paintNow();
        const auto took = nowMs() - started;
        settle();
        paintNow();
        return took;
    }
};

/** Sets the click counters of `samples`, or an error when one click showed no other patch. */
void reportClicks (benchmark::State& state, const std::vector<double>& samples, float scale)
{
    for (const auto sample : samples)
        if (sample < 0)
            return state.SkipWithError ("a click did not show another patch");
    state.counters["median_ms"] = bench::median (samples);
    state.counters["p90_ms"] = bench::percentile (samples, 0.9);
    state.counters["max_ms"] = bench::maximum (samples);
    state.counters["bound_ms"] = boundMs (scale);
    state.counters["clicks"] = (double)samples.size();
}

void ClickToPainted (benchmark::State& state)
{
    if (!bench::hasDisplay())
        return state.SkipWithError ("needs an X display (run under Xvfb: scripts/bench-report.sh)");
    EditorInWindow editor (scaleOf (state));
    if (!editor.ready)
        return state.SkipWithError ("the editor screen did not come up in its window");
    for (auto _ : state)
    {
        for (int n = 1; n <= kWarmUpClicks; ++n)
            editor.timeToPainted ([&] { editor.clickPatchList (n); });
        std::vector<double> samples;
        for (int n = 1; n <= kClicks; ++n)
            samples.push_back (editor.timeToPainted ([&] { editor.clickPatchList (n); }));
        reportClicks (state, samples, scaleOf (state));
    }
    state.counters["frame_ms"] = 1000.0 / bench::frameRateHz (editor.peer());
}
BENCHMARK (ClickToPainted)->Arg (10)->Arg (20)->Iterations (1)->Unit (benchmark::kMillisecond);

void ClickAfterIdle (benchmark::State& state)
{
    if (!bench::hasDisplay())
        return state.SkipWithError ("needs an X display (run under Xvfb: scripts/bench-report.sh)");
    EditorInWindow editor (scaleOf (state));
    if (!editor.ready)
        return state.SkipWithError ("the editor screen did not come up in its window");
    for (auto _ : state)
    {
        std::vector<double> samples;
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
    if (!bench::hasDisplay())
        return state.SkipWithError ("needs an X display (run under Xvfb: scripts/bench-report.sh)");
    EditorInWindow editor (scaleOf (state));
    if (!editor.ready)
        return state.SkipWithError ("the editor screen did not come up in its window");
    for (auto _ : state)
    {
        std::vector<double> samples;
        for (int i = 0; i < kFrames; ++i)
        {
            const auto started = nowMs();
            editor.connectionController().repaint();
            editor.paintNow();
            samples.push_back (nowMs() - started);
        }
        state.counters["median_ms"] = bench::median (samples);
        state.counters["max_ms"] = bench::maximum (samples);
    }
}
BENCHMARK (EditorFrame)->Arg (10)->Arg (20)->Iterations (1)->Unit (benchmark::kMillisecond);
} // namespace
