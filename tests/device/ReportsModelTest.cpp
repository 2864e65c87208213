// Reports that write the model: each address row stores its value where the views read it and then
// tells the listeners; short and out-of-range reports change nothing at all.

#include "ReportsTestSupport.h"

#include "device/ModelFields.h"
#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "model/SizeDefine.h"

#include <functional>

using device_test::Bytes;
using reports_test::block;
using reports_test::current;
using reports_test::global;
using reports_test::library;
using reports_test::report;
using reports_test::ReportsFixture;
using Calls = std::vector<std::string>;

namespace
{
/** Everything a report may write, as text, to see that a report changed nothing. */
std::string modelState()
{
    // Values are joined as comma-separated text, so two snapshots compare with a plain string
    // equality and a failed check prints both in full.
    auto& lib = library();
    std::string text;
    // The byte array covers what the encoded user patch holds. The loops after it add values
    // directly from the model, so a change is seen even where the encoding would not show it.
    for (auto byte : lib.getDataArrayForPresetModel (&current(), PRESETS_USER, 0))
        text += std::to_string (byte) + ",";
    // Parameters are written as name and value pairs, so a module rebuilt with another effect
    // changes the text even if the numbers happen to match.
    for (int m = 0; m < kNumModules; ++m)
        for (auto* param : current().effects[m]->params)
            text += param->name.toStdString() + "=" + std::to_string (param->value) + ",";
    // The upper bound is inclusive, so the USB output gain is part of the text. A type without an
    // int field yields a null member pointer and is skipped; such settings have to be listed by
    // hand below.
    for (int type = 0; type <= GLOBAL_USB_OUTPUT_GAIN; ++type)
        if (auto field = globalIntField (type))
            text += std::to_string (lib.globalParam.*field) + ",";
    const auto& g = lib.globalParam;
    // These values are added by name: the bank and patch position, flags cast to int, tuner and
    // drum state, and the model index, which is read with load(). A new field that a report can
    // write has to be added to this function, or the tests that expect no change will not notice a
    // write to it.
    for (int value : {g.currentBank, g.currentPatch, g.learnedMidiChannel, (int)g.drumOn, (int)g.screenLock,
                      (int)g.noCab, (int)g.cabIsolate, lib.tuner.refPitch, lib.tuner.mode, (int)lib.drum.playing,
                      lib.drum.style, lib.drum.volume, ConstVar::getInstance()->modelIndex.load()})
        text += std::to_string (value) + ",";
    // Both banks are walked because a name report can rename a stored patch that is not the one
    // being edited.
    for (auto* bank : {&lib.factoryPresets, &lib.userPresets})
        for (auto* patch : *bank)
            text += patch->name.toStdString() + ",";
    // The CAB catalogue belongs here because the user IR reports rename and clear entries in it.
    for (auto* entry : DataManager::instance()->getEffectsArray ("CAB"))
        text += entry->Name.toStdString() + ",";
    return text;
}

// Tests that compare patch names or the whole model share this fixture; the constructor names the
// stored patches before each test body runs.
class ReportModel : public ReportsFixture
{
protected:
    ReportModel() { reports_test::nameStoredPatches(); }
};
} // namespace

