#include "app/GetPresetsThread.h"

#include "model/CommandIds.h"

GetPresetsThread::GetPresetsThread (juce::Component* ownerComponent, const juce::String& title,
                                    const juce::String& statusMessage)
    : juce::ThreadWithProgressWindow (title, true, false, kStopAllowanceMs)
    , owner (ownerComponent)
    , message (statusMessage)
{
    if (auto* window = getAlertWindow())
        window->setEscapeKeyCancels (false);
    if (message.isNotEmpty())
        setStatusMessage (message);
}

GetPresetsThread::~GetPresetsThread()
{
    stopThread (kStopAllowanceMs);
}

double GetPresetsThread::shownProgress() const
{
    if (step.load() == 0)
        return -1.0;
    return juce::jlimit (0.0, 1.0, (double)progress.load());
}

void GetPresetsThread::run()
{
    setProgress (-1.0);
    while (!threadShouldExit())
    {
        setProgress (shownProgress());
        wait (kPassMs);
    }
}

void GetPresetsThread::threadComplete (bool cancelled)
{
    if (owner != nullptr)
        owner->postCommandMessage (cancelled ? CommandIds::progressCancelled : CommandIds::progressClosed);
    delete this;
}
