// The edit router: what each view event changes in the library, sends to the unit (exact bytes)
// and asks of the screen.
#include "EditorTestSupport.h"

#include "editor/EditRouter.h"
#include "model/EffectSlots.h"
#include "model/PresetRecordConverters.h"

#include <optional>

using editor_test::Bytes;
using editor_test::control;
using editor_test::data;
using editor_test::EditorFixture;
using editor_test::FakePicker;
using editor_test::FakeTile;
using editor_test::nameBytes;

namespace
{
using Calls = std::vector<std::string>;

/** Records what the router asks of the screen. */
class ScreenCalls : public EditRouter::Shell
{
public:
    void showCurrentPatch() override { add ("showCurrentPatch"); }
    void showModule (MODULETYPE m, const AlgorithmModel* entry) override
    {
        // The module is written as its number and a missing entry as "-", so a test can tell a
        // call without an effect from one with an effect: FX1 showing Squeeze gives "showModule 0
        // Squeeze".
        add ("showModule " + std::to_string (m) + " " + (entry != nullptr ? entry->Name.toStdString() : "-"));
    }
    void showEffect (const AlgorithmModel& entry) override { add ("showEffect " + entry.Name.toStdString()); }
    void showModifiedMark (bool modified) override { add (modified ? "mark *" : "mark none"); }
    void refreshPatchList() override { add ("refreshPatchList"); }
    void showListSelection (PresetsType bank, int id) override
    {
        // The bank is written as its enum value, so user patch 7 reads "showListSelection 1 7".
        add ("showListSelection " + std::to_string (bank) + " " + std::to_string (id));
    }
    void stepPatchList (int rows) override { add ("stepPatchList " + std::to_string (rows)); }
    void refreshEffectList() override { add ("refreshEffectList"); }
    void closeAllWindows() override { add ("closeAllWindows"); }
    void openCtrlExpWindow() override { add ("openCtrlExpWindow"); }
    void openPatchNameDialog (EditRouter::NameDialog d) override
    {
        add (d == EditRouter::NameDialog::save ? "openPatchNameDialog save" : "openPatchNameDialog rename");
    }
    void openIRNameDialog (const juce::String& name, int code) override
    {
        add ("openIRNameDialog " + name.toStdString() + " " + std::to_string (code));
    }
    void startImport() override { add ("startImport"); }
    void showExportMenu() override { add ("showExportMenu"); }
    // Is recorded only while an upload runs, so the expected lists of the other tests need no
    // entry for a question that was answered with no. Returning true makes the router give up the
    // action.
    bool askToWaitForUpload() override
    {
        if (uploading)
            add ("askToWaitForUpload");
        return uploading;
    }
    // Starts no real upload: it notes the slot, keeps the record and holds on to the callback. The
    // test decides later, by calling uploadFinished with true or false, how the upload ended. The
    // result true tells the router that the upload was taken on.
    bool uploadToUserSlot (int slot, const juce::Array<juce::uint8>& record,
                           std::function<void (bool)> finished) override
    {
        add ("uploadToUserSlot " + std::to_string (slot));
        uploaded = record;
        uploadFinished = std::move (finished);
        return true;
    }
    void showWarning (const juce::String& text) override { add ("showWarning " + text.toStdString()); }

    // In the order the router made them. The tests compare the whole list, so a missing, extra or
    // reordered call fails.
    Calls calls;
    /** An upload of patches runs: what stores or names a patch is refused. */
    bool uploading = false;
    // The record of the last upload asked for. The calls list names only the slot, so the bytes
    // are compared through this field.
    juce::Array<juce::uint8> uploaded;
    // Empty until the router asks for an upload. It may be copied and called more than once, which
    // lets one paste be tried with both outcomes.
    std::function<void (bool)> uploadFinished;

private:
    void add (const std::string& call) { calls.push_back (call); }
};

// Runs a router against the recording screen and the simulated unit. Each test passes a gesture to
// after() and compares the frames the unit received and the screen calls with exact lists, then
// checks the library for what was stored.
class Edits : public EditorFixture
{
protected:
    Edits()
    {
        // The position counts from 1 while a patch's ID counts from 0, so position 3 gives ID 2.
        // Tests that never select a patch rely on this ID.
        library().setCurrentPreset (PRESETS_USER, 3); // user patch 2: the user family's addresses
        router.emplace (screen, library(), catalogue());
    }

