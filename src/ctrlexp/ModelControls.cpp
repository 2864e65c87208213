/*
 * Filters the change notifications of both controls against the value last shown or passed on. An
 * equal value is dropped; a different one is remembered before the owner's callback runs, so a
 * callback that shows a value again has the last word.
 */
#include "ctrlexp/ModelControls.h"

namespace ctrlexp
{
ModelSpinBox::ModelSpinBox (int max, int min)
    : CustomTextEditor (max, min)
{
    // The field's own reports of a shown number come back as the stored value; the marker reports
    // nothing.
    onValueChanged = [this] (int v)
    {
        if (v == stored)
            return;
        stored = v;
        if (onUserValue)
            onUserValue (v);
    };
}

void ModelSpinBox::show (int storedValue)
{
    // Set before the field is filled, so a report raised while filling it already compares equal.
    stored = storedValue;
    showStored (storedValue);
}

//==============================================================================
ModelComboBox::ModelComboBox()
{
    onChange = [this]
    {
        const int id = getSelectedId();
        if (id == shown)
            return;
        shown = id;
        if (onUserChoice)
            onUserChoice (id);
    };
}

void ModelComboBox::showItems (const juce::StringArray& items, int id)
{
    clear (juce::dontSendNotification);
    for (int i = 0; i < items.size(); ++i)
        addItem (items[i].isNotEmpty() ? items[i] : juce::String (i + 1), i + 1);
    showId (id);
}

void ModelComboBox::showOnly (const juce::String& text)
{
    clear (juce::dontSendNotification);
    if (text.isNotEmpty())
        addItem (text, 1);
    showId (1);
}

void ModelComboBox::showId (int id)
{
    setSelectedId (id, juce::dontSendNotification);
    // Read back instead of copying the argument: for an id the box lacks this gives 0, so choosing
    // an item still counts as a change.
    shown = getSelectedId();
}
} // namespace ctrlexp
