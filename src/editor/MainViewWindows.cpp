// MainView: the secondary windows it opens and closes.
#include "editor/MainView.h"

void MainView::closeAllWindows()
{
    for (auto& window : windows)
        delete window.getComponent();
    windows.clear();
    if (updateAllPreset != nullptr)
        updateAllPreset->cancelRun();
}
