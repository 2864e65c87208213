// Patch files through the editor screen against the simulated unit: imports upload what they read
// and take back what the unit did not acknowledge; exports write whole files or nothing.
#include "EditorTestSupport.h"
#include "sim/HeadlessDisplay.h"

#include "device/ChunkedTransfer.h"
#include "editor/MainView.h"
#include "editor/PatchExport.h"
#include "editor/PatchImport.h"
#include "model/PatchLabels.h"
#include "model/PresetRecordConverters.h"
#include "platform/FileChoosers.h"
#include "platform/MessageBoxes.h"
#include "platform/PopupMenus.h"
#include "sim/SimUpload.h"
#include "widgets/DefaultLookAndFeel.h"

using editor_test::EditorFixture;
using testing_support::pumpUntil;

namespace
{
using Record = std::vector<juce::uint8>;

// The bank and number passed are the same for any patch, so the edit buffer, a list entry and a
// record read back from the unit can be compared byte for byte.
Record recordOf (PresetModel* patch)
{
    const auto bytes = PresetManager::instance()->getDataArrayForPresetModel (patch, PRESETS_USER, 0);
    return {bytes.begin(), bytes.end()};
}

/** Every user patch and the edit buffer as the unit would take them, with the current selection. */
struct LibraryState
{
    // Holds bytes, not pointers to the models, so a snapshot stays as it was while the library
    // changes under it.
    std::vector<Record> user;
    Record current;
    int currentType = 0, currentId = 0;

    static LibraryState now()
    {
        auto& library = *PresetManager::instance();
        LibraryState state;
        for (auto* patch : library.userPresets)
            state.user.push_back (recordOf (patch));
        state.current = recordOf (library.currentPreset.get());
        state.currentType = library.currentPreset->presetsType;
        state.currentId = library.currentPreset->ID;
        return state;
    }

    // The selection counts as well: equal bytes with another patch selected is a different state.
    // A test that expects the edit buffer to change compares `user` alone.
    bool operator== (const LibraryState& o) const
    {
        return user == o.user && current == o.current && currentType == o.currentType && currentId == o.currentId;
    }
};

// A file that cannot be loaded gives an empty vector, which then shows up as a difference in size.
std::vector<uint8_t> bytesOf (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    const auto* data = static_cast<const uint8_t*> (block.getData());
    return {data, data + block.getSize()};
}

/** Where two files first differ, for a failure's message. */
std::string firstDifference (const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    // With both ends given, mismatch stops at the end of the shorter file, so a file that is the
    // beginning of the other is still reported. {1, 2} against {1, 2, 3} gives "sizes 2 / 3, first
    // difference at 2: end / 3".
    const auto at = std::mismatch (a.begin(), a.end(), b.begin(), b.end());
    if (at.first == a.end() && at.second == b.end())
        return "same";
    const auto offset = (size_t)(at.first - a.begin());
    return "sizes " + std::to_string (a.size()) + " / " + std::to_string (b.size()) + ", first difference at " +
           std::to_string (offset) + ": " + (at.first != a.end() ? std::to_string (*at.first) : "end") + " / " +
           (at.second != b.end() ? std::to_string (*at.second) : "end");
}

void write (const juce::File& file, const std::vector<uint8_t>& bytes)
{
    // appendData adds to what is there, so an earlier file of that name has to go first. create
    // then leaves a file of no length even when there are no bytes to write, which the "empty"
    // case of the refused files needs.
    file.deleteFile();
    file.create();
    file.appendData (bytes.data(), bytes.size());
}

/** A record of user patch `slot` renamed, its CAB module on `cabCode`. */
Upload_Preset changedRecord (int slot, const juce::String& name, int cabCode)
{
    // Works on a record made from the library's patch; the patch itself is not touched, so a test
    // can tell an imported patch from the one that was in the list before.
    auto record = recordFromPreset (*PresetManager::instance()->userPresets[slot]);
    encodeRecordName (name, record.name.data(), record.name.size());
    record.modules[MODULE_CAB].code = (uint16_t)cabCode;
    return record;
}

std::vector<uint8_t> fileOf (const std::vector<Upload_Preset>& records)
{
    // The IR details come from the catalogue, which also stands for what the unit holds. A test
    // that needs a file disagreeing with the unit calls writePresetFile with its own lookup
    // instead.
    return writePresetFile (records, presetFileIRFromCatalogue);
}

/** The bytes with their trailer made right again. */
std::vector<uint8_t> withTrailer (std::vector<uint8_t> bytes)
{
    // Adds up all bytes but the last two and stores the low byte of the sum as two halves, high
    // half first: a sum of 0x1A7 keeps 0xA7 and is written as 0x0A, 0x07. The bytes must hold at
    // least the two of the trailer. Call it after the last change to the content, or the reader
    // stops at the checksum.
    int sum = 0;
    for (size_t i = 0; i + 2 < bytes.size(); ++i)
        sum += bytes[i];
    bytes[bytes.size() - 2] = (uint8_t)((sum & 0xFF) >> 4);
    bytes[bytes.size() - 1] = (uint8_t)(sum & 0x0F);
    return bytes;
}

/** A file made from the shipped user patches, read back once, so it is as an export writes it. */
std::vector<uint8_t> canonical (const std::vector<uint8_t>& bytes, uint8_t target)
{
    // Callers pass the slot currently shown as `target` for a single-patch file, and 0 for an
    // all-patches file.
    auto read = readPresetFile (bytes.data(), bytes.size(), target);
    std::vector<Upload_Preset> records;
    for (auto& entry : read.contents.entries)
        records.push_back (entry.record);
    return fileOf (records);
}

// Ties the screen, the simulated unit and the recorders together. An import is written to a file
// in `folder`, read by the screen and uploaded to the unit while the message loop is pumped. Tests
// then compare three places: the library through recordOf, the unit through onUnit, and what the
// user was told through `boxes`.
class PatchFiles : public EditorFixture
{
protected:
    PatchFiles()
        : simUpload (unit)
    {
        MIDIManager::dumpTraffic = false;
        // The shipped catalogue: every effect the shipped patches name survives a trip through the model.
        catalogue().loadAlgorithmFile (DataManager::algorithmFile());
        // Code 145 is the user IR the round-trip cases use. The checksum can be set only after the
        // algorithm file is loaded, because AlgorithmIndex looks up the position of the code in
        // the loaded list.
        catalogue().getEffectsArray ("CAB")[catalogue().AlgorithmIndex ("CAB", 145)]->userIRChecksum = 0x1A7;
        // Removes what an earlier run may have left, so that searches for "*.part" find only files
        // of this test.
        folder.deleteRecursively();
        folder.createDirectory();
    }

