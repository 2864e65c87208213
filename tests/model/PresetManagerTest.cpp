/*
 * Builds patch libraries from XML files and checks the two banks, the edit buffer and the MIDI
 * send channel. A file's factory presets are repeated until they fill 99 factory and 99 user
 * slots, and presets of other groups are added to the user bank. Selecting a patch by type and
 * 1-based number replaces the edit buffer with a copy, so edits to it do not reach the bank. Most
 * tests construct a manager for a chosen file; one goes through instance(), whose static pointer
 * is cleared on deletion.
 */
#include "model/PresetManager.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>

using namespace testing_support;

namespace
{
juce::File oneTemplateFile()
{
    return fixture ("model/one-template/File/preset.xml");
}

// The size test comes before the loop, which reads kNumModules slots. Blank means no patch name,
// slots named after the modules in order with code 0, and a control block present; parameters and
// the content of the control block are not looked at.
bool isBlank (const PresetModel& patch)
{
    if (patch.name.isNotEmpty() || patch.effects.size() != kNumModules || patch.ctrlAndExp == nullptr)
        return false;
    for (int m = 0; m < kNumModules; ++m)
        if (patch.effects[m]->moduleName != kModuleNames[m] || patch.effects[m]->code != 0)
            return false;
    return true;
}

/** Both banks hold exactly 99 patches of their own type, numbered 0 to 98 in order. */
::testing::AssertionResult hasTwoFullBanks (const PresetManager& library)
{
    const std::pair<const juce::OwnedArray<PresetModel>*, PresetsType> banks[] = {
        {&library.factoryPresets, PRESETS_FACTORY}, {&library.userPresets, PRESETS_USER}};
    for (const auto& [bank, type] : banks)
    {
        // The size has to be checked first: OwnedArray returns nullptr for an index past its end,
        // and the loop would dereference it.
        if (bank->size() != 99)
            return ::testing::AssertionFailure() << "bank " << type << " holds " << bank->size() << " patches";
        for (int i = 0; i < 99; ++i)
            if ((*bank)[i]->ID != i || (*bank)[i]->presetsType != type)
                return ::testing::AssertionFailure() << "bank " << type << " slot " << i << " has ID " << (*bank)[i]->ID
                                                     << " and type " << (*bank)[i]->presetsType;
    }
    return ::testing::AssertionSuccess();
}

// Nine positions, each within 0 to 8 and none repeated, must cover every module once. An order
// that begins 0, 1, 1 is rejected at the second 1.
bool isPermutation (const juce::int16 (&order)[kNumModules])
{
    bool seen[kNumModules]{};
    for (auto position : order)
    {
        // The range test comes first because position is then used as an index into seen.
        if (position < 0 || position >= kNumModules || seen[position])
            return false;
        seen[position] = true;
    }
    return true;
}
} // namespace

//==============================================================================
TEST (PatchLibrary, OneFactoryTemplateFillsBothBanks)
{
    const PresetManager library (oneTemplateFile());
    ASSERT_TRUE (hasTwoFullBanks (library));
    for (const auto* bank : {&library.factoryPresets, &library.userPresets})
        for (const auto* patch : *bank)
        {
            EXPECT_EQ (patch->name, "Clean Sky");
            EXPECT_EQ (patch->effects[MODULE_DLY]->params[2]->value, 72.5f);
            EXPECT_EQ (patch->ctrlAndExp->expItems[7].maxValue, 92);
        }

    // Every slot is its own patch.
    EXPECT_NE (library.factoryPresets[0]->effects[0], library.factoryPresets[1]->effects[0]);
    // All slots have equal content here, so only their addresses can show that nothing is shared,
    // also between the banks.
    EXPECT_NE (library.factoryPresets[5]->ctrlAndExp.get(), library.userPresets[5]->ctrlAndExp.get());

    // The edit buffer starts as a copy of the first factory patch.
    ASSERT_NE (library.currentPreset, nullptr);
    EXPECT_NE (library.currentPreset.get(), library.factoryPresets[0]);
    EXPECT_EQ (library.currentPreset->name, "Clean Sky");
    EXPECT_EQ (library.currentPreset->presetsType, PRESETS_FACTORY);
    EXPECT_EQ (library.currentPreset->ID, 0);
}

