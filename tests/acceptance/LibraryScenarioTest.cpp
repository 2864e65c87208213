// The patch library as the user works it: the signal chain reordered by dragging a module in the
// chain editor; Save and Rename through the name dialog; Copy and Paste through the patch list's
// menu; patch files of one and of 99 patches imported and exported through the header bar; and the
// cable pulled in the middle of an upload. Each scenario ends with the unit and the editor
// compared byte for byte.

#include "Session.h"

#include "device/ChunkedTransfer.h"
#include "editor/InputName.h"
#include "editor/MainView.h"
#include "editor/PresetFile.h"
#include "model/PatchLabels.h"
#include "model/PresetManager.h"
#include "model/PresetRecordConverters.h"
#include "views/CollectionView.h"
#include "views/PresetView.h"
#include "views/ToolbarComp.h"

using acceptance::EditorSession;
using acceptance::waitFor;

namespace
{
constexpr int kCurrentUserSlot = 7; // the unit plays user patch 8 when the editor connects

/** A case of a table prints, and names its test, by its name. */
template <typename Case> auto operator<< (std::ostream& os, const Case& c) -> decltype (c.name, os)
{
    return os << c.name;
}

const auto caseName = [] (const auto& p) { return std::string (p.param.name); };

using acceptance::textOf;

class LibraryScenario : public EditorSession
{
protected:
    MainView& screen() { return *controller->mainView; }
    PresetManager& library() { return *PresetManager::instance(); }
    const PresetModel& current() { return *library().currentPreset; }
    PresetView& patchList() { return *screen().presetView; }
    PresetControllerView& header() { return *screen().presetControllerView; }

    /** Connected, the patches read, and the editor screen's windows built off the desktop. */
    void connect()
    {
        connectAndRead();
        screen().windowsOnDesktop = false;
    }

    /** The user picks an item by its text in the menu the gesture opened: the first shown since
        `before` menus. */
    void pick (size_t before, const juce::String& text)
    {
        ASSERT_TRUE (waitFor ([&] { return menus.shown.size() > before; }, "the menu"));
        const int id = acceptance::itemIdOf (menus.shown[before].menu, text);
        ASSERT_NE (id, 0) << "no item '" << text << "' in the menu [" << menus.shown[before].items.joinIntoString (", ")
                          << "]";
        menus.choose (before, id);
    }

    /** The tab of a bank clicked, when it is not shown. */
    void showTab (PresetsType bank)
    {
        if (patchList().shownTab() != (int)bank)
        {
            ASSERT_TRUE (user().click (*patchList().tabButtons[(int)bank]));
        }
        settle();
    }

    /** The patch of a bank picked in the list. */
    void selectPatch (PresetsType bank, int id)
    {
        showTab (bank);
        if (current().presetsType != bank || current().ID != id)
        {
            scrollTo (id);
            ASSERT_TRUE (user().clickRow (patchList().listBox, id));
        }
        settle();
        ASSERT_EQ (current().presetsType, bank);
        ASSERT_EQ (current().ID, id);
    }

    /** The list scrolled with the wheel until the row shows. */
    void scrollTo (int row)
    {
        auto& list = patchList().listBox;
        for (int turns = 0; turns < 200; ++turns)
        {
            const auto place = list.getRowPosition (row, true);
            if (list.getLocalBounds().contains (place))
                return;
            ASSERT_TRUE (user().wheel (list, place.getY() < 0 ? 0.25f : -0.25f));
        }
        FAIL() << "the wheel does not bring row " << row << " into the list";
    }

    /** The patch picked in the list, and a knob of its page turned when `edited`. */
    void startOn (PresetsType bank, int id, bool edited)
    {
        selectPatch (bank, id);
        if (edited)
            turnAKnob();
    }

    /** A right click on a row of the list shown, and an item of its menu. */
    void rowMenu (int row, const juce::String& item)
    {
        scrollTo (row);
        const auto before = menus.shown.size();
        ASSERT_TRUE (user().clickRow (patchList().listBox, row, juce::ModifierKeys::rightButtonModifier));
        pick (before, item);
        settle();
    }

