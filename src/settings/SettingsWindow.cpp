#include "settings/SettingsWindow.h"

#include "device/AddressMap.h"
#include "device/MIDIManager.h"

SettingsWindow::SettingsWindow (const juce::String& title, juce::Colour background, int requiredButtons,
                                bool addToDesktop)
    : juce::DocumentWindow (title, background, requiredButtons, addToDesktop)
{
    setContentNonOwned (&content, false);
}

SettingsWindow::~SettingsWindow()
{
    clearContentComponent();
}

void SettingsWindow::closeButtonPressed()
{
    if (closing)
        return;
    closing = true;
    const auto& softwareState = addressmap::rowOf (addressmap::Param::softwareState);
    MIDIManager::instance()->sendRequestDataMsg (addressmap::addressOf (softwareState, 0, 0));

    if (isCurrentlyModal (false))
        exitModalState (0);
    setVisible (false);
    // The close button's click is still being handled: delete the window after it.
    juce::MessageManager::callAsync ([window = SafePointer<SettingsWindow> (this)] { delete window.getComponent(); });
}