TEST (PatchLibrary, FactoryPresetsFillTheSlotsInOrderAndRepeat)
{
    // Two presets alternate through the 99 slots of each bank.
    const PresetManager two (fixture ("model/two-templates.xml"));
    ASSERT_TRUE (hasTwoFullBanks (two));
    for (const auto* bank : {&two.factoryPresets, &two.userPresets})
        for (int i = 0; i < 99; ++i)
            EXPECT_EQ ((*bank)[i]->name, i % 2 == 0 ? "First Light" : "Second Wind") << i;

    // A list of 100: slot i holds preset i, the 100th is not used.
    juce::XmlElement root ("OrvanePresets");
    auto* group = root.createNewChildElement ("Presets")->createNewChildElement ("Group");
    group->setAttribute ("TypeName", "Factory Preset");
    for (int i = 0; i < 100; ++i)
    {
        auto* preset = group->createNewChildElement ("Preset");
        preset->setAttribute ("Name", "Patch " + juce::String (i));
        // All presets carry the same ID, so the check for IDs 0 to 98 passes only if the slot
        // number replaces the ID from the file.
        preset->setAttribute ("ID", 7);
    }
    const juce::TemporaryFile file (".xml");
    ASSERT_TRUE (root.writeTo (file.getFile()));

    const PresetManager hundred (file.getFile());
    ASSERT_TRUE (hasTwoFullBanks (hundred));
    for (int i = 0; i < 99; ++i)
    {
        EXPECT_EQ (hundred.factoryPresets[i]->name, "Patch " + juce::String (i));
        EXPECT_EQ (hundred.userPresets[i]->name, "Patch " + juce::String (i));
    }
}

TEST (PatchLibrary, GroupsAreChosenByTheirExactTypeName)
{
    // Root with a decoy element, "PRESETS" in capitals (the first such element counts), groups
    // with any tag, a lower-case "factory preset" and a group without TypeName.
    const PresetManager library (fixture ("model/mixed-groups.xml"));
    ASSERT_EQ (library.factoryPresets.size(), 99);
    // 99 copies of the factory template plus the two patches from the other groups.
    ASSERT_EQ (library.userPresets.size(), 101);
    EXPECT_EQ (library.factoryPresets[0]->name, "Template");
    for (int i = 0; i < 99; ++i)
        EXPECT_EQ (library.userPresets[i]->ID, i);

    // Other groups are user patches, appended after the template's copies with their own IDs.
    EXPECT_EQ (library.userPresets[99]->name, "Lower Case Group");
    EXPECT_EQ (library.userPresets[99]->ID, 40);
    EXPECT_EQ (library.userPresets[99]->presetsType, PRESETS_USER);
    EXPECT_EQ (library.userPresets[100]->name, "No Type Name");
    EXPECT_EQ (library.userPresets[100]->ID, 41);
}

TEST (PatchLibrary, UnusableFilesGiveBanksOfEmptyPatches)
{
    for (const auto* name : {"model/no-such-file.xml", "model/malformed.xml", "model/no-presets.xml"})
    {
        SCOPED_TRACE (name);
        const PresetManager library (fixture (name));
        // Even blank patches get their slot number and bank type, so callers can index 99 slots
        // after a failed load.
        ASSERT_TRUE (hasTwoFullBanks (library));
        for (const auto* bank : {&library.factoryPresets, &library.userPresets})
            for (const auto* patch : *bank)
                EXPECT_TRUE (isBlank (*patch));
        EXPECT_TRUE (isBlank (*library.currentPreset));
    }
}

TEST (PatchLibrary, FileWithoutFactoryGroupCompletesTheFactoryBank)
{
    const PresetManager library (fixture ("model/user-only.xml"));
    ASSERT_EQ (library.factoryPresets.size(), 99);
    ASSERT_EQ (library.userPresets.size(), 99);
    EXPECT_TRUE (isBlank (*library.factoryPresets[0]));
    EXPECT_EQ (library.userPresets[0]->name, "Only User");
    // A patch from the file keeps its own ID, 5, even in slot 0; the 98 blank ones added behind it
    // take their slot number.
    EXPECT_EQ (library.userPresets[0]->ID, 5);
    EXPECT_TRUE (isBlank (*library.userPresets[1]));
    EXPECT_EQ (library.userPresets[1]->ID, 1);
    EXPECT_EQ (library.userPresets[1]->presetsType, PRESETS_USER);
}

