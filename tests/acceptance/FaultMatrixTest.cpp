// The fault matrix: every long transfer of the editor against every way the unit's side can go
// wrong in the middle of it. Each cell runs the whole editor on the simulated unit and ends either
// in success with every byte right, or in the message the editor gives for that ending; no cell
// may hang or leave a patch half written. The whole run prints the matrix as one table.
//
//   fault       what the unit does, in the middle of the transfer
//   drop        one of its answers is lost
//   corrupt     one of its answers arrives with a flipped bit
//   duplicate   one of its answers arrives twice
//   delay       one of its answers arrives after the editor's time-out
//   refuse      it refuses one step every time the editor tries it
//   silence     it stops answering altogether

#include "Session.h"

#include "device/ChunkedTransfer.h"
#include "device/FirmwareTestSupport.h"
#include "device/UpdateAllPreset.h"
#include "device/UploadOnePreset.h"
#include "ir/WavBytes.h"
#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "model/PresetRecordConverters.h"
#include "sim/FirmwareImage.h"
#include "sim/SimFirmware.h"
#include "views/SelectIRFile.h"

#include <map>

using acceptance::EditorSession;
using acceptance::waitFor;

namespace
{
enum class Transfer
{
    download,
    uploadOne,
    uploadAll,
    irUpload,
    firmware,
};
enum class Fault
{
    drop,
    corrupt,
    duplicate,
    delay,
    refuse,
    silence,
};

const char* nameOf (Transfer t)
{
    switch (t)
    {
        case Transfer::download:
            return "download";
        case Transfer::uploadOne:
            return "upload 1";
        case Transfer::uploadAll:
            return "upload 99";
        case Transfer::irUpload:
            return "IR upload";
        case Transfer::firmware:
            return "firmware";
    }
    return "";
}

const char* nameOf (Fault f)
{
    switch (f)
    {
        case Fault::drop:
            return "drop";
        case Fault::corrupt:
            return "corrupt";
        case Fault::duplicate:
            return "duplicate";
        case Fault::delay:
            return "delay";
        case Fault::refuse:
            return "refuse";
        case Fault::silence:
            return "silence";
    }
    return "";
}

constexpr const char* kSuccess = "success";
/** A firmware update that ends without a word (its window closes and the update button is back):
    never an expected ending, but named in the table rather than waited out as a hang. */
constexpr const char* kWithoutAWord = "ended without a word";

struct Cell
{
    Transfer transfer;
    Fault fault;
    /** kSuccess, or the notice the editor shows. */
    const char* ending;
};

void PrintTo (const Cell& c, std::ostream* os)
{
    *os << nameOf (c.transfer) << " x " << nameOf (c.fault);
}

/** The endings seen in this process, printed as one table at its end. */
std::map<std::pair<Transfer, Fault>, std::string>& seen()
{
    static std::map<std::pair<Transfer, Fault>, std::string> cells;
    return cells;
}

class MatrixPrinter : public ::testing::Environment
{
public:
    void TearDown() override
    {
        if (seen().empty())
            return;
        std::string table = "\nFault matrix (ending of each cell run here)\n\n| transfer |";
        for (int f = 0; f <= (int)Fault::silence; ++f)
            table += std::string (" ") + nameOf (Fault (f)) + " |";
        table += "\n|---|---|---|---|---|---|---|\n";
        for (int t = 0; t <= (int)Transfer::firmware; ++t)
        {
            table += std::string ("| ") + nameOf (Transfer (t)) + " |";
            for (int f = 0; f <= (int)Fault::silence; ++f)
            {
                const auto found = seen().find ({Transfer (t), Fault (f)});
                table += " " + (found == seen().end() ? std::string ("-") : found->second) + " |";
            }
            table += "\n";
        }
        std::printf ("%s\n", table.c_str());
    }
};
const auto* const printer = ::testing::AddGlobalTestEnvironment (new MatrixPrinter);

// Short enough that a silent unit costs little, long enough for a loaded machine: an answer that
// comes late still arrives well inside it, except the one the delay holds back.
constexpr int kTimeoutMs = 1500;
constexpr int kFirmwareTimeoutMs = 5000; // the update's own, not changeable from outside

const auto& kSections = firmware_test::longSections();

class FaultMatrix : public EditorSession, public ::testing::WithParamInterface<Cell>
{
protected:
    FaultMatrix()
    {
        chunked::timeoutMs = kTimeoutMs;
        if (GetParam().transfer == Transfer::firmware)
        {
            VersionsManager::instance()->initModel();
            firmware = firmware_test::installUpdateSoftware (unit);
        }
    }

