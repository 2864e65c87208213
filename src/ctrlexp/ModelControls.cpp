#include "ctrlexp/ModelControls.h"

namespace ctrlexp
{
ModelSpinBox::ModelSpinBox (int max, int min)
    : CustomTextEditor (max, min)
{
    onValueChanged = [this] (int v)
    {
        if (v == settled)
            return;
        settled = v;
        if (onUserValue)
            onUserValue (v);
    };
}

void ModelSpinBox::show (int modelValue)
{
    setValue (modelValue);
    settled = getValue();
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
    shown = getSelectedId();
}
} // namespace ctrlexp
