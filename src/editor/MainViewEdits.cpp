// MainView: what the screen does for the edit router: its views show the result of a user's
// action. Nothing here sends: the router has told the unit.
#include "editor/MainView.h"

#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "platform/MessageBoxes.h"

void MainView::showCurrentPatch()
{
    showPatchFromFX1();
    chainEditorFollowsCurrentPatch();
}

void MainView::showModule (MODULETYPE module, const AlgorithmModel* entry)
{
    // A null entry, or one missing from this module's array, becomes index -1 for the module view.
    // The list is updated in both cases; only the page and captions depend on the entry being
    // there.
    auto& effects = DataManager::instance()->getEffectsArray (kModuleNames[module]);
    scrollView->updateSelected (module);
    moduleView->updateData (effects, entry != nullptr ? effects.indexOf (entry) : -1);
    // An effect the catalogue lacks (damaged data) leaves the page, caption and description as
    // they are.
    if (entry != nullptr)
        showEffect (*entry);
}

void MainView::showEffect (const AlgorithmModel& entry)
{
    scrollView->setUpdate (&entry);
    showEffectPage (entry);
}

void MainView::showModifiedMark (bool modified)
{
    presetView->showModifiedMark (modified);
}

void MainView::refreshPatchList()
{
    presetView->updateDatas();
}

void MainView::showListSelection (PresetsType bank, int id)
{
    presetView->setSelectedRow (bank, id);
}

// Only the sign of rows counts: -3 and -1 both go back one patch, and 0 does nothing.
void MainView::stepPatchList (int rows)
{
    if (rows < 0)
        presetView->selectedPrevious();
    else if (rows > 0)
        presetView->selectedNext();
}

void MainView::refreshEffectList()
{
    moduleView->updateSearchDatas();
}
void MainView::openCtrlExpWindow()
{
    showCtrlAndEXPWindow();
}

bool MainView::uploadInFlight() const
{
    // A single upload counts for as long as its object exists, until endSingleUpload resets it.
    // The bulk object can outlive its run, so it must also be running.
    return uploadOnePreset != nullptr || (updateAllPreset != nullptr && updateAllPreset->isRunning());
}

bool MainView::askToWaitForUpload()
{
    if (!uploadInFlight())
        return false;
    platform::messageBoxes().notify (platform::NoticeIcon::information,
                                     juce::translate ("Please wait until the patch upload has finished."));
    return true;
}

bool MainView::uploadToUserSlot (int slot, const juce::Array<juce::uint8>& record, std::function<void (bool)> finished)
{
    // On false, finished is dropped without being called, so the caller has to report the failure
    // itself, as uploadPatch does. A bad slot is tested first and returns without the waiting
    // notice.
    if (!juce::isPositiveAndBelow (slot, PresetManager::patchesPerBank) || askToWaitForUpload())
        return false;
    uploadOnePreset = std::make_unique<UploadOnePreset> (this);
    // The callback and the busy mode are in place before the upload starts, because
    // handleCommandMessage needs both to handle its end.
    uploadFinished = std::move (finished);
    busyMode = BusyMode::singleUpload;
    uploadOnePreset->startUpload (PRESETS_USER, slot, REQUEST_STORED_PRESET, record);
    return true;
}

void MainView::showWarning (const juce::String& text)
{
    platform::messageBoxes().notify (platform::NoticeIcon::warning, juce::translate (text));
}
