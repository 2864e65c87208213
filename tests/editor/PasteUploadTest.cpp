// Paste and the screen's single upload against the simulated unit: the copied patch itself is
// uploaded into the slot (never the unit's edit buffer stored), the list takes it only once the unit
// has, and the upload's result is taken whatever the screen is busy with by then.
#include "EditorTestSupport.h"

#include "device/ChunkedTransfer.h"
#include "editor/MainView.h"
#include "platform/MessageBoxes.h"
#include "sim/SimUpload.h"

using editor_test::Bytes;
using editor_test::EditorFixture;
using testing_support::pumpUntil;

namespace
{
std::vector<juce::uint8> vectorOf (const juce::Array<juce::uint8>& bytes)
{
    return {bytes.begin(), bytes.end()};
}

/** A message as the tests compare it: a frame by its address and payload, a data packet of the
    upload by its number only; other messages byte by byte. */
std::string describe (const Bytes& message)
{
    const auto midi = device_test::messageOf (message);
    std::string text;
    if (!MIDIHelper::isParameterFrame (midi))
    {
        for (auto b : message)
            text += std::to_string (b) + " ";
        return text;
    }
    const Bytes payload (message.begin() + wire::kPayloadOffset, message.end() - 1);
    const auto address = MIDIHelper::addressOf (midi);
    text = juce::String::toHexString ((int)address).toStdString() + ":";
    if (address == 0x20E00)
        return text + " packet " + std::to_string (payload[2] * 128 + payload[3]);
    for (auto b : payload)
        text += " " + std::to_string (b);
    return text;
}

using Frames = std::vector<std::string>;

Frames describe (const std::vector<Bytes>& messages)
{
    Frames all;
    for (const auto& m : messages)
        all.push_back (describe (m));
    return all;
}

/** The upload of one record into user slot `slot`: head, 15 data packets, tail. */
Frames uploadInto (int slot)
{
    Frames frames{"20c00: 1 " + std::to_string (slot) + " 7 24 0 64"};
    for (int n = 0; n < 15; ++n)
        frames.push_back ("20e00: packet " + std::to_string (n));
    frames.push_back ("21000: 1 " + std::to_string (slot) + " 0 15");
    return frames;
}

/** Bank select (user) and program change on the editor's channel. */
Frames selectUser (int id)
{
    return {"178 0 1 ", "194 " + std::to_string (id) + " "};
}

Frames operator+ (Frames a, const Frames& b)
{
    a.insert (a.end(), b.begin(), b.end());
    return a;
}

class PasteUpload : public EditorFixture
{
protected:
    PasteUpload()
        : simUpload (unit)
    {
        MIDIManager::dumpTraffic = false;
        view = std::make_unique<MainView>();
    }

    ~PasteUpload() override { view.reset(); }

    juce::Array<juce::uint8> recordOf (PresetModel& patch)
    {
        return library().getDataArrayForPresetModel (&patch, PRESETS_USER, patch.ID);
    }

    void select (PresetsType bank, int id)
    {
        PresetModel row (library().bankOf (bank)[id]);
        row.presetsType = bank;
        view->edits().presetSelected (&row);
    }

    /** Paste chosen in the menu of user row `slot`. */
    void paste (int slot)
    {
        PresetModel row (library().userPresets[slot]);
        row.presetsType = PRESETS_USER;
        view->edits().presetMenuSelected (&row, presetMenuPaste);
    }

    /** Runs the gesture and lets the upload end; what reached the unit meanwhile. */
    Frames sentUntilIdle (const std::function<void()>& gesture)
    {
        settle();
        unit.clearLog();
        gesture();
        EXPECT_TRUE (pumpUntil ([&] { return view->uploadOnePreset == nullptr; }));
        settle();
        return describe (sent());
    }

    sim::SimUpload simUpload;
    platform::RecordingMessageBoxes boxes;
    std::unique_ptr<MainView> view;
};
} // namespace

