// After every librarian action the unit's patch memory (simulated) and the editor's list hold the
// same patches, byte for byte, and the unit plays what the editor shows.
#include "EditorTestSupport.h"

#include "device/UserCommands.h"
#include "editor/MainView.h"
#include "platform/MessageBoxes.h"
#include "sim/SimPatchMemory.h"
#include "sim/SimUpload.h"
#include "views/ParameterEdits.h"

using editor_test::EditorFixture;
using editor_test::FakePicker;
using editor_test::FakeTile;

namespace
{
/** Where two records differ first, for the message; -1 when they are equal. */
int firstDifference (const std::vector<juce::uint8>& a, const std::vector<juce::uint8>& b)
{
    // Runs to the longer length, so a record that is only the start of the other still counts as
    // different: sizes 3 and 5 with equal first bytes give 3.
    for (size_t i = 0; i < std::max (a.size(), b.size()); ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i])
            return (int)i;
    return -1;
}

// Brings the simulated unit and the editor to equal contents before a test starts, so a later
// difference comes from one of its steps. simUpload has to stay declared before memory, which is
// constructed with it.
class UnitSlots : public EditorFixture
{
protected:
    UnitSlots()
        : simUpload (unit)
        , memory (unit, simUpload)
    {
        MIDIManager::dumpTraffic = false;
        // User patch 2 starts with three DLY parameters the edits can reach.
        auto& dly = *library().userPresets[2]->effects[MODULE_DLY];
        dly.code = 0;
        dly.params.clear();
        for (float value : {10.0f, 20.0f, 30.0f})
            dly.params.add (new PresetParamModel())->value = value;
        for (int slot = 0; slot < 10; ++slot)
            if (const auto* entry = catalogue().userIREntry (slot))
                memory.setIRName (slot, entry->Name);
        // Comes after the DLY parameters are replaced; filled earlier, the unit would hold another
        // patch 2 than the editor before the first step.
        memory.fillFrom (library(), 1, 2);
        view = std::make_unique<MainView>();
    }

    // The view goes while the message boxes, the simulated unit and the base fixture still exist.
    ~UnitSlots() override { view.reset(); }

    std::vector<juce::uint8> editorRecord (PresetModel& patch)
    {
        const auto bytes = library().getDataArrayForPresetModel (&patch, PRESETS_USER, patch.ID);
        return {bytes.begin(), bytes.end()};
    }

    /** Every user patch and IR name of the unit against the editor's, and the unit's edit buffer
        against the current patch. */
    void expectUnitEqualsEditor (const std::string& after)
    {
        settle();
        for (int i = 0; i < PresetManager::patchesPerBank; ++i)
        {
            const auto unitsPatch = memory.record (1, i);
            const auto editorsPatch = editorRecord (*library().userPresets[i]);
            EXPECT_EQ (firstDifference (unitsPatch, editorsPatch), -1) << after << ": user patch " << i;
        }
        // The edit buffer is compared apart from the stored patches, because edits of the current
        // patch have to reach it before anything is saved.
        EXPECT_EQ (firstDifference (memory.editBuffer(), editorRecord (current())), -1)
            << after << ": the patch played";
        for (int slot = 0; slot < 10; ++slot)
        {
            // A slot without an entry must have no name in the unit either, as slot 1 after the
            // delete step.
            const auto* entry = catalogue().userIREntry (slot);
            EXPECT_EQ (memory.irName (slot), entry != nullptr ? entry->Name : juce::String())
                << after << ": IR " << slot;
        }
    }

    void selectUser (int id)
    {
        // Works on a copy marked as a user row, so the library's own patch is not touched here.
        // The copy is local and its address holds only during the call.
        PresetModel row (library().userPresets[id]);
        row.presetsType = PRESETS_USER;
        view->edits().presetSelected (&row);
    }

    sim::SimUpload simUpload;
    sim::SimPatchMemory memory;
    platform::RecordingMessageBoxes boxes;
    std::unique_ptr<MainView> view;
};
} // namespace

TEST_F (UnitSlots, SaveRenameCopyPasteAndIRChangesLeaveTheUnitAndTheListEqual)
{
    auto& edits = view->edits();
    // Index 2 of these rows is 145, which belongs to user IR 1, just as 144 in the rename step
    // belongs to user IR 0.
    FakePicker cabRows ("CAB", 0, {0, 144, 145});
    // The order matters, since each step starts from what the one before left. After the save slot
    // 7 is current, both renames act on it, and the copy takes the name it has by then.
    const struct
    {
        const char* what;
        std::function<void()> action;
    } steps[] = {
        {"edits of the current patch",
         [&]
         {
             selectUser (2);
             edits.volumeChanged (61);
             // The tile carries the opposite of the present switch state, so this is a real change
             // whatever the patch holds.
             FakeTile dly ("DLY", !current().effects[MODULE_DLY]->switchOn);
             edits.itemStateChanged (&dly);
             // A failing ASSERT leaves only this lambda; the loop below still compares and goes on
             // with the later steps.
             ASSERT_TRUE (parameter_edits::editParameter (current(), MODULE_DLY, 0, 1, 77));
         }},
        {"save as user patch 7", [&] { edits.saveItem ("Saved As Seven", "7"); }},
        {"rename in the name dialog, a long name", [&] { edits.saveItem ("Renamed Seven, longer", "7"); }},
        {"rename in the header bar",
         [&]
         {
             // What the header bar does with a committed name, then tells its listeners.
             current().name = "Header Name";
             commands::renamePatch (current().ID, current().name);
             edits.presetNameChanged (nullptr, current().name);
         }},
        {"copy, another patch selected, paste into user patch 0",
         [&]
         {
             edits.presetMenuSelected (nullptr, presetMenuCopy);
             selectUser (4);
             edits.volumeChanged (3); // the unit's edit buffer differs from the copy
             PresetModel row (library().userPresets[0]);
             row.presetsType = PRESETS_USER;
             edits.presetMenuSelected (&row, presetMenuPaste);
             // The paste ends only when its upload is gone, so the current patch is checked after
             // that.
             ASSERT_TRUE (testing_support::pumpUntil ([&] { return view->uploadOnePreset == nullptr; }));
             settle();
             EXPECT_EQ (current().ID, 0);
             EXPECT_EQ (current().name, "Header Name");
         }},
        {"rename user IR 0", [&] { edits.renameIR ("My Room", 144); }},
        {"delete user IR 1", [&] { edits.effectMenuSelected (&cabRows, 2, irMenuDelete); }},
    };
    // Comparing after each step names the action that first made the two sides differ.
    for (const auto& step : steps)
    {
        step.action();
        expectUnitEqualsEditor (step.what);
    }
    // Equal sides alone would also pass if both had ignored an action, so the end results are
    // checked by value.
    EXPECT_EQ (library().userPresets[7]->name, "Header Name");
    EXPECT_EQ (memory.irName (0), "My Room");
    EXPECT_EQ (memory.irName (1), "");
}
