/*
 * Runs firmware updates against a simulated unit and checks the frames sent, the sections the unit
 * took and the way the update ended. Command ids reach the controller through the message loop; it
 * records them and hands them to the driver, which calls back through the Shell methods for boxes,
 * progress and window state. The fixture installs the unit's update software, starts the driver
 * and pumps the loop until a sign of the end shows. The last test skips this route in part and
 * feeds hand-made replies to the update object. Unit, log and recorded boxes outlive a single
 * case, so tests that loop over cases reset what they compare.
 */
#include "FirmwareTestSupport.h"
#include "device/FirmwareUpdateDriver.h"
#include "model/CommandIds.h"
#include "model/SizeDefine.h"
#include "platform/MessageBoxes.h"
#include "sim/SimFirmware.h"

#include <juce_cryptography/juce_cryptography.h>

using device_test::Bytes;
using firmware_test::Image;
using sim::firmwarePattern;
using sim::makeFirmwareImage;
using Stage = sim::SimFirmware::Stage;
using Fault = sim::SimFirmware::Fault;

namespace
{
// The time-out for cases meant to run into it. It also sets the wait after the end in run(), 3 *
// 400 = 1200 ms.
constexpr int kShortTimeoutMs = 400;

/** The connection controller's part in an update: routes ids to the driver, plays the shell. */
class Controller : public juce::Component, public FirmwareUpdateDriver::Shell
{
public:
    // The update posts its ids to this component, and the driver gets the same object as its
    // shell. The member update must stay declared before driver: it is then built before the
    // driver receives it and destroyed after it.
    explicit Controller (int timeoutMs)
        : update (this, timeoutMs)
        , driver (*this, update)
    {
    }

    void handleCommandMessage (int id) override
    {
        // Recorded before the driver acts, so that saw() also knows the ids by which the driver
        // ends the update.
        ids.push_back (id);
        driver.handleCommand (id);
    }

    int softState() const override { return soft; }
    void setSoftState (int state) override { soft = state; }
    void showUpdateButton() override { ++updateButtonShown; }
    bool hasProgressWindow() const override { return window; }
    // Keeps just the latest report, so tests read the final progress and not the path to it.
    void feedProgressWindow (float p, int c, int t) override
    {
        progress = p;
        current = c;
        total = t;
    }
    void closeProgressWindow() override
    {
        // Counts a close just while the window is open. A second call leaves windowClosed at 1,
        // which is why that count tells whether a window was closed, not how often closing was
        // asked for.
        if (window)
            ++windowClosed;
        window = false;
    }
    // Drops the window without counting it as closed, unlike closeProgressWindow().
    void forgetProgressWindow() override { window = false; }
    juce::Component* boxOwner() override { return this; }
    juce::String publishedFirmwareMd5() const override { return publishedMd5; }

    bool saw (int id) const { return std::find (ids.begin(), ids.end(), id) != ids.end(); }

    FirmwareUpdate update;
    FirmwareUpdateDriver driver;
    std::vector<int> ids;
    int soft = 0;
    int updateButtonShown = 0;
    // Starts open, as if the shell had put the window up before the update began. ended() takes
    // its going false as a sign of the end.
    bool window = true;
    int windowClosed = 0;
    float progress = 0;
    int current = 0, total = 0;
    juce::String publishedMd5;
};

class FirmwareUpdateTest : public device_test::LinkFixture
{
protected:
    FirmwareUpdateTest() { answer = firmware_test::loadAnswerFixture(); }

    // Points firmware at the newly installed update software. Faults must be injected after this
    // call, since they belong to the object it returns. Options without a verifier get the one
    // built from the answer fixture.
    void installUnit (sim::SimFirmware::Options options = {})
    {
        firmware = firmware_test::installUpdateSoftware (unit, std::move (options));
    }

    static juce::File writeImage (const Image& image) { return firmware_test::writeImageFile (image); }

