/*
 * Shows a settings view it holds as a member and, on closing, defers its own deletion to the
 * message loop.
 */
#include "settings/SettingsWindow.h"

#include "device/UserCommands.h"

SettingsWindow::SettingsWindow (const juce::String& title, juce::Colour background, int requiredButtons,
                                ReportSource& reports, bool addToDesktop)
    : juce::DocumentWindow (title, background, requiredButtons, addToDesktop)
    , content (reports)
{
    setContentNonOwned (&content, false);
}

SettingsWindow::~SettingsWindow()
{
    // The member is destroyed before the base window, so the base lets go of it first.
    clearContentComponent();
}

void SettingsWindow::closeButtonPressed()
{
    if (closing)
        return;
    // Set first, so a second close neither asks again nor queues another delete.
    closing = true;
    commands::readSoftwareState();

    if (isCurrentlyModal (false))
        exitModalState (0);
    setVisible (false);
    // The close button's click is still being handled: delete the window after it.
    juce::MessageManager::callAsync ([window = SafePointer<SettingsWindow> (this)] { delete window.getComponent(); });
}
