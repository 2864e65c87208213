// The user's work crossed by something else: the unit plays another patch while the chain editor
// is open; Save, Rename and Import while an imported patch is still on its way to the unit; an IR
// loaded into the slot the current patch plays. Whatever comes between, the editor never writes one
// patch's data into another, shows what the unit holds, and the unit ends holding what the editor
// shows.

#include "Session.h"

#include "device/ChunkedTransfer.h"
#include "device/MIDIHelper.h"
#include "editor/InputName.h"
#include "editor/MainView.h"
#include "editor/PresetFile.h"
#include "editor/SecondaryWindows.h"
#include "ir/WavBytes.h"
#include "model/PresetManager.h"
#include "model/PresetRecordConverters.h"
#include "views/CollectionView.h"
#include "views/ModuleView.h"
#include "views/SelectIRFile.h"
#include "views/ToolbarComp.h"

using acceptance::EditorSession;
using acceptance::waitFor;

namespace
{
constexpr int kUserBank = 1;

using acceptance::textOf;

class InStep : public EditorSession
{
protected:
    MainView& screen() { return *controller->mainView; }
    const PresetModel& current() { return *PresetManager::instance()->currentPreset; }

    void connect()
    {
        connectAndRead();
        screen().windowsOnDesktop = false;
    }

    /** Frames the unit received at an address since its log was cleared. */
    int framesAt (juce::uint32 address) const
    {
        int n = 0;
        for (const auto& message : unit.log())
            n += MIDIHelper::isParameterFrame (message) && MIDIHelper::addressOf (message) == address ? 1 : 0;
        return n;
    }

    /** The item at a place of the chain editor's strip dragged by whole items (negative: left). */
    void dragChainItem (int from, int items)
    {
        auto* item = screen().toolbarComp->toolbar.getItemComponent (from);
        ASSERT_NE (item, nullptr);
        const int by = items * item->getWidth() + (items < 0 ? item->getWidth() / 4 : -item->getWidth() / 4);
        ASSERT_TRUE (user().dragAndDrop (*item, item->getLocalBounds().getCentre(), {by, 0},
                                         juce::Toolbar::toolbarDragDescriptor));
    }

    /** The module ids of the chain editor's strip in the order a chain order gives them. */
    static juce::Array<int> itemsOf (const juce::Array<juce::uint8>& order)
    {
        juce::Array<int> ids;
        for (const int m : chain_order::modulesByPosition (chain_order::shown (order)))
            ids.add (m + 1);
        return ids;
    }

    /** The name dialog that is open, or null. */
    InputName* nameDialog()
    {
        auto* window = screen().openWindowOf<InputNameWindow>();
        return window != nullptr ? &window->content : nullptr;
    }

    static constexpr juce::uint32 kChainOrder = 0x2060D;
};
} // namespace

//==============================================================================
// Fault pinned: the chain editor stayed on the arrangement of the patch it was opened on, and OK
// wrote that arrangement into the patch the unit had been switched to meanwhile.
TEST_F (InStep, TheChainEditorFollowsAPatchTheUnitSelects)
{
    connect();
    const auto firstOrder = chain_order::of (current());
    ASSERT_TRUE (user().click (screen().showSignalChainButton));
    auto& editor = *screen().toolbarComp;
    dragChainItem (2, -2); // AMP to the front
    ASSERT_EQ (editor.itemIds()[0], 3) << "the strip did not take the drag";

    unit.clearLog();
    unitSelects (kUserBank, 20);
    ASSERT_EQ (current().ID, 20);
    EXPECT_TRUE (screen().signalChainShown) << "the editor stays open for the patch now played";
    const auto secondOrder = chain_order::of (current());
    EXPECT_EQ (textOf (editor.itemIds()), textOf (itemsOf (secondOrder)))
        << "the editor shows another patch's arrangement";
    EXPECT_EQ (framesAt (kChainOrder), 0) << "following the unit sends nothing";

    ASSERT_TRUE (user().click (editor.okButton));
    settle();
    EXPECT_FALSE (screen().signalChainShown);
    EXPECT_EQ (textOf (chain_order::of (current())), textOf (secondOrder))
        << "OK wrote the first patch's arrangement into the second";
    EXPECT_EQ (framesAt (kChainOrder), 0) << "an unchanged order was sent";
    EXPECT_EQ (textOf (chain_order::of (*PresetManager::instance()->userPresets[7])), textOf (firstOrder));

    // Opened on the second patch, the editor edits that patch.
    ASSERT_TRUE (user().click (screen().showSignalChainButton));
    dragChainItem (8, -1); // the last module one place left
    const auto arranged = editor.itemIds();
    ASSERT_TRUE (user().click (editor.okButton));
    settle();
    EXPECT_EQ (textOf (itemsOf (chain_order::of (current()))), textOf (arranged));
    EXPECT_EQ (framesAt (kChainOrder), 1);
    expectUnitMatchesEditor();
}