// Table test: each row feeds one message, compares the listener calls it caused, then reads the
// model. Rows run in order on one fixture, so state left by an earlier row is still there for the
// next one; the on and off pairs, such as values 64 and 63 at 0x9, depend on that to show a real
// change.
TEST_F (ReportModel, EachRowWritesItsFieldThenTellsTheListeners)
{
    struct Case
    {
        Bytes message;
        // A function and not a value, because the field has to be read after the message was fed;
        // a plain value would be taken while the table is built.
        std::function<int()> field;
        int expected;
        // Expected listener calls in order. An empty list means the value is stored and nobody is
        // told, as for 0x20609 and 0x20624.
        Calls calls;
    };
    // Two-byte numbers are 7-bit halves, high first: tempo {1, 16} is 1 * 128 + 16 = 144. The
    // patch tempo row uses only its last two bytes, {1, 20}, giving 148. The tuner pitch is stored
    // less 77, so 70 becomes -7, while the listener gets the raw 70. Input, output and global
    // tempo rows announce 0 instead of the new value. In the MIDI channel row, 899 is 9 * 100 - 1:
    // the channel became 9 and the learned one is still -1.
    const Case cases[] = {
        {report (0x3, {1}), [] { return (int)block().ctrlTarget[3]; }, 1, {"CTRLValueChanged(3,1)"}},
        {report (0x8, {0}), [] { return (int)block().ctrlTarget[8]; }, 0, {"CTRLValueChanged(8,0)"}},
        {report (0x9, {64}), [] { return (int)block().ctrlState; }, 1, {"CtrlState(true)"}},
        {report (0x9, {63}), [] { return (int)block().ctrlState; }, 0, {"CtrlState(false)"}},
        {report (0x103, {3, 1, 2, 7}),
         []
         {
             // Three fields are packed into one number so that a single comparison covers them:
             // module 3, effect 1 * 128 + 2 = 130 and target 7 give 3130007.
             const auto& item = block().expItems[1];
             return item.moduleID * 1000000 + item.effectIndex * 1000 + item.targetIndex;
         },
         3130007,
         {"CTRLValueChanged(15,0)"}},
        // Module 0 is no target: the indexes are cleared whatever the report holds.
        {report (0x309, {0, 1, 2, 7}),
         []
         {
             // Had the effect and target of the payload been kept, this would give 130007; the
             // expected 0 shows that both were cleared along with the module.
             const auto& item = block().expItems[7];
             return item.moduleID * 1000000 + item.effectIndex * 1000 + item.targetIndex;
         },
         0,
         {"CTRLValueChanged(21,0)"}},
        {report (0x204, {55}), [] { return block().expItems[1].maxValue; }, 55, {"CTRLValueChanged(26,55)"}},
        {report (0x20D, {66}), [] { return block().volumeMax; }, 66, {"CTRLValueChanged(35,66)"}},
        {report (0x400, {12}), [] { return block().expItems[4].minValue; }, 12, {"CTRLValueChanged(37,12)"}},
        {report (0x40B, {2}), [] { return block().expItems[7].curve; }, 2, {"CTRLValueChanged(48,2)"}},
        {report (0x10000, {77}), [] { return library().tuner.refPitch; }, 0, {"tunerRefPitch(77)"}},
        {report (0x10000, {70}), [] { return library().tuner.refPitch; }, -7, {"tunerRefPitch(70)"}},
        {report (0x10001, {1}), [] { return library().tuner.mode; }, 1, {"tunerMode(1)"}},
        {report (0x10100, {127}), [] { return (int)global().drumOn; }, 1, {"DrumScreenState(true)"}},
        {report (0x10101, {64}), [] { return (int)library().drum.playing; }, 1, {"drumPlayOrStop(true)"}},
        {report (0x10102, {42}), [] { return library().drum.style; }, 42, {"drumStyle(42)"}},
        {report (0x10103, {77}), [] { return library().drum.volume; }, 77, {"drumVolume(77)"}},
        {report (0x20000, {33}), [] { return global().input; }, 33, {"globalInput(0)"}},
        {report (0x20010, {10}), [] { return global().outputUnbal; }, 10, {"globalOutputUnbal(0)"}},
        {report (0x20011, {12}), [] { return global().outputBal; }, 12, {"globalOutputBal(0)"}},
        {report (0x20012, {1}), [] { return global().outputMode; }, 1, {"globalOutputMode(0)"}},
        {report (0x20020, {1, 16}), [] { return global().tempo; }, 144, {"globalTempo(0)"}},
        {report (0x20100, {6}), [] { return global().fs1Tap; }, 6, {"globalFS1Tap(6)"}},
        {report (0x20105, {4}), [] { return global().fs3Hold; }, 4, {"globalFS3Hold(4)"}},
        {report (0x20107, {9}), [] { return global().fs4Hold; }, 9, {"globalFS4Hold(9)"}},
        {report (0x20108, {2}), [] { return global().fs1_2; }, 2, {"globalFS1_2(2)"}},
        {report (0x2010A, {3}), [] { return global().fs3_4; }, 3, {"globalFS3_4(3)"}},
        {report (0x2010B, {5}), [] { return global().externFSLeftTap; }, 5, {"globalExternFSLeftTap(5)"}},
        {report (0x2010E, {3}), [] { return global().externFSRightHold; }, 3, {"globalExternFSRightHold(3)"}},
        {report (0x2010F, {7}),
         [] { return global().externFSLeftAndRightTap; },
         7,
         {"globalExternFSLeftAndRightTap(7)"}},
        {report (0x20110, {1}), [] { return global().looperSync; }, 1, {"globalDreamLooperSync(1)"}},
        {report (0x20111, {1}), [] { return global().nameNumSelect; }, 1, {"globalNameNumSel(1)"}},
        {report (0x20112, {30}), [] { return global().usbOutGain; }, 30, {"globalUSBOutGain(30)"}},
        {report (0x20300, {5, 1, 3, 2}),
         []
         {
             // Same packing for a quick knob: target 5, effect code 1 * 128 + 3 = 131 and
             // parameter 2 give 5131002.
             const auto& knob = block().quickKnobs[1];
             return knob.target * 1000000 + knob.effectCode * 1000 + knob.paramIndex;
         },
         5131002,
         {"quickKnob2ValueChanged"}},
        {report (0x20400, {3, 0, 9, 1}),
         [] { return block().quickKnobs[2].effectCode; },
         9,
         {"quickKnob3ValueChanged"}},
        {report (0x20600, {8}), [] { return global().brightness; }, 8, {"globalBrightness(8)"}},
        {report (0x20601, {15}), [] { return global().contrast; }, 15, {"globalContrast(15)"}},
        // The unit's channel setting; the channel learned from its controllers stays apart.
        {report (0x20602, {9}),
         [] { return global().midiChannel * 100 + global().learnedMidiChannel; },
         899,
         {"globalMIDI_Channel(9)"}},
        {report (0x20605, {9, 9, 1, 20}), [] { return current().tempo; }, 148, {"presetTempoChanged(148)"}},
        {report (0x20606, {2}), [] { return block().ctrlMode; }, 2, {"CTRLValueChanged(9,2)"}},
        {report (0x20609, {5}), [] { return block().unitByte; }, 5, {}},
        {report (0x2060A, {2}), [] { return global().usbAudioLeft; }, 2, {"globalUSBAudioLeft(2)"}},
        {report (0x2060B, {3}), [] { return global().usbAudioRight; }, 3, {"globalUSBAudioRight(3)"}},
        {report (0x2060C, {1}), [] { return (int)global().noCab; }, 1, {"globalNoCabState(1)"}},
        {report (0x2060D, {8, 7, 6, 5, 4, 3, 2, 1, 0}),
         [] { return current().chainOrder[0] * 10 + current().chainOrder[8]; },
         80,
         {"currentAlgorSequence"}},
        {report (0x2060F, {0}), [] { return global().bankPreSelect; }, 0, {"globalBankPreSeleFlagChanged(0)"}},
        {report (0x20610, {2}), [] { return global().exp2ConnectType; }, 2, {"globalEXP2ConnectTypeChanged(2)"}},
        {report (0x20611, {25}), [] { return global().usbGain; }, 25, {"globalUSBGain(25)"}},
        {report (0x20623, {9}), [] { return (int)current().unitBytes[0]; }, 9, {}},
        {report (0x20624, {1, 44}), [] { return (int)current().unitBytes[2]; }, 44, {}},
        {report (0x20624, {0, 45}), [] { return (int)current().unitBytes[1]; }, 45, {}},
        {report (0x10030000, {127}),
         [] { return (int)current().effects[MODULE_AMP]->switchOn; },
         1,
         {"moduleStateChanged(2,true)"}},
        {report (0x20030000, {63}),
         [] { return (int)current().effects[MODULE_AMP]->switchOn; },
         0,
         {"moduleStateChanged(2,false)"}},
    };
    for (const auto& c : cases)
    {
        // The feed has to come before the field check, since it is what changes the model. EXPECT
        // lets the remaining rows run after a failure, and the printed bytes tell which row it
        // was.
        EXPECT_EQ (feed (c.message), c.calls) << ::testing::PrintToString (c.message);
        EXPECT_EQ (c.field(), c.expected) << ::testing::PrintToString (c.message);
    }
}

