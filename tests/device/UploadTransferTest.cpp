/*
 * Runs the upload classes against a simulated unit that plays the receiving side. UploadOnePreset
 * sends a head, numbered data packets and a tail, moving on as each is acknowledged;
 * UpdateAllPreset repeats that for the user patches and reports through a message box. SimUpload
 * keeps what arrived and can refuse or ignore chosen packets, while Owner collects the ids that
 * tell how an upload ended. The time-out is a global that tests shorten, and the fixture puts it
 * back.
 */
#include "DeviceTestSupport.h"
#include "sim/HeadlessDisplay.h"

#include "device/ChunkedTransfer.h"
#include "device/UpdateAllPreset.h"
#include "device/UploadOnePreset.h"
#include "model/CommandIds.h"
#include "model/PresetManager.h"
#include "platform/MessageBoxes.h"
#include "sim/SimUpload.h"

using namespace device_test;
using testing_support::pumpFor;
using testing_support::pumpUntil;

namespace
{
/** The owner of an upload: collects the ids posted to it. */
struct Owner : juce::Component
{
    void handleCommandMessage (int id) override { ids.push_back (id); }
    int count (int id) const { return (int)std::count (ids.begin(), ids.end(), id); }
    std::vector<int> ids;
};

// Gives the patch data the type that simUpload.record() is compared with.
std::vector<juce::uint8> vectorOf (const juce::Array<juce::uint8>& bytes)
{
    return {bytes.begin(), bytes.end()};
}

/** The unit's frames from the editor at one address, as payloads. */
std::vector<Bytes> payloadsAt (const std::vector<Bytes>& sent, juce::uint32 address)
{
    std::vector<Bytes> payloads;
    for (const auto& frame : sent)
    {
        auto message = messageOf (frame);
        // Other traffic is skipped, and the order of sending is kept. The payload runs from the
        // fixed offset up to, but without, the closing F7.
        if (MIDIHelper::isParameterFrame (message) && MIDIHelper::addressOf (message) == address)
            payloads.emplace_back (frame.begin() + wire::kPayloadOffset, frame.end() - 1);
    }
    return payloads;
}

/** What the simulated unit does to the next packets of one kind. */
struct PlannedFault
{
    // The fault hits the next packets of this kind, as many as times says; later ones are answered
    // normally.
    sim::SimUpload::Packet packet;
    int times;
    bool ignore; // unanswered, else refused
};

class UploadTransfer : public LinkFixture
{
protected:
    UploadTransfer()
        : folder (testing_support::builtDataFolder())
        , library (testing_support::builtDataFolder().getChildFile ("File/preset.xml"))
        , simUpload (unit)
    {
        sim::ensureDisplay();
        MIDIManager::dumpTraffic = false;
        tick(); // opens the unit's ports
    }

    // timeoutMs is shared by the whole program, so a shortened value would otherwise carry over
    // into later tests.
    ~UploadTransfer() override { chunked::timeoutMs = 5000; }

    // Supplies both the bytes to upload and the bytes to expect, so the comparisons test the
    // transport and not how a patch is encoded.
    juce::Array<juce::uint8> recordOf (int index)
    {
        return library.getDataArrayForPresetModel (library.userPresets[index], PRESETS_USER, index);
    }

    void plan (const PlannedFault& fault)
    {
        // Faults a previous case did not use up would otherwise hit this one.
        simUpload.clearFaults();
        if (fault.ignore)
            simUpload.ignoreNext (fault.packet, fault.times);
        else
            simUpload.refuseNext (fault.packet, fault.times);
    }

    testing_support::ScopedDataFolder folder;
    PresetManager library;
    sim::SimUpload simUpload;
    platform::RecordingMessageBoxes boxes;
    Owner owner;
};

} // namespace