    /** The fault hits after the unit has sent `spare` messages of the transfer unharmed. */
    void arm (int spare, const std::function<void()>& refuse, int timeoutMs = kTimeoutMs)
    {
        unit.spareNext (spare);
        switch (GetParam().fault)
        {
            case Fault::drop:
                unit.dropNext (1);
                break;
            case Fault::corrupt:
                unit.corruptNext (1);
                break;
            case Fault::duplicate:
                unit.duplicateNext (1);
                break;
            case Fault::delay:
                unit.delayNext (1, timeoutMs + timeoutMs / 2);
                break;
            case Fault::refuse:
                refuse();
                break;
            case Fault::silence:
                unit.dropNext (1 << 30);
                break;
        }
    }

    /** Waits for the transfer's ending: the first notice, success without one, or an ending
        without a word (`quietEnd`, named by `quietName`). */
    std::string ending (const std::function<bool()>& succeeded, const std::function<bool()>& quietEnd = {},
                        const char* quietName = "")
    {
        const bool ended = waitFor ([&] { return succeeded() || !boxes.notices.empty() || (quietEnd && quietEnd()); },
                                    "the transfer's end", 120000);
        if (!ended)
            return "hang";
        if (boxes.notices.empty() && !succeeded() && quietEnd && quietEnd())
            return quietName;
        settle();
        testing_support::pumpFor (2 * kTimeoutMs); // a resend or a second ending would come by now
        settle();
        if (!boxes.notices.empty())
        {
            const auto lines = boxes.noticeLines();
            return lines.joinIntoString (" / ")
                .fromFirstOccurrenceOf (": ", false, false)
                .replace ("\n", " ")
                .toStdString();
        }
        return kSuccess;
    }

    void record (const std::string& ending)
    {
        seen()[{GetParam().transfer, GetParam().fault}] = ending;
        EXPECT_EQ (ending, GetParam().ending);
        if (GetParam().fault != Fault::refuse && GetParam().fault != Fault::silence)
        {
            EXPECT_FALSE (unit.faultsPending()) << "the fault never hit the transfer";
        }
    }

    /** The user patches renamed in the editor, so an upload changes what the unit holds. */
    void renameUserPatches (int first, int count)
    {
        for (int i = first; i < first + count; ++i)
            PresetManager::instance()->userPresets[i]->name = "New " + juce::String (i + 1);
    }

    /** After a failed upload of user patches: each holds either what it held or what was sent,
        whole, never a mixture. */
    void expectEachPatchOldOrNew (int first, int count)
    {
        auto& library = *PresetManager::instance();
        for (int i = first; i < first + count; ++i)
        {
            auto sent = recordFromPreset (*library.userPresets[i]);
            sent.bank = 1;
            sent.index = juce::uint8 (i);
            const auto held = unitRecord (1, i);
            EXPECT_TRUE (held == encodePatchRecord (sent) || held == content.records[size_t (99 + i)])
                << "user patch " << i + 1 << " is neither the old nor the new record";
        }
    }

    void runDownload();
    void runUploadOne();
    void runUploadAll();
    void runIRUpload();
    void runFirmware();