//==============================================================================
TEST (PatchSelection, ValidBoundaryAndOutOfRangeNumbers)
{
    PresetManager library (fixture ("model/mixed-groups.xml")); // 99 factory, 101 user patches
    // Copies of one template share a name, so slots that the cases select get names of their own.
    library.userPresets[4]->name = "User Five";
    library.userPresets[100]->name = "User Last";
    library.factoryPresets[98]->name = "Factory 99";

    // number counts from 1 and patch from 0, so number 5 selects index 4. Rejected rows leave the
    // last three fields at their defaults, as these are not compared.
    struct Case
    {
        int type;
        int number;
        bool accepted;
        const char* name = ""; // of the new edit buffer
        int patch = 0;
        int bank = 0;
    };
    // The accepted range runs from 1 to the size of the bank: 99 for factory, 101 for user.
    // INT_MIN has its own row because subtracting 1 from it would overflow an int, so the range
    // must be tested before the subtraction.
    const Case cases[] = {
        {1, 5, true, "User Five", 4, 1},
        {0, 1, true, "Template", 0, 0},
        {0, 99, true, "Factory 99", 98, 0},
        {1, 101, true, "User Last", 100, 1},
        {2, 5, true, "User Five", 4, 1}, // any non-zero type is the user bank
        {-1, 5, true, "User Five", 4, 1},
        {0, 0, false},
        {1, 0, false},
        {0, 100, false},
        {1, 102, false},
        {0, -1, false},
        {1, INT_MIN, false},
        {0, INT_MAX, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.type) + ", " + juce::String (c.number));
        // A known state to compare against.
        ASSERT_TRUE (library.setCurrentPreset (PRESETS_FACTORY, 2));
        // This holds a reference to the old buffer, which keeps it alive; a new buffer can
        // therefore not reuse its address and upset the pointer comparisons below.
        const auto before = library.currentPreset;

        EXPECT_EQ (library.setCurrentPreset ((PresetsType)c.type, c.number), c.accepted);
        if (c.accepted)
        {
            EXPECT_NE (library.currentPreset, before);
            EXPECT_EQ (library.currentPreset->name, c.name);
            EXPECT_EQ (library.globalParam.currentPatch, c.patch);
            EXPECT_EQ (library.globalParam.currentBank, c.bank);
        }
        else
        {
            EXPECT_EQ (library.currentPreset, before);
            EXPECT_EQ (library.currentPreset->name, "Template");
            // Number 2 from the known state is index 1 in bank 0; a refused call must leave these
            // as well as the buffer untouched.
            EXPECT_EQ (library.globalParam.currentPatch, 1);
            EXPECT_EQ (library.globalParam.currentBank, 0);
        }
    }
}

TEST (PatchSelection, EditBufferIsACopyThatLivesWhileHeld)
{
    PresetManager library (oneTemplateFile());
    ASSERT_TRUE (library.setCurrentPreset (PRESETS_USER, 3));
    auto held = library.currentPreset;
    std::weak_ptr<PresetModel> dropped;

    EXPECT_NE (held.get(), library.userPresets[2]);
    held->name = "Edited";
    // Changes a value deep inside the buffer, since a shallow copy would separate the names yet
    // still share the effects and parameters.
    held->effects[MODULE_FX1]->params[0]->value = 11.0f;
    EXPECT_EQ (library.userPresets[2]->name, "Clean Sky");
    EXPECT_EQ (library.userPresets[2]->effects[MODULE_FX1]->params[0]->value, 0.5f);

    ASSERT_TRUE (library.setCurrentPreset (PRESETS_FACTORY, 1));
    // A weak_ptr does not count as a holder, so this buffer is freed as soon as the next selection
    // replaces it.
    dropped = library.currentPreset;
    ASSERT_TRUE (library.setCurrentPreset (PRESETS_FACTORY, 2));

    // The buffer someone holds outlives its replacement; one nobody holds is freed.
    EXPECT_EQ (held->name, "Edited");
    EXPECT_EQ (held->effects[MODULE_FX1]->params[0]->value, 11.0f);
    EXPECT_TRUE (dropped.expired());
    EXPECT_EQ (library.currentPreset->ID, 1);
}

