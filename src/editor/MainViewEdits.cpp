// MainView: what the screen does for the edit router. The views that show these arrive with the
// editor screen's own work; until then the screen has nothing of them to refresh.
#include "editor/MainView.h"

#include "platform/MessageBoxes.h"

void MainView::showCurrentPatch()
{
    repaint(); // the background follows the current patch's bank
}

void MainView::showModule (MODULETYPE, const AlgorithmModel*) {}
void MainView::showEffect (const AlgorithmModel&) {}
void MainView::showModifiedMark (bool) {}
void MainView::refreshPatchList() {}
void MainView::showListSelection (PresetsType, int) {}
void MainView::stepPatchList (int) {}
void MainView::refreshEffectList() {}
void MainView::openCtrlExpWindow() {}
void MainView::pastePatch (const PresetModel&, int) {}

void MainView::showWarning (const juce::String& text)
{
    platform::messageBoxes().notify (platform::NoticeIcon::warning, juce::translate (text));
}
