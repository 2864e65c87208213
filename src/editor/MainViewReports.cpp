// MainView: the ids that end its long operations, and what it shows of the unit's reports (the
// report router tells it before any view).
#include "editor/MainView.h"

#include "model/CommandIds.h"
#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "platform/MessageBoxes.h"

void MainView::handleCommandMessage (int id)
{
    const auto step = longOperationStep (busyMode, id, uploadOnePreset != nullptr);
    if (step.deleteUpload)
        endSingleUpload (id);
    if (step.stopBulkUpload && updateAllPreset != nullptr)
        updateAllPreset->cancelRun();
    if (step.notice != nullptr)
        platform::messageBoxes().notify (platform::NoticeIcon::information, juce::translate (step.notice));
    if (step.completeBulkUpload)
        completeBulkUpload();
    if (step.next)
        busyMode = *step.next;
}

void MainView::completeBulkUpload()
{
    // The upload has shown its own notice. The unit plays its current patch again, now from the
    // library the upload wrote.
    if (updateAllPreset != nullptr)
        updateAllPreset->cancelRun();
    const auto& global = PresetManager::instance()->globalParam;
    const auto bank = global.currentBank != 0 ? PRESETS_USER : PRESETS_FACTORY;
    if (editRouter->select (bank, global.currentPatch))
        showListSelection (bank, global.currentPatch);
    refreshPatchList();
}

void MainView::endSingleUpload (int id)
{
    auto finished = std::move (uploadFinished);
    uploadFinished = nullptr;
    uploadOnePreset.reset();
    if (finished)
        finished (id == CommandIds::presetUploaded);
}

//==============================================================================
void MainView::patchSelected()
{
    // The router has closed the windows: they belonged to the patch that was current.
    showPatchFromFX1();
    chainEditorFollowsCurrentPatch();
}

void MainView::patchNameChanged (int index)
{
    if (index == currentPatch()->ID)
        presetControllerView->updateWithPreset (PresetManager::instance()->currentPreset);
}

void MainView::patchVolumeChanged()
{
    volumeSlider.setValue (currentPatch()->volume, juce::dontSendNotification);
}

void MainView::chainOrderChanged()
{
    // The tiles follow by themselves; an open chain editor takes the unit's order too.
    if (signalChainShown)
    {
        showOrderInChainEditor();
        toolbarComp->toFront (false);
    }
}

void MainView::moduleEffectChanged (MODULETYPE module)
{
    // The editor follows the unit to the module whose effect changed.
    const int code = currentPatch()->effects[module]->code;
    showModule (module, DataManager::instance()->entryOf (module, code));
}
