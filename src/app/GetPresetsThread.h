#pragma once

#include "device/ProgressWindows.h"

/** The progress window of the patch-list read and of the factory-reset wait: a busy bar until the
    owner reports the reader's first step, then the reader's progress; the status line keeps the
    message it was built with. No cancel button, and Escape does not close it. It ends as every
    owner-fed window does: threadComplete posts 230 (cancelled) or 229 to the owner and deletes it. */
class GetPresetsThread : public OwnerFedProgressWindow
{
public:
    GetPresetsThread (juce::Component* owner, const juce::String& title, const juce::String& message);
    ~GetPresetsThread() override;

    /** The reader's step as last reported; 0 until the read has advanced. */
    std::atomic<int>& step = total;
    const juce::String message;

private:
    void showOnWindow (double progressToShow, const juce::String& status) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GetPresetsThread)
};
