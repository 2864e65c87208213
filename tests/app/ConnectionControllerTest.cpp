/*
 * Runs the controller against a simulated unit through a connection: the 0x500 soft state request,
 * the screen chosen by its answer, the 0x501 sync request behind the update button, unplugging,
 * and the unit's factory reset on 0x20608. Most tests first set what the unit will answer, then
 * call start, tick and settle in that order, because a tick before the controller listens asks
 * nothing. Requests are counted in the unit's log, while notices and file choosers are recorded
 * instead of shown. Where the real path is not needed, a test sets softState by hand on a silent
 * unit.
 */
#include "AppTestSupport.h"

#include "model/CommandIds.h"
#include "model/PresetManager.h"
#include "model/SizeDefine.h"

using app_test::ControllerFixture;

namespace
{
class Controller : public ControllerFixture
{
};
} // namespace

// Builds the controller without start(), which would already wait until it listens. The last count
// also covers the early tick: had that one sent a request too, the unit would have logged 2
// instead of 1.
TEST_F (Controller, AsksNothingBeforeTheUpdateCheckHasFinished)
{
    controller = std::make_unique<MainComponent>();
    // The check's report has not been handled yet: the controller does not listen.
    manager->timerCallback();
    EXPECT_EQ (readsOf (0x500), 0);

    ASSERT_TRUE (testing_support::pumpUntil ([this] { return manager->listeners.contains (controller.get()); }));
    tick();
    ASSERT_TRUE (unit.waitUntilIdle());
    EXPECT_EQ (readsOf (0x500), 1);
}

TEST_F (Controller, EveryPollTickOfOneConnectionSendsOneSoftStateRequest)
{
    // Without an answer the connection stays at the asking stage, and the default timeout of 60000
    // ms keeps timed repeats out of the count.
    unit.setSilent (true);
    start();
    tick (5);
    ASSERT_TRUE (unit.waitUntilIdle());
    EXPECT_EQ (readsOf (0x500), 1);
    EXPECT_TRUE (controller->disconnectedView->isVisible());
}

TEST_F (Controller, SilentUnitIsAskedThreeTimesMoreThenConnectErrorIsShown)
{
    unit.setSilent (true);
    start (30);
    tick();
    ASSERT_TRUE (testing_support::pumpUntil ([this] { return boxes.notices.size() == 1; }, 3000));
    ASSERT_TRUE (unit.waitUntilIdle());
    // The tick sends the first request and each expired 30 ms wait sends another, up to
    // kSoftStateRequests repeats.
    EXPECT_EQ (readsOf (0x500), 1 + MainComponent::kSoftStateRequests);
    EXPECT_EQ (boxes.noticeLines(), juce::StringArray ("information: Connect error!"));
    // Five more timeouts pass (5 x 30 ms), so a repeat still running after the notice would raise
    // the count.
    testing_support::pumpFor (150);
    EXPECT_EQ (readsOf (0x500), 1 + MainComponent::kSoftStateRequests);
}

TEST_F (Controller, AnsweredSoftStateStopsTheRepeats)
{
    unitRuns (0);
    start (300);
    tick();
    // Three timeouts of 300 ms fit into this wait, so a repeat timer left running after the answer
    // would show up as a second request.
    testing_support::pumpFor (900);
    ASSERT_TRUE (unit.waitUntilIdle());
    EXPECT_EQ (readsOf (0x500), 1);
    EXPECT_TRUE (boxes.notices.empty());
}

TEST_F (Controller, UpdateModeShowsTheConnectedScreenWithItsUpdateButton)
{
    unitRuns (0);
    start();
    tick();
    settle();
    EXPECT_EQ (controller->softState.load(), 0);
    EXPECT_TRUE (controller->connectedView->isVisible());
    EXPECT_TRUE (controller->connectedView->updateButton.isVisible());
    EXPECT_FALSE (controller->disconnectedView->isVisible());
    EXPECT_EQ (controller->connectedView->getBounds(), controller->getLocalBounds());
}