    /** The first knob or fader of the parameter page turned with the wheel: an edit not yet saved. */
    void turnAKnob()
    {
        for (auto* slider : acceptance::Driver (*screen().normalView).findAll<juce::Slider>())
            if (user().reachable (*slider) && slider->getMaximum() > slider->getMinimum())
            {
                const auto before = slider->getValue();
                ASSERT_TRUE (user().wheel (*slider, before > slider->getMinimum() ? -0.5f : 0.5f, 3));
                settle();
                ASSERT_NE (slider->getValue(), before);
                ASSERT_TRUE (current().modified);
                return;
            }
        FAIL() << "no control to turn on the page shown";
    }

    /** The name dialog that is open, or null. */
    InputName* nameDialog()
    {
        auto* window = screen().openWindowOf<InputNameWindow>();
        return window != nullptr ? &window->content : nullptr;
    }

    /** A name typed into the open name dialog's name field. */
    void typeName (const juce::String& name)
    {
        auto* dialog = nameDialog();
        ASSERT_NE (dialog, nullptr) << "no name dialog is open";
        ASSERT_TRUE (acceptance::Driver (*dialog).edit (dialog->nameLabel, name));
        EXPECT_EQ (dialog->nameLabel.getText(), name);
    }

    /** The user slot picked through the dialog's slot button. */
    void pickSlot (int slot)
    {
        auto* dialog = nameDialog();
        ASSERT_NE (dialog, nullptr);
        ASSERT_FALSE (dialog->isRenameMode());
        const auto before = menus.shown.size();
        ASSERT_TRUE (acceptance::Driver (*dialog).click (dialog->slotButton));
        pick (before, prefixStringArr[slot]);
        EXPECT_EQ (dialog->slotButton.getButtonText(), prefixStringArr[slot]);
    }

    /** The dialog's own Save button; the dialog closes. */
    void confirmName()
    {
        auto* dialog = nameDialog();
        ASSERT_NE (dialog, nullptr);
        ASSERT_TRUE (acceptance::Driver (*dialog).click (dialog->confirmButton));
        settle();
        EXPECT_EQ (nameDialog(), nullptr) << "the name dialog is still open";
    }

    /** A patch's record as the unit holds it in a slot. */
    static PatchRecordBytes wireOf (const PresetModel& patch, int bank, int index)
    {
        auto record = recordFromPreset (patch);
        record.bank = juce::uint8 (bank);
        record.index = juce::uint8 (index);
        return encodePatchRecord (record);
    }

    /** The strip's module ids from left to right, as the tiles are placed. */
    juce::Array<int> tilesFromLeft()
    {
        auto& strip = *screen().scrollView->collectionView;
        juce::Array<int> ids;
        for (int m = 0; m < kNumModules; ++m)
            ids.add (m + 1);
        std::sort (ids.begin(), ids.end(),
                   [&] (int a, int b) { return strip.cells[a - 1]->getX() < strip.cells[b - 1]->getX(); });
        return ids;
    }
};

//==============================================================================
struct ChainCase
{
    const char* name;
    int from;     // the strip position of the module dragged
    double tiles; // how far the hand moves it, in tile widths; negative to the left
    int to;       // the position the strip shows it at when it is let go
    bool ok;      // OK, or Cancel
    bool saved;   // then saved into its own slot: the unit's stored patch takes the order
};

class ChainReorder : public LibraryScenario, public ::testing::WithParamInterface<ChainCase>
{
};
} // namespace

