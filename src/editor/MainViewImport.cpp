// MainView: patch files and the name dialogs. The import, the export and the dialogs are their own
// classes; the screen opens them, starts the imports' uploads and hands the uploads' ends back.
#include "editor/MainView.h"

#include "editor/IRRename.h"
#include "editor/InputName.h"
#include "editor/PatchExport.h"
#include "editor/PatchImport.h"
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

    bool uploadRunning() override { return view.uploadInFlight(); }
    bool askToWaitForUpload() override { return view.askToWaitForUpload(); }

    int bulkUploadStored() override { return view.updateAllPreset != nullptr ? view.updateAllPreset->stored : 0; }

    void uploadPatch (int slot, const juce::Array<juce::uint8>& record) override
    {
        if (!view.uploadToUserSlot (slot, record, [this] (bool stored) { imports.singleUploadEnded (stored); }))
            imports.singleUploadEnded (false);
    }

    void uploadAllPatches() override
    {
        view.busyMode = BusyMode::bulkUpload;
        auto& upload = *view.updateAllPreset;
        // However the run ends (also cancelled when the unit goes away), the import hears how far it got.
        upload.onRunEnded = [this]
        {
            // A run that stopped short posts no upload result of its own: the screen is busy no more.
            if (bulkUploadStored() < PresetManager::patchesPerBank)
                view.busyMode = BusyMode::idle;
            imports.bulkUploadEnded (bulkUploadStored());
        };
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

bool MainView::importOnePreset (juce::FileInputStream& stream, unsigned short version)
{
    return patchImport().importOne (stream, version);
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

void MainView::showInputNameWindow (juce::String title, RenameAndSaveListener* listener, PresetModel* preset)
{
    if (preset == nullptr)
        return;
    // The slot offered is the edit buffer's number.
    const int slot = juce::jlimit (0, PresetManager::patchesPerBank - 1, PresetManager::instance()->currentPreset->ID);
    auto* window = new InputNameWindow (title, listener, *preset, slot, windowsOnDesktop);
    openWindow (*window, name_dialog::kWindowHeight);
}

void MainView::openPatchNameDialog (EditRouter::NameDialog dialog)
{
    showInputNameWindow (juce::translate (dialog == EditRouter::NameDialog::rename ? "Rename" : "Save"),
                         editRouter.get(), currentPatch());
}

void MainView::openIRNameDialog (const juce::String& currentName, int code)
{
    auto* window = new IRRenameWindow (currentName, code, editRouter.get(), windowsOnDesktop);
    openWindow (*window, name_dialog::kWindowHeight);
}
