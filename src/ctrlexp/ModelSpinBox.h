#pragma once

#include "widgets/CustomTextEditor.h"

#include <functional>

namespace ctrlexp
{
/** A numeric spin box that tells its owner only what the user changed. The spin box reports every
    change of its text, the ones made by showing a model value too (later, through the field's own
    change notification); those come back here as the value last shown and are dropped, so showing
    a value never sends it. A user's change of the number is passed on once. */
class ModelSpinBox : public CustomTextEditor
{
public:
    ModelSpinBox (int max, int min)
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

    /** Shows a model value (clamped into the bounds as the spin box does) without reporting it. */
    void show (int modelValue)
    {
        setValue (modelValue);
        settled = getValue();
    }

    std::function<void (int)> onUserValue;

private:
    int settled = -1;
};
} // namespace ctrlexp
