// The editor screen's secondary windows: each opens once at a time at 660 x 440 times the scale,
// closeAllWindows closes them all (without their close-button actions and without stopping an
// upload of all patches), the IR loader's completion closes the window that runs it safely, and the
// screen deletes what is still open when it goes.
#include "EditorTestSupport.h"

#include "device/MIDIHelper.h"
#include "editor/MainView.h"
#include "editor/SecondaryWindows.h"
#include "model/CommandIds.h"
#include "model/SizeDefine.h"
#include "platform/MessageBoxes.h"
#include "settings/SettingsWindow.h"
#include "sim/HeadlessDisplay.h"
#include "support/UnitLog.h"

namespace
{
class MainViewWindows : public editor_test::EditorFixture
{
protected:
    MainViewWindows()
    {
        sim::ensureDisplay();
        catalogue().loadAlgorithmFile (DataManager::algorithmFile());
        view = std::make_unique<MainView>();
        view->windowsOnDesktop = false;
        view->setBounds (0, 0, 1000, 572);
    }

    ~MainViewWindows() override { view.reset(); }

    int readsOf (juce::uint32 address) const { return testing_support::readsOf (unit, address); }

    void openAll()
    {
        view->showSettingsWindow();
        view->showLoadIRWindow();
        view->showCtrlAndEXPWindow();
    }

    /** The windows of the three kinds, while they exist. */
    std::vector<juce::Component::SafePointer<juce::Component>> windowsOfEveryKind() const
    {
        return {view->openWindowOf<SettingsWindow>(), view->openWindowOf<LoadIRWindow>(),
                view->openWindowOf<CtrlAndEXPsWindow>()};
    }

    platform::RecordingMessageBoxes boxes;
    std::unique_ptr<MainView> view;
};
} // namespace

TEST_F (MainViewWindows, EachKindOpensOnceModalAtTheWindowSizeTimesTheScale)
{
    for (const auto& [width, expected] :
         {std::pair (1000, juce::Point<int> (660, 440)), std::pair (1200, juce::Point<int> (792, 528))})
    {
        view->setBounds (0, 0, width, width * 572 / 1000);
        openAll();
        openAll(); // a second click brings the open window to the front
        EXPECT_EQ (view->openWindows.size(), 3);
        for (const auto& window : windowsOfEveryKind())
        {
            ASSERT_NE (window, nullptr);
            EXPECT_EQ (window->getWidth(), expected.x) << window->getName();
            EXPECT_EQ (window->getHeight(), expected.y) << window->getName();
            EXPECT_TRUE (window->isVisible());
            EXPECT_EQ (&window->getLookAndFeel(), &view->documentWindowLook);
        }
        EXPECT_EQ (view->busyMode, BusyMode::irLoad);
        view->closeAllWindows();
        testing_support::pumpFor (5);
    }
}

TEST_F (MainViewWindows, CloseAllWindowsClosesEveryWindowWithoutItsCloseActions)
{
    const auto frames = sentBy ([this] { openAll(); });
    EXPECT_TRUE (frames.empty()) << "opening a window sends nothing";

    const auto windows = windowsOfEveryKind();
    unit.clearLog();
    view->closeAllWindows();
    EXPECT_TRUE (view->openWindows.isEmpty());
    for (const auto& window : windows)
        EXPECT_FALSE (window->isVisible()) << "hidden at once: " << window->getName();
    EXPECT_TRUE (testing_support::pumpUntil (
        [&windows] { return std::all_of (windows.begin(), windows.end(), [] (auto& w) { return w == nullptr; }); }));
    settle();
    EXPECT_EQ (readsOf (0x500), 0) << "the settings window's close action is not run";
    EXPECT_TRUE (sent().empty());

    // They open again afterwards.
    openAll();
    EXPECT_EQ (view->openWindows.size(), 3);
}

TEST_F (MainViewWindows, TheSettingsWindowsCloseButtonAsksForTheSoftwareStateOnce)
{
    view->showSettingsWindow();
    juce::Component::SafePointer<SettingsWindow> window = view->openWindowOf<SettingsWindow>();
    settle();
    unit.clearLog();
    window->closeButtonPressed();
    EXPECT_EQ (view->openWindowOf<SettingsWindow>(), nullptr) << "a closing window is not open";
    EXPECT_TRUE (testing_support::pumpUntil ([&window] { return window == nullptr; }));
    settle();
    EXPECT_EQ (readsOf (0x500), 1);
    EXPECT_EQ (sent().size(), 1u);

    // The screen's list keeps a null entry until closeAllWindows, which then sends nothing.
    unit.clearLog();
    view->closeAllWindows();
    settle();
    EXPECT_TRUE (sent().empty());
}

