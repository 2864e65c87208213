// MainView: patch files and the name dialogs. The import, the export and the dialogs are their own
// classes; the screen opens them, starts the imports' uploads and hands the uploads' ends back.
#include "editor/MainView.h"

#include "editor/IRRename.h"
#include "editor/InputName.h"
#include "editor/PatchExport.h"
#include "editor/PatchImport.h"
#include "model/CommandIds.h"
#include "model/PresetManager.h"

/** What the import and the export need of the screen; it holds both. */
class MainViewPatchFiles : private PatchImport::Shell, private PatchExport::Shell
{
public:
    explicit MainViewPatchFiles (MainView& screen)
        : view (screen)
        , imports (static_cast<PatchImport::Shell&> (*this), *PresetManager::instance())
        , exports (static_cast<PatchExport::Shell&> (*this), *PresetManager::instance())
    {
    }

    MainView& view;
    PatchImport imports;
    PatchExport exports;

private:
    juce::Component& importOwner() override { return view; }
    juce::Component& exportOwner() override { return view; }

    bool uploadRunning() override
    {
        return (view.uploadOnePreset != nullptr && view.uploadOnePreset->phase != 3) ||
               (view.updateAllPreset != nullptr && view.updateAllPreset->isRunning());
    }

    int bulkUploadStored() override { return view.updateAllPreset != nullptr ? view.updateAllPreset->stored : 0; }

    void uploadPatch (int slot, const juce::Array<juce::uint8>& record) override
    {
        view.uploadOnePreset = std::make_unique<UploadOnePreset> (&view);
        view.busyMode = BusyMode::singleUpload;
        view.uploadOnePreset->startUpload (PRESETS_USER, slot, REQUEST_STORED_PRESET, record);
    }

    void uploadAllPatches() override
    {
        view.busyMode = BusyMode::bulkUpload;
        auto& upload = *view.updateAllPreset;
        // A run cancelled from outside (the unit went away, a failed step) posts nothing more.
        upload.onCancelled = [this] { imports.bulkUploadEnded (bulkUploadStored()); };
        upload.startRun();
    }

    void showLibrary() override
    {
        view.refreshPatchList();
        view.showCurrentPatch();
        const auto& current = *PresetManager::instance()->currentPreset;
        view.showListSelection (current.presetsType, current.ID);
    }

    void selectPatch (PresetsType bank, int id) override
    {
        if (view.editRouter->select (bank, id))
            view.showListSelection (bank, id);
    }

    void exportAllStarted() override { view.busyMode = BusyMode::exportAll; }
};

namespace
{
MainViewPatchFiles& filesOf (MainView& view, std::shared_ptr<MainViewPatchFiles>& files)
{
    if (files == nullptr)
        files = std::make_shared<MainViewPatchFiles> (view);
    return *files;
}
} // namespace

PatchImport& MainView::patchImport()
{
    return filesOf (*this, patchFiles).imports;
}

PatchExport& MainView::patchExport()
{
    return filesOf (*this, patchFiles).exports;
}

void MainView::importPreset()
{
    patchImport().start();
}

void MainView::startImport()
{
    importPreset();
}

void MainView::showExportMenu()
{
    patchExport().showMenu();
}

void MainView::exportOnePreset()
{
    patchExport().exportOnePreset();
}

void MainView::importUploadResult (int id)
{
    if (patchFiles == nullptr)
        return;
    auto& imports = patchFiles->imports;
    if (busyMode == BusyMode::singleUpload &&
        (id == CommandIds::presetUploaded || id == CommandIds::presetUploadFailed || id == CommandIds::timeout))
        imports.singleUploadEnded (id == CommandIds::presetUploaded);
    else if (busyMode == BusyMode::bulkUpload && (id == CommandIds::allDone || id == CommandIds::presetUploaded))
        imports.bulkUploadEnded (updateAllPreset != nullptr ? updateAllPreset->stored : 0);
}

void MainView::openPatchNameDialog (EditRouter::NameDialog dialog)
{
    auto& library = *PresetManager::instance();
    const auto title = juce::translate (dialog == EditRouter::NameDialog::rename ? "Rename" : "Save");
    const auto& current = *library.currentPreset;
    auto* window =
        new InputNameWindow (title, editRouter.get(), current,
                             juce::jlimit (0, PresetManager::patchesPerBank - 1, current.ID), nameDialogsOnDesktop);
    window->open (windows);
}

void MainView::openIRNameDialog (const juce::String& currentName, int code)
{
    auto* window = new IRRenameWindow (currentName, code, editRouter.get(), nameDialogsOnDesktop);
    window->open (windows);
}
