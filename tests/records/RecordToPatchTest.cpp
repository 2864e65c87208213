/*
 * Turns Upload_Preset records into patches of a PresetManager and checks what the patches hold
 * afterwards. Most tests fill a record addressed to user patch 5, pass it to
 * updatePresetWithStruct and read that patch back, so the record's bank and index decide where the
 * checks have to look. Parameter values are tested against the controls of the effect catalogue
 * held by DataManager, which takes its data from the folder set up at the start of the test. One
 * case applies a record to a free-standing PresetModel without that test. The last test goes the
 * whole way round: a factory patch is encoded to bytes, decoded to a record and applied to the
 * user patch of the same number.
 */
#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "model/PresetRecordConverters.h"
#include "records/RecordSamples.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kEveryControl = 5; // the fixture's FX1 effect with one control of each kind
constexpr int kSeventeen = 6;    // the fixture's FX1 effect with 17 parameters

/** Record conversions against the small catalogue of tests/fixtures/records. */
class RecordToPatch : public ::testing::Test
{
protected:
    // Members are built in the order of declaration, so the data folder is in place before the
    // catalogue is asked for and before the library is made. Moving this line down would break
    // that order.
    testing_support::ScopedDataFolder folder{testing_support::fixture ("records")};
    DataManager& catalogue = *DataManager::instance();
    // No preset file exists at this path, so the patches get no content from disk. The tests still
    // index userPresets[5], which therefore has to exist without a file.
    PresetManager library{juce::File ("/nonexistent/preset.xml")};

    // Addresses user patch 5 and sets FX1's code and its first parameters; whatever else the
    // record holds keeps the defaults of Upload_Preset. The loop has no bound of its own, so the
    // caller must pass at most the 15 values that a record holds for a module.
    static Upload_Preset recordWithFx1 (int code, std::vector<int> values)
    {
        Upload_Preset r;
        r.bank = 1;
        r.index = 5;
        r.modules[MODULE_FX1].code = recordWide (code);
        for (size_t i = 0; i < values.size(); ++i)
            r.modules[MODULE_FX1].params[i] = recordWide (values[i]);
        return r;
    }

    void update (Upload_Preset record) { library.updatePresetWithStruct (record); }

    // Reads the patch that recordWithFx1 addresses. The slot is dereferenced unchecked, so a test
    // that may have lost slots has to check the size of effects first.
    const PresetEffect& slot (int module) const { return *library.userPresets[5]->effects[module]; }

    // Keeps the order of the parameter list, so comparing the result with a vector also checks how
    // many parameters there are.
    std::vector<float> fx1Values() const
    {
        std::vector<float> values;
        for (const auto* p : slot (MODULE_FX1).params)
            values.push_back (p->value);
        return values;
    }
};
} // namespace

TEST_F (RecordToPatch, ChoosesTheBankAndPatchByIndexModulo99)
{
    struct Case
    {
        uint8_t bank, index;
        PresetsType type;
        int patch;
    };
    // Bank 0 goes to the factory bank, while 1 and 3 both go to the user bank. Index 100 gives
    // patch 100 % 99 = 1; 5 and 98 are below 99 and stay as they are.
    const Case cases[] = {{0, 100, PRESETS_FACTORY, 1}, {3, 5, PRESETS_USER, 5}, {1, 98, PRESETS_USER, 98}};
    for (const auto& c : cases)
    {
        Upload_Preset r;
        r.bank = c.bank;
        r.index = c.index;
        r.volume = 66;
        library.updatePresetWithStruct (r);
        auto* patch = library.bankOf (c.type)[c.patch];
        EXPECT_EQ (patch->volume, 66) << int (c.bank) << " " << int (c.index);
        EXPECT_EQ (patch->ID, c.patch); // the target keeps its identity
        EXPECT_EQ (patch->presetsType, c.type);
        // Wipes the result, so a 66 found in a later row has to come from that row's own update.
        patch->volume = 0;
    }
}