    ~PatchFiles() override { folder.deleteRecursively(); }

    /** Imports a file and waits until its upload has ended. */
    bool importAndWait (const std::vector<uint8_t>& bytes, int timeoutMs = 60000)
    {
        const auto file = folder.getChildFile ("in.prst");
        write (file, bytes);
        // False means the file was turned down before any upload began. True says only that the
        // upload has ended, not that the unit took it: tests of refused uploads also expect true
        // here and then look at the unit and the notices.
        if (!view.patchImport().importFile (file))
            return false;
        return pumpUntil ([&] { return !view.patchImport().awaitingUpload(); }, timeoutMs);
    }

    // Empty when the unit has no record stored for that user slot, which is how tests show that an
    // upload left nothing behind.
    std::optional<Record> onUnit (int slot) const
    {
        auto stored = simUpload.record (1, slot);
        if (!stored)
            return std::nullopt;
        return Record (stored->begin(), stored->end());
    }

    /** In this process's own home: test processes run side by side. */
    juce::File folder = testing_support::testHome().getChildFile ("patchfiles");
    sim::SimUpload simUpload;
    platform::RecordingMessageBoxes boxes;
    platform::RecordingFileChoosers choosers;
    platform::RecordingPopupMenus menus;
    // Members are initialised in the order they are declared, so this makes the display before
    // `view` is constructed. Moving it below `view` would build the screen first. The recorders
    // above are likewise in place before the screen and outlive it.
    const bool displayMade = (sim::ensureDisplay(), true);
    MainView view;
};
} // namespace

//==============================================================================
TEST_F (PatchFiles, FileToUnitToFileGivesTheSameBytes)
{
    const struct
    {
        const char* what;
        std::vector<Upload_Preset> records;
        std::vector<int> answers; // the modal questions' answers, in order
    } cases[] = {
        {"one patch", {changedRecord (4, "Round Trip", 0)}, {}},
        {"one patch with a user IR the unit holds", {changedRecord (4, "With IR", 145)}, {}},
        {"all patches with user IRs, kept",
         []
         {
             // The remainder test puts the user IR on slots 7, 47 and 87. Three patches with user
             // IRs still lead to one question, since `answers` has one entry and its size is
             // compared with the number of questions asked.
             std::vector<Upload_Preset> all;
             for (int slot = 0; slot < PresetManager::patchesPerBank; ++slot)
                 all.push_back (changedRecord (slot, "All " + juce::String (slot), slot % 40 == 7 ? 145 : 0));
             return all;
         }(),
         {0}}, // "Use User IR"
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        library().setCurrentPreset (PRESETS_USER, 5); // user patch 5 shown: number 4
        // An export is compared with this form of the file and not with the raw fileOf output,
        // because reading the records once brings them to the form an export writes.
        const auto original = canonical (fileOf (c.records), 4);
        boxes.modalAnswers = c.answers;
        boxes.asked.clear();

        ASSERT_TRUE (importAndWait (original));
        EXPECT_EQ (boxes.asked.size(), c.answers.size()) << "a user IR the unit holds needs no question";
        for (size_t i = 0; i < c.records.size(); ++i)
        {
            const int slot = c.records[i].index;
            EXPECT_EQ (onUnit (slot), recordOf (library().userPresets[slot])) << slot;
        }

        const auto exported = folder.getChildFile ("out.prst");
        // Setting the path directly goes round the menu and the file chooser, which have a test of
        // their own.
        view.patchExport().exportPath = exported;
        if (c.records.size() == 1)
        {
            // exportOnePreset is given no slot, so the imported patch has to be the current one
            // for the exported bytes to match.
            EXPECT_EQ (library().currentPreset->presetsType, PRESETS_USER);
            EXPECT_EQ (library().currentPreset->ID, 4);
            ASSERT_TRUE (view.patchExport().exportOnePreset());
        }
        else
        {
            view.patchExport().exportAllPresets();
            // Exporting all patches goes on after the call returns, and busyMode falls back to
            // idle when it has ended. The file may be read only after that.
            EXPECT_EQ (view.busyMode, BusyMode::exportAll);
            ASSERT_TRUE (pumpUntil ([&] { return view.busyMode == BusyMode::idle; }, 20000));
        }
        EXPECT_EQ (firstDifference (bytesOf (exported), original), "same");
        EXPECT_FALSE (folder.findChildFiles (juce::File::findFiles, false, "*.part").size() > 0);
    }
}

