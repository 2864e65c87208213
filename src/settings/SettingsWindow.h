#pragma once

#include "settings/SettingView.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The settings window: a document window that shows its own SettingView without owning it
    through the content mechanism. Its opener gives it its look, size and modal loop. */
class SettingsWindow : public juce::DocumentWindow
{
public:
    /** The pages join `reports` (the editor's report router). `addToDesktop` false builds it off the
        desktop (headless tests). */
    SettingsWindow (const juce::String& title, juce::Colour background, int requiredButtons, ReportSource& reports,
                    bool addToDesktop = true);
    ~SettingsWindow() override;

    /** Asks the unit for its software state again (the settings may have changed what it reports),
        then closes the window: it leaves its modal loop, hides, and deletes itself once the click
        has been handled, so whoever keeps it holds a SafePointer. */
    void closeButtonPressed() override;

    SettingView content;

private:
    bool closing = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SettingsWindow)
};