TEST_F (UploadTransfer, OnePatchArrivesByteForByteInFifteenPackets)
{
    auto upload = std::make_unique<UploadOnePreset> (&owner);
    upload->startUpload (PRESETS_USER, 12, REQUEST_STORED_PRESET, recordOf (12));
    ASSERT_TRUE (pumpUntil ([&] { return !owner.ids.empty(); }));

    EXPECT_EQ (owner.ids, std::vector<int> ({CommandIds::presetUploaded}));
    EXPECT_EQ (simUpload.record (1, 12), vectorOf (recordOf (12)));
    const auto sent = this->sent();
    // Numbers are split into two 7-bit halves: 7 * 128 + 24 = 920 bytes in all, 0 * 128 + 64 = 64
    // bytes per packet. The leading 1 and 12 are the bank and the patch.
    EXPECT_EQ (payloadsAt (sent, 0x20C00), std::vector<Bytes> ({{1, 12, 7, 24, 0, 64}}));
    const auto data = payloadsAt (sent, 0x20E00);
    ASSERT_EQ (data.size(), 15u);
    for (int n = 0; n < 15; ++n)
    {
        EXPECT_EQ (data[(size_t)n][2] * 128 + data[(size_t)n][3], n);
        // Four leading bytes for bank, patch and packet number, then the data: 14 packets of 64
        // make 896, which leaves 24 for the last.
        EXPECT_EQ (data[(size_t)n].size(), 4u + (n < 14 ? 64u : 24u)) << n;
    }
    // The tail names the patch again and gives the number of packets, 15.
    EXPECT_EQ (payloadsAt (sent, 0x21000), std::vector<Bytes> ({{1, 12, 0, 15}}));
    EXPECT_FALSE (manager->listeners.contains (upload.get())) << "an ended upload hears nothing more";
}

TEST_F (UploadTransfer, EditBufferUsesItsOwnAddresses)
{
    UploadOnePreset upload (&owner);
    upload.startUpload (PRESETS_USER, 3, REQUEST_EDIT_BUFFER, recordOf (3));
    ASSERT_TRUE (pumpUntil ([&] { return !owner.ids.empty(); }));
    EXPECT_EQ (owner.ids, std::vector<int> ({CommandIds::presetUploaded}));
    // Stored under the edit buffer's own key, not under patch 3. The address checks below make
    // sure the stored-preset head was not used.
    EXPECT_EQ (simUpload.record (1, sim::SimUpload::kEditBuffer), vectorOf (recordOf (3)));
    EXPECT_EQ (payloadsAt (sent(), 0x21200).size(), 1u);
    EXPECT_TRUE (payloadsAt (sent(), 0x20C00).empty());
}

TEST_F (UploadTransfer, RefusalsAndSilenceEndAsTheUnitAnswered)
{
    using P = sim::SimUpload::Packet;
    // The rules behind the numbers: a refused head is repeated at once, at most three times, so
    // four heads go out in all, and after a fourth refusal only the time-out ends the upload. A
    // head without an answer is repeated on the time-out with the same limit. Data packets are
    // repeated on the time-out whether refused or ignored, and a refused tail fails at once.
    const struct
    {
        const char* what;
        PlannedFault fault;
        int outcome;
        int heads; // heads sent in all
    } cases[] = {
        {"head refused once: sent again at once", P::head, 1, false, CommandIds::presetUploaded, 2},
        {"head refused three times", P::head, 3, false, CommandIds::presetUploaded, 4},
        {"head refused four times: the time-out gives up", P::head, 4, false, CommandIds::timeout, 4},
        {"data packet refused: repeated on the time-out", P::data, 1, false, CommandIds::presetUploaded, 1},
        {"data packet unanswered: repeated on the time-out", P::data, 2, true, CommandIds::presetUploaded, 1},
        {"tail refused", P::tail, 1, false, CommandIds::presetUploadFailed, 1},
        {"head never answered", P::head, 100, true, CommandIds::timeout, 4},
    };
    // Room for a loaded machine: a refused head is sent again at once, long before any time-out.
    chunked::timeoutMs = 400;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        unit.clearLog();
        owner.ids.clear();
        plan (c.fault);
        auto upload = std::make_unique<UploadOnePreset> (&owner);
        upload->startUpload (PRESETS_USER, 5, REQUEST_STORED_PRESET, recordOf (5));
        ASSERT_TRUE (pumpUntil ([&] { return !owner.ids.empty(); }));
        // Over two time-outs of 400 ms, so a repeat or a second id would show up.
        pumpFor (1000); // nothing more comes
        EXPECT_EQ (owner.ids, std::vector<int> ({c.outcome}));
        EXPECT_EQ ((int)payloadsAt (sent(), 0x20C00).size(), c.heads);
        EXPECT_FALSE (manager->listeners.contains (upload.get()));
        if (c.outcome == CommandIds::presetUploaded)
        {
            EXPECT_EQ (simUpload.record (1, 5), vectorOf (recordOf (5)));
        }
    }
}