    /** Starts the update and runs the message loop until the driver has ended it. */
    void run (Controller& controller, juce::File file)
    {
        // Has to be set before startUpdate(). It is overwritten on each call, so a test that wants
        // another answer file cannot go through run().
        controller.driver.answerFile = firmware_test::answerFixture();
        controller.driver.startUpdate (file);
        // A failed ASSERT returns from run() alone; the calling test goes on to its own checks.
        ASSERT_TRUE (testing_support::pumpUntil ([&] { return ended (controller); }, 20000));
        settle();
        // Keeps the loop running for another 1200 ms, so that a second ending, a stray time-out or
        // a late frame turns up in the ids, boxes or log before the test looks at them.
        testing_support::pumpFor (3 * kShortTimeoutMs);
        settle();
    }

    // One of the three signs is enough. The others may follow a little later, which is why run()
    // settles before it returns.
    static bool ended (const Controller& c) { return c.driver.firmwareIdle || !c.window || c.saw (CommandIds::error); }

    // Picks update frames out of the log by the command in byte 3. The 0x7E in byte 1 keeps
    // parameter frames out, as those have 0x21 there. The minimum of five bytes lets callers read
    // byte 4, the block or section number where the frame has one.
    std::vector<Bytes> sentWithCommand (int command) const
    {
        std::vector<Bytes> found;
        for (const auto& bytes : sent())
            if (bytes.size() >= 5 && bytes[1] == 0x7E && bytes[3] == command)
                found.push_back (bytes);
        return found;
    }

    FirmwareAnswer answer;
    std::shared_ptr<sim::SimFirmware> firmware;
    platform::RecordingMessageBoxes boxes;
};

const auto& kSections = firmware_test::shortSections();
} // namespace

// The run without faults, from which the later tests depart: four sections of 300, 100, 1 and 129
// bytes must arrive in order, with no block refused and the unit rebooted at the end.
TEST_F (FirmwareUpdateTest, WholeUpdateReachesTheUnitSectionBySection)
{
    installUnit();
    Controller controller (FirmwareUpdate::kDefaultTimeoutMs);
    run (controller, writeImage (makeFirmwareImage (kSections)));

    firmware_test::expectEverySectionTaken (*firmware, kSections);
    EXPECT_EQ (firmware->refusedBlocks(), 0);
    EXPECT_TRUE (firmware->rebooted());
    EXPECT_EQ (unit.value (0x500), device_test::payloadOf ({1, 0}));

    // An ASSERT, because the next line reads the first notice and would run past an empty list.
    ASSERT_EQ (boxes.notices.size(), 1u);
    EXPECT_EQ (boxes.noticeLines()[0], "information: Firmware update succeed.\nPlease restart your Orvane device!");
    EXPECT_TRUE (controller.driver.firmwareIdle);
    EXPECT_EQ (controller.windowClosed, 1);
    // Two completion frames: one at the accepted answer, one when the update ends.
    int completions = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& bytes : sent())
        completions += bytes == device_test::bytesOf (FirmwareHelper::createCompletionMsg());
    EXPECT_EQ (completions, 2);
    // 5 + 2 + 1 + 3 blocks at 64 bytes each; the progress reached all of them.
    EXPECT_EQ (controller.total, 11);
    // The controller holds the last report, so current equal to total means that the final report
    // was the complete one.
    EXPECT_EQ (controller.current, 11);
    EXPECT_FLOAT_EQ (controller.progress, 1.0f);
}

TEST_F (FirmwareUpdateTest, SmallBlocksNumberModulo128AndEmptySectionsArePassedOver)
{
    sim::SimFirmware::Options options;
    // One byte a block turns the 200 bytes of section 1 into 200 blocks, enough to pass number
    // 127.
    options.blockSize = 1;
    installUnit (options);
    Controller controller (FirmwareUpdate::kDefaultTimeoutMs);
    // Section 0 is empty: its select is answered with the header of section 1.
    run (controller, writeImage (makeFirmwareImage ({{1, firmwarePattern (200, 7)}, {16, firmwarePattern (3, 8)}})));

    ASSERT_TRUE (firmware->rebooted());
    const auto blocks = sentWithCommand (0x04);
    // 200 blocks for section 1 and 3 for section 16. The ASSERT guards the index 130 below.
    ASSERT_EQ (blocks.size(), 203u);
    // Blocks count from 0, so index 130 is still in section 1 and carries 130 - 128 = 2. A number
    // of 130 itself would not fit a seven-bit data byte.
    EXPECT_EQ (blocks[130][4], 2);
    const auto headers = sentWithCommand (0x02);
    ASSERT_EQ (headers.size(), 2u);
    // With one byte a block, the number of blocks equals the number of bytes, hence the same value
    // twice.
    EXPECT_EQ (headers[0], device_test::bytesOf (FirmwareHelper::createHeaderMsg (200, 200)));
    EXPECT_EQ (headers[1], device_test::bytesOf (FirmwareHelper::createHeaderMsg (3, 3)));
    // The empty sections 0 and 2 get their select; the header that follows is the next section's.
    std::vector<int> selects;
    for (const auto& select : sentWithCommand (0x7F))
        selects.push_back (select[4]);
    EXPECT_EQ (selects, (std::vector<int>{0, 2}));
}

