#include "AppTestSupport.h"
#include "device/FirmwareTestSupport.h"
#include "model/CommandIds.h"

using app_test::ControllerFixture;
using sim::firmwarePattern;
using sim::makeFirmwareImage;

namespace
{
const std::map<int, firmware_test::Image> kSections = {{0, firmwarePattern (300, 1)},
                                                       {1, firmwarePattern (100, 2)},
                                                       {2, firmwarePattern (1, 3)},
                                                       {16, firmwarePattern (129, 4)}};

/** A unit in its update software, the controller on its connected screen. */
class FirmwareFlow : public ControllerFixture
{
protected:
    FirmwareFlow()
    {
        VersionsManager::instance()->initModel();
        sim::SimFirmware::Options options;
        options.verifier = firmware_test::verifierFor (firmware_test::loadAnswerFixture());
        firmware = sim::SimFirmware::install (unit, std::move (options));
    }

    void startInUpdateMode()
    {
        start();
        controller->firmwareDriver->answerFile = firmware_test::answerFixture();
        tick();
        settle();
        ASSERT_TRUE (controller->connectedView->updateButton.isVisible());
    }

    /** Presses the update button; the synced answer opens the chooser. */
    void pressUpdate()
    {
        controller->connectedView->onUpdate();
        settle();
        ASSERT_EQ (choosers.requests.size(), 1u);
        EXPECT_FALSE (controller->connectedView->updateButton.isVisible());
    }

    juce::File imageFile (const firmware_test::Image& image)
    {
        auto file = testing_support::testHome().getChildFile ("update.bin");
        file.replaceWithData (image.data(), image.size());
        return file;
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
    choosers.choose (0, imageFile (makeFirmwareImage (kSections)));
    EXPECT_FALSE (controller->firmwareIdle());
    EXPECT_NE (controller->firmwareProgress.get(), nullptr);

    ASSERT_TRUE (testing_support::pumpUntil ([this] { return controller->firmwareIdle(); }, 20000));
    settle();
    EXPECT_TRUE (firmware->rebooted());
    for (const auto& [id, bytes] : kSections)
        EXPECT_EQ (firmware->section (id), bytes) << "section " << id;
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
    image[14] ^= 0xFF; // checksum no longer matches
    choosers.choose (0, imageFile (image));
    settle();
    EXPECT_EQ (boxes.noticeLines(),
               juce::StringArray ("information: The firmware file is not compatible with your device."));
    EXPECT_EQ (controller->firmwareProgress.get(), nullptr);
    EXPECT_TRUE (controller->connectedView->updateButton.isVisible());
    EXPECT_EQ (firmware->sectionOrder(), std::vector<int>{});
}

TEST_F (FirmwareFlow, UnpluggingDuringTheUpdateStopsItAndLeavesNothingRunning)
{
    startInUpdateMode();
    pressUpdate();
    firmware->inject (sim::SimFirmware::Stage::block, sim::SimFirmware::Fault::silence, 1000);
    choosers.choose (0, imageFile (makeFirmwareImage (kSections)));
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
    choosers.choose (0, imageFile (makeFirmwareImage (kSections)));
    ASSERT_TRUE (testing_support::pumpUntil ([this] { return blocksSent() > 0; }, 5000));

    controller->firmwareProgress->threadComplete (true); // the window's cancel button
    settle();
    EXPECT_EQ (controller->firmwareProgress.get(), nullptr);
    EXPECT_TRUE (controller->connectedView->updateButton.isVisible());

    // The unanswered block's time-out asks for it again; with no window nothing is sent.
    const auto sent = blocksSent();
    controller->postCommandMessage (CommandIds::nextStep);
    settle();
    EXPECT_EQ (blocksSent(), sent);
    EXPECT_TRUE (boxes.notices.empty());
}

TEST_F (FirmwareFlow, SyncAnswerTheUpdateButtonDidNotAskForOpensNoChooser)
{
    startInUpdateMode();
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
    choosers.choose (0, imageFile (makeFirmwareImage (kSections)));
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
    latest->md5 = "00112233445566778899aabbccddeeff";
    boxes.modalAnswers = {0};
    choosers.choose (0, imageFile (makeFirmwareImage (kSections)));
    settle();
    EXPECT_EQ (boxes.asked.size(), 1u);
    EXPECT_TRUE (controller->firmwareIdle());
    EXPECT_EQ (firmware->sectionOrder(), std::vector<int>{});
    EXPECT_TRUE (controller->connectedView->updateButton.isVisible());
}