    // Ends the router first, while the screen, library and catalogue it was given still exist.
    ~Edits() override { router.reset(); }

    /** What a gesture sent, and what it asked of the screen. */
    std::pair<std::vector<Bytes>, Calls> after (const std::function<void (EditRouter&)>& gesture)
    {
        // Calls left from setup or an earlier gesture are dropped, so the result belongs to this
        // gesture alone. sentBy does the same for the unit's log.
        screen.calls.clear();
        auto sentBytes = sentBy ([&] { gesture (*router); });
        // The calls are read after sentBy has let the link settle, so whatever the router asks of
        // the screen during that time is included too.
        return {sentBytes, screen.calls};
    }

    // Declared before the router and so destroyed after it, since the router is constructed with
    // this object.
    ScreenCalls screen;
    std::optional<EditRouter> router;
};
} // namespace

TEST_F (Edits, SelectingAPatchMakesItCurrentAndTellsTheUnitBankThenProgram)
{
    const struct
    {
        PresetsType bank;
        int id;
        // What controller 0, bank select, must carry: 1 for the user bank and 0 for the factory
        // bank.
        int bankValue;
    } cases[] = {{PRESETS_USER, 4, 1}, {PRESETS_FACTORY, 0, 0}, {PRESETS_USER, 98, 1}};
    for (const auto& c : cases)
    {
        // The row is a copy, as a list would hand it over, and not the library's own entry. The
        // bank is set by hand because the router has to learn from the row which bank the number
        // belongs to.
        PresetModel row (library().bankOf (c.bank)[c.id]);
        row.presetsType = c.bank;
        const auto [sent, calls] = after ([&] (EditRouter& r) { r.presetSelected (&row); });
        // The bank must come before the program, because a program change picks a patch within the
        // bank selected last. 0xC2 is a program change on the same channel as the 0xB2 of
        // control(), and it carries the ID counted from 0: patch 4 is sent as 4.
        EXPECT_EQ (sent, (std::vector<Bytes>{control (0, c.bankValue), {0xC2, c.id}})) << c.id;
        EXPECT_EQ (calls, (Calls{"showCurrentPatch"})) << c.id;
        EXPECT_EQ (current().ID, c.id);
        EXPECT_EQ (current().presetsType, c.bank);
        EXPECT_FALSE (current().modified);
    }

    // The router now hears edits of the patch it selected.
    screen.calls.clear();
    current().modified = true;
    auto on = device_test::payloadOf ({1});
    current().valueChanged (CHANGE_SWITCH_AMP, on);
    // Read without letting the link settle, so the mark has to reach the screen within
    // valueChanged itself.
    EXPECT_EQ (screen.calls, (Calls{"mark *"}));

    // Something that is no patch selects nothing.
    juce::Component other;
    // A value-initialised pair is two empty lists: no frame sent and no call made. The later tests
    // use the same form for "nothing happened".
    EXPECT_EQ (after ([&] (EditRouter& r) { r.presetSelected (&other); }), (std::pair<std::vector<Bytes>, Calls>{}));
}

TEST_F (Edits, TheVolumeSliderSendsOnlyAChangedVolume)
{
    // The volume is set directly in the model, so this step sends nothing; it fixes the value the
    // slider is compared with.
    current().volume = 42;
    current().modified = false;
    EXPECT_TRUE (after ([] (EditRouter& r) { r.volumeChanged (42); }).first.empty());
    EXPECT_FALSE (current().modified);
    // Controller 7 is channel volume and the value goes out unscaled. One step from 42 to 43 is
    // enough to send, store and mark the patch.
    EXPECT_EQ (after ([] (EditRouter& r) { r.volumeChanged (43); }).first, (std::vector<Bytes>{control (7, 43)}));
    EXPECT_EQ (current().volume, 43);
    EXPECT_TRUE (current().modified);
}