TEST_F (PatchFiles, AHostileFileChangesNothingAndSaysWhy)
{
    library().setCurrentPreset (PRESETS_USER, 5);
    const auto single = canonical (fileOf ({changedRecord (4, "Hostile", 0)}), 4);
    std::vector<Upload_Preset> all;
    for (int slot = 0; slot < PresetManager::patchesPerBank; ++slot)
        all.push_back (changedRecord (slot, "Hostile", 0));
    const auto whole = canonical (fileOf (all), 0);

    // Makes the trailer right again after the change, so that a row reaches the check it names
    // instead of being turned down for its checksum.
    auto patched = [&] (std::vector<uint8_t> bytes, size_t at, uint8_t value)
    {
        bytes[at] = value;
        return withTrailer (bytes);
    };

    const struct
    {
        const char* what;
        // The header takes 32 bytes and an all-patches file follows it with 99 entries of 8 bytes.
        // 32 + 8 * 10 + 4 is thus the low byte of the size in the eleventh entry: 0xD4 there turns
        // 467 (0x1D3) into 468 (0x1D4).
        std::vector<uint8_t> bytes;
        juce::String reason;
    } cases[] = {
        {"empty", {}, "not a patch file"},
        {"cut inside the header", {single.begin(), single.begin() + 20}, "not a patch file"},
        {"an all-patches file cut short", {whole.begin(), whole.begin() + 30000}, "damaged"},
        {"a single-patch file cut short", {single.begin(), single.end() - 100}, "damaged"},
        {"bad trailer",
         [&]
         {
             // The one row that changes a byte and leaves the trailer alone, so the sum no longer
             // agrees with it.
             auto b = single;
             b[100] ^= 1;
             return b;
         }(),
         "checksum"},
        {"count 2", patched (single, 14, 2), "neither one patch nor all 99"},
        {"an entry size of 468", patched (whole, 32 + 8 * 10 + 4, 0xD4), "damaged"},
        {"another device", patched (single, 8, 'X'), "another device"},
        {"not a patch file", patched (single, 0, 'Q'), "not a patch file"},
        {"record magic broken", patched (single, 40, 0), "damaged"},
    };
    // Taken once for all rows: none of them may change anything, so a change made by one row would
    // also show in the rows after it.
    const auto before = LibraryState::now();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        boxes.notices.clear();
        unit.clearLog();
        const auto file = folder.getChildFile ("hostile.prst");
        write (file, c.bytes);

        EXPECT_FALSE (view.patchImport().importFile (file));
        settle();
        EXPECT_TRUE (LibraryState::now() == before);
        EXPECT_TRUE (sent().empty());
        EXPECT_EQ (view.busyMode, BusyMode::idle);
        ASSERT_EQ (boxes.notices.size(), 1u);
        EXPECT_TRUE (boxes.notices[0].text.startsWith ("Wrong patch file.")) << boxes.notices[0].text;
        EXPECT_TRUE (boxes.notices[0].text.contains (c.reason)) << boxes.notices[0].text;
    }
}

TEST_F (PatchFiles, AQuestionAnsweredNoOrAFileTooOldChangesNothing)
{
    library().setCurrentPreset (PRESETS_USER, 5);
    const auto single = canonical (fileOf ({changedRecord (4, "Asked", 0)}), 4);
    std::vector<Upload_Preset> all;
    for (int slot = 0; slot < PresetManager::patchesPerBank; ++slot)
        all.push_back (changedRecord (slot, "Asked", 0));
    const auto whole = canonical (fileOf (all), 0);
    // Writes several neighbouring bytes and then makes the trailer right. The version stands at
    // byte 12, low byte first: 0x10, 0x01 is 0x0110 = 272, and 0x22, 0x01 is 0x0122 = 290.
    auto edited = [] (std::vector<uint8_t> bytes, size_t at, std::initializer_list<uint8_t> values)
    {
        std::copy (values.begin(), values.end(), bytes.begin() + (long)at);
        return withTrailer (bytes);
    };

    const struct
    {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* question; // a part of the question asked; null: none
        const char* notice;   // null: none
    } cases[] = {
        {"the other edition", edited (single, 8, {'J', 'Q', 'R', 'Z'}), "Orvane(QJ)", nullptr},
        {"another version", edited (single, 12, {0x22, 0x01}), "Different versions", nullptr},
        {"an all-patches file of version 272", edited (whole, 12, {0x10, 0x01}), nullptr,
         "warning: The preset file version is too low. "},
    };
    const auto before = LibraryState::now();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        boxes.asked.clear();
        boxes.notices.clear();
        // 0 declines either question. The file of version 272 is turned down before anything is
        // asked, so for that row the answer is not used.
        boxes.modalAnswers = {0};
        unit.clearLog();
        const auto file = folder.getChildFile ("asked.prst");
        write (file, c.bytes);

        EXPECT_FALSE (view.patchImport().importFile (file));
        settle();
        ASSERT_EQ (boxes.asked.size(), c.question != nullptr ? 1u : 0u);
        if (c.question != nullptr)
        {
            EXPECT_TRUE (boxes.asked[0].box.message.contains (c.question));
        }
        EXPECT_EQ (boxes.noticeLines(), c.notice != nullptr ? juce::StringArray (c.notice) : juce::StringArray());
        EXPECT_TRUE (LibraryState::now() == before);
        EXPECT_TRUE (sent().empty());
    }
}