TEST_P (ChainReorder, DraggingAModuleReordersTheChainOnTheUnit)
{
    connect();
    const auto& c = GetParam();
    const auto before = chain_order::of (current());
    ASSERT_TRUE (user().click (screen().showSignalChainButton));
    ASSERT_TRUE (screen().signalChainShown);
    auto& editor = *screen().toolbarComp;
    auto& strip = editor.toolbar;

    auto expected = editor.itemIds();
    auto* item = strip.getItemComponent (c.from);
    ASSERT_NE (item, nullptr);
    const auto sentBefore = unit.log().size();
    const auto by = juce::roundToInt (c.tiles * item->getWidth());
    ASSERT_TRUE (
        user().dragAndDrop (*item, item->getLocalBounds().getCentre(), {by, 0}, juce::Toolbar::toolbarDragDescriptor));
    expected.move (c.from, c.to);
    EXPECT_EQ (textOf (editor.itemIds()), textOf (expected)) << "the strip did not take the drag";
    settle();
    EXPECT_EQ (unit.log().size(), sentBefore) << "dragging sends nothing";

    ASSERT_TRUE (user().click (c.ok ? editor.okButton : editor.cancelButton));
    settle();
    EXPECT_FALSE (screen().signalChainShown);
    EXPECT_TRUE (user().reachable (screen().showSignalChainButton));

    // order[m] is the place of module m; the tiles stand in that order.
    juce::Array<juce::uint8> order;
    for (int m = 0; m < kNumModules; ++m)
        order.add (juce::uint8 (c.ok ? expected.indexOf (m + 1) : before[m]));
    EXPECT_EQ (textOf (chain_order::of (current())), textOf (order));
    juce::Array<int> shown;
    for (const int m : chain_order::modulesByPosition (order))
        shown.add (m + 1);
    EXPECT_EQ (textOf (tilesFromLeft()), textOf (shown));
    const auto onUnit = unit.value (0x2060D);
    if (c.ok)
    {
        ASSERT_TRUE (onUnit.has_value()) << "the unit got no chain order";
        EXPECT_EQ (textOf (*onUnit), textOf (order));
    }
    else
    {
        EXPECT_FALSE (onUnit.has_value()) << "Cancel sent a chain order";
    }
    if (c.saved)
    {
        ASSERT_TRUE (user().click (header().saveButton));
        ASSERT_TRUE (waitFor ([this] { return nameDialog() != nullptr; }, "the name dialog"));
        confirmName();
        const auto held = unitRecord (1, kCurrentUserSlot);
        const auto stored = decodePatchRecord (held.data(), held.size(), REQUEST_STORED_PRESET);
        juce::Array<juce::uint8> storedOrder;
        for (const auto position : stored.chainOrder)
            storedOrder.add (juce::uint8 (position));
        EXPECT_EQ (textOf (storedOrder), textOf (order)) << "the unit's stored patch";
    }
    expectUnitMatchesEditor();
}

INSTANTIATE_TEST_SUITE_P (Drags, ChainReorder,
                          ::testing::Values (ChainCase{"AmpToTheFront", 2, -1.75, 0, true, false},
                                             ChainCase{"FirstModuleToTheMiddle", 0, 3.25, 4, true, false},
                                             ChainCase{"LastModuleOnePlaceLeft", 8, -0.75, 7, true, false},
                                             ChainCase{"AmpToTheFrontThenCancel", 2, -1.75, 0, false, false},
                                             ChainCase{"AmpToTheFrontThenSaved", 2, -1.75, 0, true, true}),
                          caseName);

//==============================================================================
namespace
{
enum class NameGesture
{
    headerSave,
    headerRename,
    listMenuRename,
};

struct NameCase
{
    const char* name;
    PresetsType bank; // the patch shown when the user starts
    int id;
    bool editFirst; // a knob turned first: Save stores the edit with the patch
    NameGesture gesture;
    int pickedSlot; // the slot picked in the dialog's slot menu; -1 keeps the one offered
    const char* typed;
    int savedSlot; // the user slot that holds the patch afterwards
};

class NameDialogScenario : public LibraryScenario, public ::testing::WithParamInterface<NameCase>
{
};
} // namespace