TEST_F (RecordToPatch, PatchFieldsAndTheCtrlExpBlock)
{
    auto* patch = library.userPresets[5];
    struct Listener : PresetListener
    {
        void presetValueChanged() override {}
    } listener;
    // The update must keep the listeners that are already registered, so one is added before it
    // and looked for after it. The callback stays empty because its membership is what counts.
    patch->listeners.add (&listener);
    // Set beforehand so that the check below proves the update clears the flag.
    patch->modified = true;

    auto r = recordWithFx1 (1, {});
    r.deleted = 1;
    r.volume = 80;
    // Traced through: A and b are kept, 0x7E is one past the upper limit and dropped, C is kept,
    // the zero is dropped without ending the name, x is kept, 0x0A is dropped and y is kept.
    const uint8_t name[] = {0x41, 0x62, 0x7E, 0x43, 0, 'x', 0x0A, 'y'};
    std::copy (std::begin (name), std::end (name), r.name.begin());
    // The 2 here and the 5 for the EQ target both read back as true, so on is not limited to the
    // value 1. The FX1 target is left at its default and reads back as false.
    r.ctrlState = 2;
    r.exp1 = 1;
    r.ctrlTarget[MODULE_EQ] = 5;
    r.ctrlMode = 1;
    r.volumeMin = 10;
    r.volumeMax = 90;
    r.volumeCurve = 2;
    // The target index is one byte wide and the effect index is wider, as 300 shows, so they have
    // different unset marks: 0xFF here and kRecordUnsetWide in item 0. Both become -1 in the
    // patch.
    r.expItems[6] = {4, 300, 0xFF, 20, 80, 1};
    r.expItems[0].effectIndex = kRecordUnsetWide;
    r.quickKnobs[2] = {5, 300, 3};
    r.unitByte = 1;
    r.tempo = 120;
    r.chainOrder = {8, 7, 6, 5, 4, 3, 2, 1, 0};
    r.unitBytes[0] = 1;
    r.unitBytes[31] = 0xAB;
    library.updatePresetWithStruct (r);

    EXPECT_TRUE (patch->deleted);
    EXPECT_FALSE (patch->modified);
    EXPECT_EQ (patch->volume, 80);
    EXPECT_EQ (patch->name, "AbCxy"); // bytes outside 0x20..0x7D are skipped, the scan goes on
    EXPECT_EQ (patch->tempo, 120);
    EXPECT_EQ (patch->chainOrder[0], 8);
    EXPECT_EQ (patch->chainOrder[8], 0);
    EXPECT_EQ (patch->unitBytes[0], 1);
    EXPECT_EQ (patch->unitBytes[31], 0xAB);
    EXPECT_TRUE (patch->listeners.contains (&listener));

    const auto& block = *patch->ctrlAndExp;
    EXPECT_TRUE (block.ctrlState);
    EXPECT_TRUE (block.exp1);
    EXPECT_TRUE (block.ctrlTarget[MODULE_EQ]);
    EXPECT_FALSE (block.ctrlTarget[MODULE_FX1]);
    EXPECT_EQ (std::vector<int> ({block.ctrlMode, block.volumeMin, block.volumeMax, block.volumeCurve, block.unitByte}),
               std::vector<int> ({1, 10, 90, 2, 1}));
    const auto& item = block.expItems[6];
    EXPECT_EQ (std::vector<int> (
                   {item.moduleID, item.effectIndex, item.targetIndex, item.minValue, item.maxValue, item.curve}),
               std::vector<int> ({4, 300, -1, 20, 80, 1}));
    EXPECT_EQ (block.expItems[0].effectIndex, -1);
    EXPECT_EQ (
        std::vector<int> ({block.quickKnobs[2].target, block.quickKnobs[2].effectCode, block.quickKnobs[2].paramIndex}),
        std::vector<int> ({5, 300, 3}));
    // The listener lives on this function's stack, the patch in the fixture, so the pointer has to
    // go before the function returns. The checks above are EXPECT and not ASSERT, which lets a
    // failing run still reach this line.
    patch->listeners.clear();
}

