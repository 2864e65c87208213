#pragma once

// The Release Notes page of the settings window: the editor's release notes, read once when the
// window opens, in a read-only scrolling text field. A missing, unreadable or oversized file shows
// a short notice instead.

#include "widgets/NoBordsLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

class ReleaseNotesView : public juce::Component
{
public:
    ReleaseNotesView();
    ~ReleaseNotesView() override;

    void resized() override;

    juce::TextEditor& editor() { return notes; }

private:
    NoBordsLookAndFeel pageLook;
    juce::TextEditor notes;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ReleaseNotesView)
};
