#include "editor/SecondaryWindows.h"

#include "editor/MainView.h"

void closeWindowLater (juce::Component& window)
{
    if (window.isCurrentlyModal (false))
        window.exitModalState (0);
    window.setVisible (false);
    // The close button's click (or the key) is still being handled by the window.
    juce::MessageManager::callAsync ([w = juce::Component::SafePointer<juce::Component> (&window)]
                                     { delete w.getComponent(); });
}

LoadIRWindow::LoadIRWindow (const juce::String& title, juce::Colour background, int requiredButtons, MainView* screen,
                            bool addToDesktop)
    : juce::DocumentWindow (title, background, requiredButtons, addToDesktop)
    , owner (screen)
{
    setContentNonOwned (&content, false);
}

LoadIRWindow::~LoadIRWindow()
{
    clearContentComponent();
}

void LoadIRWindow::closeButtonPressed()
{
    closeWindowLater (*this);
}

CtrlAndEXPsWindow::CtrlAndEXPsWindow (const juce::String& title, PresetModel* patch, juce::Colour background,
                                      int escapeKeyCloses, MainView* screen, bool addToDesktop)
    : juce::DialogWindow (title, background, escapeKeyCloses != 0, addToDesktop)
    , content (patch, screen->reports())
    , owner (screen)
{
    setContentNonOwned (&content, false);
}

CtrlAndEXPsWindow::~CtrlAndEXPsWindow()
{
    clearContentComponent();
}

void CtrlAndEXPsWindow::closeButtonPressed()
{
    // The screen reads the edit buffer afresh wherever it shows the patch, so nothing to re-read.
    closeWindowLater (*this);
}