// The rows follow the dialogue from the query through select, header, blocks and challenge to the
// answer, with one fault each. Silence must end in the time-out id and its notice, a refusal or a
// malformed reply in the error id. Where both occur for one block, the last failure decides.
TEST_F (FirmwareUpdateTest, FaultsEndTheUpdateWithTheirMessage)
{
    struct Case
    {
        const char* what;
        // Takes both objects because the silent unit is a setting of the unit itself, while the
        // other faults belong to its update software.
        std::function<void (sim::SimFirmware&, sim::SimulatedUnit&)> inject;
        int endingId;
        const char* notice;
    };
    constexpr const char* kError = "information: Update error!";
    constexpr const char* kTimeout = "information: Update timeout!";
    const Case cases[] = {
        {"silent unit", [] (sim::SimFirmware&, sim::SimulatedUnit& u) { u.setSilent (true); }, CommandIds::timeout,
         kTimeout},
        {"malformed query reply",
         [] (sim::SimFirmware& f, sim::SimulatedUnit&) { f.inject (Stage::query, Fault::malformed); },
         CommandIds::error, kError},
        {"refused section", [] (sim::SimFirmware& f, sim::SimulatedUnit&) { f.refuseSection (1); }, CommandIds::error,
         kError},
        {"NAK to a select", [] (sim::SimFirmware& f, sim::SimulatedUnit&) { f.inject (Stage::select, Fault::nak); },
         CommandIds::error, kError},
        {"silent after a select",
         [] (sim::SimFirmware& f, sim::SimulatedUnit&) { f.inject (Stage::select, Fault::silence); },
         CommandIds::timeout, kTimeout},
        {"NAK to a header", [] (sim::SimFirmware& f, sim::SimulatedUnit&) { f.inject (Stage::header, Fault::nak); },
         CommandIds::error, kError},
        {"silent after a header",
         [] (sim::SimFirmware& f, sim::SimulatedUnit&) { f.inject (Stage::header, Fault::silence); },
         CommandIds::timeout, kTimeout},
        {"block refused four times",
         [] (sim::SimFirmware& f, sim::SimulatedUnit&) { f.inject (Stage::block, Fault::nak, 4); }, CommandIds::error,
         kError},
        {"block refused, then silence",
         [] (sim::SimFirmware& f, sim::SimulatedUnit&)
         {
             // One refusal, then more silences than there are retries. With two retries the block
             // fails by NAK, silence and silence, so the update ends as a time-out although it
             // began with a refusal.
             f.inject (Stage::block, Fault::nak);
             f.inject (Stage::block, Fault::silence, 10);
         },
         CommandIds::timeout, kTimeout},
        {"malformed end-of-section ACK",
         [] (sim::SimFirmware& f, sim::SimulatedUnit&) { f.inject (Stage::endOfSection, Fault::malformed); },
         CommandIds::error, kError},
        {"silent after the last section",
         [] (sim::SimFirmware& f, sim::SimulatedUnit&) { f.inject (Stage::challenge, Fault::silence); },
         CommandIds::timeout, kTimeout},
        {"malformed challenge",
         [] (sim::SimFirmware& f, sim::SimulatedUnit&) { f.inject (Stage::challenge, Fault::malformed); },
         CommandIds::error, kError},
        {"answer refused", [] (sim::SimFirmware& f, sim::SimulatedUnit&) { f.inject (Stage::answer, Fault::nak); },
         CommandIds::error, kError},
        {"silent after the answer",
         [] (sim::SimFirmware& f, sim::SimulatedUnit&) { f.inject (Stage::answer, Fault::silence); },
         CommandIds::timeout, kTimeout},
    };
    const auto file = writeImage (makeFirmwareImage (kSections));
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The first row silences the unit, which is shared by the rows, so the setting has to be
        // undone before the next one.
        unit.setSilent (false);
        installUnit();
        // Comes after installUnit(), since the fault must land in the software this row runs
        // against.
        c.inject (*firmware, unit);
        boxes.notices.clear();
        unit.clearLog();
        // A new controller per row starts with no recorded ids and an open window, so the checks
        // below cannot be met by an earlier row.
        Controller controller (kShortTimeoutMs);
        run (controller, file);

        EXPECT_TRUE (controller.saw (c.endingId));
        // Ended once, with its message, and ready for the next update.
        EXPECT_EQ (boxes.noticeLines(), juce::StringArray (c.notice));
        EXPECT_TRUE (controller.driver.firmwareIdle);
        EXPECT_EQ (controller.update.state, FirmwareUpdate::kStateIdle);
        // A timer still running could fire a time-out into an update that has already ended.
        EXPECT_FALSE (controller.update.isTimerRunning());
        EXPECT_FALSE (controller.window);
        EXPECT_GE (controller.updateButtonShown, 1);
        EXPECT_FALSE (firmware->rebooted());
        // The soft state is checked for the error rows; the time-out rows make no claim about it.
        if (c.endingId == CommandIds::error)
        {
            EXPECT_EQ (controller.soft, 0);
        }
    }
}