TEST_F (Edits, TileClicksResendTheEffectAndTileSwitchesSendTheirState)
{
    // Two codes on either side of 128, so that both bytes of the code are tested.
    current().effects[MODULE_DLY]->code = 0;
    current().effects[MODULE_FX1]->code = 130;
    current().modified = false;
    juce::Component dly ("DLY");
    // The payload is the code in two 7-bit halves, high half first: code 0 gives {0, 0}. A plain
    // component named after the module is enough here, whereas a switch change needs a real
    // ModuleTile.
    EXPECT_EQ (
        after ([&] (EditRouter& r) { r.itemSelected (&dly); }),
        (std::pair<std::vector<Bytes>, Calls>{{data (0x10080001, {0, 0})}, {"mark none", "showModule 7 Digital"}}));
    juce::Component fx1 ("FX1");
    // Code 130 is 1 * 128 + 2, hence {1, 2}. The address follows the module number plus one: FX1
    // is module 0 and uses 0x1001...., DLY is module 7 and uses 0x1008.... .
    EXPECT_EQ (
        after ([&] (EditRouter& r) { r.itemSelected (&fx1); }),
        (std::pair<std::vector<Bytes>, Calls>{{data (0x10010001, {1, 2})}, {"mark none", "showModule 0 Squeeze"}}));
    // A click sends the code the slot already has, so it is no edit.
    EXPECT_FALSE (current().modified);

    // A switch that changes the stored state marks the patch; one that does not still sends.
    current().effects[MODULE_CAB]->switchOn = false;
    // The tile shows on while the stored state is off, so the first call is a real change. The
    // tile stays as it is for the second call, when both agree.
    FakeTile cab ("CAB", true);
    EXPECT_EQ (after ([&] (EditRouter& r) { r.itemStateChanged (&cab); }).first,
               (std::vector<Bytes>{control (52, 127)}));
    EXPECT_TRUE (current().effects[MODULE_CAB]->switchOn);
    EXPECT_TRUE (current().modified);
    current().modified = false;
    EXPECT_EQ (after ([&] (EditRouter& r) { r.itemStateChanged (&cab); }).first,
               (std::vector<Bytes>{control (52, 127)}));
    EXPECT_FALSE (current().modified);
    // A component that is no tile is not read.
    EXPECT_TRUE (after ([&] (EditRouter& r) { r.itemStateChanged (&fx1); }).first.empty());
}

TEST_F (Edits, APickedEffectIsSentAndTheSlotTakesItsDefaults)
{
    auto& slot = *current().effects[MODULE_FX1];
    // Starts from another effect, Boost, so that picking 130 is a change.
    slot.code = 1;
    current().modified = false;
    FakePicker picker ("FX1", 130);
    const auto [sent, calls] = after ([&] (EditRouter& r) { r.effectSelected (&picker); });
    EXPECT_EQ (sent, (std::vector<Bytes>{data (0x10010001, {1, 2})}));
    // The encoder tells the patch's listeners before it sends: the list shows the "*" at once.
    EXPECT_EQ (calls, (Calls{"mark *", "showEffect Squeeze"}));
    EXPECT_TRUE (current().modified);
    EXPECT_EQ (slot.code, 130);
    EXPECT_EQ (slot.effectName, "Squeeze");
    // "Nothing" has no control: three parameters, numbered by their names' positions.
    ASSERT_EQ (slot.params.size(), 3);
    // Pairs of parameter id and default value. Id 1 is missing because that position belongs to
    // the name without a control.
    const std::pair<int, float> expected[] = {{0, 7.0f}, {2, 2.0f}, {3, 500.0f}};
    for (int i = 0; i < 3; ++i)
    {
        // Index and id part after the gap: params[1] carries id 2 and params[2] carries id 3. Code
        // that used the index as the id would address the wrong parameter.
        EXPECT_EQ (slot.params[i]->paramID(), expected[i].first);
        EXPECT_EQ (slot.params[i]->value, expected[i].second);
    }

    // A code the catalogue does not have changes nothing and sends nothing.
    current().modified = false;
    // The slot still holds 130 from the first pick, so an unchanged code shows that the unknown
    // one was refused before anything was written.
    FakePicker unknown ("FX1", 99);
    EXPECT_EQ (after ([&] (EditRouter& r) { r.effectSelected (&unknown); }), (std::pair<std::vector<Bytes>, Calls>{}));
    EXPECT_EQ (slot.code, 130);
    EXPECT_FALSE (current().modified);
}