TEST_F (Controller, SameSoftStateTwiceChangesNothing)
{
    unitRuns (0);
    start();
    tick();
    settle();
    // Hidden by hand as a marker: if the second report of state 0 set the screen up again, the
    // button would be visible afterwards.
    controller->connectedView->updateButton.setVisible (false);
    unit.sendFrameToEditor (wire::kCommandData, 0x500, {0, 0});
    settle();
    EXPECT_FALSE (controller->connectedView->updateButton.isVisible());
}

TEST_F (Controller, NormalModeShowsTheConnectedScreenWithoutTheButton)
{
    // No unitRuns call here, so the test relies on the simulated unit answering 1 by default.
    start();
    tick();
    settle();
    EXPECT_EQ (controller->softState.load(), 1);
    EXPECT_TRUE (controller->connectedView->isVisible());
    EXPECT_FALSE (controller->connectedView->updateButton.isVisible());
    EXPECT_FALSE (controller->disconnectedView->isVisible());
}

//==============================================================================
// The update button in update mode: 0x501, then the sync answer.

namespace
{
struct SyncCase
{
    // Also becomes the suffix of the generated test's name, so it must be unique within the suite
    // and hold only letters, digits or underscores.
    const char* name;
    int answer; // -1 none (silence), 0 not synced
};

// GoogleTest finds this overload by argument lookup and prints the case name in place of the
// struct's raw bytes.
void PrintTo (const SyncCase& c, std::ostream* os)
{
    *os << c.name;
}

class UpdateButton : public ControllerFixture, public ::testing::WithParamInterface<SyncCase>
{
};
} // namespace

TEST_P (UpdateButton, ComesBackAfterEveryOutcomeThatStartsNoUpdate)
{
    unitRuns (0);
    if (GetParam().answer == 0)
        unit.setValue (0x501, {0, 0, 1});
    start (30);
    tick();
    settle();
    // The unit may fall silent only now: the soft state answer had to arrive first, or the button
    // would lead straight to a connect error without sending 0x501.
    if (GetParam().answer < 0)
        unit.setSilent (true);
    controller->connectedView->onUpdate();
    EXPECT_FALSE (controller->connectedView->updateButton.isVisible());
    ASSERT_TRUE (unit.waitUntilIdle());
    EXPECT_EQ (readsOf (0x501), 1);

    // The failed outcome arrives through the message loop, so the button's return is waited for.
    // With a 30 ms answer timeout the silent case ends well within the 2000 ms limit.
    ASSERT_TRUE (
        testing_support::pumpUntil ([this] { return controller->connectedView->updateButton.isVisible(); }, 2000));
    EXPECT_TRUE (boxes.noticeLines().contains ("information: Connect error!"));
}

// A synced answer leads to the firmware file choice (FirmwareUpdateFlowTest).
INSTANTIATE_TEST_SUITE_P (Answers, UpdateButton, ::testing::Values (SyncCase{"NotSynced", 0}, SyncCase{"Silence", -1}),
                          [] (const auto& testInfo) { return std::string (testInfo.param.name); });

// No tick and no answer, so softState has no reported value when the button's handler runs. It
// must give exactly one notice and send no sync request.
TEST_F (Controller, UpdateButtonBeforeAnySoftStateIsAConnectError)
{
    unit.setSilent (true);
    start();
    controller->connectedView->onUpdate();
    settle();
    EXPECT_EQ (boxes.noticeLines(), juce::StringArray ("information: Connect error!"));
    ASSERT_TRUE (unit.waitUntilIdle());
    EXPECT_EQ (readsOf (0x501), 0);
}

//==============================================================================
// Unplugging and plugging again.

namespace
{
struct UnplugCase
{
    const char* name;
    int softState; // reported before the unplugging; -1 none
    bool editorShown;
};

void PrintTo (const UnplugCase& c, std::ostream* os)
{
    *os << c.name;
}

class Unplugging : public ControllerFixture, public ::testing::WithParamInterface<UnplugCase>
{
};
} // namespace

