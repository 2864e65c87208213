/*
 * Tests the progress windows shown during uploads. A worker thread polls the public fields
 * current, total and progress and passes what it makes of them to showOnWindow(), where Recording
 * notes the values before the real window gets them. Ending a window, by threadComplete() or by
 * its button, destroys it and posts a command id to its owner. The tests therefore create windows
 * with new, do not delete them, and pump messages before they check the ids.
 */
#include "device/ProgressWindows.h"
#include "model/CommandIds.h"
#include "support/TestSupport.h"
#include "sim/HeadlessDisplay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <mutex>
#include <vector>

using testing_support::pumpUntil;

namespace
{
/** Collects the command ids posted to it, with the thread they arrived on. */
struct OwnerProbe : juce::Component
{
    void handleCommandMessage (int id) override
    {
        // Sticky: one id on the wrong thread leaves this false for the rest of the test.
        onMessageThread = onMessageThread && juce::MessageManager::getInstance()->isThisTheMessageThread();
        ids.push_back (id);
    }
    std::vector<int> ids;
    bool onMessageThread = true;
};

struct Shown
{
    double progress;
    juce::String status;
};

/** The values the worker hands to the framework's window, in order. */
struct ShownLog
{
    void add (double progress, const juce::String& status)
    {
        std::lock_guard<std::mutex> guard (lock);
        passes.push_back ({progress, status});
    }
    std::vector<Shown> snapshot() const
    {
        std::lock_guard<std::mutex> guard (lock);
        return passes;
    }
    // The tolerance is needed because the windows hold progress as a float: 3.0f / 15.0f is not
    // exactly the double 0.2.
    bool lastIs (double progress, const juce::String& status) const
    {
        auto all = snapshot();
        return !all.empty() && std::abs (all.back().progress - progress) < 1e-6 && all.back().status == status;
    }
    // Mutable so that the const readers can lock it; the worker adds entries while the test reads.
    mutable std::mutex lock;
    std::vector<Shown> passes;
};

// Sits between the worker and the real window. It keeps only a reference to the log, so the log
// has to outlive the window.
template <typename Window> struct Recording : Window
{
    Recording (juce::Component* owner, ShownLog& logToFill)
        : Window (owner)
        , shown (logToFill)
    {
    }
    void showOnWindow (double progress, const juce::String& status) override
    {
        shown.add (progress, status);
        Window::showOnWindow (progress, status);
    }
    ShownLog& shown;
};
/** The windows need a display to lay themselves out on. */
class UploadProgressWindows : public ::testing::Test
{
protected:
    // Runs before the test body, and so before a window is constructed.
    UploadProgressWindows() { sim::ensureDisplay(); }
};
} // namespace

TEST_F (UploadProgressWindows, DemoWindowShowsBusyBarUntilFedThenCountAndShare)
{
    OwnerProbe owner;
    ShownLog shown;
    auto* window = new Recording<DemoBackgroundThread> (&owner, shown);
    juce::WeakReference<DemoBackgroundThread> watched (window);
    window->launchThread (juce::Thread::Priority::normal);

    ASSERT_TRUE (pumpUntil ([&] { return !shown.snapshot().empty(); }));
    // Long enough for several passes, so the loop below checks a steady state and not just the
    // first pass. A progress of -1 lies outside 0 to 1, which the framework draws as a busy bar.
    juce::Thread::sleep (200); // several polls while nothing is fed
    for (const auto& pass : shown.snapshot())
    {
        EXPECT_EQ (pass.progress, -1.0);
        EXPECT_EQ (pass.status, "Preparing to do some stuff...");
    }

    // 3 of 15 gives the share 0.2 and the text "3/15". The worker may poll between these writes;
    // that does no harm, since lastIs() waits for a later pass that matches.
    window->current = 3;
    window->progress = 3.0f / 15.0f;
    window->total = 15;
    EXPECT_TRUE (pumpUntil ([&] { return shown.lastIs (0.2, "3/15"); }));

    // The window is gone when this returns, so window must not be used afterwards. The id is only
    // posted and needs the message loop to arrive.
    window->threadComplete (false);
    EXPECT_EQ (watched.get(), nullptr);
    EXPECT_TRUE (owner.ids.empty()) << "229 arrives later, not during the call";
    ASSERT_TRUE (pumpUntil ([&] { return !owner.ids.empty(); }));
    EXPECT_EQ (owner.ids, std::vector<int> ({CommandIds::progressClosed}));
    EXPECT_TRUE (owner.onMessageThread);
}

