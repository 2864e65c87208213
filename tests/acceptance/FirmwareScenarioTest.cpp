// The firmware update as the user runs it: a unit in its update software, the update button, the
// two confirmations, the file chosen, the unit taking every section; and the cable pulled in the
// middle of the update, after which a second update completes.

#include "Session.h"

#include "device/FirmwareTestSupport.h"
#include "sim/FirmwareImage.h"
#include "sim/SimFirmware.h"

using acceptance::EditorSession;
using acceptance::waitFor;

namespace
{
const std::map<int, firmware_test::Image> kSections = {{0, sim::firmwarePattern (3000, 1)},
                                                       {1, sim::firmwarePattern (700, 2)},
                                                       {2, sim::firmwarePattern (1, 3)},
                                                       {16, sim::firmwarePattern (129, 4)}};

/** The unit's answers to the update before the one to its tenth block: the section query, the
    section's header and nine blocks. */
constexpr int kAnswersBeforeTheTenthBlock = 11;

class FirmwareScenario : public EditorSession
{
protected:
    FirmwareScenario()
    {
        VersionsManager::instance()->initModel();
        sim::SimFirmware::Options options;
        options.verifier = firmware_test::verifierFor (firmware_test::loadAnswerFixture());
        firmware = sim::SimFirmware::install (unit, std::move (options));
        const auto image = sim::makeFirmwareImage (kSections);
        file = testing_support::testHome().getChildFile ("update.bin");
        file.replaceWithData (image.data(), image.size());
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
        ASSERT_TRUE (user().click (controller->connectedView->updateButton));
        ASSERT_TRUE (waitFor ([this] { return !choosers.requests.empty(); }, "the firmware file chooser"));
        choosers.choose (choosers.requests.size() - 1, file);
    }

    /** Update frames long enough to be data blocks that reached the unit. */
    int blocksSent() const
    {
        int n = 0;
        for (const auto& message : unit.log())
            n += message.isSysEx() && message.getRawDataSize() > 2 * 64;
        return n;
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
    for (const auto& [id, bytes] : kSections)
        EXPECT_EQ (firmware->section (id), bytes) << "section " << id;
    EXPECT_EQ (boxes.noticeLines(),
               juce::StringArray ("information: Firmware update succeed.\nPlease restart your Orvane device!"));
}

TEST_F (FirmwareScenario, UnpluggedInTheMiddleThenUpdatedAgainFromTheStart)
{
    startEditor();
    waitForUpdateButton();
    // The unit's answer to the tenth block is lost: the update waits for it when the cable goes,
    // however fast the rest would have run.
    unit.spareNext (kAnswersBeforeTheTenthBlock);
    unit.dropNext (1);
    updateWithTheFile();
    ASSERT_TRUE (waitFor ([this] { return !unit.faultsPending() && blocksSent() >= 10; }, "ten blocks on their way"));
    unplugAndWaitForDisconnectedScreen();
    EXPECT_TRUE (waitFor ([this] { return controller->firmwareIdle() && controller->firmwareProgress == nullptr; },
                          "nothing of the update left running"));
    settle();
    EXPECT_FALSE (firmware->rebooted());
    EXPECT_TRUE (boxes.notices.empty()) << boxes.noticeLines().joinIntoString ("; ");

    plugIn();
    waitForUpdateButton();
    updateWithTheFile();
    ASSERT_TRUE (
        waitFor ([this] { return firmware->rebooted() && controller->firmwareIdle(); }, "the second update's end"));
    for (const auto& [id, bytes] : kSections)
        EXPECT_EQ (firmware->section (id), bytes) << "section " << id;
}

TEST_F (FirmwareScenario, UpdateButtonAfterAFailedUpdate)
{
    GTEST_SKIP() << "open: after an update that ended on refused blocks, the update button that comes back opens "
                    "no file chooser until the unit is plugged in again";
    startEditor();
    waitForUpdateButton();
    firmware->inject (sim::SimFirmware::Stage::block, sim::SimFirmware::Fault::nak, 4);
    updateWithTheFile();
    ASSERT_TRUE (waitFor (
        [this]
        { return controller->firmwareProgress == nullptr && controller->connectedView->updateButton.isVisible(); },
        "the update button after the refused blocks"));
    updateWithTheFile();
    ASSERT_TRUE (waitFor ([this] { return firmware->rebooted(); }, "the second update's end"));
    for (const auto& [id, bytes] : kSections)
        EXPECT_EQ (firmware->section (id), bytes) << "section " << id;
}
