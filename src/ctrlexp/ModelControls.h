#pragma once

// Controls that tell their owner only what the user changed. A page shows stored values in them
// quietly; a change notification that still arrives for a value the page showed (the spin box
// reports every change of its text, a combo box's menu choice is delivered later, after a report
// may have set the box again) comes back here and is dropped. So showing a value never sends it,
// and a user's change is passed on once.
//
// A stored value a control cannot show (a number outside the spin box's bounds, an id the box
// lacks, an assignment the page cannot name) shows as no selection: the spin box's marker, the box
// empty or with its text for nothing selected. Every choice the user can make then differs from
// what is shown and is passed on; the owner stores and sends it when it differs from the stored
// value.

#include "widgets/CustomTextEditor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <limits>

namespace ctrlexp
{
class ModelSpinBox : public CustomTextEditor
{
public:
    ModelSpinBox (int max, int min);

    /** Shows a stored value without reporting it; one outside the bounds as the marker. */
    void show (int storedValue);

    /** A number the user typed or stepped to that differs from the stored value shown last. */
    std::function<void (int)> onUserValue;

private:
    int stored = std::numeric_limits<int>::min();
};

class ModelComboBox : public juce::ComboBox
{
public:
    ModelComboBox();

    /** Replaces the items quietly: the texts get ids 1..n, an empty text shows its number; then
        shows an id (0 for nothing). */
    void showItems (const juce::StringArray& items, int id);
    /** One item, shown; an empty text leaves the box empty. For a box that only names something. */
    void showOnly (const juce::String& text);
    /** Shows an id quietly; 0, or one the box lacks, shows nothing selected. */
    void showId (int id);

    /** The id the user chose. */
    std::function<void (int)> onUserChoice;

private:
    int shown = 0;
};
} // namespace ctrlexp