TEST_F (FirmwareUpdateTest, RetriesABlockUntilTheUnitTakesIt)
{
    installUnit();
    // Two failures of one block are retried; a third would end the update.
    firmware->inject (Stage::block, Fault::nak, 1);
    // The second failure is of the other kind, so a NAK and a time-out must count towards the same
    // two retries.
    firmware->inject (Stage::block, Fault::silence, 1);
    Controller controller (kShortTimeoutMs * 3);
    run (controller, writeImage (makeFirmwareImage (kSections)));
    EXPECT_TRUE (firmware->rebooted());
    // The repeated block must end up in the section once, with nothing doubled or shifted after
    // it.
    EXPECT_EQ (firmware->section (0), kSections.at (0));
}

// Unlike an injected block fault, the block itself arrives here and just the reply suffers. The
// editor cannot tell this from a lost block, so it repeats, and the unit has to accept a block it
// already holds without storing it twice.
TEST_F (FirmwareUpdateTest, LostRefusedDoubledOrLateBlockAcknowledgementsCostOneRepeat)
{
    // The unit takes the third block, and its ACK goes wrong on the way back.
    constexpr int kTimeoutMs = 1000;
    struct Case
    {
        const char* what;
        std::function<void (sim::SimulatedUnit&)> fault;
        int takenAgain; // blocks the unit is sent again after taking them
    };
    // The late row delays the ACK by 1000 * 3 / 2 = 1500 ms, half a second past the time-out, so
    // the block has been repeated by the time it comes. A doubled ACK needs no repeat, because the
    // first copy already did its work.
    const Case cases[] = {
        {"lost", [] (sim::SimulatedUnit& u) { u.dropNext (1); }, 1},
        {"arrives as a NAK", [] (sim::SimulatedUnit& u) { u.corruptNext (1); }, 1},
        {"arrives twice", [] (sim::SimulatedUnit& u) { u.duplicateNext (1); }, 0},
        {"arrives after the time-out", [] (sim::SimulatedUnit& u) { u.delayNext (1, kTimeoutMs * 3 / 2); }, 1},
    };
    const auto file = writeImage (makeFirmwareImage (kSections));
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        installUnit();
        boxes.notices.clear();
        // These five replies pass untouched, so the fault falls on the sixth, the ACK of the third
        // block. It has to be set before the update starts, as the count begins with the query
        // reply.
        unit.spareNext (3 + 2); // the query reply, the select, the header, two blocks
        c.fault (unit);
        Controller controller (kTimeoutMs);
        run (controller, file);

        // Shows that the fault was really used. Without this check, a row whose fault did not
        // strike would look like a plain successful update.
        EXPECT_FALSE (unit.faultsPending());
        EXPECT_TRUE (firmware->rebooted());
        firmware_test::expectEverySectionTaken (*firmware, kSections);
        // A repeat of a block already taken counts in blocksTakenAgain(), not as a refusal.
        EXPECT_EQ (firmware->refusedBlocks(), 0);
        EXPECT_EQ (firmware->blocksTakenAgain(), c.takenAgain);
        EXPECT_EQ (boxes.noticeLines(),
                   juce::StringArray ("information: Firmware update succeed.\nPlease restart your Orvane device!"));
    }
}

