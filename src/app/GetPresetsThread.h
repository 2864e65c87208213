#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>

/** The progress window of the patch-list read and of the factory-reset wait. Its worker only shows
    what the owner writes: an endless bar while step is 0, then progress (limited to 0..1). No
    cancel button and no Escape key. It ends by threadComplete, which posts 230 (cancelled) or 229
    to the owner and deletes the window. */
class GetPresetsThread : public juce::ThreadWithProgressWindow
{
public:
    /** Time the worker is given to stop: it waits between passes, so it answers within one pass. */
    static constexpr int kStopAllowanceMs = 1000;
    static constexpr int kPassMs = 50;

    GetPresetsThread (juce::Component* owner, const juce::String& title, const juce::String& message);
    ~GetPresetsThread() override;

    void run() override;
    /** Posts 230 or 229 to the owner, then deletes this window. */
    void threadComplete (bool cancelled) override;

    /** What the bar shows now: -1 (endless) before the first step, else progress within 0..1. */
    double shownProgress() const;

    juce::Component::SafePointer<juce::Component> owner;
    std::atomic<float> progress{0.0f};
    std::atomic<int> step{0};
    const juce::String message;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GetPresetsThread)
};
