#pragma once

#include <juce_core/juce_core.h>

/** Told before an edit of a patch or of its CTRL/EXP block goes to the unit. The editor screen
    registers itself in the listener lists of the current patch and of its block. Called on the
    caller's thread, the last registered listener first. */
class PresetListener
{
public:
    virtual ~PresetListener() = default;

    virtual void presetValueChanged() {}
};

/** Tells each listener of a list, the last registered first. A listener may leave while it is told:
    the walk goes on below it, held to the list's new size. */
inline void tellPresetListeners (const juce::Array<PresetListener*>& listeners)
{
    for (int i = listeners.size() - 1; i >= 0; i = juce::jmin (i - 1, listeners.size() - 1))
        listeners.getUnchecked (i)->presetValueChanged();
}