TEST_F (FirmwareUpdateTest, AnAcknowledgementNoFrameAskedForIsPassedOver)
{
    // An extra ACK reaches the editor just before the unit's answer to a frame: after the next block
    // went out (so it is taken for that block, and the block's own ACK is the one passed over), or
    // where no ACK is an answer at all (a select, the challenge request).
    struct Case
    {
        const char* what;
        int command;
        int number; // of the block or the selected section
    };
    const Case cases[] = {
        {"after the next block went out", 0x04, 3},
        {"before the select reply", 0x7F, 1},
        {"before the challenge", 0x07, 0},
    };
    const auto file = writeImage (makeFirmwareImage (kSections));
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        installUnit();
        boxes.notices.clear();
        // Shared with the handler, which the unit keeps after this round of the loop. For the same
        // reason the handler captures the case by value. A handler left from an earlier row stays
        // quiet, since its own flag is already true.
        auto once = std::make_shared<bool> (false);
        unit.addHandler (
            [c, once] (sim::SimulatedUnit& u, const juce::MidiMessage& m)
            {
                const auto* raw = m.getRawData();
                const auto size = m.getRawDataSize();
                // Byte 3 is the command and byte 4 the block or section number. A size above 5
                // makes sure that byte 4 is data and not the closing F7. The challenge request,
                // 0x07, is matched by its command alone.
                const bool hit = MIDIHelper::isUpdateFrame (m) && size >= 5 && raw[3] == c.command &&
                                 (c.command == 0x07 || (size > 5 && raw[4] == c.number));
                if (hit && !*once)
                {
                    *once = true;
                    u.sendToEditor (device_test::messageOf ({0xF0, 0x7E, 0x48, 0x03, 0x7F, 0xF7}));
                }
                return false; // the update software answers as well
            });
        Controller controller (FirmwareUpdate::kDefaultTimeoutMs);
        run (controller, file);

        // Proves that the extra ACK went out; otherwise the checks below would pass on an
        // undisturbed update.
        EXPECT_TRUE (*once);
        EXPECT_TRUE (firmware->rebooted());
        firmware_test::expectEverySectionTaken (*firmware, kSections);
        EXPECT_EQ (firmware->refusedBlocks(), 0);
        EXPECT_EQ (boxes.noticeLines(),
                   juce::StringArray ("information: Firmware update succeed.\nPlease restart your Orvane device!"));
    }
}