TEST_P (Unplugging, ShowsTheDisconnectedScreenAndAsksAgainOnTheNextConnection)
{
    const auto& c = GetParam();
    // Held in a local for the whole test, since the unit's side of the download has to be there
    // while the editor's data is read. The other cases need none and keep a null pointer.
    const auto download = c.editorShown ? app_test::unitOnFirmware (unit, 3, 4) : nullptr;
    if (c.editorShown)
        writeSetting (TAG_LICENSE, versionString_Normal);
    if (c.softState < 0)
        unit.setSilent (true);
    else
        unitRuns (c.softState);
    start();
    tick();
    settle();
    // For the silent case this checks that softState is still -1, the value that stands for no
    // report.
    EXPECT_EQ (controller->softState.load(), c.softState);
    if (c.editorShown)
    {
        ASSERT_TRUE (testing_support::pumpUntil (
            [this] { return controller->mainView != nullptr && controller->mainView->isVisible(); }, 20000));
    }

    unit.unplug();
    tick (3);
    EXPECT_TRUE (controller->disconnectedView->isVisible());
    EXPECT_EQ (controller->disconnectedView->getBounds(), controller->getLocalBounds());
    EXPECT_FALSE (controller->connectedView->isVisible());
    EXPECT_EQ (controller->softState.load(), -1);
    EXPECT_FALSE (controller->connected);
    EXPECT_TRUE (controller->firmwareIdle());
    // The editor screen may not have been created at this stage; where it exists it must be
    // hidden, not necessarily destroyed.
    if (controller->mainView != nullptr)
    {
        EXPECT_FALSE (controller->mainView->isVisible());
    }

    unit.plug();
    tick (2);
    ASSERT_TRUE (unit.waitUntilIdle());
    // One request per connection: the first from the tick after start, the second from the ticks
    // after plugging in again. In the silent case the 60000 ms timeout keeps repeats from adding
    // to the 2.
    EXPECT_EQ (readsOf (0x500), 2);
    settle();
    EXPECT_TRUE (choosers.requests.empty()) << "a late sync answer must not open the firmware chooser";
}

INSTANTIATE_TEST_SUITE_P (Stages, Unplugging,
                          ::testing::Values (UnplugCase{"WhileAsking", -1, false}, UnplugCase{"InUpdateMode", 0, false},
                                             UnplugCase{"InNormalMode", 1, false}, UnplugCase{"WhileEditing", 1, true}),
                          [] (const auto& testInfo) { return std::string (testInfo.param.name); });

TEST_F (Controller, FirstRunTipsOverlayLeavesWithTheEditorScreen)
{
    unit.setSilent (true);
    start();
    tick();
    // The unit is silent, so normal mode is set by hand and the progress window's closing is
    // posted as a command. This brings up the editor screen without a real read.
    controller->softState = 1;
    controller->postCommandMessage (CommandIds::progressClosed);
    settle();
    ASSERT_NE (controller->mainView, nullptr);
    ASSERT_TRUE (controller->tipsView->isVisible());

    unit.unplug();
    tick (3);
    // The overlay may keep its own visible flag. It counts as gone once it is hidden, has left the
    // editor screen, or that screen itself is hidden.
    EXPECT_FALSE (controller->tipsView->isVisible() &&
                  controller->tipsView->getParentComponent() == controller->mainView.get() &&
                  controller->mainView->isVisible());
}

//==============================================================================
TEST_F (Controller, FactoryResetValuesOtherThanStartAndDoneChangeNothing)
{
    unit.setSilent (true);
    start();
    tick();
    controller->softState = 1;
    // A reset starts with 0 and is done with 100. The values tried are the neighbours 1, 99 and
    // 101, and 127, the largest 7-bit value.
    for (int value : {1, 99, 101, 127})
        controller->startResetFactory ((juce::uint8)value);
    settle();
    EXPECT_TRUE (boxes.notices.empty());
    EXPECT_EQ (controller->getPresetsThread.get(), nullptr);
}

TEST_F (Controller, LeavesTheListenerListWhenDestroyed)
{
    start();
    // Kept only to compare addresses; it dangles after the reset below and must not be
    // dereferenced.
    auto* raw = controller.get();
    controller.reset();
    EXPECT_FALSE (manager->listeners.contains (raw));
}