TEST_F (ReportModel, CabIsolatePairsMapToTheirSetting)
{
    // The first payload byte stands for the first cab and the second for the second cab. A pair
    // with a byte other than 0 or 1 gives NONE, even when its other byte is 1, as in {1, 2}.
    const std::pair<Bytes, int> cases[] = {
        {{0, 0}, CAB_ISOLATE_NONE}, {{0, 1}, CAB_ISOLATE_SECOND}, {{1, 0}, CAB_ISOLATE_FIRST},
        {{1, 1}, CAB_ISOLATE_BOTH}, {{1, 2}, CAB_ISOLATE_NONE},   {{5, 1}, CAB_ISOLATE_NONE},
    };
    for (const auto& [payload, setting] : cases)
    {
        // The setting is first put to something other than the expected result, so a report that
        // stored nothing would fail the check below instead of passing on a leftover value.
        global().cabIsolate = CAB_ISOLATE_BOTH;
        if (setting == CAB_ISOLATE_BOTH)
            global().cabIsolate = CAB_ISOLATE_NONE;
        EXPECT_EQ (feed (report (0x2060E, payload)),
                   Calls{"globalCABIsolateChanged(" + std::to_string (setting) + ")"});
        EXPECT_EQ ((int)global().cabIsolate, setting);
    }
}