    std::shared_ptr<sim::SimFirmware> firmware;
};

void FaultMatrix::runDownload()
{
    // The unit's answers: the state, the global block, ten IR names, then 17 messages a patch.
    arm (1 + 1 + 10 + 17 * 40,
         [this] {
             download.addFault ({sim::DownloadFault::Kind::otherPatch, sim::DownloadFault::Target::head, 40, 0, 1000});
         });
    startEditor();
    const auto result = ending ([this] { return editorShown(); });
    record (result);
    if (result == kSuccess)
        expectUnitMatchesEditor();
    else
        EXPECT_TRUE (waitFor ([this] { return controller->requestPreset == nullptr; }, "the reader gone"));
}

void FaultMatrix::runUploadOne()
{
    connectAndRead();
    renameUserPatches (11, 1);
    auto& screen = *controller->mainView;
    auto& library = *PresetManager::instance();
    arm (8, [this] { upload.refuseNext (sim::SimUpload::Packet::tail, 4); });
    screen.busyMode = BusyMode::singleUpload;
    screen.uploadOnePreset = std::make_unique<UploadOnePreset> (&screen);
    screen.uploadOnePreset->startUpload (
        PRESETS_USER, 11, REQUEST_STORED_PRESET,
        library.getDataArrayForPresetModel (library.userPresets[11], PRESETS_USER, 11));
    auto result = ending ([] { return false; });
    if (result == "Load success!")
        result = kSuccess;
    record (result);
    EXPECT_EQ (screen.uploadOnePreset, nullptr);
    EXPECT_EQ (screen.busyMode, BusyMode::idle);
    if (result == kSuccess)
        expectUnitMatchesEditor();
    else
        expectEachPatchOldOrNew (11, 1);
}

void FaultMatrix::runUploadAll()
{
    connectAndRead();
    renameUserPatches (0, 99);
    auto& screen = *controller->mainView;
    arm (17 * 40 + 5, [this] { upload.refuseNext (sim::SimUpload::Packet::tail, 4); });
    screen.busyMode = BusyMode::bulkUpload;
    screen.updateAllPreset = std::make_unique<UpdateAllPreset> (&screen);
    screen.updateAllPreset->startRun();
    auto result = ending ([] { return false; });
    if (result == "Load success!")
        result = kSuccess;
    record (result);
    EXPECT_FALSE (screen.updateAllPreset->isRunning());
    if (result == kSuccess)
        expectUnitMatchesEditor();
    else
        expectEachPatchOldOrNew (0, 99);
}

void FaultMatrix::runIRUpload()
{
    connectAndRead();
    std::vector<std::int64_t> samples;
    for (int i = 0; i < 1500; ++i)
        samples.push_back ((i * 977) % 60000 - 30000);
    const auto wav = testing_support::testHome().getChildFile ("Hall.wav");
    const auto bytes = wavbytes::pcmWav (44100, 1, 16, samples);
    wav.replaceWithData (bytes.data(), bytes.size());

    SelectIRFile dialog;
    dialog.setSize (658, 408);
    dialog.setVisible (true);
    acceptance::Driver loader (dialog);
    auto* browse =
        loader.find<juce::Button> ([&dialog] (juce::Button& b) { return dialog.fileChooser.isParentOf (&b); });
    ASSERT_NE (browse, nullptr);
    ASSERT_TRUE (loader.click (*browse));
    ASSERT_TRUE (waitFor ([this] { return !choosers.requests.empty(); }, "the IR file chooser"));
    choosers.choose (choosers.requests.size() - 1, wav);
    ASSERT_TRUE (waitFor ([&] { return dialog.loadButton.isVisible(); }, "the Load button"));
    dialog.slotBox.setSelectedId (4, juce::sendNotificationSync); // the fourth slot, as the box shows it

    arm (100, [this] { irUpload.refuseNext (100, 150); });
    ASSERT_TRUE (loader.click (dialog.loadButton));
    auto result = ending ([] { return false; });
    if (result == "Load success!")
        result = kSuccess;
    record (result);
    const auto slot = irUpload.slot (3);
    if (result == kSuccess)
    {
        expectUnitHoldsIR (3, "Hall", wav);
        expectUnitMatchesEditor();
    }
    else
    {
        EXPECT_FALSE (slot.has_value()) << "a slot is written only by a whole upload";
        EXPECT_EQ (DataManager::instance()->userIREntry (3)->Name, content.irNames[3]);
    }
}

void FaultMatrix::runFirmware()
{
    const auto file = firmware_test::writeImageFile (sim::makeFirmwareImage (kSections));
    startEditor();
    ASSERT_TRUE (waitFor ([this] { return controller->connectedView->updateButton.isVisible(); }, "the update button"));
    controller->firmwareDriver->answerFile = firmware_test::answerFixture();
    // The unit's answers: the sync state, the query, the select, the header, then a block each.
    arm (
        4 + 20, [this] { firmware->inject (sim::SimFirmware::Stage::block, sim::SimFirmware::Fault::nak, 100); },
        kFirmwareTimeoutMs);
    boxes.modalAnswers = {1, 1};
    ASSERT_TRUE (user().click (controller->connectedView->updateButton));
    ASSERT_TRUE (waitFor ([this] { return !choosers.requests.empty(); }, "the firmware file chooser"));
    choosers.choose (0, file);
    auto result = ending ([] { return false; },
                          [this] {
                              return controller->firmwareProgress == nullptr &&
                                     controller->connectedView->updateButton.isVisible();
                          },
                          kWithoutAWord);
    if (result == "Firmware update succeed. Please restart your Orvane device!")
        result = kSuccess;
    record (result);
    EXPECT_EQ (controller->firmwareProgress, nullptr);
    EXPECT_TRUE (controller->firmwareIdle()) << "the update button starts the next update";
    if (result == kSuccess)
    {
        EXPECT_TRUE (firmware->rebooted());
        firmware_test::expectEverySectionTaken (*firmware, kSections);
        EXPECT_EQ (firmware->refusedBlocks(), 0);
    }
    else
    {
        // Section 0 is never taken as complete, and the unit is not restarted into a half-written
        // firmware.
        EXPECT_TRUE (firmware->sectionOrder().empty());
        EXPECT_FALSE (firmware->rebooted());
    }
}
} // namespace