TEST_F (Edits, TheIRMenuActsOnlyOnUserIRRows)
{
    // Held by reference so the name can be read again after the delete, which is expected to blank
    // the entry in place and not to remove it.
    auto& oldIR = *catalogue().userIREntry (1);
    ASSERT_EQ (oldIR.Name, "Old IR");
    // Rows as shown: a cabinet (code 0), slot 0 (144), slot 1 (145).
    FakePicker picker ("CAB", 0, {0, 144, 145});

    // Row 2 has code 145, and 145 - 144 = 1 is the IR slot whose name the dialog gets. Asking for
    // a new name sends nothing yet; renameIR does that once the name is confirmed.
    EXPECT_EQ (after ([&] (EditRouter& r) { r.effectMenuSelected (&picker, 2, irMenuRename); }),
               (std::pair<std::vector<Bytes>, Calls>{{}, {"openIRNameDialog Old IR 145"}}));
    // The payload is the slot number, 1, and not the code 145.
    EXPECT_EQ (after ([&] (EditRouter& r) { r.effectMenuSelected (&picker, 2, irMenuDelete); }),
               (std::pair<std::vector<Bytes>, Calls>{{data (0x20621, {1})}, {"refreshEffectList"}}));
    EXPECT_EQ (oldIR.Name, "");

    // The cabinet row, no row, a row past the list, another item: nothing at all.
    const std::pair<int, int> nothing[] = {{0, irMenuDelete}, {-1, irMenuDelete}, {7, irMenuDelete}, {1, 9}};
    // The lambda below copies row and item into r and i, because C++17 does not let a lambda
    // capture structured bindings by reference.
    for (const auto& [row, item] : nothing)
        EXPECT_EQ (after ([&, r = row, i = item] (EditRouter& router) { router.effectMenuSelected (&picker, r, i); }),
                   (std::pair<std::vector<Bytes>, Calls>{}))
            << row << " " << item;
}

TEST_F (Edits, AConfirmedIRNameIsStoredSentAndClosesTheDialog)
{
    // Code 144 is slot 0. The frame carries the slot number and then the name padded with zeros to
    // 16 bytes, 17 bytes in all.
    const auto [sent, calls] = after ([] (EditRouter& r) { r.renameIR ("My Room", 144); });
    EXPECT_EQ (sent, (std::vector<Bytes>{data (0x20620,
                                               []
                                               {
                                                   // One element with the value 0, the slot number, and
                                                   // not an empty list.
                                                   Bytes b{0};
                                                   const auto n = nameBytes ("My Room");
                                                   b.insert (b.end(), n.begin(), n.end());
                                                   return b;
                                               }())}));
    EXPECT_EQ (calls, (Calls{"refreshEffectList", "closeAllWindows"}));
    EXPECT_EQ (catalogue().userIREntry (0)->Name, "My Room");
    // Code 0 is a cabinet and no user IR, so the name goes nowhere and even the dialog is not told
    // to close.
    EXPECT_EQ (after ([] (EditRouter& r) { r.renameIR ("x", 0); }), (std::pair<std::vector<Bytes>, Calls>{}));
}

TEST_F (Edits, SaveStoresTheCurrentPatchNamesItAndSelectsTheUserSlot)
{
    current().volume = 61;
    current().modified = true;
    // The name has 20 characters, four more than a patch keeps, and the slot arrives as the text
    // typed into the dialog.
    const auto [sent, calls] = after ([] (EditRouter& r) { r.saveItem ("A Twenty Char Name!!", "7"); });
    // The name frame holds bank 1, slot 7, the first 16 characters and a closing zero: 19 bytes.
    auto name = Bytes{1, 7};
    const auto n = nameBytes ("A Twenty Char Na");
    name.insert (name.end(), n.begin(), n.end());
    name.push_back (0);
    // The order matters: the unit first stores to slot 7, then gets the name for that slot, and
    // only then is told to select it by bank and program.
    EXPECT_EQ (sent, (std::vector<Bytes>{data (0x20607, {1, 7}), data (0x10000000, name), control (0, 1), {0xC2, 7}}));
    EXPECT_EQ (calls, (Calls{"mark none", "refreshPatchList", "closeAllWindows", "showCurrentPatch",
                             "showListSelection 1 7"}));
    EXPECT_EQ (library().userPresets[7]->name, "A Twenty Char Na");
    // The volume edited before the save must be in the slot, which shows that the whole current
    // patch was stored and not just its name.
    EXPECT_EQ (library().userPresets[7]->volume, 61);
    EXPECT_EQ (current().presetsType, PRESETS_USER);
    EXPECT_EQ (current().ID, 7);
    EXPECT_FALSE (current().modified);

    // The text has to be a whole number within the bank: empty, a letter, one past the range,
    // negative, and digits followed by a letter are all refused without a frame or a call.
    for (const char* slot : {"", "x", "99", "-1", "7a"})
        EXPECT_EQ (after ([slot] (EditRouter& r) { r.saveItem ("Name", slot); }),
                   (std::pair<std::vector<Bytes>, Calls>{}))
            << slot;
}

