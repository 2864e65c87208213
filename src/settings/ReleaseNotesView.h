#pragma once

// The Release Notes page of the settings window: the editor's release notes, read once when the
// page is built, in a read-only scrolling text field. A missing, unreadable or oversized file shows
// a short notice instead.
//
// The field gets the text once the page has a width, and again only when the width changes. The
// framework's editor breaks a run without white space that is wider than a line by laying out the
// whole rest of the run again for every line, which grows with the square of the run (a 256 KiB
// run, within the file's cap, would take hours; at a width of 0 every character is a line). So the
// page breaks such runs into lines that fit before the editor sees them (`breakLongRuns`), once, in
// one pass over the text.

#include "widgets/NoBordsLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

class ReleaseNotesView : public juce::Component
{
public:
    ReleaseNotesView();
    ~ReleaseNotesView() override;

    void resized() override;

    juce::TextEditor& editor() { return notes; }

    /** The text as read from the file (or the notice), before any line break was added. */
    const juce::String& notesText() const { return text; }

    /** `source` with a line break ('\n') before each character that would end past `width` pixels
        in `font` on a line of its run: a run of characters without white space wider than `width`
        becomes lines that each fit (at least one character a line). Everything else is left as it is. */
    static juce::String breakLongRuns (const juce::String& source, const juce::Font& font, float width);

private:
    /** The width the editor's lines may take, as the framework's editor wraps them (its border,
        indent and edge, and the scroll bar, which a text long enough to matter shows). */
    float wrapWidth();

    NoBordsLookAndFeel pageLook;
    juce::TextEditor notes;
    juce::String text;
    float textWidth = 0.0f; // the wrap width the editor's text was broken for; 0 before the first

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ReleaseNotesView)
};
