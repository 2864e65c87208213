#include "editor/MainView.h"

#include "device/MIDIManager.h"
#include "model/DataManager.h"
#include "model/PresetManager.h"

MainView::MainView()
    : updateAllPreset (std::make_unique<UpdateAllPreset> (this))
{
    auto& library = *PresetManager::instance();
    EditRouter::Shell& editShell = *this;
    ReportRouter::Shell& reportShell = *this;
    editRouter = std::make_unique<EditRouter> (editShell, library, *DataManager::instance());
    // Joins the device link after everything its reports reach exists.
    reportRouter = std::make_unique<ReportRouter> (reportShell, library, MIDIManager::instance()->listeners);
}

MainView::~MainView()
{
    reportRouter.reset();
    editRouter.reset();
    closeAllWindows();
    uploadOnePreset.reset();
    updateAllPreset.reset();
}