// Each row: the values a record carries for the effect with one control of each kind, and what the
// patch holds after the catalogue's test.
TEST_F (RecordToPatch, ValuesOutsideTheirControlsTakeTheDefault)
{
    // Parameters: Gain (knob 10..90, default 55.9), Boost (switch, default 1), Mode (combox of 3,
    // default 1), Level (slider 0..50, default 20), Delay (text editor 0..2000, default 300), Free
    // (no control), Twin (knob 0..100, default 80, then a switch named twin, default 0), twin.
    struct Case
    {
        const char* what;
        std::vector<int> stored;
        std::vector<float> expected;
    };
    // A refused value is replaced by the default without its fraction: Gain's 91 is above 90 and
    // becomes 55, from 55.9. Mode has 3 items, so 2 is its last valid value. Free has no control
    // and keeps even 65534 and -1. Twin is tested by its knob and then by the switch: 101 becomes
    // the knob's 80, which the switch refuses in turn, leaving 0. In the last row 50 passes the
    // knob but not the switch, so it ends at 0 too.
    const Case cases[] = {
        {"inside every range", {10, 0, 2, 50, 2000, 12345, 1, 0}, {10, 0, 2, 50, 2000, 12345, 1, 0}},
        {"above every range", {91, 2, 3, 51, 2001, 65534, 101, 2}, {55, 1, 1, 20, 300, 65534, 0, 0}},
        {"below the knob's minimum", {9, 0, 0, 0, 0, 0, 0, 0}, {55, 0, 0, 0, 0, 0, 0, 0}},
        {"unset values", {-1, -1, -1, -1, -1, -1, -1, -1}, {55, 1, 1, 20, 300, -1, 0, 0}},
        {"a knob's value the switch of the same name refuses", {50, 1, 1, 1, 1, 1, 50, 1}, {50, 1, 1, 1, 1, 1, 0, 1}},
    };
    for (const auto& c : cases)
    {
        update (recordWithFx1 (kEveryControl, c.stored));
        EXPECT_EQ (fx1Values(), c.expected) << c.what;
    }

    // The edit buffer takes the unit's values as they are.
    PresetModel editBuffer;
    // Row 1 holds the values above the ranges, seven of which the checked conversion replaced.
    // With RecordValueCheck::none the eight must arrive unchanged.
    applyRecordToPreset (recordWithFx1 (kEveryControl, cases[1].stored), editBuffer, RecordValueCheck::none);
    std::vector<float> values;
    for (const auto* p : editBuffer.effects[MODULE_FX1]->params)
        values.push_back (p->value);
    EXPECT_EQ (values, std::vector<float> ({91, 2, 3, 51, 2001, 65534, 101, 2}));
}

TEST_F (RecordToPatch, ParametersFollowTheEntryOnePerName)
{
    update (recordWithFx1 (kEveryControl, {}));
    const auto& every = slot (MODULE_FX1);
    EXPECT_EQ (every.effectName, "Every Control");
    // Twin and twin differ in case alone and still count as two parameters, which makes eight. The
    // ASSERT stops the test before an entry of a shorter list is dereferenced.
    ASSERT_EQ (every.params.size(), 8);
    EXPECT_EQ (every.params[5]->name, "Free");
    for (int i = 0; i < every.params.size(); ++i)
        EXPECT_EQ (every.params[i]->paramID(), i);

    // The record holds 15 values; the further parameters start at 0 and are tested like the rest.
    std::vector<int> stored (15, 3);
    update (recordWithFx1 (kSeventeen, stored));
    const auto& wide = slot (MODULE_FX1);
    ASSERT_EQ (wide.params.size(), 17);
    EXPECT_EQ (wide.params[14]->value, 3);
    EXPECT_EQ (wide.params[15]->value, 0);
    // The starting 0 lies below 5 and is refused, so the default 7 takes its place, whereas
    // parameter 15 accepts its 0.
    EXPECT_EQ (wide.params[16]->value, 7); // P16's range starts at 5
    EXPECT_EQ (wide.params[16]->paramID(), 16);
}

