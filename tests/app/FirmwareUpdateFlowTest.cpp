/*
 * Takes the controller's firmware update from the update button to its end against a simulated
 * unit. The fixture installs update software in that unit, startInUpdateMode brings up the button,
 * and pressUpdate stops at an open file chooser. Every case but the unrequested sync answer then
 * answers that chooser by hand, and reads the outcome from the controller, the recorded boxes and
 * what the unit received. startInUpdateMode has to run before pressUpdate, since the press needs
 * the connected screen.
 */
#include "AppTestSupport.h"
#include "device/FirmwareTestSupport.h"
#include "model/CommandIds.h"

using app_test::ControllerFixture;
using firmware_test::blocksReceived;
using firmware_test::writeImageFile;
using sim::makeFirmwareImage;

namespace
{
const auto& kSections = firmware_test::shortSections();

/** A unit in its update software, the controller on its connected screen. */
class FirmwareFlow : public ControllerFixture
{
protected:
    FirmwareFlow()
    {
        // The last case looks up the latest firmware in this shared table, so the table is
        // initialised before the controller starts.
        VersionsManager::instance()->initModel();
        firmware = firmware_test::installUpdateSoftware (unit);
    }

    void startInUpdateMode()
    {
        start();
        // Set between start() and the tick, so that the driver has its fixture answer before the
        // controller takes its next step.
        controller->firmwareDriver->answerFile = firmware_test::answerFixture();
        tick();
        settle();
        // A failed ASSERT leaves only this helper; the test that called it runs on.
        ASSERT_TRUE (controller->connectedView->updateButton.isVisible());
    }

    /** Presses the update button; the synced answer opens the chooser. */
    void pressUpdate()
    {
        controller->connectedView->onUpdate();
        settle();
        // The cases answer request 0, so exactly one may be recorded here.
        ASSERT_EQ (choosers.requests.size(), 1u);
        EXPECT_FALSE (controller->connectedView->updateButton.isVisible());
    }

    std::shared_ptr<sim::SimFirmware> firmware;
};
} // namespace

TEST_F (FirmwareFlow, ChooserAsksForOneBinFileFromHomeAndCancelGivesTheButtonBack)
{
    startInUpdateMode();
    pressUpdate();
    const auto& choice = choosers.requests[0].choice;
    EXPECT_TRUE (choice.title.isEmpty());
    EXPECT_EQ (choice.startFolder, juce::File::getSpecialLocation (juce::File::userHomeDirectory));
    EXPECT_EQ (choice.patterns, "*.bin");

    // An empty choice stands for a cancelled chooser.
    choosers.choose (0, {});
    settle();
    EXPECT_TRUE (controller->connectedView->updateButton.isVisible());
    EXPECT_TRUE (controller->firmwareIdle());
    EXPECT_EQ (controller->firmwareProgress.get(), nullptr);
    EXPECT_TRUE (boxes.notices.empty());
}

TEST_F (FirmwareFlow, ChosenFileIsSentToTheUnitBehindTheProgressWindow)
{
    startInUpdateMode();
    pressUpdate();
    choosers.choose (0, writeImageFile (makeFirmwareImage (kSections)));
    // Checked without settling first: the update and its window must already exist when the choice
    // has been delivered.
    EXPECT_FALSE (controller->firmwareIdle());
    EXPECT_NE (controller->firmwareProgress.get(), nullptr);

    // The wait ends on the idle state alone; settle then handles what is still queued, before the
    // notice and the window are looked at.
    ASSERT_TRUE (testing_support::pumpUntil ([this] { return controller->firmwareIdle(); }, 20000));
    settle();
    EXPECT_TRUE (firmware->rebooted());
    firmware_test::expectEverySectionTaken (*firmware, kSections);
    EXPECT_EQ (boxes.noticeLines(),
               juce::StringArray ("information: Firmware update succeed.\nPlease restart your Orvane device!"));
    EXPECT_EQ (controller->firmwareProgress.get(), nullptr);
    // The window's end after a finished update changes no screen.
    EXPECT_FALSE (controller->connectedView->updateButton.isVisible());
}

TEST_F (FirmwareFlow, FileTheUnitCannotTakeEndsWithItsMessageAndTheButton)
{
    startInUpdateMode();
    pressUpdate();
    auto image = makeFirmwareImage (kSections);
    // XOR with 0xFF flips all eight bits, so the byte differs whatever it held.
    image[14] ^= 0xFF; // checksum no longer matches
    choosers.choose (0, writeImageFile (image));
    settle();
    EXPECT_EQ (boxes.noticeLines(),
               juce::StringArray ("information: The firmware file is not compatible with your device."));
    EXPECT_EQ (controller->firmwareProgress.get(), nullptr);
    EXPECT_TRUE (controller->connectedView->updateButton.isVisible());
    // An empty order means the unit took no section: the file is refused before any of it is
    // accepted.
    EXPECT_EQ (firmware->sectionOrder(), std::vector<int>{});
}