TEST_P (NameDialogScenario, TheTypedNameIsStoredOnTheUnit)
{
    connect();
    const auto& c = GetParam();
    startOn (c.bank, c.id, c.editFirst);
    const auto shown = wireOf (current(), 1, c.savedSlot);

    switch (c.gesture)
    {
        case NameGesture::headerSave:
            ASSERT_TRUE (user().click (header().saveButton));
            break;
        case NameGesture::headerRename:
            ASSERT_TRUE (user().click (header().renameButton));
            break;
        case NameGesture::listMenuRename:
            rowMenu (c.id, "Rename");
            break;
    }
    ASSERT_TRUE (waitFor ([this] { return nameDialog() != nullptr; }, "the name dialog"));
    auto& dialog = *nameDialog();
    EXPECT_EQ (dialog.isRenameMode(), c.gesture != NameGesture::headerSave);
    EXPECT_EQ (dialog.nameLabel.getText(), current().name) << "the dialog starts with the patch's name";
    if (!dialog.isRenameMode())
    {
        // Save offers the user slot with the number of the patch shown, a factory patch's too.
        EXPECT_EQ (dialog.slotButton.getButtonText(), prefixStringArr[c.id]);
        EXPECT_TRUE (acceptance::Driver (dialog).reachable (dialog.slotButton));
        if (c.pickedSlot >= 0)
            pickSlot (c.pickedSlot);
    }
    typeName (c.typed);
    confirmName();

    // The saved slot is the current patch, with the name and every unsaved edit, on the unit too.
    EXPECT_EQ (current().presetsType, PRESETS_USER);
    EXPECT_EQ (current().ID, c.savedSlot);
    EXPECT_EQ (current().name, c.typed);
    EXPECT_FALSE (current().modified);
    auto named = decodePatchRecord (shown.data(), shown.size(), REQUEST_STORED_PRESET);
    encodeRecordName (c.typed, named.name.data(), named.name.size());
    const auto expected = encodePatchRecord (named);
    EXPECT_EQ (unitRecord (1, c.savedSlot), expected) << "the unit does not hold the patch shown, named";
    EXPECT_EQ (patchList().shownTab(), 1);
    EXPECT_EQ (patchList().selectedRowIndex(), c.savedSlot);
    EXPECT_EQ (patchList().rowTexts (c.savedSlot).name, c.typed);
    EXPECT_EQ (header().nameLabel.getText(), c.typed);
    EXPECT_TRUE (boxes.notices.empty()) << boxes.noticeLines().joinIntoString ("; ");
    expectUnitMatchesEditor();
}

INSTANTIATE_TEST_SUITE_P (Names, NameDialogScenario,
                          ::testing::Values (NameCase{"SaveIntoAnotherUserSlot", PRESETS_USER, kCurrentUserSlot, false,
                                                      NameGesture::headerSave, 20, "Lead Boost", 20},
                                             NameCase{"SaveKeepsTheUnsavedEdit", PRESETS_USER, kCurrentUserSlot, true,
                                                      NameGesture::headerSave, -1, "Edited", kCurrentUserSlot},
                                             NameCase{"SaveOnAFactoryPatchOffersItsUserSlot", PRESETS_FACTORY, 4, true,
                                                      NameGesture::headerSave, -1, "From F5", 4},
                                             NameCase{"SaveOnAFactoryPatchIntoAnotherSlot", PRESETS_FACTORY, 60, false,
                                                      NameGesture::headerSave, 98, "Last Slot", 98},
                                             NameCase{"RenameFromTheHeader", PRESETS_USER, kCurrentUserSlot, false,
                                                      NameGesture::headerRename, -1, "Renamed", kCurrentUserSlot},
                                             NameCase{"RenameFromTheListMenu", PRESETS_USER, 12, true,
                                                      NameGesture::listMenuRename, -1, "Via Menu", 12}),
                          caseName);

TEST_F (LibraryScenario, AFactoryPatchOffersNoRename)
{
    connect();
    selectPatch (PRESETS_FACTORY, 4);
    EXPECT_FALSE (user().reachable (header().renameButton));
    const auto before = menus.shown.size();
    ASSERT_TRUE (user().clickRow (patchList().listBox, 4, juce::ModifierKeys::rightButtonModifier));
    ASSERT_TRUE (waitFor ([&] { return menus.shown.size() > before; }, "the row menu"));
    EXPECT_FALSE (menus.shown[before].items.joinIntoString ("|").contains ("Rename"));
    menus.choose (before, 0);
    settle();
    EXPECT_EQ (nameDialog(), nullptr);
    expectUnitMatchesEditor();
}

//==============================================================================
namespace
{
struct PasteCase
{
    const char* name;
    PresetsType bank; // the patch copied: the one shown when the user chooses Copy
    int id;
    bool editFirst; // a knob turned before Copy: the copy carries the edit
    int into;       // the user row Paste is chosen on
};

class CopyPaste : public LibraryScenario, public ::testing::WithParamInterface<PasteCase>
{
};
} // namespace