TEST_F (Edits, HeaderButtonsAndListMenuItemsOpenWhatTheyName)
{
    // Each gesture passes a null sender, so these handlers must work from the current patch and
    // the item number alone.
    const struct
    {
        const char* what;
        std::function<void (EditRouter&)> gesture;
        Calls expected;
    } cases[] = {
        {"previous", [] (EditRouter& r) { r.previousPresetChoose (nullptr); }, {"stepPatchList -1"}},
        {"next", [] (EditRouter& r) { r.nextPresetChoose (nullptr); }, {"stepPatchList 1"}},
        {"control", [] (EditRouter& r) { r.controlPresetChoose (nullptr); }, {"openCtrlExpWindow"}},
        {"save", [] (EditRouter& r) { r.savePresetChoose (nullptr); }, {"openPatchNameDialog save"}},
        {"rename a user patch", [] (EditRouter& r) { r.renamePresetChoose (nullptr); }, {"openPatchNameDialog rename"}},
        {"import", [] (EditRouter& r) { r.importPresetChoose (nullptr); }, {"startImport"}},
        {"export", [] (EditRouter& r) { r.exportPresetChoose (nullptr); }, {"showExportMenu"}},
        {"menu import", [] (EditRouter& r) { r.presetMenuSelected (nullptr, presetMenuImport); }, {"startImport"}},
        {"menu export", [] (EditRouter& r) { r.presetMenuSelected (nullptr, presetMenuExport); }, {"showExportMenu"}},
        {"menu rename",
         [] (EditRouter& r) { r.presetMenuSelected (nullptr, presetMenuRename); },
         {"openPatchNameDialog rename"}},
        {"menu item 6", [] (EditRouter& r) { r.presetMenuSelected (nullptr, 6); }, {}},
    };
    for (const auto& c : cases)
    {
        const auto [sent, calls] = after (c.gesture);
        // Opening a dialog or stepping the list sends nothing by itself.
        EXPECT_TRUE (sent.empty()) << c.what;
        EXPECT_EQ (calls, c.expected) << c.what;
    }

    // The current patch is changed behind the router's back, so the router must look at the bank
    // when the button is pressed and not remember the one it started with.
    library().setCurrentPreset (PRESETS_FACTORY, 1);
    EXPECT_EQ (after ([] (EditRouter& r) { r.renamePresetChoose (nullptr); }).second,
               (Calls{"showWarning Factory Preset must not be rename!"}));
}

// Fault pinned: Save had no upload check, so during an import's upload the unit stored its edit
// buffer while the editor stored the patch it showed.
TEST_F (Edits, SaveAndRenameWaitWhileAnUploadRuns)
{
    screen.uploading = true;
    // The whole encoded record is kept, so a change to any encoded value of slot 7 would show, not
    // only a new name.
    const auto before = encodePatchRecord (recordFromPreset (*library().userPresets[7]));
    // The last case is a dialog that was already open when the upload began: saveItem has to ask
    // again, because the check made on opening is long past.
    const struct
    {
        const char* what;
        std::function<void (EditRouter&)> gesture;
    } cases[] = {
        {"save", [] (EditRouter& r) { r.savePresetChoose (nullptr); }},
        {"rename", [] (EditRouter& r) { r.renamePresetChoose (nullptr); }},
        {"menu rename", [] (EditRouter& r) { r.presetMenuSelected (nullptr, presetMenuRename); }},
        {"a name dialog confirmed", [] (EditRouter& r) { r.saveItem ("Saved", "7"); }},
    };
    for (const auto& c : cases)
    {
        const auto [sent, calls] = after (c.gesture);
        EXPECT_TRUE (sent.empty()) << c.what;
        // The question is the only call, so no dialog opens and none is closed.
        EXPECT_EQ (calls, (Calls{"askToWaitForUpload"})) << c.what;
    }
    EXPECT_EQ (encodePatchRecord (recordFromPreset (*library().userPresets[7])), before);
    EXPECT_EQ (current().ID, 2);
}

