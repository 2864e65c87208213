#pragma once

// The editor screen shown while a unit is connected: the frame and the layout. It fills the main
// window's content area and lays its views out on the 1000 x 572 grid times the UI scale.
//
// The routing lives in two routers it owns; the screen is their Shell:
//
//   device link ──93 operations──▶ ReportRouter ──ReportListener──▶ MainView (first), then the views
//   views ──listener interfaces──▶ EditRouter ──▶ model + user commands (device/UserCommands.h)
//                                              └─▶ MainView (Shell: show, open, close)
//
// Its operations are defined in files named after their concern:
//   MainView.cpp         construction, tear-down, the routers
//   MainViewLayout.cpp   paint, resized (and later resizeEffect, setEnableCompenet)
//   MainViewReports.cpp  handleCommandMessage, the report router's Shell
//   MainViewEdits.cpp    the edit router's Shell
//   MainViewWindows.cpp  closeAllWindows (and later buttonClicked, showCtrlAndEXPWindow,
//                        showInputNameWindow)
//   MainViewImport.cpp   importPreset, importOnePreset, exportOnePreset: they hand over to the import
//                        and export classes (editor/PatchImport, editor/PatchExport)

#include "device/UpdateAllPreset.h"
#include "device/UploadOnePreset.h"
#include "editor/EditRouter.h"
#include "editor/LongOperations.h"
#include "editor/ReportRouter.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MainViewPatchFiles;
class PatchExport;
class PatchImport;

class MainView : public juce::Component, private ReportRouter::Shell, private EditRouter::Shell
{
public:
    /** Builds the routers on the process-wide library, catalogue and device link. */
    MainView();
    /** Leaves every listener list first, then closes its windows. */
    ~MainView() override;

    void paint (juce::Graphics& g) override;
    /** Sets the UI scale to width / 1000 before laying out. */
    void resized() override;

    /** The ids of the uploads and the export (table in editor/LongOperations.h). */
    void handleCommandMessage (int id) override;

    /** Deletes every secondary window still open, empties the window list and ends any upload of
        all user patches silently. */
    void closeAllWindows() override;

    /** The one listener of the views' listener interfaces and of the current patch. */
    EditRouter& edits() { return *editRouter; }
    /** Where the views and windows join the unit's reports. */
    ReportSource& reports() { return *reportRouter; }

    /** Secondary windows this screen opened; they are deleted by closeAllWindows or with it. */
    juce::Array<juce::Component::SafePointer<juce::Component>> windows;

    /** Uploads all user patches after an all-patches import; lives as long as this screen. */
    std::unique_ptr<UpdateAllPreset> updateAllPreset;
    /** The single-patch upload in flight; null when none runs. */
    std::unique_ptr<UploadOnePreset> uploadOnePreset;
    /** Which long operation runs. */
    BusyMode busyMode = BusyMode::idle;

    // Patch files and name dialogs (MainViewImport.cpp).
    /** Asks for a ".prst" file and imports it. */
    void importPreset();
    /** Writes the current patch to the export's last destination. */
    void exportOnePreset();
    /** Hands the end of an import's upload to the import; handleCommandMessage calls it first, with
        busyMode as it was. */
    void importUploadResult (int id);
    PatchImport& patchImport();
    PatchExport& patchExport();
    /** Off for headless tests: the name dialogs are then built off the desktop. */
    bool nameDialogsOnDesktop = true;

private:
    friend class MainViewPatchFiles;
    /** The import, the export and the name dialogs; made on first use. */
    std::shared_ptr<MainViewPatchFiles> patchFiles;

    // The report router's Shell: the ReportListener operations the screen shows (MainViewReports.cpp)
    // join closeAllWindows as the views arrive.
    void completeBulkUpload();

    // EditRouter::Shell (MainViewEdits.cpp).
    void showCurrentPatch() override;
    void showModule (MODULETYPE module, const AlgorithmModel* entry) override;
    void showEffect (const AlgorithmModel& entry) override;
    void showModifiedMark (bool modified) override;
    void refreshPatchList() override;
    void showListSelection (PresetsType bank, int id) override;
    void stepPatchList (int rows) override;
    void refreshEffectList() override;
    void openCtrlExpWindow() override;
    void openPatchNameDialog (EditRouter::NameDialog dialog) override;
    void openIRNameDialog (const juce::String& currentName, int code) override;
    void startImport() override;
    void showExportMenu() override;
    void pastePatch (const PresetModel& copy, int slot) override;
    void showWarning (const juce::String& text) override;

    /** Last: they leave their lists before anything else goes. */
    std::unique_ptr<EditRouter> editRouter;
    std::unique_ptr<ReportRouter> reportRouter;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainView)
};