TEST_P (CopyPaste, ThePastedPatchIsUploadedIntoTheSlot)
{
    connect();
    const auto& c = GetParam();
    startOn (c.bank, c.id, c.editFirst);
    const auto copied = wireOf (current(), 1, c.into);
    rowMenu (c.id, "Copy");

    showTab (PRESETS_USER);
    const auto before = unitRecord (1, c.into);
    rowMenu (c.into, "Paste");
    ASSERT_TRUE (waitFor ([this] { return screen().uploadOnePreset == nullptr && !boxes.notices.empty(); },
                          "the paste's upload to end"));
    settle();
    EXPECT_EQ (boxes.noticeLines().joinIntoString ("; "), "information: Load success!");
    EXPECT_NE (before, copied) << "the slot held the copy already";
    EXPECT_EQ (unitRecord (1, c.into), copied) << "the unit does not hold the copy";
    EXPECT_EQ (wireOf (*library().userPresets[c.into], 1, c.into), copied);
    EXPECT_EQ (current().presetsType, PRESETS_USER);
    EXPECT_EQ (current().ID, c.into);
    EXPECT_EQ (patchList().selectedRowIndex(), c.into);
    EXPECT_EQ (patchList().rowTexts (c.into).name, library().userPresets[c.into]->name);
    expectUnitMatchesEditor();
}

INSTANTIATE_TEST_SUITE_P (Pastes, CopyPaste,
                          ::testing::Values (PasteCase{"FactoryPatchIntoAUserSlot", PRESETS_FACTORY, 2, false, 20},
                                             PasteCase{"UserPatchIntoAnotherUserSlot", PRESETS_USER, kCurrentUserSlot,
                                                       false, 3},
                                             PasteCase{"EditedPatchKeepsItsEdit", PRESETS_USER, 12, true, 40}),
                          caseName);

//==============================================================================
namespace
{
/** Patch files: made from the unit's own user patches, renamed and levelled anew. */
class PatchFileScenario : public LibraryScenario
{
protected:
    PatchFileScenario() { folder.createDirectory(); }
    ~PatchFileScenario() override { folder.deleteRecursively(); }

    /** The records of a file: user patch 8 (the one shown) for one patch, every user patch for 99. */
    std::vector<Upload_Preset> fileRecords (int patches) const
    {
        std::vector<Upload_Preset> records;
        for (int slot = 0; slot < PresetManager::patchesPerBank; ++slot)
        {
            if (patches == 1 && slot != kCurrentUserSlot)
                continue;
            const auto& held = content.records[size_t (99 + slot)];
            auto record = decodePatchRecord (held.data(), held.size(), REQUEST_STORED_PRESET);
            encodeRecordName ("Imported " + juce::String (slot + 1), record.name.data(), record.name.size());
            record.volume = uint8_t ((slot * 13 + 5) % 100);
            records.push_back (record);
        }
        return records;
    }

    juce::File write (const juce::String& name, const std::vector<uint8_t>& bytes) const
    {
        const auto file = folder.getChildFile (name);
        file.replaceWithData (bytes.data(), bytes.size());
        return file;
    }

    static std::vector<uint8_t> bytesOf (const juce::File& file)
    {
        juce::MemoryBlock block;
        file.loadFileAsData (block);
        const auto* data = static_cast<const uint8_t*> (block.getData());
        return {data, data + block.getSize()};
    }

    /** The import started by the header's button or the user tab's row menu, the prompt answered
        OK and the file chosen. */
    void importThrough (bool listMenu, const juce::File& file)
    {
        const auto requests = choosers.requests.size();
        if (listMenu)
        {
            showTab (PRESETS_USER);
            rowMenu (current().ID, "Import");
        }
        else
        {
            ASSERT_TRUE (user().click (header().importButton));
        }
        ASSERT_TRUE (waitFor ([&] { return choosers.requests.size() > requests; }, "the file chooser"));
        ASSERT_FALSE (choosers.requests.back().saving);
        choosers.choose (choosers.requests.size() - 1, file);
    }

