#pragma once

// Modal progress windows fed by their owner. The owner runs its exchange on the message thread and
// writes `progress`, `current` and `total` as it advances; the window's worker thread only copies
// those values into the framework's window. The window reports its end to the owner by posting
// CommandIds::progressClosed (229) or CommandIds::progressCancelled (230) and deletes itself.
//
//   auto* window = new UpdateAllPresetsBackgroundThread (this);
//   watched = window;                                        // juce::WeakReference<...>
//   window->launchThread (juce::Thread::Priority::normal);  // opens modally, starts the worker
//   window->total = 99;  window->current = 12;  window->progress = 12.0f / 99.0f;
//   ...
//   window->threadComplete (false);  // posts 229 to the owner later, deletes the window now
//
// The window ends in two ways: the owner calls threadComplete (false: 229 comes back, true: 230),
// or the user presses the cancel button (only DemoBackgroundThread has one; 230 comes back). In
// the second case the window is gone before the owner hears of it, so owners keep a
// juce::WeakReference to the window rather than a plain pointer.

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>

/** The shared part of the owner-fed progress windows. */
class OwnerFedProgressWindow : public juce::ThreadWithProgressWindow
{
public:
    /** How long a window waits for its worker to stop when it closes. */
    static constexpr int kStopAllowanceMs = 10000;
    /** The worker's pause between two copies of the owner's values. */
    static constexpr int kPollIntervalMs = 50;

    ~OwnerFedProgressWindow() override;

    /** Posts 230 (cancelled) or 229 to the owner, stops the worker, then deletes this window. The
        one way to delete a window. Message thread. */
    void threadComplete (bool cancelled) override;

    /** The worker: a busy bar and the initial status text until the owner sets `total`, then the
        owner's values until the window is asked to stop. */
    void run() override;

    /** Receives 229 or 230 when the window ends; not owned. */
    juce::Component* owner = nullptr;
    /** The share done; shown held to 0..1. */
    std::atomic<float> progress{0.0f};
    /** Items done. */
    std::atomic<int> current{0};
    /** Items in all; 0 until the owner starts to feed the window. */
    std::atomic<int> total{0};

    /** A progress value as the bar shows it: 0..1, anything else (NaN included) held in range. */
    static double shownProgress (float value);

protected:
    /** Hands one pass's values to the framework's window (worker thread). */
    virtual void showOnWindow (double progressToShow, const juce::String& status);

    /** showsCount: the status text shows "current/total" once the owner feeds the window. */
    OwnerFedProgressWindow (const juce::String& title, bool hasCancelButton, bool showsCount,
                            const juce::String& initialStatus);

private:
    const bool showsCount;
    const juce::String initialStatus;

    JUCE_DECLARE_WEAK_REFERENCEABLE (OwnerFedProgressWindow)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OwnerFedProgressWindow)
};

/** "Updating..." with a cancel button; the status shows "current/total" (firmware update, IR load). */
class DemoBackgroundThread : public OwnerFedProgressWindow
{
public:
    explicit DemoBackgroundThread (juce::Component* owner);

    JUCE_DECLARE_WEAK_REFERENCEABLE (DemoBackgroundThread)
};

/** "Importing..." without a cancel button or status text (upload of all user patches). */
class UpdateAllPresetsBackgroundThread : public OwnerFedProgressWindow
{
public:
    explicit UpdateAllPresetsBackgroundThread (juce::Component* owner);

    JUCE_DECLARE_WEAK_REFERENCEABLE (UpdateAllPresetsBackgroundThread)
};