TEST_F (UploadTransfer, StaleAcknowledgementIsNotAnAnswer)
{
    // The unit answers nothing; its acknowledgements are played by hand.
    unit.setSilent (true);
    chunked::timeoutMs = 200;
    UploadOnePreset upload (&owner);
    upload.startUpload (PRESETS_USER, 7, REQUEST_STORED_PRESET, recordOf (7));
    // Calls the upload's own listener method directly, so the packet counter can be checked right
    // after each acknowledgement.
    auto ack = [&] (juce::uint32 address, chunked::Bytes payload)
    { upload.presetTransferACK (MIDIHelper::createFrame (0, wire::kCommandData, address, payload, payload.size())); };
    ack (0x20D00, chunked::headAckPayload (1, 7, true));
    for (int n = 0; n < 5; ++n)
        ack (0x20F00, chunked::numberedAckPayload (1, 7, n, true));
    // The head acknowledgement starts the data at packet 0, and acknowledging 0 to 4 leaves the
    // upload waiting for packet 5.
    ASSERT_EQ (upload.packet, 5);
    // Lets the frames sent so far reach the unit before its log is cleared; otherwise they could
    // be mistaken for reactions to the stale acknowledgements. A silent unit still logs what it
    // receives.
    ASSERT_TRUE (unit.waitUntilIdle());
    unit.clearLog();

    ack (0x20F00, chunked::numberedAckPayload (1, 7, 4, true)); // late repeat of packet 4
    ack (0x20F00, chunked::numberedAckPayload (1, 6, 5, true)); // another patch
    ack (0x20D00, chunked::headAckPayload (1, 7, true));        // not the step it waits for
    ack (0x21500, chunked::numberedAckPayload (1, 7, 5, true)); // the edit buffer's
    EXPECT_EQ (upload.packet, 5);
    ASSERT_TRUE (unit.waitUntilIdle());
    EXPECT_TRUE (sent().empty());

    // Once messages are pumped the time-out can fire, and it must repeat the packet still waited
    // for, without going back to the head.
    ASSERT_TRUE (pumpUntil ([&] { return !sent().empty(); }));
    const auto again = payloadsAt (sent(), 0x20E00);
    ASSERT_EQ (again.size(), 1u);
    EXPECT_EQ (again[0][3], 5) << "packet 5 again after the time-out";

    ack (0x20F00, chunked::numberedAckPayload (1, 7, 5, false)); // refused: waits for the time-out
    EXPECT_EQ (upload.packet, 5);
}

//==============================================================================
TEST_F (UploadTransfer, AllUserPatchesArriveByteForByte)
{
    UpdateAllPreset all (&owner);
    // The run takes its patches from this library, so it has to be set before startRun().
    all.library = &library;
    all.startRun();
    ASSERT_TRUE (pumpUntil ([&] { return owner.count (CommandIds::presetUploaded) > 0; }, 30000));
    // Gives a second presetUploaded or allDone time to arrive before the counts are checked.
    pumpFor (100);

    for (int i = 0; i < PresetManager::patchesPerBank; ++i)
        ASSERT_EQ (simUpload.record (1, i), vectorOf (recordOf (i))) << i;
    EXPECT_EQ (simUpload.recordsStored(), PresetManager::patchesPerBank);
    EXPECT_EQ (boxes.noticeLines(), juce::StringArray ("information: Load success!"));
    EXPECT_EQ (owner.count (CommandIds::presetUploaded), 1);
    EXPECT_EQ (owner.count (CommandIds::allDone), 1);
    EXPECT_EQ (all.window.get(), nullptr);
    EXPECT_FALSE (all.isRunning());
}

