// MainView: what the screen does for the edit router. The views that show these arrive with the
// editor screen's own work; until then the screen has nothing of them to refresh.
#include "editor/MainView.h"

#include "model/PresetManager.h"
#include "platform/MessageBoxes.h"

void MainView::showCurrentPatch()
{
    showPatchFromFX1();
}

void MainView::showModule (MODULETYPE, const AlgorithmModel*) {}
void MainView::showEffect (const AlgorithmModel&) {}
void MainView::showModifiedMark (bool) {}
void MainView::refreshPatchList() {}
void MainView::showListSelection (PresetsType, int) {}
void MainView::stepPatchList (int) {}
void MainView::refreshEffectList() {}
void MainView::openCtrlExpWindow()
{
    showCtrlAndEXPWindow();
}
void MainView::openPatchNameDialog (EditRouter::NameDialog) {}
void MainView::openIRNameDialog (const juce::String&, int) {}
void MainView::startImport() {}
void MainView::showExportMenu() {}

bool MainView::uploadInFlight() const
{
    return uploadOnePreset != nullptr || (updateAllPreset != nullptr && updateAllPreset->isRunning());
}

bool MainView::uploadToUserSlot (int slot, const juce::Array<juce::uint8>& record, std::function<void (bool)> finished)
{
    if (!juce::isPositiveAndBelow (slot, PresetManager::patchesPerBank))
        return false;
    if (uploadInFlight())
    {
        platform::messageBoxes().notify (platform::NoticeIcon::information,
                                         juce::translate ("Please wait until the patch upload has finished."));
        return false;
    }
    uploadOnePreset = std::make_unique<UploadOnePreset> (this);
    uploadFinished = std::move (finished);
    busyMode = BusyMode::singleUpload;
    uploadOnePreset->startUpload (PRESETS_USER, slot, REQUEST_STORED_PRESET, record);
    return true;
}

void MainView::showWarning (const juce::String& text)
{
    platform::messageBoxes().notify (platform::NoticeIcon::warning, juce::translate (text));
}