TEST_F (UploadProgressWindows, WorkerPausesBetweenPolls)
{
    OwnerProbe owner;
    ShownLog shown;
    auto* window = new Recording<UpdateAllPresetsBackgroundThread> (&owner, shown);
    window->launchThread (juce::Thread::Priority::normal);
    window->total = 99;
    juce::Thread::sleep (500);
    const auto passes = shown.snapshot().size();
    window->threadComplete (true);
    // About ten passes at one every 50 ms; a spinning worker makes many thousands.
    EXPECT_GE (passes, 2u);
    // Wide limits around the expected ten, so that a slow machine still passes while a loop
    // without a pause does not.
    EXPECT_LE (passes, 40u);
    ASSERT_TRUE (pumpUntil ([&] { return !owner.ids.empty(); }));
    EXPECT_EQ (owner.ids, std::vector<int> ({CommandIds::progressCancelled}));
}

TEST_F (UploadProgressWindows, ImportWindowShowsOnlyTheShareHeldInRange)
{
    const struct
    {
        float written;
        double shown;
    } cases[] = {
        {0.5f, 0.5}, {-0.25f, 0.0}, {1.75f, 1.0}, {std::numeric_limits<float>::quiet_NaN(), 0.0},
        {1.0f, 1.0}, {0.0f, 0.0},
    };
    OwnerProbe owner;
    ShownLog shown;
    auto* window = new Recording<UpdateAllPresetsBackgroundThread> (&owner, shown);
    window->launchThread (juce::Thread::Priority::normal);
    window->total = 99;
    // Neighbouring cases expect different values (0.5, 0, 1, 0, 1, 0), so a pass left over from
    // the previous case cannot satisfy the wait. Values outside 0 to 1 are pulled to the nearer
    // end, and NaN counts as 0.
    for (const auto& c : cases)
    {
        window->progress = c.written;
        EXPECT_TRUE (pumpUntil ([&] { return shown.lastIs (c.shown, {}); })) << c.written;
    }
    EXPECT_EQ (window->getAlertWindow()->getNumButtons(), 0) << "no way to cancel";
    window->threadComplete (false);
}

TEST_F (UploadProgressWindows, CancelButtonPostsCancelledAndClosesTheWindow)
{
    OwnerProbe owner;
    auto* window = new DemoBackgroundThread (&owner);
    juce::WeakReference<DemoBackgroundThread> watched (window);
    window->launchThread (juce::Thread::Priority::normal);
    // Exactly one button, so the loop below clicks once. triggerClick() works through the message
    // loop, hence the pumping that follows.
    ASSERT_EQ (window->getAlertWindow()->getNumButtons(), 1);
    for (auto* child : window->getAlertWindow()->getChildren())
        if (auto* button = dynamic_cast<juce::Button*> (child))
            button->triggerClick();

    ASSERT_TRUE (pumpUntil ([&] { return !owner.ids.empty(); }));
    EXPECT_EQ (owner.ids, std::vector<int> ({CommandIds::progressCancelled}));
    EXPECT_EQ (watched.get(), nullptr);
}

TEST_F (UploadProgressWindows, WindowWithoutOwnerClosesQuietly)
{
    // With no owner there is nobody to post to, yet the window must still destroy itself.
    auto* window = new UpdateAllPresetsBackgroundThread (nullptr);
    juce::WeakReference<UpdateAllPresetsBackgroundThread> watched (window);
    window->launchThread (juce::Thread::Priority::normal);
    window->threadComplete (true);
    EXPECT_EQ (watched.get(), nullptr);
}
