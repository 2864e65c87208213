/*
 * A progress window with a fixed status line: whatever status it is given, it shows the message
 * from its constructor, while the progress value passes through unchanged.
 */
#include "app/GetPresetsThread.h"

GetPresetsThread::GetPresetsThread (juce::Component* ownerToTell, const juce::String& title,
                                    const juce::String& statusMessage)
    : OwnerFedProgressWindow (title, false, false, statusMessage)
    , message (statusMessage)
{
    owner = ownerToTell;
    if (auto* window = getAlertWindow())
        window->setEscapeKeyCancels (false);
}

GetPresetsThread::~GetPresetsThread()
{
    // The thread must end before this class's members are destroyed.
    stopThread (kStopAllowanceMs);
}

void GetPresetsThread::showOnWindow (double progressToShow, const juce::String&)
{
    OwnerFedProgressWindow::showOnWindow (progressToShow, message);
}