TEST_P (FaultMatrix, EndsInSuccessOrItsMessage)
{
    switch (GetParam().transfer)
    {
        case Transfer::download:
            return runDownload();
        case Transfer::uploadOne:
            return runUploadOne();
        case Transfer::uploadAll:
            return runUploadAll();
        case Transfer::irUpload:
            return runIRUpload();
        case Transfer::firmware:
            return runFirmware();
    }
}

namespace
{
std::vector<Cell> cells()
{
    const struct
    {
        Transfer transfer;
        const char* refused;
        const char* silent;
    } rows[] = {
        {Transfer::download, "Request timeout!", "Request timeout!"},
        {Transfer::uploadOne, "Update error!", "Update timeout!"},
        {Transfer::uploadAll, "Update error!", "Update timeout!"},
        {Transfer::irUpload, "Update error!", "Update timeout!"},
        {Transfer::firmware, "Update error!", "Update timeout!"},
    };
    std::vector<Cell> all;
    for (const auto& row : rows)
        for (auto fault : {Fault::drop, Fault::corrupt, Fault::duplicate, Fault::delay, Fault::refuse, Fault::silence})
            all.push_back ({row.transfer, fault,
                            fault == Fault::refuse    ? row.refused
                            : fault == Fault::silence ? row.silent
                                                      : kSuccess});
    return all;
}
} // namespace

INSTANTIATE_TEST_SUITE_P (
    Cells, FaultMatrix, ::testing::ValuesIn (cells()),
    [] (const auto& p)
    {
        auto name = juce::String (nameOf (p.param.transfer)) + "_" + nameOf (p.param.fault);
        return name.retainCharacters ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_").toStdString();
    });