    /** The export started by the header's button or the row menu, the item picked, the
        confirmation answered OK and the destination chosen. */
    void exportThrough (bool listMenu, const char* item, const juce::File& file)
    {
        const auto requests = choosers.requests.size();
        const auto before = menus.shown.size();
        if (listMenu)
            rowMenu (current().ID, "Export");
        else
            ASSERT_TRUE (user().click (header().exportButton));
        pick (before + (listMenu ? 1 : 0), item);
        ASSERT_TRUE (waitFor ([&] { return choosers.requests.size() > requests; }, "the save chooser"));
        ASSERT_TRUE (choosers.requests.back().saving);
        choosers.choose (choosers.requests.size() - 1, file);
    }

    /** Whether the import's upload, the export and every window of theirs have ended. */
    bool libraryIdle() { return screen().busyMode == BusyMode::idle && !screen().uploadInFlight(); }

    juce::File folder = testing_support::testHome().getChildFile ("library-files");
};

struct FileCase
{
    const char* name;
    int patches;   // 1 or 99
    bool listMenu; // through the user tab's row menu, else the header's buttons
};

class PatchFileRoundTrip : public PatchFileScenario, public ::testing::WithParamInterface<FileCase>
{
};
} // namespace

TEST_P (PatchFileRoundTrip, TheUnitHoldsTheImportAndTheExportGivesTheFileBack)
{
    connect();
    const auto& c = GetParam();
    const auto records = fileRecords (c.patches);
    const auto bytes = writePresetFile (records, presetFileIRFromCatalogue);
    const auto in = write ("in.prst", bytes);
    boxes.modalAnswers = {1, 1}; // the import's prompt, the export's confirmation

    importThrough (c.listMenu, in);
    ASSERT_TRUE (
        waitFor ([this] { return !boxes.notices.empty() && libraryIdle(); }, "the import's upload to end", 180000));
    settle();
    EXPECT_EQ (boxes.noticeLines().joinIntoString ("; "), "information: Load success!");
    for (const auto& record : records)
    {
        auto held = record;
        held.bank = 1;
        EXPECT_EQ (unitRecord (1, record.index), encodePatchRecord (held))
            << "the unit does not hold the imported user patch " << record.index + 1;
    }
    EXPECT_EQ (current().presetsType, PRESETS_USER);
    EXPECT_EQ (current().ID, kCurrentUserSlot);
    EXPECT_EQ (current().name, "Imported " + juce::String (kCurrentUserSlot + 1));

    const auto out = folder.getChildFile ("out.prst");
    exportThrough (c.listMenu, c.patches == 1 ? "Export One Patch" : "Export All Patches", out);
    ASSERT_TRUE (waitFor ([&] { return out.existsAsFile() && libraryIdle(); }, "the export to end"));
    EXPECT_EQ (boxes.asked.size(), 2u) << "a question beyond the prompt and the confirmation";
    EXPECT_EQ (boxes.notices.size(), 1u) << boxes.noticeLines().joinIntoString ("; ");
    EXPECT_TRUE (bytesOf (out) == bytes) << "the exported file differs from the imported one";
    expectUnitMatchesEditor();
}

INSTANTIATE_TEST_SUITE_P (Files, PatchFileRoundTrip,
                          ::testing::Values (FileCase{"OnePatchThroughTheHeader", 1, false},
                                             FileCase{"AllPatchesThroughTheHeader", 99, false},
                                             FileCase{"OnePatchThroughTheListMenu", 1, true},
                                             FileCase{"AllPatchesThroughTheListMenu", 99, true}),
                          caseName);