TEST_F (ReportModel, PatchNamesAndTheCurrentPatch)
{
    // The name runs to the F7; bytes outside 0x20-0x7D, a 0 among them, are dropped.
    EXPECT_EQ (feed (report (0x10000000, {2, 5, 'N', 'e', 0, 'w', 0x7E})), Calls{"patchNameChanged(5)"});
    // Bank byte 2 lands in the user bank just as 1 does, while 0 selects the factory bank. The
    // listener call carries only the patch index, so the bank has to be checked through the stored
    // name.
    EXPECT_EQ (library().userPresets[5]->name, "New");
    EXPECT_EQ (feed (report (0x10000000, {0, 98, 'L', 'a', 's', 't'})), Calls{"patchNameChanged(98)"});
    EXPECT_EQ (library().factoryPresets[98]->name, "Last");
    EXPECT_EQ (feed (report (0x10000000, {1, 0})), Calls{"patchNameChanged(0)"});
    // A report with no name bytes is still valid: it clears the name and is announced.
    EXPECT_EQ (library().userPresets[0]->name, "");

    // Bank 1, patch number 6: the sixth user patch becomes the edit buffer.
    const auto before = library().currentPreset;
    // Patch numbers in this report count from 1, unlike the index in the name report, so 6 means
    // index 5. The name expected below was written by the first report of this test, so the order
    // matters.
    EXPECT_EQ (feed (report (0x20604, {1, 6})), Calls{"selectPatchChanged"});
    EXPECT_EQ (global().currentBank, 1);
    EXPECT_EQ (global().currentPatch, 5);
    EXPECT_EQ (current().name, "New");
    // The pointer itself has to differ: selecting a patch replaces the edit buffer object.
    EXPECT_NE (library().currentPreset, before);
    // Number 99 is the highest accepted and reaches index 98 of the factory bank, renamed above.
    EXPECT_EQ (feed (report (0x20604, {0, 99})), Calls{"selectPatchChanged"});
    EXPECT_EQ (current().name, "Last");
}

TEST_F (ReportModel, ShortAndOutOfRangeReportsChangeNothing)
{
    // Several rows sit just past a limit: name index 99 when 98 is accepted, patch numbers 0 and
    // 100 around the range 1 to 99, IR slot 10 after 9. The short ones often lack a single byte,
    // such as eight chain entries instead of nine, or four bytes of a parameter report that needs
    // five.
    const Bytes cases[] = {
        // Index out of range.
        report (0x10000000, {1, 99, 'x'}),
        report (0x10000000, {0, 127, 'x'}),
        report (0x20604, {1, 0}),
        report (0x20604, {1, 100}),
        report (0x20604, {2, 5}),
        report (0x20604, {127, 5}),
        report (0x501, {1, 0, 0}),
        report (0x20620, {10, 'a'}),
        report (0x20624, {2, 44}),
        // Shorter than what the row reads.
        report (0x3, {}),
        report (0x103, {3, 1}),
        report (0x20020, {1}),
        report (0x20300, {5, 1, 3}),
        report (0x20604, {1}),
        report (0x20605, {0, 0, 1}),
        report (0x2060D, {8, 7, 6, 5, 4, 3, 2, 1}),
        report (0x2060E, {1}),
        report (0x20624, {1}),
        report (0x10000000, {1}),
        report (0x10010001, {1}),
        report (0x10010002, {0, 1, 0, 0}),
        report (0x501, {1, 1}),
        // Rows the unit does not write, and addresses outside the map.
        report (0x20A00, {1, 5}),
        report (0x10050003, {1}),
        report (0x300A0000, {127}),
    };
    // One snapshot serves all rows, as none may change anything. If one does, the rows after it
    // fail the state check too, so the first failure is the one to look at.
    const auto before = modelState();
    const auto patch = library().currentPreset;
    for (const auto& message : cases)
    {
        EXPECT_EQ (feed (message), Calls{}) << ::testing::PrintToString (message);
        EXPECT_EQ (modelState(), before) << ::testing::PrintToString (message);
    }
    // The text holds values and not identity, so an edit buffer swapped for an equal copy would
    // show only in this pointer.
    EXPECT_EQ (library().currentPreset, patch);
    // The link state is not part of modelState(). Two of the 0x501 rows start with 1, which would
    // set it if the report were not dropped as a whole.
    EXPECT_FALSE (manager->synced);
}

