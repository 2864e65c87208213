#pragma once

// The editor screen shown while a unit is connected. It fills the main window's content area and
// lays out its views on the 1000 x 572 grid times the UI scale. This is its frame: construction,
// the scale, the device and patch listener registrations and the closing of its secondary windows;
// the views it owns join it later.

#include "device/MIDIListener.h"
#include "device/UpdateAllPreset.h"
#include "model/CurrentPresetRegistration.h"
#include "model/PresetListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MainView : public juce::Component, public PresetListener, public MIDIListener
{
public:
    /** Joins the device listener list and the listener lists of the current patch and its block. */
    MainView();
    /** Leaves every listener list first. */
    ~MainView() override;

    void paint (juce::Graphics& g) override;
    /** Sets the UI scale to width / 1000 before laying out. */
    void resized() override;

    /** Deletes every secondary window still open, empties the window list and ends any upload of
        all user patches silently. */
    void closeAllWindows();

    /** Secondary windows this screen opened; they are deleted by closeAllWindows or with it. */
    juce::Array<juce::Component::SafePointer<juce::Component>> windows;

    /** Uploads all user patches after an all-patches import; lives as long as this screen. */
    std::unique_ptr<UpdateAllPreset> updateAllPreset;

private:
    /** In the lists of whichever patch is current; last, so they go first. */
    CurrentPresetRegistration presetRegistration;
    ListenerRegistration deviceRegistration;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainView)
};
