#pragma once

// The search field above the patch list and above the effect picker: one single-line text field in
// a thin rounded outline, "Search" in grey while it is empty and unfocused. It searches nothing
// itself: every event of the field (text changed, Return, Escape, focus lost) goes straight to the
// owner's listener, which reads `editor`'s text and filters its own list. Clicking into the field
// selects its whole text, so typing replaces the search.

#include "widgets/NoBordsLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

class SearchBar : public juce::Component
{
public:
    /** `owner` (not owned; may be null) hears every event of the field until this bar goes. */
    explicit SearchBar (juce::TextEditor::Listener* owner);
    ~SearchBar() override;

    /** The outline: a rounded rectangle, not scaled, under the field. */
    void paint (juce::Graphics& g) override;
    /** The field's font at the UI scale, and its place: the bar less its last 30 pixels on the
        right, 2 pixels in on every side. */
    void resized() override;

    /** The field's look: no background, no outline. Declared before the field, which uses it. */
    NoBordsLookAndFeel noBordsLook;
    /** The field; the owner reads and clears its text here. */
    juce::TextEditor editor;

private:
    juce::TextEditor::Listener* owner = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SearchBar)
};
