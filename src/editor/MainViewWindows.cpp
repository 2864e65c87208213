// MainView: its buttons and the secondary windows it opens and closes.
#include "editor/MainView.h"

#include "editor/SecondaryWindows.h"
#include "model/CommandIds.h"
#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "model/SizeDefine.h"
#include "settings/SettingsWindow.h"

namespace
{
const juce::Colour kWindowBackground{0xff282b2f};
constexpr int kWindowWidth = 660;
constexpr int kWindowHeight = 440;
} // namespace

void MainView::buttonClicked (juce::Button* button)
{
    const auto name = button->getName();
    if (name == "set")
        showSettingsWindow();
    else if (name.equalsIgnoreCase ("Load_IR_File"))
        showLoadIRWindow();
    else if (name.equalsIgnoreCase ("show signal chain"))
        showChainEditor();
}

void MainView::showChainEditor()
{
    if (signalChainShown)
        return;
    showOrderInChainEditor();
    addAndMakeVisible (*toolbarComp);
    toolbarComp->setBounds (getLocalBounds());
    toolbarComp->toFront (true);
    showSignalChainButton.setVisible (false);
    signalChainShown = true;
}

void MainView::chainEditorFollowsCurrentPatch()
{
    // One patch's arrangement must never be applied to another: the editor starts over from the
    // order of the patch now current, and sends nothing.
    if (signalChainShown && chainEditorScreen.shown.lock() != PresetManager::instance()->currentPreset)
        showOrderInChainEditor();
}

void MainView::showOrderInChainEditor()
{
    chainEditorScreen.shown = PresetManager::instance()->currentPreset;
    toolbarComp->updateCellsOrder (chain_order::of (*currentPatch()));
}

PresetModel* MainView::ChainEditorScreen::currentPatch()
{
    const auto patch = shown.lock();
    return patch != nullptr && patch == PresetManager::instance()->currentPreset ? patch.get() : nullptr;
}

void MainView::ChainEditorScreen::chainEditorClosed()
{
    view.showSignalChainButton.setVisible (true);
    view.signalChainShown = false;
    shown.reset();
}

void MainView::openWindow (juce::DocumentWindow& window, int height)
{
    openWindows.add (&window);
    window.setLookAndFeel (&documentWindowLook);
    const auto s = ConstVar::getInstance()->scale;
    window.centreWithSize ((int)((float)kWindowWidth * s), (int)((float)height * s));
    window.setResizable (false, false);
    window.setUsingNativeTitleBar (false);
    window.setTitleBarTextCentred (false);
    window.setTitleBarHeight (30);
    // Modal without a nested loop: the unit's reports and the screen's ids go on being handled, and
    // whoever closes the window never returns into a loop that ran it.
    window.enterModalState (true);
}

void MainView::showSettingsWindow()
{
    if (auto* open = openWindowOf<SettingsWindow>())
        return open->toFront (true);
    auto* window = new SettingsWindow (juce::translate (" Settings"), kWindowBackground,
                                       juce::DocumentWindow::closeButton, reports(), windowsOnDesktop);
    openWindow (*window, kWindowHeight);
}

void MainView::showLoadIRWindow()
{
    if (auto* open = openWindowOf<LoadIRWindow>())
        return open->toFront (true);
    busyMode = BusyMode::irLoad;
    auto* window = new LoadIRWindow (juce::translate (" Load IR"), kWindowBackground, juce::DocumentWindow::closeButton,
                                     this, windowsOnDesktop);
    // Runs inside the loader, which calls it last and from a copy; closeAllWindows only defers the
    // loader's deletion, and everything after it goes through the screen.
    window->content.onLoaded = [screen = juce::Component::SafePointer<MainView> (this)]
    {
        if (screen == nullptr)
            return;
        auto& view = *screen;
        view.moduleView->updateSearchDatas();
        const AlgorithmModel* loaded = nullptr;
        for (auto* entry : DataManager::instance()->getEffectsArray ("CAB"))
            if (entry->effectCode() == view.moduleView->selectedCode())
            {
                loaded = entry;
                break;
            }
        view.closeAllWindows();
        view.busyMode = BusyMode::idle;
        // The CAB tile's caption, the description and the cabinet page take the loaded IR's name.
        if (loaded != nullptr)
            view.showEffect (*loaded);
    };
    openWindow (*window, kWindowHeight);
}

void MainView::showCtrlAndEXPWindow()
{
    if (auto* open = openWindowOf<CtrlAndEXPsWindow>())
        return open->toFront (true);
    auto* patch = currentPatch();
    auto title = juce::translate ("  CTRL/EXP                             ");
    if (patch->name.isNotEmpty())
        title += patch->name;
    auto* window = new CtrlAndEXPsWindow (title, patch, kWindowBackground, 1, this, windowsOnDesktop);
    openWindow (*window, kWindowHeight);
}

void MainView::closeAllWindows()
{
    for (auto& entry : openWindows)
        if (auto* window = entry.getComponent())
        {
            closeWindowLater (*window);
            closingWindows.add (window);
        }
    openWindows.clear();
    closingWindows.removeIf ([] (const auto& entry) { return entry == nullptr; });
}

void MainView::deleteWindowsNow()
{
    for (auto* list : {&openWindows, &closingWindows})
    {
        for (auto& entry : *list)
            delete entry.getComponent();
        list->clear();
    }
}

void MainView::cancelLongOperations()
{
    closeAllWindows();
    if (updateAllPreset != nullptr)
        updateAllPreset->cancelRun();
    // A single upload would otherwise repeat its packets into the next connection, behind that
    // connection's read of the patches: it ends now as one the unit did not store.
    if (uploadOnePreset != nullptr)
        handleCommandMessage (CommandIds::presetUploadFailed);
}
