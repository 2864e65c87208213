// Memory over 10,000 patch selections in the running editor: the connection controller on the
// simulated unit, which holds the shipped patches, is brought to its editor screen; then patches
// are selected the two ways they are in use, each through the editor as it runs:
//   PatchListClicks        a click on a row of the patch list, and every 100th a click on the other
//                          bank's tab (the same number in that bank)
//   UnitProgramChanges     the unit's own program changes (its knob or footswitches), with a bank
//                          select whenever the unit changes banks
// Every selection waits until the editor shows the patch, then lets the message loop deliver what
// it posted; the screen is painted once on arrival and every 100 selections. The resident memory
// of the process is taken on the editor screen before the first selection (rss_before_MiB), after
// the first 200 (rss_after_200_MiB: both banks shown, so the screen holds both backgrounds
// pre-scaled and the framework's picture cache both decoded, until it drops them 5 s after their
// last use), and after 10,000 (rss_after_MiB); the growth is from 200 to 10,000 (growth_KiB)
// and from the start (growth_from_start_KiB). The two run in one process, so the second starts
// with the caches the first filled. us_per_selection is one selection's time, painting included.
#include "bench/support/EditorOnSimulatedUnit.h"
#include "bench/support/Memory.h"
#include "model/PresetManager.h"
#include "platform/DataFolder.h"
#include "sim/MessageLoop.h"
#include "sim/SimReports.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

namespace
{
constexpr int kSelections = 10000;
constexpr int kWarmUpSelections = 200;
constexpr int kPaintEvery = 100;
constexpr int kShowTimeoutMs = 10000;

/** The editor on its screen (headless) against a unit that holds the shipped patches. */
class SelectingEditor : public bench::RunningEditor
{
public:
    SelectingEditor()
    {
        paint(); // the screen as the user first sees it: its pictures are loaded
    }

    /** Makes one selection with `gesture` and waits until the editor shows another patch; false
        when it does not within the time limit. The n-th selection paints the screen every 100. */
    bool select (int n, const std::function<void()>& gesture)
    {
        const auto before = bench::shownPatch();
        gesture();
        if (!sim::runMessageLoopUntil ([&before] { return bench::shownPatch() != before; }, kShowTimeoutMs))
            return false;
        settle();
        if (n % kPaintEvery == 0)
            paint();
        return true;
    }

private:
    void paint()
    {
        auto& controller = connectionController();
        const auto frame = controller.createComponentSnapshot (controller.getLocalBounds());
        benchmark::DoNotOptimize (frame.getPixelAt (0, 0));
    }
};

/** Selects kSelections patches with `selection (n)` (n from 1) and sets the memory counters. */
void measureSelections (benchmark::State& state, SelectingEditor& editor, const std::function<void (int)>& selection)
{
    if (!editor.ready)
        return state.SkipWithError ("the editor screen did not come up");
    for (auto _ : state)
    {
        const double before = bench::residentMiB();
        double afterWarmUp = before;
        const auto start = std::chrono::steady_clock::now();
        for (int n = 1; n <= kSelections; ++n)
        {
            if (!editor.select (n, [&] { selection (n); }))
                return state.SkipWithError ("the editor did not show the selected patch");
            if (n == kWarmUpSelections)
                afterWarmUp = bench::residentMiB();
        }
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        const double after = bench::residentMiB();
        state.counters["rss_before_MiB"] = before;
        state.counters["rss_after_200_MiB"] = afterWarmUp;
        state.counters["rss_after_MiB"] = after;
        state.counters["growth_KiB"] = (after - afterWarmUp) * 1024.0;
        state.counters["growth_from_start_KiB"] = (after - before) * 1024.0;
        state.counters["selections"] = kSelections;
        state.counters["us_per_selection"] = took.count() / kSelections;
    }
}

/** A left click on a row of the list, as the list's row delivers it (headless, the list builds no
    row components): the row is selected, then the list's model hears the click. */
void clickRow (juce::ListBox& list, int row)
{
    const auto at = list.getRowPosition (row, true).getCentre().toFloat();
    const auto now = juce::Time::getCurrentTime();
    const juce::MouseEvent click{juce::Desktop::getInstance().getMainMouseSource(),
                                 at,
                                 juce::ModifierKeys::leftButtonModifier,
                                 juce::MouseInputSource::defaultPressure,
                                 juce::MouseInputSource::defaultOrientation,
                                 juce::MouseInputSource::defaultRotation,
                                 juce::MouseInputSource::defaultTiltX,
                                 juce::MouseInputSource::defaultTiltY,
                                 &list,
                                 &list,
                                 now,
                                 at,
                                 now,
                                 1,
                                 false};
    list.selectRowsBasedOnModifierKeys (row, {}, false);
    list.getModel()->listBoxItemClicked (row, click);
}

void PatchListClicks (benchmark::State& state)
{
    SelectingEditor editor;
    auto& patchList = *editor.screen().presetView;
    auto& list = patchList.listBox;
    // The rows a user sees without scrolling.
    const int rows = juce::jmin (list.getModel()->getNumRows(), list.getHeight() / juce::jmax (1, list.getRowHeight()));
    if (rows < 2)
        return state.SkipWithError ("the patch list shows fewer than two rows");
    measureSelections (state, editor,
                       [&] (int n)
                       {
                           if (n % 100 == 0)
                           {
                               const bool userShown = patchList.tabButtons[1]->getToggleState();
                               patchList.tabButtons[userShown ? 0 : 1]->triggerClick();
                           }
                           else
                           {
                               clickRow (list, n % rows);
                           }
                       });
}
BENCHMARK (PatchListClicks)->Iterations (1)->Unit (benchmark::kMillisecond);

void UnitProgramChanges (benchmark::State& state)
{
    SelectingEditor editor;
    const int patches = PresetManager::patchesPerBank;
    measureSelections (state, editor,
                       [&] (int n)
                       {
                           // Both banks in turn, each walked through; the first selection changes
                           // bank, so it differs from the patch shown after the read.
                           const int program = n % patches;
                           const int bank = (n / patches + 1) % 2;
                           if (program == 0 || n == 1)
                               sim::sendControlChange (editor.unit, 0, 0, bank);
                           sim::sendProgramChange (editor.unit, 0, program);
                       });
}
BENCHMARK (UnitProgramChanges)->Iterations (1)->Unit (benchmark::kMillisecond);
} // namespace
