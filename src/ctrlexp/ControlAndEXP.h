#pragma once

// The content of the CTRL/EXP dialog: five tabs in a column at the left and, to their right, one of
// five pages at a time. All pages are built when the dialog is, edit the unit's edit buffer and keep
// themselves current from the unit's reports while hidden; the dialog only switches pages and draws
// its frame. It opens on the summary.
//
//   tab 0 "Current Settings"   CurrentSettings    read-only summary
//   tab 1 "CTLRL Target"       CTLRLTarget        CTRL footswitch function and targets
//   tab 2 "EXP 1 Settings"     EXP1Settings       pedal 1 targets and volume row
//   tab 3 "EXP 2 Settings"     EXP2Settings       pedal 2 targets
//   tab 4 "Quick Knobs" (ZR300) / "Quick Access Para" (ZR30)   QuickKnobSettings
//
// Building the dialog, switching tabs and refreshing a page send nothing to the unit; only the
// user's edits on the pages do.

#include "ctrlexp/CTLRLTarget.h"
#include "ctrlexp/CurrentSetitngs.h"
#include "ctrlexp/EXP1Settings.h"
#include "ctrlexp/EXP2Settings.h"
#include "ctrlexp/QuickKnobSettings.h"
#include "widgets/NoBordsLookAndFeel.h"

#include <functional>
#include <memory>

class ControlAndEXP : public juce::Component, private juce::Button::Listener
{
public:
    static constexpr int numTabs = 5;
    static constexpr int tabRadioGroup = 34567;

    /** The patch the window was opened for; the pages edit the edit buffer, looked up afresh. */
    /** The pages hear the unit's reports from `reports` (the editor's report router). */
    ControlAndEXP (PresetModel* patch, ReportSource& reports);
    ~ControlAndEXP() override;

    void userTriedToCloseWindow() override {}
    void paint (juce::Graphics&) override;
    void resized() override;

    /** Shows the page of a tab and switches the tab on, as a click on it does. */
    void showTab (int tab);
    /** The tab shown now. */
    int shownTab() const;
    /** The page of a tab. */
    juce::Component* pageOf (int tab) const;

    /** The tab texts for a unit model: empty for a model other than 0 (ZR300) and 1 (ZR30). */
    static juce::StringArray tabTexts (int model);

    /** Kept for the window that holds the dialog; the dialog never calls it. */
    std::function<void()> onWindowClosing;

private:
    NoBordsLookAndFeel look;

public:
    juce::OwnedArray<juce::TextButton> tabs;
    std::unique_ptr<CTLRLTarget> ctrlTarget;
    std::unique_ptr<EXP1Settings> exp1Settings;
    std::unique_ptr<EXP2Settings> exp2Settings;
    std::unique_ptr<CurrentSettings> currentSettings;
    std::unique_ptr<QuickKnobSettings> quickKnobSettings;

private:
    void buttonClicked (juce::Button*) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControlAndEXP)
};
