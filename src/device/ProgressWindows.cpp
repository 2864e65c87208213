/*
 * Runs a worker thread that polls atomics written by the owner and copies them to a modal progress
 * window until it is asked to stop. The owner feeds values without waiting for the worker; the two
 * meet in threadComplete, which posts the outcome, stops the worker and deletes the object. The
 * subclasses differ in their texts, cancel button and count display.
 */
#include "device/ProgressWindows.h"

#include "model/CommandIds.h"

#include <cmath>

OwnerFedProgressWindow::OwnerFedProgressWindow (const juce::String& title, bool hasCancelButton, bool showsCountText,
                                                const juce::String& status)
    : juce::ThreadWithProgressWindow (title, true, hasCancelButton, kStopAllowanceMs)
    , showsCount (showsCountText)
    , initialStatus (status)
{
}

OwnerFedProgressWindow::~OwnerFedProgressWindow()
{
    // Normally stopped already by threadComplete; the framework's destructor would stop it only
    // after this object's fields are gone.
    stopThread (kStopAllowanceMs);
}

double OwnerFedProgressWindow::shownProgress (float value)
{
    // The NaN test must come first: jlimit works by comparison, and NaN fails both comparisons and
    // would pass through. The limit also keeps a negative value from turning on the busy bar.
    if (std::isnan (value))
        return 0.0;
    return juce::jlimit (0.0, 1.0, (double)value);
}

void OwnerFedProgressWindow::run()
{
    showOnWindow (-1.0, initialStatus); // -1: the framework's busy bar

    // A non-zero total is the start signal, even for a window that shows no count.
    while (total.load() == 0)
    {
        if (threadShouldExit())
            return;
        wait (kPollIntervalMs);
    }

    while (!threadShouldExit())
    {
        const auto status =
            showsCount ? juce::String ((unsigned int)current.load()) + "/" + juce::String ((unsigned int)total.load())
                       : juce::String();
        showOnWindow (shownProgress (progress.load()), status);
        wait (kPollIntervalMs);
    }
}

void OwnerFedProgressWindow::showOnWindow (double progressToShow, const juce::String& status)
{
    setProgress (progressToShow);
    setStatusMessage (status);
}

void OwnerFedProgressWindow::threadComplete (bool cancelled)
{
    if (owner != nullptr)
        owner->postCommandMessage (cancelled ? CommandIds::progressCancelled : CommandIds::progressClosed);
    // The worker ends before any destructor runs: it calls this object's virtual functions.
    stopThread (kStopAllowanceMs);
    // The object must come from new, and nothing may touch a member after this line.
    delete this;
}

DemoBackgroundThread::DemoBackgroundThread (juce::Component* ownerToTell)
    : OwnerFedProgressWindow (juce::translate ("Updating..."), true, true,
                              juce::translate ("Preparing to do some stuff..."))
{
    owner = ownerToTell;
}

UpdateAllPresetsBackgroundThread::UpdateAllPresetsBackgroundThread (juce::Component* ownerToTell)
    : OwnerFedProgressWindow (juce::translate ("Importing..."), false, false, {})
{
    owner = ownerToTell;
}
