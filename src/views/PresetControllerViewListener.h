#pragma once

// The patch header bar's listener interface: its buttons and its name edit.

#include <juce_gui_basics/juce_gui_basics.h>

/** Told by the header bar (PresetControllerView), the last added first, stopping when the bar is
    deleted during a call; `source` is the bar. */
class PresetControllerViewListener
{
public:
    virtual ~PresetControllerViewListener() = default;

    /** The user edited the current patch's name in the bar (cut to 16 characters); the bar has
        stored it in the patch and sent it. */
    virtual void presetNameChanged (juce::Component* source, juce::String name) = 0;
    virtual void previousPresetChoose (juce::Component* source) = 0;
    virtual void nextPresetChoose (juce::Component* source) = 0;
    virtual void controlPresetChoose (juce::Component* source) = 0;
    virtual void renamePresetChoose (juce::Component* source) = 0;
    virtual void savePresetChoose (juce::Component* source) = 0;
    virtual void importPresetChoose (juce::Component* source) = 0;
    virtual void exportPresetChoose (juce::Component* source) = 0;
};