TEST_F (Edits, TheHeadersNameEditRenamesTheListEntryOfTheCurrentNumber)
{
    // The current patch is ID 2 from the fixture, so the new name belongs in userPresets[2].
    const auto [sent, calls] = after ([] (EditRouter& r) { r.presetNameChanged (nullptr, "Lead"); });
    EXPECT_TRUE (sent.empty()); // the header bar sent it
    EXPECT_EQ (calls, (Calls{"refreshPatchList"}));
    EXPECT_EQ (library().userPresets[2]->name, "Lead");
}

TEST_F (Edits, PasteUploadsTheCopyAndTakesItOnlyOnceTheUnitHasStoredIt)
{
    // Copies stand in for the list rows. The library's own entry 5 stays untouched and can be
    // compared before and after the paste.
    PresetModel userRow (library().userPresets[5]);
    userRow.presetsType = PRESETS_USER;
    PresetModel factoryRow (library().factoryPresets[5]);
    EXPECT_TRUE (after ([&] (EditRouter& r) { r.presetMenuSelected (&userRow, presetMenuPaste); }).second.empty())
        << "nothing copied yet";

    // 19 characters: the copy keeps them all, and the cut to 16 happens only when it is pasted.
    current().name = "Copied, a long name";
    current().volume = 12;
    after ([] (EditRouter& r) { r.presetMenuSelected (nullptr, presetMenuCopy); });
    // Changes the source after copying. The copy must keep the old name, so it cannot be a pointer
    // to the current patch.
    current().name = "Changed since";
    ASSERT_NE (router->copiedPatch(), nullptr);
    EXPECT_EQ (router->copiedPatch()->name, "Copied, a long name");

    // A factory row or no row: nothing.
    EXPECT_TRUE (after ([&] (EditRouter& r) { r.presetMenuSelected (&factoryRow, presetMenuPaste); }).second.empty());
    EXPECT_TRUE (after ([&] (EditRouter& r) { r.presetMenuSelected (nullptr, presetMenuPaste); }).second.empty());

    // The record uploaded is the copy as the slot will hold it: its number, the name the unit keeps.
    PresetModel expected (router->copiedPatch());
    // The source was number 2; the pasted record must carry the number of the slot it goes to.
    expected.ID = 5;
    expected.name = "Copied, a long n";
    const auto expectedRecord = library().getDataArrayForPresetModel (&expected, PRESETS_USER, 5);
    // Taken before the paste, to show afterwards that neither asking for the upload nor its
    // failure touches the slot.
    const auto userFiveBefore = library().getDataArrayForPresetModel (library().userPresets[5], PRESETS_USER, 5);
    const auto [sent, calls] = after ([&] (EditRouter& r) { r.presetMenuSelected (&userRow, presetMenuPaste); });
    EXPECT_TRUE (sent.empty()) << "the screen uploads";
    EXPECT_EQ (calls, (Calls{"uploadToUserSlot 5"}));
    EXPECT_EQ (screen.uploaded, expectedRecord);
    ASSERT_TRUE (screen.uploadFinished);

    // Not stored by the unit: the list keeps its patch and nothing is selected.
    auto failed = screen.uploadFinished;
    // Runs through after() although the router argument is unused, so that frames and calls caused
    // by the callback are collected.
    EXPECT_EQ (after ([&] (EditRouter&) { failed (false); }), (std::pair<std::vector<Bytes>, Calls>{}));
    EXPECT_EQ (library().getDataArrayForPresetModel (library().userPresets[5], PRESETS_USER, 5), userFiveBefore);

    // Stored: the slot holds the copy and becomes the current patch, on the unit too.
    const auto stored = after ([&] (EditRouter&) { screen.uploadFinished (true); });
    // Only the selection is sent here, bank 1 and then program 5; the patch data itself went
    // through the screen's upload.
    EXPECT_EQ (stored.first, (std::vector<Bytes>{control (0, 1), {0xC2, 5}}));
    EXPECT_EQ (stored.second,
               (Calls{"refreshPatchList", "closeAllWindows", "showCurrentPatch", "showListSelection 1 5"}));
    EXPECT_EQ (library().getDataArrayForPresetModel (library().userPresets[5], PRESETS_USER, 5), expectedRecord);
    EXPECT_EQ (library().userPresets[5]->presetsType, PRESETS_USER);
    EXPECT_EQ (current().ID, 5);
    // 12 is the copied volume, so the current patch was loaded from the new contents of the slot
    // and not from the old ones.
    EXPECT_EQ (current().volume, 12);
    EXPECT_FALSE (current().modified);
}
