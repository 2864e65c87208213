/*
 * Sends the user patches to the unit one at a time, each through its own UploadOnePreset. startRun
 * clears the previous run, opens the progress window and calls sendData, which uploads patch
 * `index`. The upload posts its result to handleCommandMessage, which advances or repeats and
 * calls sendData again until the index passes the last patch. A watchdog timer runs beside this
 * and gives up when results stay away. Upload results are heeded only while `running` is set.
 */
#include "device/UpdateAllPreset.h"

#include "device/ChunkedTransfer.h"
#include "device/MIDIManager.h"
#include "model/CommandIds.h"
#include "model/PresetManager.h"
#include "platform/MessageBoxes.h"

UpdateAllPreset::UpdateAllPreset (juce::Component* ownerToTell)
    : owner (ownerToTell)
{
    MIDIManager::instance()->listeners.add (this);
}

UpdateAllPreset::~UpdateAllPreset()
{
    stopTimer();
    upload.reset();
    if (auto* manager = MIDIManager::midiManager)
        manager->listeners.remove (this);
    // The window may still hold its pointer to this object, so that is cleared before the window
    // is told to finish.
    if (auto* open = window.get())
    {
        open->owner = nullptr;
        open->threadComplete (true);
    }
}

void UpdateAllPreset::startRun()
{
    // Also sets index back to 0, so the run begins with patch 0; `stored` survives this call and
    // is cleared below.
    cancelRun();
    auto* opened = new UpdateAllPresetsBackgroundThread (this);
    window = opened;
    opened->launchThread (juce::Thread::Priority::normal);
    total = PresetManager::patchesPerBank;
    opened->current = 0;
    opened->total = total;
    opened->progress = 0.0f;
    stored = 0;
    running = true;
    sendData();
    startTimer (chunked::timeoutMs);
}

void UpdateAllPreset::sendData()
{
    // The finished upload can be deleted here because it posts its result: its own call has
    // returned by then.
    upload.reset();
    if (auto* open = window.get())
    {
        open->current = index;
        open->total = total;
        open->progress = total > 0 ? float (index) / float (total) : 0.0f;
    }
    if (index >= PresetManager::patchesPerBank)
    {
        running = false;
        stopTimer();
        closeWindow (false);
        if (owner != nullptr)
            owner->postCommandMessage (CommandIds::allDone);
        runEnded();
        return;
    }
    idleTicks = 0;
    auto* patches = library != nullptr ? library : PresetManager::instance();
    upload = std::make_unique<UploadOnePreset> (this);
    upload->startUpload (PRESETS_USER, index, REQUEST_STORED_PRESET,
                         patches->getDataArrayForPresetModel (patches->userPresets[index], PRESETS_USER, index));
}

void UpdateAllPreset::handleCommandMessage (int id)
{
    switch (id)
    {
        case CommandIds::presetUploaded:
            if (!running)
                return;
            // Once patch 0 is acknowledged both become 1: one patch stored, patch 1 next.
            stored = ++index;
            retryCount = 0;
            sendData();
            break;
        case CommandIds::presetUploadFailed:
            if (!running)
                return;
            startTimer (chunked::timeoutMs);
            // With a limit of 3, failures one to three send the same patch again and the fourth
            // ends the run.
            if (retryCount >= chunked::kMaxRetries)
            {
                endRun ("Update error!");
                return;
            }
            sendData();
            ++retryCount;
            break;
        case CommandIds::timeout:
            if (running)
                endRun ("Update timeout!");
            break;
        case CommandIds::progressClosed:
            platform::messageBoxes().notify (platform::NoticeIcon::information, juce::translate ("Load success!"));
            if (owner != nullptr)
                owner->postCommandMessage (CommandIds::presetUploaded);
            break;
        case CommandIds::progressCancelled:
            index = 1000;
            if (owner != nullptr)
                owner->postCommandMessage (CommandIds::allDone);
            break;
        default:
            break;
    }
}

void UpdateAllPreset::timerCallback()
{
    if (!running)
    {
        stopTimer();
        return;
    }
    // One tick more than an upload needs to give up by itself, so that a silent unit ends the run
    // with the upload's time-out, not here.
    if (++idleTicks <= chunked::kMaxRetries + 1)
        return;
    endRun ("Update error!");
}

void UpdateAllPreset::stopRun()
{
    running = false;
    stopTimer();
    upload.reset();
    index = total = retryCount = idleTicks = 0;
}

void UpdateAllPreset::endRun (const char* notice)
{
    // Stopping first leaves no upload or tick of this run active while the notice is shown;
    // `stored` keeps its value for onRunEnded.
    stopRun();
    closeWindow (true);
    platform::messageBoxes().notify (platform::NoticeIcon::information, juce::translate (notice));
    runEnded();
}

void UpdateAllPreset::cancelRun()
{
    // Read before stopRun clears it, so that onRunEnded is not called when there was no run to
    // cancel.
    const bool wasRunning = running;
    stopRun();
    if (auto* open = window.get())
        open->owner = nullptr; // its end is no run's
    closeWindow (true);
    if (wasRunning)
        runEnded();
}

void UpdateAllPreset::runEnded()
{
    if (onRunEnded != nullptr)
        onRunEnded();
}

void UpdateAllPreset::closeWindow (bool cancelled)
{
    if (auto* open = window.get())
    {
        // Forgotten before it completes, so a further call made meanwhile finds no window.
        window = nullptr;
        open->threadComplete (cancelled);
    }
}