TEST_F (ReportModel, AnEffectReportRebuildsTheModuleFromTheCatalogueOnce)
{
    // Squeeze (code 130) has a slider, a label without control, a combox and a text editor.
    EXPECT_EQ (feed (report (0x10010001, {1, 2})), Calls{"moduleEffectType(0,130)"});
    // The reference is kept across the later reports, so the checks rely on a rebuild refilling
    // this same slot object rather than replacing it.
    const auto& slot = *current().effects[MODULE_FX1];
    EXPECT_EQ (slot.code, 130);
    EXPECT_EQ (slot.type, 2);
    EXPECT_EQ (slot.effectName, "Squeeze");
    struct Param
    {
        std::string name;
        float value;
        int id;
    };
    // The id is the control's position in the catalogue entry, not its index in params. The label
    // at position 1 gets no parameter, so the ids run 0, 2, 3 while the indexes run 0, 1, 2.
    const std::vector<Param> expected = {{"Level", 7.0f, 0}, {"Mode", 2.0f, 2}, {"Time", 500.0f, 3}};
    // ASSERT stops the test here on a wrong size, because the loop below dereferences one
    // parameter for each expected entry.
    ASSERT_EQ (slot.params.size(), (int)expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ (slot.params[(int)i]->name.toStdString(), expected[i].name);
        EXPECT_EQ (slot.params[(int)i]->value, expected[i].value);
        EXPECT_EQ (slot.params[(int)i]->paramID(), expected[i].id);
    }

    // The same code again, from either family: no rebuild, the edited value stays, nobody is told.
    slot.params[0]->value = 11.0f;
    EXPECT_EQ (feed (report (0x10010001, {1, 2})), Calls{});
    EXPECT_EQ (feed (report (0x20010001, {1, 2})), Calls{});
    EXPECT_EQ (slot.params[0]->value, 11.0f);

    // A code the catalogue lacks changes nothing.
    EXPECT_EQ (feed (report (0x10010001, {0, 99})), Calls{});
    // The lookup of code 99 has to fail before the slot is touched, so the previous effect stays
    // loaded.
    EXPECT_EQ (slot.code, 130);

    // The second address family reaches the same slot, and a different known code does rebuild it:
    // 0 * 128 + 1 is code 1.
    EXPECT_EQ (feed (report (0x20010001, {0, 1})), Calls{"moduleEffectType(0,1)"});
    EXPECT_EQ (slot.effectName, "Boost");
    ASSERT_EQ (slot.params.size(), 2);
    EXPECT_EQ (slot.params[0]->value, 30.0f); // knob Gain
    EXPECT_EQ (slot.params[1]->value, 1.0f);  // switch Bright
}

TEST_F (ReportModel, AParameterReportStoresOnlyForTheModulesOwnEffect)
{
    // The module has to hold code 130 first, since a parameter value is stored only when the code
    // in its report matches the slot's.
    feed (report (0x10010001, {1, 2}));
    const auto& slot = *current().effects[MODULE_FX1];

    // Code 130, position 2 (Mode), value 3 * 128 + 5.
    EXPECT_EQ (feed (report (0x10010002, {1, 2, 2, 3, 5})), Calls{"moduleParamValue(0,130,2,389)"});
    // The position is used as an index into params and not compared with paramID(): position 2
    // writes params[2], whose id is 3.
    EXPECT_EQ (slot.params[2]->value, 389.0f);
    EXPECT_EQ (feed (report (0x20010002, {1, 2, 0, 0, 9})), Calls{"moduleParamValue(0,130,0,9)"});
    EXPECT_EQ (slot.params[0]->value, 9.0f);

    // Another effect's code, or a position past the list: nothing stored, the listeners still told.
    const auto before = modelState();
    // Code 0 * 128 + 1 = 1 is not the loaded 130, so the value 50 goes to the listeners only.
    EXPECT_EQ (feed (report (0x10010002, {0, 1, 0, 0, 50})), Calls{"moduleParamValue(0,1,0,50)"});
    // The list has three parameters, so position 3 is the first one past its end.
    EXPECT_EQ (feed (report (0x10010002, {1, 2, 3, 0, 50})), Calls{"moduleParamValue(0,130,3,50)"});
    // One comparison covers both reports, against a snapshot taken after the two successful
    // stores.
    EXPECT_EQ (modelState(), before);
}