TEST_F (FirmwareUpdateTest, FilesThatCannotBeSentSendNothing)
{
    installUnit();
    struct Case
    {
        const char* what;
        Image image;
        juce::String answerFile;
        const char* notice;
    };
    auto badSum = makeFirmwareImage (kSections);
    // A single changed byte is enough to have the file refused; the rest stays as in a valid
    // image.
    ++badSum[14];
    const Case cases[] = {
        {"checksum", badSum, {}, "information: The firmware file is not compatible with your device."},
        {"lower-case name",
         makeFirmwareImage (kSections, "orvane"),
         {},
         "information: The firmware file is not compatible with your device."},
        {"no answer data", makeFirmwareImage (kSections), "/nonexistent/firmware-answer.xml",
         "warning: The firmware update cannot start: its answer data file is missing or unreadable."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        boxes.notices.clear();
        Controller controller (kShortTimeoutMs);
        auto file = writeImage (c.image);
        // A row without an answer file of its own gets the fixture, so that its image is the one
        // thing wrong.
        controller.driver.answerFile =
            c.answerFile.isEmpty() ? firmware_test::answerFixture() : juce::File (c.answerFile);
        // Calls the driver directly, as run() would replace the answer file chosen above.
        controller.driver.startUpdate (file);
        ASSERT_TRUE (testing_support::pumpUntil ([&] { return !boxes.notices.empty(); }));
        settle();
        // Not even the query may go out. The log is not cleared between rows, so a frame from an
        // earlier row would fail here too.
        EXPECT_TRUE (sent().empty());
        EXPECT_TRUE (boxes.noticeLines()[0].startsWith (c.notice));
        EXPECT_FALSE (controller.window);
    }
}

// Equal editions go through without a question, whatever the case of the unit's name. A QJ file
// for a plain unit is refused with a notice. A plain file for a QJ unit brings up a question, and
// both answers end the update.
TEST_F (FirmwareUpdateTest, EditionsOfFileAndUnitMustMatch)
{
    struct Case
    {
        const char* unitName;
        const char* fileName;
        int answer; // to the question, when asked
        bool asked;
        bool completes;
    };
    const Case cases[] = {
        {"ZR300QJ", "Orvane(QJ)", 0, false, true},
        {"zr300", "Orvane", 0, false, true},
        {"ZR300", "Orvane(QJ)", 0, false, false},
        {"ZR300QJ", "Orvane", 1, true, false}, // "Continue" closes the window as "Cancel" does
        {"ZR300QJ", "Orvane", 0, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::string (c.unitName) + " / " + c.fileName);
        sim::SimFirmware::Options options;
        options.productName = c.unitName;
        installUnit (options);
        boxes.notices.clear();
        boxes.asked.clear();
        boxes.modalAnswers = {c.answer};
        unit.clearLog();
        Controller controller (kShortTimeoutMs);
        run (controller, writeImage (makeFirmwareImage (kSections, c.fileName)));

        EXPECT_TRUE (controller.driver.firmwareIdle); // ended either way
        EXPECT_EQ (firmware->rebooted(), c.completes);
        EXPECT_FALSE (controller.window);
        if (!c.completes)
        {
            // The unit's edition is known from its query reply, so the query does go out. The
            // update must stop before the first section is selected.
            EXPECT_TRUE (sentWithCommand (0x7F).empty());
            EXPECT_EQ (controller.update.state, FirmwareUpdate::kStateIdle);
            EXPECT_EQ (boxes.asked.size(), c.asked ? 1u : 0u);
            if (!c.asked)
            {
                EXPECT_EQ (boxes.noticeLines()[0],
                           "information: The firmware file is not compatible with your device.");
            }
        }
    }
}

TEST_F (FirmwareUpdateTest, FileDifferingFromTheReleaseIsSentOnlyAfterConfirmation)
{
    installUnit();
    const auto image = makeFirmwareImage (kSections);

    // The declined round comes first: both rounds use the same firmware object, and rebooted()
    // must still be false when it is checked for answer 0.
    for (const int answerGiven : {0, 1})
    {
        SCOPED_TRACE (answerGiven);
        boxes.modalAnswers = {answerGiven};
        boxes.asked.clear();
        unit.clearLog();
        Controller controller (FirmwareUpdate::kDefaultTimeoutMs);
        controller.publishedMd5 = "00112233445566778899aabbccddeeff";
        run (controller, writeImage (image));
        EXPECT_EQ (boxes.asked.size(), 1u);
        EXPECT_EQ (firmware->rebooted(), answerGiven == 1);
        // The question comes before the first frame, so declining leaves the log empty, without
        // even a query.
        EXPECT_EQ (sent().empty(), answerGiven == 0);
        EXPECT_FALSE (controller.window);
    }

    // The matching md5 (any case, surrounding blanks) asks nothing.
    boxes.modalAnswers = {0};
    boxes.asked.clear();
    Controller controller (FirmwareUpdate::kDefaultTimeoutMs);
    controller.publishedMd5 = " " + juce::MD5 (image.data(), image.size()).toHexString().toUpperCase() + "\n";
    run (controller, writeImage (image));
    // Had a question come up, the prepared answer 0 would have declined the update.
    EXPECT_TRUE (boxes.asked.empty());
    EXPECT_TRUE (firmware->rebooted());
}

TEST_F (FirmwareUpdateTest, QueryReplyUsabilityAndBoundedChallenge)
{
    // Driven directly: the listener operations with hand-made replies.
    struct Case
    {
        const char* what;
        Bytes reply;
        int expected;
    };
    Bytes named (25, 0);
    named[0] = 0xF0, named[1] = 0x7E, named[2] = 0x48, named[3] = 0x01;
    // The name starts at byte 4. The bytes behind it stay 0 from the fill, which ends the text.
    std::memcpy (&named[4], "ZR300", 5);
    // Byte 22 is the block size, set to 0 in noBlocks below. The 23-byte row still contains this
    // byte, so it is refused for its length and not for a missing size.
    named[22] = 4, named[24] = 0xF7;
    auto refusedKind = named;
    refusedKind[3] = 0x02;
    auto noBlocks = named;
    noBlocks[22] = 0;
    const Case cases[] = {
        {"25 bytes, kind 01", named, CommandIds::firmwareSectionSelectAccepted},
        {"25 bytes, kind 02", refusedKind, CommandIds::error},
        {"block size 0", noBlocks, CommandIds::error},
        {"23 bytes", Bytes (named.begin(), named.begin() + 23), CommandIds::error},
    };
    installUnit();
    // Keeps the unit from answering the query, so the replies made by hand are the ones the update
    // sees.
    unit.setSilent (true);
    const auto file = writeImage (makeFirmwareImage (kSections));
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        Controller controller (FirmwareUpdate::kDefaultTimeoutMs);
        controller.driver.answerFile = firmware_test::answerFixture();
        auto f = file;
        controller.driver.startUpdate (f);
        ASSERT_EQ (controller.update.state, 0);
        controller.update.handleMessage (device_test::messageOf (c.reply));
        // A usable query reply moves the update from state 0 to 1, where it waits for the answer
        // to its select. The second reply carries it on to the accepted id; refused replies do not
        // get this far.
        if (controller.update.state == 1)
            controller.update.handleMessage (device_test::messageOf ({0xF0, 0x7E, 0x48, 0x7F, 0, 0, 0xF7}));
        // Ids come through the message loop, so saw() finds them after a short pump and not
        // straight after handleMessage().
        testing_support::pumpFor (20);
        EXPECT_TRUE (controller.saw (c.expected));
    }

    // Challenges: at most the buffer, at least one byte.
    for (const int length : {1, FirmwareUpdate::kMaxChallenge, FirmwareUpdate::kMaxChallenge + 1, 0})
    {
        SCOPED_TRACE (length);
        Controller controller (FirmwareUpdate::kDefaultTimeoutMs);
        // Puts the update straight into the state that takes a challenge, without sending a file
        // first.
        controller.update.state = 5;
        controller.update.answerDue = true; // the challenge request has gone out
        Bytes challenge{0xF0, 0x7E, 0x48, 0x07};
        // A challenge byte travels as two nibbles, so a length of 1 sends the data bytes 0 and 1,
        // and a length of 0 leaves nothing between the command and F7.
        for (int i = 0; i < 2 * length; ++i)
            challenge.push_back (i & 0x0F);
        challenge.push_back (0xF7);
        controller.update.handleMessage (device_test::messageOf (challenge));
        testing_support::pumpFor (20);
        // One byte over the buffer must be refused as a whole, not cut to fit.
        const bool fits = length >= 1 && length <= FirmwareUpdate::kMaxChallenge;
        EXPECT_EQ (controller.saw (CommandIds::firmwareChallengeReceived), fits);
        EXPECT_EQ (controller.saw (CommandIds::error), !fits);
        if (fits)
        {
            // Counted in challenge bytes, half the number of nibbles received.
            EXPECT_EQ (controller.update.challengeLength, length);
        }
        controller.update.reset();
    }
}