TEST_F (UploadTransfer, BulkRunEndsOnceWithItsMessage)
{
    using P = sim::SimUpload::Packet;
    // Three refused tails on one patch are made good by a fourth try, so 99 patches are stored; a
    // fourth refusal ends the run with none. The 1000 ignored heads are simply more than a run can
    // use up.
    const struct
    {
        const char* what;
        PlannedFault fault;
        const char* notice;
        int patchesStored;
    } cases[] = {
        {"a patch refused three times in a row is still sent", P::tail, 3, false, "information: Load success!", 99},
        {"four refusals in a row give the run up", P::tail, 4, false, "information: Update error!", 0},
        {"a silent unit times out", P::head, 1000, true, "information: Update timeout!", 0},
    };
    chunked::timeoutMs = 250;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        owner.ids.clear();
        boxes.notices.clear();
        plan (c.fault);
        // The counter keeps growing from case to case, so only the difference belongs to this run.
        const int before = simUpload.recordsStored();
        UpdateAllPreset all (&owner);
        all.library = &library;
        all.startRun();
        ASSERT_TRUE (pumpUntil ([&] { return !boxes.notices.empty(); }, 30000));
        pumpFor (3300); // several watchdog and time-out periods: nothing else may come
        EXPECT_EQ (boxes.noticeLines(), juce::StringArray (c.notice));
        EXPECT_EQ (simUpload.recordsStored() - before, c.patchesStored);
        // Sent for success and failure alike, whereas presetUploaded below comes only with a
        // complete run.
        EXPECT_EQ (owner.count (CommandIds::allDone), 1);
        EXPECT_EQ (owner.count (CommandIds::presetUploaded), c.patchesStored == 99 ? 1 : 0);
        EXPECT_EQ (all.upload, nullptr);
        EXPECT_EQ (all.window.get(), nullptr);
    }
}

TEST_F (UploadTransfer, WatchdogGivesUpAStalledRunOnce)
{
    unit.setSilent (true);
    UpdateAllPreset all (&owner);
    all.library = &library;
    all.startRun();
    // The watchdog is stepped by hand instead of waiting for its timer: four steps without
    // progress are tolerated, the fifth gives up.
    for (int tick = 0; tick < 4; ++tick)
        all.timerCallback();
    EXPECT_TRUE (all.isRunning()) << "an upload gets its own time-out first";
    all.timerCallback();
    EXPECT_FALSE (all.isRunning());
    EXPECT_EQ (all.upload, nullptr);
    ASSERT_TRUE (pumpUntil ([&] { return owner.count (CommandIds::allDone) > 0; }));
    // One more step after the end must neither show a second notice nor post a second id.
    all.timerCallback();
    pumpFor (50);
    EXPECT_EQ (boxes.noticeLines(), juce::StringArray ("information: Update error!"));
    EXPECT_EQ (owner.ids, std::vector<int> ({CommandIds::allDone}));
}

TEST_F (UploadTransfer, CancelledRunIsNeverHeardOfAgain)
{
    chunked::timeoutMs = 250;
    unit.setSilent (true);
    UpdateAllPreset all (&owner);
    all.library = &library;
    all.startRun();
    ASSERT_NE (all.window.get(), nullptr);

    // Takes effect before it returns: upload and window are gone and the counters are back at 0
    // without any pumping.
    all.cancelRun();
    EXPECT_FALSE (all.isRunning());
    EXPECT_EQ (all.upload, nullptr);
    EXPECT_EQ (all.window.get(), nullptr);
    EXPECT_EQ (all.index + all.total + all.retryCount, 0);
    // With the time-out at 250 ms, an upload left alive would have had time to report back to the
    // run.
    pumpFor (1500); // past the upload's time-out and the watchdog
    EXPECT_TRUE (boxes.notices.empty());
    EXPECT_TRUE (owner.ids.empty());
}