//==============================================================================
TEST (PatchLibrary, InstanceReadsTheDataFolderOnceAndClearsItselfWhenDeleted)
{
    ScopedDataFolder folder (fixture ("model/one-template"));
    auto* library = PresetManager::instance();
    ASSERT_NE (library, nullptr);
    EXPECT_EQ (PresetManager::instance(), library);
    EXPECT_EQ (library->factoryPresets[0]->name, "Clean Sky");

    // A manager constructed directly does not register itself: the static pointer still names the
    // one from instance().
    const PresetManager other (oneTemplateFile());
    EXPECT_EQ (PresetManager::presetManager.load(), library);

    delete library;
    EXPECT_EQ (PresetManager::presetManager.load(), nullptr);
}

TEST (PatchLibrary, StateTheUnitHasNotReportedStartsAtZero)
{
    const PresetManager library (oneTemplateFile());
    const auto& global = library.globalParam;
    EXPECT_FALSE (global.drumOn);
    EXPECT_FALSE (global.screenLock);
    EXPECT_EQ (global.usbAudioLeft, 0);
    EXPECT_EQ (global.usbAudioRight, 0);
    EXPECT_EQ (library.tuner.refPitch, 0);
    EXPECT_EQ (library.tuner.mode, 0);
    EXPECT_EQ (library.currentPreset->tempo, 0);
    EXPECT_TRUE (library.firmwareVersion.isEmpty());
    // No learned channel is -1, because 0 is a real channel in the 0 to 15 numbering.
    EXPECT_EQ (global.learnedMidiChannel, -1);
}

TEST (MidiChannel, SendsOnTheLearnedChannelElseOnTheSetting)
{
    struct Case
    {
        int setting;
        int learned;
        int sent; // low four bits of the status byte
    };
    // Settings count channels from 1 and learned values from 0: setting 3 sends 2, but learned 9
    // sends 9. With setting 7 and learned 16 the learned value is out of range, so 7 - 1 = 6 is
    // sent.
    const Case cases[] = {
        {0, -1, 0},                                                     // omni sends on channel 1
        {1, -1, 0}, {3, -1, 2}, {16, -1, 15}, {17, -1, 0}, {-4, -1, 0}, // not a setting the unit has
        {5, 9, 9},  {0, 0, 0},  {16, 15, 15}, {7, 16, 6},               // a learned value outside 0-15 is none
    };
    GlobalParam global;
    for (const auto& c : cases)
    {
        global.midiChannel = c.setting;
        global.learnedMidiChannel = c.learned;
        EXPECT_EQ (global.sendChannel(), c.sent) << c.setting << ", " << c.learned;
        // An unusable setting such as 17 is sent as 0 but stays stored; sendChannel() must not
        // correct it.
        EXPECT_EQ (global.midiChannel, c.setting);
    }
}

//==============================================================================
TEST (ShippedPatchLibrary, HoldsTheFactoryPatchesInBothBanks)
{
    const auto file = builtDataFolder().getChildFile ("File/preset.xml");
    ASSERT_TRUE (file.existsAsFile()) << file.getFullPathName();

    const PresetManager library (file);
    ASSERT_TRUE (hasTwoFullBanks (library));

    // The edit buffer is checked along with both banks, 199 patches in all.
    std::vector<const PresetModel*> patches{library.currentPreset.get()};
    for (const auto* bank : {&library.factoryPresets, &library.userPresets})
        patches.insert (patches.end(), bank->begin(), bank->end());
    for (const auto* patch : patches)
    {
        SCOPED_TRACE (patch->name);
        EXPECT_TRUE (patch->name.isNotEmpty());
        EXPECT_LE (patch->name.length(), 16);
        // This is printable ASCII without the tilde.
        EXPECT_TRUE (patch->name.containsOnly (" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                               "[\\]^_`abcdefghijklmnopqrstuvwxyz{|}"));
        for (int m = 0; m < kNumModules; ++m)
            EXPECT_EQ (patch->effects[m]->moduleName, kModuleNames[m]);
        EXPECT_NE (patch->ctrlAndExp, nullptr);
        EXPECT_TRUE (isPermutation (patch->chainOrder));
    }
    EXPECT_EQ (library.currentPreset->name, library.factoryPresets[0]->name);
}
