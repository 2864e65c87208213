// The firmware update as the user runs it: a unit in its update software, the update button, the
// two confirmations, the file chosen, the unit taking every section; the cable pulled in the
// middle of the update, after which a second update completes; and an update the unit refuses,
// after which the update button starts the next one at once.

#include "Session.h"

#include "device/FirmwareTestSupport.h"

using acceptance::EditorSession;
using acceptance::waitFor;
using firmware_test::expectEverySectionTaken;

namespace
{
const auto& kSections = firmware_test::longSections();

class FirmwareScenario : public EditorSession
{
protected:
    FirmwareScenario()
    {
        VersionsManager::instance()->initModel();
        firmware = firmware_test::installUpdateSoftware (unit);
        file = firmware_test::writeImageFile (sim::makeFirmwareImage (kSections));
    }

    /** The connected screen of a unit in its update software. */
    void waitForUpdateButton()
    {
        ASSERT_TRUE (waitFor (
            [this]
            {
                return controller->connectedView->isVisible() && controller->connectedView->updateButton.isVisible() &&
                       user().reachable (controller->connectedView->updateButton);
            },
            "the update button"));
        controller->firmwareDriver->answerFile = firmware_test::answerFixture();
    }

    /** The update button, both confirmations answered Continue, the file chosen. */
    void updateWithTheFile()
    {
        boxes.modalAnswers = {1, 1};
        boxes.asked.clear();
        const auto asked = choosers.requests.size();
        ASSERT_TRUE (user().click (controller->connectedView->updateButton));
        ASSERT_TRUE (waitFor ([&] { return choosers.requests.size() > asked; }, "the firmware file chooser"));
        choosers.choose (choosers.requests.size() - 1, file);
    }

    std::shared_ptr<sim::SimFirmware> firmware;
    juce::File file;
};
} // namespace

TEST_F (FirmwareScenario, UpdateButtonSendsEverySectionOfTheChosenFile)
{
    startEditor();
    waitForUpdateButton();
    updateWithTheFile();
    ASSERT_TRUE (waitFor ([this] { return firmware->rebooted() && controller->firmwareIdle(); }, "the update's end"));
    settle();
    expectEverySectionTaken (*firmware, kSections);
    EXPECT_EQ (boxes.noticeLines(),
               juce::StringArray ("information: Firmware update succeed.\nPlease restart your Orvane device!"));
}

TEST_F (FirmwareScenario, UnpluggedInTheMiddleThenUpdatedAgainFromTheStart)
{
    startEditor();
    waitForUpdateButton();
    // The cable goes while the tenth block is on its way: the update is waiting for its answer,
    // however fast the rest would have run.
    unit.silenceFrom ([blocks = 0] (const juce::MidiMessage& m) mutable
                      { return firmware_test::isDataBlock (m) && ++blocks == 10; });
    updateWithTheFile();
    ASSERT_TRUE (waitFor ([this] { return firmware_test::blocksReceived (unit) >= 10; }, "ten blocks on their way"));
    unplugAndWaitForDisconnectedScreen();
    EXPECT_TRUE (waitFor ([this] { return controller->firmwareIdle() && controller->firmwareProgress == nullptr; },
                          "nothing of the update left running"));
    settle();
    EXPECT_FALSE (firmware->rebooted());
    EXPECT_TRUE (boxes.notices.empty()) << boxes.noticeLines().joinIntoString ("; ");

    unit.setSilent (false);
    plugIn();
    waitForUpdateButton();
    updateWithTheFile();
    ASSERT_TRUE (
        waitFor ([this] { return firmware->rebooted() && controller->firmwareIdle(); }, "the second update's end"));
    expectEverySectionTaken (*firmware, kSections);
}

TEST_F (FirmwareScenario, UpdateButtonAfterAFailedUpdate)
{
    startEditor();
    waitForUpdateButton();
    firmware->inject (sim::SimFirmware::Stage::block, sim::SimFirmware::Fault::nak, 4);
    updateWithTheFile();
    ASSERT_TRUE (waitFor ([this] { return controller->firmwareProgress == nullptr && !boxes.notices.empty(); },
                          "the end of the refused update"));
    EXPECT_EQ (boxes.noticeLines(), juce::StringArray ("information: Update error!"));
    EXPECT_FALSE (firmware->rebooted());

    boxes.notices.clear();
    waitForUpdateButton();
    updateWithTheFile();
    ASSERT_TRUE (
        waitFor ([this] { return firmware->rebooted() && controller->firmwareIdle(); }, "the second update's end"));
    settle();
    expectEverySectionTaken (*firmware, kSections);
    EXPECT_EQ (boxes.noticeLines(),
               juce::StringArray ("information: Firmware update succeed.\nPlease restart your Orvane device!"));
}