TEST_F (MainViewWindows, TheSettingsAndCtrlExpPagesHearTheUnitThroughTheScreensReportRouter)
{
    const auto linkListeners = manager->listeners.size();
    view->showSettingsWindow();
    view->showCtrlAndEXPWindow();
    EXPECT_EQ (manager->listeners.size(), linkListeners);
}

TEST_F (MainViewWindows, TheCtrlExpTitleCarriesThePatchName)
{
    const juce::String key = "  CTRL/EXP                             ";
    for (const auto& name : {juce::String ("Glass House"), juce::String()})
    {
        current().name = name;
        view->showCtrlAndEXPWindow();
        auto* window = view->openWindowOf<CtrlAndEXPsWindow>();
        ASSERT_NE (window, nullptr);
        EXPECT_EQ (window->getName(), key + name);
        view->closeAllWindows();
        testing_support::pumpFor (5);
    }
}

TEST_F (MainViewWindows, OnlyTheUnitsLossStopsAnUploadOfAllPatches)
{
    openAll();
    view->updateAllPreset->startRun();
    ASSERT_TRUE (view->updateAllPreset->isRunning());

    view->closeAllWindows(); // as after a knob turned on the unit, a Save or an IR rename
    EXPECT_TRUE (view->updateAllPreset->isRunning());

    view->cancelLongOperations(); // unplugged, or a factory reset
    EXPECT_FALSE (view->updateAllPreset->isRunning());
}

TEST_F (MainViewWindows, ASuccessfulIRLoadClosesItsWindowAndShowsTheLoadedIR)
{
    auto& cab = catalogue().getEffectsArray ("CAB");
    const int code = 147; // user IR slot 3
    int row = -1;
    for (int i = 0; i < cab.size(); ++i)
        if (cab[i]->effectCode() == code)
            row = i;
    ASSERT_GE (row, 0);
    view->moduleView->updateData (cab, row);
    view->resizeEffect();
    ASSERT_TRUE (view->loadIRButton.isVisible());

    view->loadIRButton.triggerClick();
    testing_support::pumpFor (5);
    juce::Component::SafePointer<LoadIRWindow> window = view->openWindowOf<LoadIRWindow>();
    ASSERT_NE (window, nullptr);
    view->showSettingsWindow();
    EXPECT_EQ (view->busyMode, BusyMode::irLoad);

    // The loader has written the slot's new name into the catalogue, then reports its success.
    cab[row]->Name = "Big Room";
    window->content.handleCommandMessage (CommandIds::allDone);

    EXPECT_EQ (view->busyMode, BusyMode::idle);
    EXPECT_TRUE (view->openWindows.isEmpty());
    EXPECT_TRUE (view->moduleView->rowNames().contains ("Big Room"));
    ASSERT_NE (view->cabView->getAlgorithmModel(), nullptr);
    EXPECT_EQ (view->cabView->getAlgorithmModel()->Name, "Big Room");
    EXPECT_TRUE (view->cabView->isVisible());
    EXPECT_TRUE (testing_support::pumpUntil ([&window] { return window == nullptr; }));
}

TEST_F (MainViewWindows, TheScreenDeletesItsWindowsAndLeavesEveryListWhenItGoes)
{
    view.reset();
    const auto before = manager->listeners.size();
    view = std::make_unique<MainView>();
    view->windowsOnDesktop = false;
    openAll();
    const auto windows = windowsOfEveryKind();
    auto closing = windows;
    view->closeAllWindows(); // hidden, not yet deleted
    openAll();
    const auto open = windowsOfEveryKind();

    view.reset();
    for (const auto& window : windows)
        EXPECT_EQ (window, nullptr);
    for (const auto& window : open)
        EXPECT_EQ (window, nullptr);
    EXPECT_EQ (manager->listeners.size(), before);
    EXPECT_TRUE (current().listeners.isEmpty());
    EXPECT_TRUE (current().ctrlAndExp->listeners.isEmpty());
    testing_support::pumpFor (5); // the deferred deletions find nothing left
}
