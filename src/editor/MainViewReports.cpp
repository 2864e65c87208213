// MainView: the ids that end its long operations, and what it shows of the unit's reports (the
// report router tells it before any view).
#include "editor/MainView.h"

#include "model/PresetManager.h"
#include "platform/MessageBoxes.h"

void MainView::handleCommandMessage (int id)
{
    importUploadResult (id);
    const auto step = longOperationStep (busyMode, id);
    if (step.deleteUpload)
        uploadOnePreset.reset();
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
    editRouter->select (global.currentBank != 0 ? PRESETS_USER : PRESETS_FACTORY, global.currentPatch);
    refreshPatchList();
}