TEST_F (PasteUpload, PasteUploadsTheCopyItselfThenSelectsTheSlot)
{
    select (PRESETS_USER, 5);
    current().name = "Copied Lead";
    current().volume = 17;
    view->edits().presetMenuSelected (nullptr, presetMenuCopy);

    // The current patch changes before the Paste: the unit's edit buffer no longer holds the copy.
    select (PRESETS_USER, 9);
    current().volume = 88;

    EXPECT_EQ (sentUntilIdle ([&] { paste (0); }), uploadInto (0) + selectUser (0)); // never 0x20607

    auto& stored = *library().userPresets[0];
    EXPECT_EQ (stored.name, "Copied Lead");
    EXPECT_EQ (stored.volume, 17);
    EXPECT_EQ (stored.ID, 0);
    EXPECT_EQ (stored.presetsType, PRESETS_USER);
    EXPECT_EQ (simUpload.record (1, 0), vectorOf (recordOf (stored))) << "the unit's slot is the list's, byte for byte";
    EXPECT_EQ (current().presetsType, PRESETS_USER);
    EXPECT_EQ (current().ID, 0);
    EXPECT_EQ (current().name, "Copied Lead");
    EXPECT_FALSE (current().modified);
    EXPECT_EQ (view->busyMode, BusyMode::idle);
    ASSERT_EQ (boxes.notices.size(), 1u);
    EXPECT_EQ (boxes.notices[0].text, "Load success!");
    // The copy is kept as it was taken, for the next Paste.
    EXPECT_EQ (view->edits().copiedPatch()->ID, 5);
}

TEST_F (PasteUpload, AFailedPasteLeavesTheListAsTheUnitHasIt)
{
    select (PRESETS_USER, 5);
    current().name = "Copied";
    view->edits().presetMenuSelected (nullptr, presetMenuCopy);
    const auto before = vectorOf (recordOf (*library().userPresets[2]));

    const struct
    {
        const char* what;
        std::function<void()> fault;
        const char* notice;
    } cases[] = {
        {"tail refused", [&] { simUpload.refuseNext (sim::SimUpload::Packet::tail, 1); }, "Update error!"},
        {"unit silent",
         [&]
         {
             chunked::timeoutMs = 20;
             unit.setSilent (true);
         },
         "Update timeout!"},
    };
    for (const auto& c : cases)
    {
        boxes.notices.clear();
        c.fault();
        const auto sent = sentUntilIdle ([&] { paste (2); });
        unit.setSilent (false);
        simUpload.clearFaults();
        ASSERT_FALSE (sent.empty()) << c.what;
        EXPECT_EQ (sent.front(), uploadInto (2).front()) << c.what;
        EXPECT_EQ (std::count (sent.begin(), sent.end(), "178 0 1 "), 0) << c.what << ": nothing selected";
        EXPECT_EQ (vectorOf (recordOf (*library().userPresets[2])), before) << c.what;
        EXPECT_EQ (current().ID, 5) << c.what;
        EXPECT_EQ (view->busyMode, BusyMode::idle) << c.what;
        ASSERT_EQ (boxes.notices.size(), 1u) << c.what;
        EXPECT_EQ (boxes.notices[0].text, c.notice) << c.what;
    }
}

TEST_F (PasteUpload, TheUploadsResultIsTakenWhileTheLoadIRWindowIsOpenOrAfterItClosed)
{
    select (PRESETS_USER, 5);
    view->edits().presetMenuSelected (nullptr, presetMenuCopy);
    for (const auto mode : {BusyMode::irLoad, BusyMode::idle})
    {
        boxes.notices.clear();
        const auto sent = sentUntilIdle (
            [&]
            {
                paste (3);
                view->busyMode = mode; // the window opened (3), or opened and closed again (0)
            });
        EXPECT_EQ (sent, uploadInto (3) + selectUser (3)) << (int)mode;
        EXPECT_EQ (view->busyMode, mode);
        ASSERT_EQ (boxes.notices.size(), 1u);
        EXPECT_EQ (boxes.notices[0].text, "Load success!");
        select (PRESETS_USER, 5);
    }
}

TEST_F (PasteUpload, APasteWhileAnUploadRunsSendsNothingAndAsksTheUserToWait)
{
    select (PRESETS_USER, 5);
    view->edits().presetMenuSelected (nullptr, presetMenuCopy);
    simUpload.ignoreNext (sim::SimUpload::Packet::head, 1); // the first upload waits for its head
    paste (3);
    ASSERT_NE (view->uploadOnePreset, nullptr);
    settle();
    unit.clearLog();
    paste (4);
    settle();
    EXPECT_TRUE (sent().empty());
    ASSERT_EQ (boxes.notices.size(), 1u);
    EXPECT_EQ (boxes.notices[0].text, "Please wait until the patch upload has finished.");
}