//==============================================================================
namespace
{
struct UnplugCase
{
    const char* name;
    int patches;         // the file imported: 1 or 99 patches
    int stored;          // patches the unit has stored when the cable goes
    bool tailUnanswered; // the unit leaves the next patch's tail unanswered, so the cable goes then
    const char* notice;  // how the notice of the upload's end begins
};

class UnpluggedUpload : public PatchFileScenario, public ::testing::WithParamInterface<UnplugCase>
{
protected:
    /** Frames at an address that reached the unit. */
    int sentTo (juce::uint32 address) const
    {
        int n = 0;
        for (const auto& message : unit.log())
            n += MIDIHelper::isParameterFrame (message) && MIDIHelper::addressOf (message) == address;
        return n;
    }
    /** Tails and heads of stored patches that reached the unit. */
    int tailsSent() const { return sentTo (chunked::addressesFor (REQUEST_STORED_PRESET).tail); }
    int headsSent() const { return sentTo (chunked::addressesFor (REQUEST_STORED_PRESET).head); }
};
} // namespace

TEST_P (UnpluggedUpload, LosesNoPatchAndTheNextConnectionReadsEverything)
{
    connect();
    const auto& c = GetParam();
    const auto records = fileRecords (c.patches);
    boxes.modalAnswers = {1};
    unit.clearLog();
    if (c.tailUnanswered)
        upload.ignoreNext (sim::SimUpload::Packet::tail, 1000);
    else
        // The cable goes while the head of the next patch is on its way, however fast the rest
        // would have gone.
        unit.silenceFrom (
            [heads = 0, next = c.stored + 1] (const juce::MidiMessage& m) mutable
            {
                return MIDIHelper::isParameterFrame (m) &&
                       MIDIHelper::addressOf (m) == chunked::addressesFor (REQUEST_STORED_PRESET).head &&
                       ++heads == next;
            });
    importThrough (false, write ("in.prst", writePresetFile (records, presetFileIRFromCatalogue)));
    ASSERT_TRUE (waitFor (
        [&] {
            return upload.recordsStored() >= c.stored &&
                   (c.tailUnanswered ? tailsSent() > c.stored : headsSent() > c.stored);
        },
        "the upload under way"));
    ASSERT_FALSE (libraryIdle()) << "the upload ended before the cable went";
    unplugAndWaitForDisconnectedScreen();
    settle();

    // The upload ends with the connection, and says so; every user patch the editor shows is
    // whole, the one it had or the one imported, and imported only where the unit holds it.
    EXPECT_TRUE (libraryIdle()) << "the upload goes on without the unit";
    ASSERT_TRUE (waitFor ([this] { return libraryIdle(); }, "the upload's end"));
    ASSERT_EQ (boxes.notices.size(), 1u) << boxes.noticeLines().joinIntoString ("; ");
    EXPECT_TRUE (boxes.noticeLines()[0].startsWith (c.notice)) << boxes.noticeLines()[0];
    for (int slot = 0; slot < PresetManager::patchesPerBank; ++slot)
    {
        const auto shown = wireOf (*library().userPresets[slot], 1, slot);
        const auto& old = content.records[size_t (99 + slot)];
        const auto imported =
            std::find_if (records.begin(), records.end(), [&] (const Upload_Preset& r) { return r.index == slot; });
        auto fresh = imported != records.end() ? *imported : Upload_Preset{};
        fresh.bank = 1;
        const bool isNew = imported != records.end() && shown == encodePatchRecord (fresh);
        EXPECT_TRUE (shown == old || isNew) << "user patch " << slot + 1 << " is neither its old nor its imported self";
        if (isNew)
        {
            EXPECT_EQ (unitRecord (1, slot), shown)
                << "user patch " << slot + 1 << " is shown imported, the unit lacks it";
        }
    }

    // Plugged in again at once, the unit is read whole and nothing of the upload follows.
    unit.setSilent (false);
    plugIn();
    ASSERT_TRUE (waitFor ([this] { return editorShown(); }, "the editor screen after the second read"));
    settle();
    EXPECT_TRUE (libraryIdle());
    EXPECT_EQ (boxes.notices.size(), 1u) << boxes.noticeLines().joinIntoString ("; ");
    expectUnitMatchesEditor();
}

INSTANTIATE_TEST_SUITE_P (Moments, UnpluggedUpload,
                          ::testing::Values (UnplugCase{"InTheOnePatchUpload", 1, 0, true,
                                                        "information: Update error!"},
                                             UnplugCase{"InTheAllPatchesUpload", 99, 40, false,
                                                        "warning: The unit did not take user patches"}),
                          caseName);