namespace
{
/** Whether the editor screen has been shown before the unit starts its factory reset. */
struct ResetCase
{
    const char* name;
    bool editorShownFirst;
};

void PrintTo (const ResetCase& c, std::ostream* os)
{
    *os << c.name;
}

class FactoryReset : public ControllerFixture, public ::testing::WithParamInterface<ResetCase>
{
};
} // namespace

TEST_P (FactoryReset, ClosesTheEditorsWindowsAndReadsThePatchListAgain)
{
    const auto download = app_test::unitOnFirmware (unit, 3, 4);
    writeSetting (TAG_LICENSE, versionString_Normal);
    // Turns null when the component is deleted, which lets the test see that the reset destroyed
    // the window and did not just hide it.
    juce::Component::SafePointer<juce::Component> dialog;
    if (GetParam().editorShownFirst)
    {
        start();
        tick();
        ASSERT_TRUE (testing_support::pumpUntil (
            [this] { return controller->mainView != nullptr && controller->mainView->isVisible(); }, 20000));
        // A secondary window of the editor is open when the reset starts.
        auto* window = new juce::Component();
        controller->mainView->openWindows.add (window);
        dialog = window;
    }
    else
    {
        // The unit runs its normal software, but no read has started yet.
        unit.setSilent (true);
        start();
        tick();
        controller->softState = 1;
        // The unit must answer again from here on, because the patch list read after the reset
        // depends on it.
        unit.setSilent (false);
    }
    settle();
    // Drops the requests of the first connection, so the counts below cover only what the reset
    // causes.
    unit.clearLog();

    // The unit starts a factory reset; its patches change meanwhile.
    unit.sendFrameToEditor (wire::kCommandData, 0x20608, {0});
    ASSERT_TRUE (testing_support::pumpUntil ([this] { return controller->getPresetsThread != nullptr; }));
    EXPECT_EQ (controller->getPresetsThread->getAlertWindow()->getName(), "Factory Reseting");
    EXPECT_EQ (dialog.getComponent(), nullptr);
    EXPECT_EQ (controller->mainView != nullptr && controller->mainView->isVisible(), GetParam().editorShownFirst);
    settle();
    EXPECT_EQ (readsOf (0x20900), 0) << "nothing is read before the unit reports the reset done";
    // Bytes 0 and 1 repeat the 1 and 7 passed to setStoredRecord, and the name starts at byte 4,
    // so "Reset" fills bytes 4 to 8. The name is then expected at userPresets[7].
    PatchRecordBytes record{};
    record[0] = 1;
    record[1] = 7;
    for (int i = 0; i < 5; ++i)
        record[size_t (4 + i)] = (juce::uint8) "Reset"[i];
    download->setStoredRecord (1, 7, record);

    // Done ('d'): the whole patch list is read again and the editor shows it.
    unit.sendFrameToEditor (wire::kCommandData, 0x20608, {100});
    // The screen alone proves nothing when the editor was already shown, so the wait also requires
    // that both the preset request and the reading thread are gone.
    ASSERT_TRUE (testing_support::pumpUntil (
        [this]
        {
            return controller->mainView != nullptr && controller->mainView->isVisible() &&
                   controller->requestPreset == nullptr && controller->getPresetsThread == nullptr;
        },
        20000));
    EXPECT_EQ (readsOf (0x20900), 1);
    // One read for each patch of two banks; a larger count would mean that patches were read
    // twice.
    EXPECT_EQ (readsOf (0x20800), 2 * PresetManager::patchesPerBank);
    EXPECT_EQ (PresetManager::instance()->userPresets[7]->name, "Reset");
    EXPECT_TRUE (boxes.notices.empty()) << boxes.noticeLines().joinIntoString ("; ");
}

INSTANTIATE_TEST_SUITE_P (Moments, FactoryReset,
                          ::testing::Values (ResetCase{"WhileTheEditorIsShown", true},
                                             ResetCase{"BeforeTheEditorExists", false}),
                          [] (const auto& testInfo) { return std::string (testInfo.param.name); });