// The user-IR question of a single-patch file: asked unless the file's IR block names the unit's IR
// of that slot (the name ignoring case, and the checksum); "Use System First IR" gives the patch
// the system's first cabinet. No test asked about it before: dropping the comparison passed.
TEST_F (PatchFiles, TheUserIRQuestionIsAskedOnlyWhenTheFilesIRMayNotBeTheUnits)
{
    constexpr int code = 150, slot = 6; // the unit's "Hall Room", checksum low byte 0xC5
    // The IR block of a single-patch file begins at 507: 32 bytes of header, one entry of 8 and
    // one record of 467. Byte 8 of the block holds its slot. Both offsets hold only for a file
    // with one patch.
    constexpr int kIRSlotByte = 507 + 8, kVersionBytes = 12;
    auto& unitIR = *catalogue().userIREntry (slot);
    unitIR.Name = "Hall Room";
    unitIR.userIRChecksum = 0x3C5;

    const struct
    {
        const char* what;
        const char* fileName;
        int fileChecksum;
        int fileSlot;     // -1: the slot the code names
        uint16_t version; // 0: as written
        // Given in the order of the questions. The row of version 272 needs two: the first goes on
        // in spite of the other version, the second chooses the system's IR.
        std::vector<int> answers;
        bool irAsked;
        bool systemCab;
    } cases[] = {
        {"the name equal but for letter case", "HALL room", 0xC5, -1, 0, {}, false, false},
        {"another checksum, the system's IR chosen", "Hall Room", 0xC6, -1, 0, {1}, true, true},
        {"another checksum, the user IR kept", "Hall Room", 0xC6, -1, 0, {0}, true, false},
        {"another name", "Hall Rooms", 0xC5, -1, 0, {0}, true, false},
        {"the block of another slot", "Hall Room", 0xC5, slot - 1, 0, {0}, true, false},
        {"a version-272 file, whatever its block", "Hall Room", 0xC5, -1, 272, {1, 1}, true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        library().setCurrentPreset (PRESETS_USER, 5); // user slot 4
        const auto record = changedRecord (4, "With An IR", code);
        // Ignores the code asked for and returns the row's own name and checksum, so the file can
        // disagree with the catalogue entry set up above.
        auto bytes = writePresetFile ({record}, [&c] (int) { return PresetFileIRInfo{c.fileName, c.fileChecksum}; });
        if (c.fileSlot >= 0)
            bytes[kIRSlotByte] = (uint8_t)c.fileSlot;
        if (c.version != 0)
        {
            // Low byte first: 272 is 0x0110 and becomes 0x10, 0x01. The trailer is made right only
            // when the bytes are handed to the import, after both possible changes.
            bytes[kVersionBytes] = (uint8_t)(c.version & 0xFF);
            bytes[kVersionBytes + 1] = (uint8_t)(c.version >> 8);
        }
        boxes.modalAnswers = c.answers;
        boxes.asked.clear();

        ASSERT_TRUE (importAndWait (withTrailer (bytes)));
        ASSERT_EQ (boxes.asked.size(), c.answers.size());
        // Looks at the last question because a question about the version may come before it. The
        // test for empty comes first, since back() on an empty list is undefined.
        EXPECT_EQ (!boxes.asked.empty() && boxes.asked.back().box.message.contains ("user-defined IR"), c.irAsked);

        const auto held = onUnit (4);
        ASSERT_TRUE (held.has_value());
        const auto stored = decodePatchRecord (held->data(), held->size(), REQUEST_STORED_PRESET);
        const auto& cab = stored.modules[MODULE_CAB];
        // A kept user IR leaves code 150 in the record the unit stored. The system's cabinet has
        // code 0 and brings its own first five parameters, which replace those in the file.
        EXPECT_EQ (intFromRecordWide (cab.code), c.systemCab ? 0 : code);
        if (c.systemCab)
        {
            EXPECT_EQ ((std::vector<int> (cab.params.begin(), cab.params.begin() + 5)),
                       (std::vector<int>{1, 50, 30, 15, 60}));
        }
        EXPECT_EQ (held, recordOf (library().userPresets[4])) << "the editor holds what the unit holds";
    }
}

// Fault pinned: a single import the unit refused or never acknowledged left the editor showing and
// editing a patch the unit does not hold.
TEST_F (PatchFiles, ASingleImportTheUnitDidNotTakeIsTakenBack)
{
    using P = sim::SimUpload::Packet;
    // The two ways an upload can go untaken: the unit answers the last packet with a refusal, or
    // never answers the first one and the waiting runs out.
    const struct
    {
        const char* what;
        P packet;
        bool ignore;
        const char* notice;
    } cases[] = {
        {"tail refused (395)", P::tail, false, "information: Update error!"},
        {"head never answered (242)", P::head, true, "information: Update timeout!"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Short only where the wait must run out: a slow build must not turn a refusal into a timeout.
        chunked::timeoutMs = c.ignore ? 100 : 5000;
        library().setCurrentPreset (PRESETS_FACTORY, 12); // factory patch 12 shown: user slot 11
        // Taken after the factory patch is selected, so the comparison below also proves that the
        // selection returns to factory patch 12 rather than staying on user slot 11.
        const auto before = LibraryState::now();
        // Faults stay set in the simulated unit until used up. An ignored packet is repeated, so
        // the count of 100 covers the repeats too, while a refusal ends the upload at once and 1
        // is enough.
        simUpload.clearFaults();
        if (c.ignore)
            simUpload.ignoreNext (c.packet, 100);
        else
            simUpload.refuseNext (c.packet, 1);
        boxes.notices.clear();

        // The record is made from slot 3 but must be aimed at slot 11, the one shown, so that a
        // wrongly kept import would be found there.
        ASSERT_TRUE (importAndWait (canonical (fileOf ({changedRecord (3, "Not Taken", 0)}), 11)));
        ASSERT_TRUE (pumpUntil ([&] { return view.busyMode == BusyMode::idle; }));
        EXPECT_TRUE (LibraryState::now() == before);
        EXPECT_EQ (library().currentPreset->presetsType, PRESETS_FACTORY);
        EXPECT_EQ (library().currentPreset->ID, 11);
        EXPECT_EQ (boxes.noticeLines(), juce::StringArray (c.notice));
        EXPECT_FALSE (onUnit (11).has_value());
        // Putting the earlier patch back must leave the screen's router registered on the patch
        // and on its CTRL/EXP part. Otherwise the patch would look right while edits to it no
        // longer reached the router.
        PresetListener& router = view.edits();
        EXPECT_TRUE (current().listeners.contains (&router));
        EXPECT_TRUE (current().ctrlAndExp->listeners.contains (&router)) << "CTRL/EXP edits are still heard";
    }
}

// Fault pinned: a single upload went on repeating its packets after the unit had gone, into the
// next connection, where it completed behind that connection's read and left the editor showing
// the slot's old patch while the unit held the imported one.
TEST_F (PatchFiles, ASingleImportEndsUntakenWhenTheUnitGoes)
{
    // Short against the 500 ms pumped at the end of the test: an upload still alive would run out
    // of waiting several times in that span and its repeats would be caught in `later`.
    chunked::timeoutMs = 100;
    library().setCurrentPreset (PRESETS_FACTORY, 12); // user slot 11
    const auto before = LibraryState::now();
    simUpload.ignoreNext (sim::SimUpload::Packet::tail, 1000); // the cable goes before the tail's answer
    const auto file = folder.getChildFile ("in.prst");
    write (file, canonical (fileOf ({changedRecord (3, "Cut Off", 0)}), 11));
    ASSERT_TRUE (view.patchImport().importFile (file));
    ASSERT_TRUE (view.patchImport().awaitingUpload());

    // No message loop runs between this call and the checks, so cancelling must end the upload,
    // restore the library and give the notice before it returns.
    view.cancelLongOperations(); // unplugged, or a factory reset on the unit
    EXPECT_EQ (view.uploadOnePreset, nullptr);
    EXPECT_EQ (view.busyMode, BusyMode::idle);
    EXPECT_FALSE (view.patchImport().awaitingUpload());
    EXPECT_TRUE (LibraryState::now() == before) << "the slot, the edit buffer and the selection are put back";
    EXPECT_EQ (boxes.noticeLines(), juce::StringArray ("information: Update error!"));

    // Nothing of the upload follows, however long the unit stays: no repeat, no second ending.
    const auto later = sentBy ([] { testing_support::pumpFor (500); });
    EXPECT_TRUE (later.empty()) << later.size() << " frames after the upload ended";
    EXPECT_EQ (boxes.notices.size(), 1u);
    EXPECT_FALSE (onUnit (11).has_value());
}

// Fault pinned: the single import made its patch current before the unit had it, so an edit made
// during the upload went to the unit's patch on the unit and to the imported one in the editor; a
// refused upload then brought the earlier patch back without the edit the unit had taken.
TEST_F (PatchFiles, DuringASingleImportsUploadTheEditorEditsWhatTheUnitPlays)
{
    library().setCurrentPreset (PRESETS_FACTORY, 12); // user slot 11
    const auto before = LibraryState::now();
    // Refusing the tail lets the upload run its whole length first, which leaves time for the edit
    // and the second import below.
    simUpload.refuseNext (sim::SimUpload::Packet::tail, 1);
    const auto file = folder.getChildFile ("in.prst");
    write (file, canonical (fileOf ({changedRecord (3, "On Its Way", 0)}), 11));
    ASSERT_TRUE (view.patchImport().importFile (file));
    ASSERT_TRUE (view.uploadInFlight());

    EXPECT_EQ (library().currentPreset->presetsType, PRESETS_FACTORY) << "the import is current before the unit has it";
    EXPECT_EQ (library().currentPreset->ID, 11);
    // The list entry, like the selection, stays as it was until the unit has answered.
    EXPECT_NE (library().userPresets[11]->name, "On Its Way");
    // Made through the router, as an edit on the screen would be, while the upload is still under
    // way.
    view.edits().volumeChanged (33);
    EXPECT_EQ (library().currentPreset->volume, 33);

    // A second import waits, and says so.
    EXPECT_FALSE (view.patchImport().importFile (file));
    EXPECT_EQ (boxes.noticeLines(),
               juce::StringArray ("information: Please wait until the patch upload has finished."));

    // Drops the notice of the second import, so that the lines checked next hold only the result
    // of the first.
    boxes.notices.clear();
    ASSERT_TRUE (pumpUntil ([&] { return !view.patchImport().awaitingUpload(); }));
    EXPECT_EQ (boxes.noticeLines(), juce::StringArray ("information: Update error!"));
    // Compares the list alone. The edit buffer now differs from `before` by the volume of 33,
    // which must outlast the refused upload.
    EXPECT_TRUE (LibraryState::now().user == before.user);
    EXPECT_EQ (library().currentPreset->presetsType, PRESETS_FACTORY);
    EXPECT_EQ (library().currentPreset->ID, 11);
    EXPECT_EQ (library().currentPreset->volume, 33) << "the edit the unit took is gone from the editor";
}

TEST_F (PatchFiles, TheScreensSinglePatchEntryReadsTheFileBehindItsHeader)
{
    library().setCurrentPreset (PRESETS_USER, 5); // user slot 4
    const auto single = canonical (fileOf ({changedRecord (4, "Via The Stream", 0)}), 4);
    std::vector<Upload_Preset> all;
    for (int slot = 0; slot < PresetManager::patchesPerBank; ++slot)
        all.push_back (changedRecord (slot, "All", 0));
    const auto file = folder.getChildFile ("in.prst");

    // An all-patches file is no single-patch file.
    write (file, canonical (fileOf (all), 0));
    {
        // The inner block closes this stream before the same file is deleted and written again
        // below.
        juce::FileInputStream stream (file);
        // importOnePreset takes the version as an argument and expects the stream to stand just
        // behind the header, so the position must be set before the call.
        ASSERT_TRUE (stream.setPosition (kPresetFileHeaderSize));
        EXPECT_FALSE (view.importOnePreset (stream, kPresetFileVersion));
    }
    EXPECT_EQ (boxes.notices.size(), 1u);
    EXPECT_TRUE (boxes.notices[0].text.startsWith ("Wrong patch file.")) << boxes.notices[0].text;
    EXPECT_FALSE (view.uploadInFlight());

    write (file, single);
    juce::FileInputStream stream (file);
    ASSERT_TRUE (stream.setPosition (kPresetFileHeaderSize));
    ASSERT_TRUE (view.importOnePreset (stream, kPresetFileVersion));
    ASSERT_TRUE (pumpUntil ([&] { return !view.patchImport().awaitingUpload(); }));
    EXPECT_EQ (library().userPresets[4]->name, "Via The Stream");
    EXPECT_EQ (onUnit (4), recordOf (library().userPresets[4]));
    EXPECT_EQ (library().currentPreset->ID, 4);
}

TEST_F (PatchFiles, ATakenSingleImportIsSelectedOnTheUnit)
{
    // Starts from a factory patch, so ending on user slot 11 shows that a taken import moves the
    // selection from one bank to the other.
    library().setCurrentPreset (PRESETS_FACTORY, 12);
    ASSERT_TRUE (importAndWait (canonical (fileOf ({changedRecord (3, "Taken", 0)}), 11)));
    ASSERT_TRUE (pumpUntil ([&] { return view.busyMode == BusyMode::idle; }));
    EXPECT_EQ (library().userPresets[11]->name, "Taken");
    EXPECT_EQ (library().currentPreset->presetsType, PRESETS_USER);
    EXPECT_EQ (library().currentPreset->ID, 11);
    EXPECT_EQ (onUnit (11), recordOf (library().userPresets[11]));
    settle();
    const auto frames = sent();
    // 0xC2 is a program change on the third MIDI channel, and 11 is the slot counted from 0.
    EXPECT_NE (std::find (frames.begin(), frames.end(), editor_test::Bytes ({0xC2, 11})), frames.end())
        << "the unit plays the slot it was given";
    EXPECT_EQ (boxes.noticeLines(), juce::StringArray ("information: Load success!"));
}

// Fault pinned: a bulk upload that ended part-way left the editor's list showing patches the unit
// never took.
TEST_F (PatchFiles, ABulkUploadEndedPartWayTakesBackWhatTheUnitDidNotAcknowledge)
{
    const struct
    {
        const char* what;
        bool cancel; // cancelled from outside, else the unit falls silent
    } cases[] = {
        {"the unit falls silent", false},
        {"the run is cancelled", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Set anew in each pass, because the pass with the silent unit lowers the timeout and
        // silences the unit.
        chunked::timeoutMs = 5000;
        unit.setSilent (false);
        // Every answer a little late: the rest of the run takes far longer than a round of the
        // loop, so it is still under way when the test acts.
        unit.setLatencyMs (1);
        // Taken inside the loop: the first pass leaves the patches the unit did take in the
        // library, and the second pass must be measured against that state.
        const auto before = LibraryState::now();
        std::vector<Upload_Preset> all;
        for (int slot = 0; slot < PresetManager::patchesPerBank; ++slot)
            all.push_back (changedRecord (slot, "Bulk " + juce::String (slot), 0));
        const auto file = folder.getChildFile ("bulk.prst");
        write (file, canonical (fileOf (all), 0));
        boxes.notices.clear();
        ASSERT_TRUE (view.patchImport().importFile (file));
        // Waits until at least five patches are stored, so that the part kept and the part taken
        // back both have something in them.
        ASSERT_TRUE (pumpUntil ([&] { return view.updateAllPreset->stored >= 5; }, 30000));
        if (c.cancel)
            view.updateAllPreset->cancelRun();
        else
        {
            chunked::timeoutMs = 100; // the wait under way keeps its own deadline
            unit.setSilent (true);
        }
        ASSERT_TRUE (pumpUntil ([&] { return !view.patchImport().awaitingUpload(); }, 30000));

        // Slots are uploaded in order from 0, so this count of stored patches is also the first
        // slot the unit did not take. With 5 stored, slots 0 to 4 keep the new patches, slot 5
        // onwards goes back, and the notice starts at P02-3.
        const int taken = view.updateAllPreset->stored;
        EXPECT_EQ (view.busyMode, BusyMode::idle);
        ASSERT_GE (taken, 5);
        // Needed before the loop and the notice: with all 99 taken there would be nothing to take
        // back and no label to look up for slot 99.
        ASSERT_LT (taken, PresetManager::patchesPerBank);
        const auto after = LibraryState::now();
        for (int slot = 0; slot < PresetManager::patchesPerBank; ++slot)
        {
            // A slot the unit took must agree with the unit; the others must agree with the list
            // as it was before this pass.
            if (slot < taken)
                EXPECT_EQ (after.user[(size_t)slot], *onUnit (slot)) << slot;
            else
                EXPECT_EQ (after.user[(size_t)slot], before.user[(size_t)slot]) << slot;
        }
        const auto lines = boxes.noticeLines().joinIntoString ("\n");
        EXPECT_TRUE (
            lines.contains ("warning: The unit did not take user patches " + prefixStringArr[taken] + " to P33-3."))
            << lines;
    }
}

//==============================================================================
TEST_F (PatchFiles, AFailedExportLeavesTheOldFileAndSaysSo)
{
    const auto target = folder.getChildFile ("old.prst");
    const std::vector<uint8_t> old (600, 0x5A);
    const struct
    {
        const char* what;
        juce::File destination;
    } cases[] = {
        {"folder that does not exist", folder.getChildFile ("missing").getChildFile ("x.prst")},
        {"folder nothing can be written to", juce::File ("/proc/orvane-export.prst")},
        {"a folder of that name", folder.getChildFile ("taken")},
    };
    // The table above holds only paths, so the folder may be made afterwards, as long as it exists
    // before the loop exports to it.
    folder.getChildFile ("taken").createDirectory();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        boxes.notices.clear();
        view.patchExport().exportPath = c.destination;
        EXPECT_FALSE (view.patchExport().exportOnePreset());
        ASSERT_EQ (boxes.notices.size(), 1u);
        EXPECT_TRUE (boxes.notices[0].text.startsWith ("The patch file could not be written."));
        EXPECT_TRUE (boxes.notices[0].text.contains (c.destination.getFullPathName()));
    }

    // Midway: the write stops after the header; the old file keeps every byte, no temporary stays.
    write (target, old);
    // The full length of an all-patches file without IR blocks: 32 bytes of header, 99 * 8 of
    // entries, 99 * 467 of records and 2 of trailer make 47059.
    std::vector<uint8_t> bytes (47059, 1);
    int pieces = 0;
    // The list gives the offsets where one piece ends and the next begins: 32 after the header,
    // 824 after the entries, 1291 after the first record. The callback returns true on its first
    // call and false on its second, which ends the write early.
    const auto failure =
        patch_export::writeReplacing (target, bytes, {32, 824, 1291}, [&] (size_t) { return ++pieces < 2; });
    EXPECT_TRUE (failure.isNotEmpty());
    EXPECT_EQ (bytesOf (target), old);
    EXPECT_EQ (folder.findChildFiles (juce::File::findFiles, false, "*.part").size(), 0);

    // The same write to the end replaces the old file.
    EXPECT_TRUE (patch_export::writeReplacing (target, bytes, {32, 824}).isEmpty());
    // The offsets passed stop at 824, yet the whole of `bytes` is in the file: what lies behind
    // the last offset is written too.
    EXPECT_EQ (bytesOf (target), bytes);
}

TEST_F (PatchFiles, ExportAllWritesWhatTheLibraryHeldWhenItStarted)
{
    const auto target = folder.getChildFile ("all.prst");
    std::vector<const PresetModel*> patches (library().userPresets.begin(), library().userPresets.end());
    // Turned into bytes at once, so the name changed below cannot find its way into the expected
    // file through the pointers in `patches`.
    const auto expected = patch_export::snapshotOf (patches, presetFileIRFromCatalogue).fileBytes();

    view.patchExport().exportPath = target;
    view.patchExport().exportAllPresets();
    // Lands between the start of the export and its end, since the loop has not run yet. An export
    // that read the patches as it wrote them would put this name into the file.
    library().userPresets[50]->name = "Changed Meanwhile"; // a report reaching the model on the way
    ASSERT_TRUE (pumpUntil ([&] { return view.busyMode == BusyMode::idle; }, 20000));
    EXPECT_EQ (firstDifference (bytesOf (target), expected), "same");
    EXPECT_TRUE (boxes.notices.empty());
}

TEST_F (PatchFiles, TheExportMenuAsksThenWritesWhereTheUserChose)
{
    const auto target = folder.getChildFile ("chosen.prst");
    write (target, std::vector<uint8_t> (900, 7)); // replaced whole, not appended to
    // The row that writes must come last: the file has 509 bytes from then on, and a later row
    // expecting it unwritten would fail on the size.
    const struct
    {
        const char* what;
        int item;
        int confirm;
        bool choose;
        bool written;
    } cases[] = {
        {"menu dismissed", 0, 1, true, false},
        {"confirmation cancelled", 1, 0, true, false},
        {"chooser cancelled", 1, 1, false, false},
        {"one patch", 1, 1, true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        menus.shown.clear();
        choosers.requests.clear();
        boxes.asked.clear();
        boxes.modalAnswers = {c.confirm};
        // Cleared in each pass, so that the path can equal `target` only if this pass set it.
        view.patchExport().exportPath = juce::File();

        view.patchExport().showMenu();
        ASSERT_EQ (menus.shown.size(), 1u);
        EXPECT_EQ (menus.shown[0].items, juce::StringArray ({"1 Export One Patch", "2 Export All Patches"}));
        menus.choose (0, c.item);
        // There is a request only when an item was chosen and the question confirmed; the first
        // two rows never reach the chooser.
        if (!choosers.requests.empty())
        {
            EXPECT_TRUE (choosers.requests[0].saving);
            EXPECT_EQ (choosers.requests[0].choice.patterns, "*.prst");
            // An empty juce::File stands for a chooser closed without a choice.
            choosers.choose (0, c.choose ? target : juce::File());
        }
        EXPECT_EQ (view.patchExport().exportPath == target, c.written);
        // One patch without an IR block takes 32 + 8 + 467 + 2 = 509 bytes. The file starts out
        // with 900, so the size tells a replaced file from one left alone or added to.
        EXPECT_EQ (target.getSize() == 509, c.written) << target.getSize();
    }
}

TEST_F (PatchFiles, TheExportMenuHasColouredItemsASeparatorAndTheFlatMenuLook)
{
    view.patchExport().showMenu();
    ASSERT_EQ (menus.shown.size(), 1u);
    juce::StringArray entries;
    // Walks the menu itself, because the recorder's list of items has neither the separator nor
    // the colours.
    for (juce::PopupMenu::MenuItemIterator it (menus.shown[0].menu); it.next();)
    {
        const auto& item = it.getItem();
        entries.add (item.isSeparator
                         ? juce::String ("separator")
                         : juce::String (item.itemID) + " " + item.text + " " + item.colour.toDisplayString (true));
    }
    EXPECT_EQ (entries,
               juce::StringArray ({"1 Export One Patch FF42BFAF", "separator", "2 Export All Patches FF42BFAF"}));

    // As the framework draws it (made and drawn before the message loop runs again): the flat look's
    // dark background all round, and the separator's line across the middle.
    sim::ensureDisplay();
    // The recorder only keeps the menu, so the test opens it through the framework to have a
    // window to draw. The callback does nothing: the recorded request is answered separately by
    // choose (0, 0) below.
    menus.shown[0].menu.showMenuAsync (menus.shown[0].options, [] (int) {});
    auto* window = juce::Component::getCurrentlyModalComponent();
    ASSERT_NE (window, nullptr);
    const auto image = window->createComponentSnapshot (window->getLocalBounds());
    testing_support::writeImage (image, "editor/export_menu");
    juce::PopupMenu::dismissAllActiveMenus();
    menus.choose (0, 0);

    const auto background = lookColours::popupMenuBackground;
    EXPECT_EQ (image.getPixelAt (2, 2), background);
    EXPECT_EQ (image.getPixelAt (image.getWidth() - 3, image.getHeight() - 3), background);
    int separatorRows = 0;
    for (int y = 0; y < image.getHeight(); ++y)
    {
        int lighter = 0;
        // Leaves out 4 pixels on either side, so a row counts as the separator only when all of
        // the remaining width - 8 pixels are clearly lighter than the background. A row of text
        // has gaps between its letters and falls short of that.
        for (int x = 4; x < image.getWidth() - 4; ++x)
            lighter += image.getPixelAt (x, y).getBrightness() > background.getBrightness() + 0.1f ? 1 : 0;
        separatorRows += lighter == image.getWidth() - 8 ? 1 : 0;
    }
    EXPECT_EQ (separatorRows, 1);
}
