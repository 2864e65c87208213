#pragma once

// The content of the settings window: a column of menu buttons on the left and, on the right, the
// page of the chosen entry. Every page is built with the view and shown one at a time; the menu is
// the connected model's (ConstVar, read once here), so the window, built anew at each opening,
// always matches the unit connected then. The General Settings page is shown first.

#include "settings/SettingsPages.h"
#include "widgets/NoBordsLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class SettingView : public juce::Component, private juce::Button::Listener
{
public:
    /** Pages that show the unit's reports join `reports` (the editor's report router). */
    explicit SettingView (ReportSource& reports);
    ~SettingView() override;

    void paint (juce::Graphics&) override;
    /** Gives every page the page area. The menu buttons keep their places. */
    void resized() override;
    /** Any id: the menu names again from the current translations. */
    void handleCommandMessage (int commandId) override;

    /** A page; every page exists on every model. */
    juce::Component* page (SettingsPage which) const { return pages[(size_t)which].get(); }
    /** The menu button of a page; null when the model's menu has no entry for it. */
    juce::TextButton* menuButton (SettingsPage which) const { return buttons[(size_t)which].get(); }
    /** The page shown now, or null. */
    juce::Component* shownPage() const;

    /** The menu's radio group. */
    static constexpr int kMenuRadioGroup = 34567;

private:
    void buttonClicked (juce::Button*) override;
    void show (SettingsPage which);

    NoBordsLookAndFeel menuLook;
    std::array<std::unique_ptr<juce::TextButton>, kNumSettingsPages> buttons;
    std::array<std::unique_ptr<juce::Component>, kNumSettingsPages> pages;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SettingView)
};
