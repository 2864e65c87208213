#pragma once

// Controls that tell their owner only what the user changed. A page shows model values in them
// quietly; a change notification that still arrives for a value the page showed (the spin box
// reports every change of its text, a combo box's menu choice is delivered later, after a report
// may have set the box again) comes back here as the value last shown and is dropped. So showing a
// value never sends it, and a user's change is passed on once.

#include "widgets/CustomTextEditor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace ctrlexp
{
class ModelSpinBox : public CustomTextEditor
{
public:
    ModelSpinBox (int max, int min);

    /** Shows a model value (clamped into the bounds as the spin box does) without reporting it. */
    void show (int modelValue);

    std::function<void (int)> onUserValue;

private:
    int settled = -1;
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
    /** Shows an id quietly; one the box lacks shows nothing. */
    void showId (int id);

    /** The id the user chose. */
    std::function<void (int)> onUserChoice;

private:
    int shown = 0;
};
} // namespace ctrlexp
