#pragma once

#include "settings/GlobalSettingsScreen.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The General Settings page: the connected model's global settings screen in a vertically
    scrolling viewport. The screen is 487 x scale wide in the first layout and in every relayout
    alike, and the viewport never scrolls sideways. */
class GeneralSettings : public juce::Component
{
public:
    /** Builds the screen of ConstVar's model (none for an unknown model), which hears the unit's
        reports from `reports`; `settingView` receives the menu refresh the screen relays. */
    GeneralSettings (juce::Component* settingView, ReportSource& reports);
    ~GeneralSettings() override;

    void resized() override;
    /** CommandIds::layoutAgain lays the screen out again, keeping the scroll position; 255 goes on
        to the settings view. */
    void handleCommandMessage (int commandId) override;

    /** The screen shown, or null for an unknown model. */
    GlobalSettingsScreen* screen() const { return content.get(); }
    juce::Viewport& getViewport() { return viewport; }

private:
    int screenWidth() const;
    void layOutScreen();

    juce::Viewport viewport;
    juce::Component* settingView;
    std::unique_ptr<GlobalSettingsScreen> content;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GeneralSettings)
};