TEST_F (FirmwareFlow, UnpluggingDuringTheUpdateStopsItAndLeavesNothingRunning)
{
    startInUpdateMode();
    pressUpdate();
    // Choosing the file starts the transfer, so the fault must be in place before that. With the
    // unit silent at the block stage the update cannot finish, and the unplugging meets it
    // half-way.
    firmware->inject (sim::SimFirmware::Stage::block, sim::SimFirmware::Fault::silence, 1000);
    choosers.choose (0, writeImageFile (makeFirmwareImage (kSections)));
    settle();
    ASSERT_NE (controller->firmwareProgress.get(), nullptr);

    unit.unplug();
    tick (3);
    EXPECT_TRUE (controller->disconnectedView->isVisible());
    EXPECT_EQ (controller->firmwareProgress.get(), nullptr);
    EXPECT_TRUE (controller->firmwareIdle());
    EXPECT_EQ (controller->firmwareUpdate->state, FirmwareUpdate::kStateIdle);
    EXPECT_FALSE (controller->firmwareUpdate->isTimerRunning()); // no time-out box can follow
    settle();
    EXPECT_TRUE (boxes.notices.empty());
}

TEST_F (FirmwareFlow, CancelledWindowGivesTheButtonBackAndSendsNoMoreBlocks)
{
    startInUpdateMode();
    pressUpdate();
    firmware->inject (sim::SimFirmware::Stage::block, sim::SimFirmware::Fault::silence, 1000);
    choosers.choose (0, writeImageFile (makeFirmwareImage (kSections)));
    // Waits for a first block, so that the cancel falls inside the transfer and not ahead of it.
    ASSERT_TRUE (testing_support::pumpUntil ([this] { return blocksReceived (unit) > 0; }, 5000));

    controller->firmwareProgress->threadComplete (true); // the window's cancel button
    settle();
    EXPECT_EQ (controller->firmwareProgress.get(), nullptr);
    EXPECT_TRUE (controller->connectedView->updateButton.isVisible());
    // The update has ended: no time-out reports it later, the button starts the next one.
    EXPECT_TRUE (controller->firmwareIdle());
    EXPECT_EQ (controller->firmwareUpdate->state, FirmwareUpdate::kStateIdle);
    EXPECT_FALSE (controller->firmwareUpdate->isTimerRunning());

    // A block asked for after the cancel is not sent.
    const auto sent = blocksReceived (unit);
    // Posted by hand, like a step still queued when the cancel came. The count was taken just
    // before, so a single extra block breaks the equality below.
    controller->postCommandMessage (CommandIds::nextStep);
    settle();
    EXPECT_EQ (blocksReceived (unit), sent);
    EXPECT_TRUE (boxes.notices.empty());
}

TEST_F (FirmwareFlow, SyncAnswerTheUpdateButtonDidNotAskForOpensNoChooser)
{
    startInUpdateMode();
    // Called with no press of the button before it, so the positive answer alone must not be
    // enough to open a chooser. The second half repeats this with the unit gone.
    controller->handleSynSoft (true); // the answer to the 0x501 asked after a read
    settle();
    EXPECT_TRUE (choosers.requests.empty());
    EXPECT_TRUE (controller->firmwareIdle());

    unit.unplug();
    tick (3);
    controller->handleSynSoft (true);
    settle();
    EXPECT_TRUE (choosers.requests.empty());
}

TEST_F (FirmwareFlow, ChoiceArrivingAfterAnUnpluggingStartsNothing)
{
    startInUpdateMode();
    pressUpdate();
    unit.unplug();
    tick (3);
    // Request 0 was made while the unit was connected and is answered only now, as a chooser left
    // open across the unplugging would be.
    choosers.choose (0, writeImageFile (makeFirmwareImage (kSections)));
    settle();
    EXPECT_TRUE (controller->firmwareIdle());
    EXPECT_EQ (controller->firmwareProgress.get(), nullptr);
}

TEST_F (FirmwareFlow, FileDifferingFromThePublishedReleaseIsSentOnlyAfterConfirmation)
{
    startInUpdateMode();
    pressUpdate();
    auto* latest = VersionsManager::instance()->getLatestFirmware();
    ASSERT_NE (latest, nullptr);
    // Changes the published checksum instead of the file, so the image stays one the unit could
    // take and only the comparison with the release fails.
    latest->md5 = "00112233445566778899aabbccddeeff";
    // Queued before the choice because the question is asked while the choice is handled; 0
    // declines, so no section may reach the unit.
    boxes.modalAnswers = {0};
    choosers.choose (0, writeImageFile (makeFirmwareImage (kSections)));
    settle();
    EXPECT_EQ (boxes.asked.size(), 1u);
    EXPECT_TRUE (controller->firmwareIdle());
    EXPECT_EQ (firmware->sectionOrder(), std::vector<int>{});
    EXPECT_TRUE (controller->connectedView->updateButton.isVisible());
}