TEST_F (RecordToPatch, UnknownCodeTakesTheFirstEntrysParametersAndKeepsTheName)
{
    // A marker: no catalogue entry has the code 77, so there is no name to copy and this one has
    // to survive the update.
    library.userPresets[5]->effects[MODULE_FX1]->effectName = "Before";
    update (recordWithFx1 (77, {120}));
    const auto& fx1 = slot (MODULE_FX1);
    EXPECT_EQ (fx1.code, 77);
    EXPECT_EQ (fx1.effectName, "Before");
    ASSERT_EQ (fx1.params.size(), 1);
    EXPECT_EQ (fx1.params[0]->name, "Drive");
    EXPECT_EQ (fx1.params[0]->value, 40); // 120 is above Drive's maximum
}

TEST_F (RecordToPatch, EmptyCatalogueListOrMissingSlotsAreSurvived)
{
    // The conversion looks effects up in this same DataManager instance, so it meets an empty list
    // for NR.
    catalogue.getEffectsArray ("NR").clear();
    auto* patch = library.userPresets[5];
    // Drops six slots from index 3 on. The update has to rebuild them, with their module names,
    // before it can store the modules' values.
    patch->effects.removeRange (3, 6); // a patch that lost slots
    Upload_Preset r = recordWithFx1 (1, {50});
    r.modules[MODULE_NR].code = 1;
    r.modules[MODULE_RVB].switchOn = 1;
    library.updatePresetWithStruct (r);

    ASSERT_EQ (patch->effects.size(), kNumModules);
    EXPECT_EQ (slot (MODULE_NR).moduleName, "NR");
    EXPECT_EQ (slot (MODULE_NR).code, 1);
    // With no first entry to borrow parameters from, the module keeps its code but ends with an
    // empty list.
    EXPECT_TRUE (slot (MODULE_NR).params.isEmpty());
    EXPECT_EQ (slot (MODULE_RVB).moduleName, "RVB");
    EXPECT_TRUE (slot (MODULE_RVB).switchOn);
    EXPECT_EQ (fx1Values(), std::vector<float> ({50}));
}

TEST_F (RecordToPatch, EditorKindOfEachModule)
{
    struct Case
    {
        int module, code, type;
    };
    // The code matters for EQ, where 4 gives kind 0 and 5 gives kind 2. CAB gives 1 even with code
    // 0, and the FX1 and DLY rows give 0.
    const Case cases[] = {
        {MODULE_EQ, 4, 0}, {MODULE_EQ, 5, 2}, {MODULE_CAB, 0, 1}, {MODULE_FX1, 1, 0}, {MODULE_DLY, 1, 0}};
    for (const auto& c : cases)
    {
        Upload_Preset r;
        r.bank = 1;
        r.index = 5;
        r.modules[size_t (c.module)].code = uint16_t (c.code);
        library.updatePresetWithStruct (r);
        EXPECT_EQ (slot (c.module).type, c.type) << kModuleNames[c.module] << " " << c.code;
    }
}

//==============================================================================
TEST (ShippedPatchesThroughTheUnit, FactoryPatchesSurviveTheirRecord)
{
    const auto data = testing_support::builtDataFolder();
    ASSERT_TRUE (data.getChildFile ("File/preset.xml").existsAsFile()) << data.getFullPathName();
    testing_support::ScopedDataFolder folder (data);
    PresetManager library (data.getChildFile ("File/preset.xml"));
    ASSERT_TRUE (DataManager::instance()->isComplete());

    for (int i = 0; i < PresetManager::patchesPerBank; ++i)
    {
        auto* factory = library.factoryPresets[i];
        // Stamps the patch number into three fields, so that a record landing in the wrong patch
        // shows up. Patch 10 gets tempo 100, first chain entry 10 % 9 = 1 and unit byte 10; the
        // modulo keeps the chain entry within 0..8.
        factory->tempo = 90 + i;
        factory->chainOrder[0] = juce::int16 (i % 9);
        factory->unitBytes[3] = juce::uint8 (i);
        const auto bytes = library.getDataArrayForPresetModel (factory, PRESETS_FACTORY, i);
        auto record = decodePatchRecord (bytes.getRawDataPointer(), size_t (bytes.size()), REQUEST_STORED_PRESET);
        library.updatePresetWithStruct (record); // byte 0 is 1: the user patch of the same number
        record_samples::expectSameContent (*library.userPresets[i], *factory, "patch " + juce::String (i));
    }
}