//==============================================================================
// Fault pinned: the single import made its patch current before the unit had it, and Save had no
// upload check: saving into another slot then stored the unit's old edit buffer there while the
// editor's list held the imported patch. Import during an upload did nothing and said nothing.
TEST_F (InStep, SaveRenameAndImportWaitForASingleImportsUpload)
{
    connect();
    constexpr int shownSlot = 7; // the unit plays user patch 8
    const auto played = current().name;
    const auto& held = content.records[size_t (99 + shownSlot)];
    auto record = decodePatchRecord (held.data(), held.size(), REQUEST_STORED_PRESET);
    encodeRecordName ("Imported", record.name.data(), record.name.size());
    record.volume = 42;
    const auto file = testing_support::testHome().getChildFile ("one.prst");
    const auto bytes = writePresetFile ({record}, presetFileIRFromCatalogue);
    file.replaceWithData (bytes.data(), bytes.size());

    // The unit leaves the tail unanswered once: the upload waits for its time-out and sends it again.
    upload.ignoreNext (sim::SimUpload::Packet::tail, 1);
    unit.clearLog();
    boxes.modalAnswers = {1}; // the import's prompt
    ASSERT_TRUE (user().click (screen().presetControllerView->importButton));
    ASSERT_TRUE (waitFor ([&] { return !choosers.requests.empty(); }, "the file chooser"));
    choosers.choose (0, file);
    const auto tail = chunked::addressesFor (REQUEST_STORED_PRESET).tail;
    ASSERT_TRUE (waitFor ([&] { return framesAt (tail) > 0; }, "the upload's tail"));
    ASSERT_TRUE (screen().uploadInFlight());

    // Until the unit holds it, the editor shows what the unit plays.
    EXPECT_EQ (current().name, played);
    EXPECT_EQ (screen().presetControllerView->nameLabel.getText(), played);

    const auto wait = juce::String ("information: Please wait until the patch upload has finished.");
    auto& header = *screen().presetControllerView;
    for (auto* button : {&header.saveButton, &header.renameButton, &header.importButton})
    {
        SCOPED_TRACE (button->getName());
        boxes.notices.clear();
        const auto requests = choosers.requests.size();
        ASSERT_TRUE (user().click (*button));
        EXPECT_EQ (nameDialog(), nullptr) << "a name dialog opened during the upload";
        EXPECT_EQ (choosers.requests.size(), requests) << "an import started during the upload";
        EXPECT_EQ (boxes.noticeLines().joinIntoString ("; "), wait);
    }
    boxes.notices.clear();
    ASSERT_TRUE (user().edit (header.nameLabel, "Typed Meanwhile"));
    EXPECT_EQ (boxes.noticeLines().joinIntoString ("; "), wait);
    EXPECT_EQ (header.nameLabel.getText(), played);

    boxes.notices.clear();
    ASSERT_TRUE (waitFor ([&] { return !screen().uploadInFlight() && !boxes.notices.empty(); }, "the upload's end"));
    settle();
    EXPECT_EQ (boxes.noticeLines().joinIntoString ("; "), "information: Load success!");
    EXPECT_EQ (current().presetsType, PRESETS_USER);
    EXPECT_EQ (current().ID, shownSlot);
    EXPECT_EQ (current().name, "Imported");
    EXPECT_EQ (header.nameLabel.getText(), "Imported");

    // Now Save stores the imported patch, on the unit as in the editor.
    ASSERT_TRUE (user().click (header.saveButton));
    auto* dialog = nameDialog();
    ASSERT_NE (dialog, nullptr);
    const auto before = menus.shown.size();
    ASSERT_TRUE (acceptance::Driver (*dialog).click (dialog->slotButton));
    ASSERT_TRUE (waitFor ([&] { return menus.shown.size() > before; }, "the slot menu"));
    menus.choose (before, acceptance::itemIdOf (menus.shown[before].menu, "P07-3"));
    ASSERT_TRUE (acceptance::Driver (*dialog).click (dialog->confirmButton));
    settle();
    EXPECT_EQ (current().ID, 20);
    EXPECT_EQ (current().name, "Imported");
    expectUnitMatchesEditor();
}

//==============================================================================
// Fault pinned: after an IR load the CAB tile kept the slot's old name; the effect list, the
// description and the cabinet page took the new one.
TEST_F (InStep, AnIRLoadedIntoTheSlotThePatchPlaysCaptionsTheCABTile)
{
    constexpr int slot = 4; // "IR 5" on the unit
    connect();
    selectModule ("CAB");
    auto& picker = *screen().moduleView;
    ASSERT_TRUE (user().type (picker.searchBar.editor, "IR 5"));
    ASSERT_TRUE (user().clickRow (picker.listBox, picker.rowNames().indexOf ("IR 5")));
    settle();
    ASSERT_EQ (current().effects[MODULE_CAB]->code, 144 + slot);
    auto* tile = user().find<CollectionCell> ([] (CollectionCell& c) { return c.moduleName == "CAB"; });
    ASSERT_NE (tile, nullptr);
    ASSERT_EQ (tile->caption, "IR 5");

    const auto wav = testing_support::testHome().getChildFile ("Plate.wav");
    std::vector<std::int64_t> samples;
    for (int i = 0; i < 1200; ++i) // the unit keeps the first 1024
        samples.push_back ((i * 7919) % 20000 - 10000);
    const auto bytes = wavbytes::pcmWav (44100, 1, 24, samples);
    wav.replaceWithData (bytes.data(), bytes.size());
    auto* dialog = openIRLoader (wav, slot);
    ASSERT_NE (dialog, nullptr);
    ASSERT_TRUE (acceptance::Driver (*dialog).click (dialog->loadButton));
    ASSERT_TRUE (waitFor ([this] { return !boxes.notices.empty(); }, "the load's end", 120000));
    ASSERT_TRUE (waitFor ([this] { return screen().openWindowOf<LoadIRWindow>() == nullptr; }, "the window closed"));
    settle();

    EXPECT_EQ (boxes.noticeLines().joinIntoString ("; "), "information: Load success!");
    EXPECT_EQ (tile->caption, "Plate") << "the CAB tile names the slot's old IR";
    EXPECT_EQ (screen().descriptionView->title, "User IR");
    testing_support::writeSnapshot (*screen().scrollView, "acceptance/cab-tile-after-ir-load");
    expectUnitHoldsIR (slot, "Plate", wav);
    expectUnitMatchesEditor();
}
