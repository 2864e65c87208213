/*
 * Checks the conversions between the library's own model and the unit's formats. In one direction
 * a PresetModel is filled by hand and turned into record bytes, which are compared at fixed
 * offsets. In the other a decoded global block is stored into the library's tuner, drum and
 * globalParam, and values the block does not carry must survive. One test also watches standard
 * output, since both conversions of a patch may print a traffic dump.
 */
#include "model/PresetManager.h"
#include "model/PresetRecordConverters.h"
#include "model/TrafficDump.h"

#include <gtest/gtest.h>

namespace
{
// Ids count up from 0 in the order given, and the name carries the same number because the id is
// raised only after its last use. The first value is thus parameter 1 of the record.
void addParams (PresetEffect& slot, std::initializer_list<float> values)
{
    int id = 0;
    for (float v : values)
    {
        auto* param = slot.params.add (new PresetParamModel());
        param->name = "P" + juce::String (id);
        param->value = v;
        param->getProperties().set ("PARAM_ID", id++);
    }
}

// The tests set up their data by hand, so the path names a file that is not expected to exist.
std::unique_ptr<PresetManager> emptyLibrary()
{
    return std::make_unique<PresetManager> (juce::File ("/nonexistent/preset.xml"));
}
} // namespace

TEST (PatchToRecord, FieldsOfThePatchModel)
{
    PresetModel patch;
    patch.presetsType = PRESETS_FACTORY;
    patch.ID = 12;
    patch.name = "Clean";
    patch.volume = 80;
    patch.tempo = 120;
    patch.ctrlAndExp->ctrlTarget[MODULE_DLY] = true;
    patch.ctrlAndExp->expItems[4].moduleID = 3;
    patch.ctrlAndExp->expItems[4].effectIndex = 300;
    patch.ctrlAndExp->quickKnobs[1].target = 4;
    patch.ctrlAndExp->quickKnobs[1].effectCode = 300;
    patch.effects[MODULE_AMP]->code = 300;
    patch.effects[MODULE_AMP]->switchOn = true;
    // Ten values for fifteen record places: the last one, 99.5, must arrive as 99, and the five
    // places after it must be zero rather than unset.
    addParams (*patch.effects[MODULE_AMP], {12.9f, 1, 2, 3, 4, 5, 6, 7, 8, 99.5f});

    auto library = emptyLibrary();
    // The last argument is 0 but byte 1 is expected to be 12, so the index in the record comes
    // from the patch's ID.
    const auto bytes = library->getDataArrayForPresetModel (&patch, PRESETS_FACTORY, 0);
    // Fatal on purpose: the rows below index into the array and make sense only for a full record.
    ASSERT_EQ (bytes.size(), kPatchRecordSize);

    struct Case
    {
        int offset;
        std::vector<int> expected;
        const char* what;
    };
    // AMP's block starts after the 95 bytes of header and EXP items, 33 bytes per module. Its
    // parameter 10 is at amp + 3 + 2 * 9, past the switch and the code.
    const int amp = 95 + 33 * MODULE_AMP;
    const Case cases[] = {
        {0, {1, 12, 0, 80}, "byte 0 is always 1 for the unit"},
        {4, {0x43, 0x6C, 0x65, 0x61, 0x6E, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "name Clean, zero-filled"},
        {26 + MODULE_DLY, {1}, "CTRL target DLY"},
        {39, {0, 0x00, 0xFF, 0xFF, 0, 100, 0}, "EXP item 1 at its defaults: unset effect and parameter"},
        {39 + 7 * 4, {3, 2, 44}, "EXP item 5: effect index 300"},
        {396 + 4, {4, 2, 44, 0}, "quick knob 2: code 300"},
        {amp, {1, 2, 44, 0, 12}, "AMP: switch, code 300, parameter 12.9"},
        {amp + 3 + 2 * 9, {0, 99}, "AMP parameter 10"},
        {amp + 3 + 2 * 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "AMP parameters 11 to 15: none"},
        {392, {0, 0, 0, 120}, "tempo"},
        {409, {0, 0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8}, "default chain order"},
    };
    for (const auto& c : cases)
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ (int (bytes[c.offset + int (i)]), c.expected[i]) << c.what << ", byte " << c.offset + int (i);

    EXPECT_EQ (recordFromPreset (patch).bank, 0); // the file's kind byte tells factory from user
    patch.presetsType = PRESETS_USER;
    EXPECT_EQ (recordFromPreset (patch).bank, 1);
}

TEST (PatchToRecord, LongAndWideNamesAreCut)
{
    PresetModel patch;
    // This name has 21 characters and the field holds 20, so only the final s is lost.
    patch.name = "Twenty-one characters";
    auto r = recordFromPreset (patch);
    EXPECT_EQ (decodeRecordName (r.name.data(), r.name.size()), "Twenty-one character");
}

TEST (PatchToRecord, NullPatchGivesNoRecord)
{
    auto library = emptyLibrary();
    EXPECT_TRUE (library->getDataArrayForPresetModel (nullptr, PRESETS_USER, 0).isEmpty());
}

TEST (PatchToRecord, TheLibrarysDumpFollowsTheTrafficDumpSwitch)
{
    // Encoding a patch and storing a downloaded record print a dump, and only while the traffic dump is on.
    auto library = emptyLibrary();
    PresetModel patch;
    Upload_Preset record{};
    record.bank = 1;
    record.index = 7;
    const auto dumpOf = [&] (bool on)
    {
        // The switch is global and outlives the test. Running the off case last leaves it off for
        // whatever runs next.
        diagnostics::dumpTraffic = on;
        // Capture has to start before the two library calls and be closed by GetCapturedStdout,
        // which also hands back the text. With the switch off, both calls must stay silent for the
        // result to be empty.
        testing::internal::CaptureStdout();
        library->getDataArrayForPresetModel (&patch, PRESETS_USER, 7);
        library->updatePresetWithStruct (record);
        return testing::internal::GetCapturedStdout();
    };
    EXPECT_NE (dumpOf (true), "");
    EXPECT_EQ (dumpOf (false), "");
}

//==============================================================================
TEST (GlobalBlockToLibrary, StoresEveryFieldWithATarget)
{
    auto library = emptyLibrary();
    // Set before the update so that the checks at the end can tell a kept value from one the
    // update overwrote.
    library->globalParam.drumOn = true;
    library->globalParam.screenLock = true;
    library->globalParam.looperSync = 3;
    library->globalParam.nameNumSelect = 1;
    library->globalParam.usbOutGain = 25;
    library->globalParam.currentBank = 1;
    library->globalParam.currentPatch = 42;

    Upload_Global g;
    g.refPitch = -67;
    g.tunerMode = 1;
    // Neither 0 nor 1, to show that a non-zero value counts as playing.
    g.drumPlaying = 5;
    g.drumStyle = 12;
    g.drumVolume = 70;
    // High byte 3 and low byte 10 are printed as decimal numbers, giving 3.10.
    g.firmwareVersion = 0x030A;
    g.input = 1;
    g.outputUnbal = 2;
    g.outputBal = 3;
    g.outputMode = 4;
    g.tempo = 250;
    // The eight values go to switches 1 to 4 in turn, tap before hold, so 13 belongs to fs2Tap.
    g.footswitches = {11, 12, 13, 14, 15, 16, 17, 18};
    g.footswitchPairs = {21, 22, 23};
    g.brightness = 5;
    g.contrast = 6;
    g.midiChannel = 16;
    g.usbAudioLeft = 30;
    g.usbAudioRight = 31;
    g.noCab = 1;
    g.cabIsolate = CAB_ISOLATE_BOTH;
    g.bankPreSelect = 0;
    g.exp2ConnectType = 2;
    // Order is left tap, left hold, right tap, right hold, then both together.
    g.externFootswitches = {41, 42, 43, 44, 45};
    // Differs from the 25 put into usbOutGain above, so mixing up the two gain fields would fail a
    // check.
    g.usbGain = 26;
    library->updateGlobalParamWithStruct (g);

    EXPECT_EQ (library->tuner.refPitch, -67);
    EXPECT_EQ (library->tuner.mode, 1);
    EXPECT_TRUE (library->drum.playing);
    EXPECT_EQ (library->drum.style, 12);
    EXPECT_EQ (library->drum.volume, 70);
    EXPECT_EQ (library->firmwareVersion, "3.10");

    const auto& p = library->globalParam;
    // Comparing whole lists prints all the values of a group when one is wrong. The parentheses
    // around the braces keep the macro from splitting the list at its commas.
    EXPECT_EQ (std::vector<int> ({p.input, p.outputUnbal, p.outputBal, p.outputMode, p.tempo}),
               std::vector<int> ({1, 2, 3, 4, 250}));
    EXPECT_EQ (std::vector<int> ({p.fs1Tap, p.fs1Hold, p.fs2Tap, p.fs2Hold, p.fs3Tap, p.fs3Hold, p.fs4Tap, p.fs4Hold}),
               std::vector<int> ({11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ (std::vector<int> ({p.fs1_2, p.fs2_3, p.fs3_4, p.brightness, p.contrast, p.midiChannel}),
               std::vector<int> ({21, 22, 23, 5, 6, 16}));
    EXPECT_EQ (std::vector<int> ({p.usbAudioLeft, p.usbAudioRight, p.bankPreSelect, p.exp2ConnectType, p.usbGain}),
               std::vector<int> ({30, 31, 0, 2, 26}));
    EXPECT_EQ (std::vector<int> ({p.externFSLeftTap, p.externFSLeftHold, p.externFSRightTap, p.externFSRightHold,
                                  p.externFSLeftAndRightTap}),
               std::vector<int> ({41, 42, 43, 44, 45}));
    EXPECT_TRUE (p.noCab);
    EXPECT_EQ (p.cabIsolate, CAB_ISOLATE_BOTH);

    // Not in the block: these come from the unit's single reports and the patch selection.
    EXPECT_TRUE (p.drumOn);
    EXPECT_TRUE (p.screenLock);
    EXPECT_EQ (p.looperSync, 3);
    EXPECT_EQ (p.nameNumSelect, 1);
    EXPECT_EQ (p.usbOutGain, 25);
    EXPECT_EQ (p.currentBank, 1);
    EXPECT_EQ (p.currentPatch, 42);
}
