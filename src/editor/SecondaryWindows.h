#pragma once

// The secondary windows of the editor screen besides the settings window (settings/SettingsWindow):
// each shows its content as a member (non-owned content) and closes by hiding itself and deleting
// itself once the click that closed it has been handled. The screen opens them (MainView::openWindow)
// and closeAllWindows deletes whatever is still open.
//
//   window             content          close button (or Escape)
//   LoadIRWindow       SelectIRFile     closes; a load in progress ends with the loader
//   CtrlAndEXPsWindow  ControlAndEXP    closes; the screen goes on showing the edit buffer

#include "ctrlexp/ControlAndEXP.h"
#include "views/SelectIRFile.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MainView;

/** Leaves its modal state, hides, and deletes the window after the current message. */
void closeWindowLater (juce::Component& window);

class LoadIRWindow : public juce::DocumentWindow
{
public:
    /** `addToDesktop` false builds it off the desktop (headless tests). */
    LoadIRWindow (const juce::String& title, juce::Colour background, int requiredButtons, MainView* owner,
                  bool addToDesktop = true);
    ~LoadIRWindow() override;

    void closeButtonPressed() override;

    SelectIRFile content;
    MainView* const owner;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LoadIRWindow)
};

class CtrlAndEXPsWindow : public juce::DialogWindow
{
public:
    /** `escapeKeyCloses` is passed on as the dialog's escape-key flag; the pages hear the unit's
        reports from the owner's report router. */
    CtrlAndEXPsWindow (const juce::String& title, PresetModel* patch, juce::Colour background, int escapeKeyCloses,
                       MainView* owner, bool addToDesktop = true);
    ~CtrlAndEXPsWindow() override;

    void closeButtonPressed() override;

    ControlAndEXP content;
    MainView* const owner;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CtrlAndEXPsWindow)
};
