// The unit's reads of the editor's values: the exact answer for every readable address, the rules
// of the encoders that send them, and the global block that a read carries.

#include "ReportsTestSupport.h"

#include "model/PresetManager.h"
#include "sim/SimReports.h"

using device_test::Bytes;
using reports_test::block;
using reports_test::current;
using reports_test::global;
using reports_test::library;
using reports_test::ReportsFixture;
using reports_test::unitFrame;

namespace
{
Bytes data (juce::uint32 address, const Bytes& payload)
{
    return unitFrame (0x12, address, payload);
}

// Channel messages go out on the unit's channel setting 3: status 0xB2.
Bytes control (int controller, int value)
{
    return {0xB2, controller, value};
}

/** A global block as the unit sends it: 56 data bytes as nibble pairs, their byte sum, F7. */
Bytes globalBlock (const std::vector<int>& dataBytes, bool goodSum = true)
{
    Bytes payload;
    for (int i = 0; i < 56; ++i)
    {
        const int b = i < (int)dataBytes.size() ? dataBytes[(size_t)i] : 0;
        payload.push_back (b >> 4);
        payload.push_back (b & 0x0F);
    }
    int sum = 0;
    for (int nibble : payload)
        sum += nibble;
    sum = (sum + (goodSum ? 0 : 1)) & 0xFF;
    payload.push_back (sum >> 4);
    payload.push_back (sum & 0x0F);
    return unitFrame (0x11, 0x20900, payload);
}

class UnitReads : public ReportsFixture
{
protected:
    UnitReads()
    {
        manager->synced = true;
        auto& patch = current();
        patch.presetsType = PRESETS_USER;
        auto& block = *patch.ctrlAndExp;
        block.ctrlTarget[3] = true;
        block.ctrlState = true;
        setItem (block.expItems[2], 4, 130, 6);
        setItem (block.expItems[5], 2, 7, 1);
        block.expItems[1].curve = 2;
        block.expItems[7].maxValue = 90;
        block.volumeCurve = 1;
        block.quickKnobs[2].target = 5;
        block.quickKnobs[2].effectCode = 131;
        block.quickKnobs[2].paramIndex = 4;
        block.ctrlMode = 2;
        block.unitByte = 6;
        auto& lib = library();
        lib.tuner.refPitch = 3;
        lib.tuner.mode = 1;
        lib.globalParam.drumOn = true;
        lib.drum.playing = true;
        lib.drum.style = 42;
        lib.drum.volume = 77;
        lib.globalParam.input = 33;
        lib.globalParam.outputMode = 1;
        lib.globalParam.tempo = 144;
        lib.globalParam.fs4Hold = 9;
        lib.globalParam.fs2_3 = 4;
        lib.globalParam.contrast = 15;
        lib.globalParam.usbAudioLeft = 2;
        lib.globalParam.noCab = true;
        patch.tempo = 300;
        for (int m = 0; m < kNumModules; ++m)
            patch.chainOrder[m] = (juce::int16) (8 - m);
        patch.effects[MODULE_AMP]->switchOn = true;
        feed (reports_test::report (0x10050001, {1, 17})); // CAB: user IR slot 1, code 145
        feed (reports_test::report (0x10010001, {1, 2}));  // FX1: Squeeze, code 130
        patch.effects[MODULE_FX1]->params[0]->value = 389.0f;
        patch.effects[MODULE_FX1]->params[2]->value = 1999.6f;
    }

    static void setItem (EXPItem& e, int module, int effect, int target)
    {
        e.moduleID = module;
        e.effectIndex = effect;
        e.targetIndex = target;
    }

    std::vector<Bytes> answerTo (juce::uint32 address)
    {
        unit.clearLog();
        feed (unitFrame (0x11, address, {}));
        EXPECT_TRUE (unit.waitUntilIdle());
        return sent();
    }
};
} // namespace

TEST_F (UnitReads, EachReadableAddressGetsItsExactAnswer)
{
    struct Case
    {
        juce::uint32 address;
        std::vector<Bytes> answer;
    };
    const Case cases[] = {
        {0x3, {data (0x3, {1})}},
        {0x9, {control (72, 1)}},
        {0x106, {data (0x106, {4, 1, 2, 6})}},
        {0x303, {data (0x303, {2, 0, 7, 1})}},
        {0x205, {data (0x205, {2})}},
        {0x20E, {data (0x20E, {1})}},
        {0x40A, {data (0x40A, {90})}},
        {0x10000, {data (0x10000, {80})}},
        {0x10001, {data (0x10001, {1})}},
        {0x10100, {control (58, 127)}},
        {0x10101, {control (59, 127)}},
        {0x10102, {control (60, 42)}},
        {0x10103, {control (61, 77)}},
        {0x20000, {data (0x20000, {33})}},
        {0x20012, {data (0x20012, {1})}},
        {0x20020, {data (0x20020, {1, 16})}},
        {0x20107, {data (0x20107, {9})}},
        {0x20109, {data (0x20109, {4})}},
        {0x20400, {data (0x20400, {5, 1, 3, 4})}},
        {0x20601, {data (0x20601, {15})}},
        {0x20605, {data (0x20605, {2, 44})}},
        {0x20606, {data (0x20606, {2})}},
        {0x20609, {data (0x20609, {6})}},
        {0x2060A, {data (0x2060A, {2})}},
        {0x2060C, {data (0x2060C, {1})}},
        {0x2060D, {data (0x2060D, {8, 7, 6, 5, 4, 3, 2, 1, 0})}},
        {0x10030000, {control (50, 127)}},
        {0x20010000, {control (48, 0)}},
        // The effect code as the unit reports it: two 7-bit halves.
        {0x10050001, {data (0x10050001, {1, 17})}},
        {0x20050001, {data (0x10050001, {1, 17})}}, // the current patch's own family answers
        // One frame per parameter: code halves, position, value halves (389 = 3 * 128 + 5).
        {0x10010002,
         {data (0x10010002, {1, 2, 0, 3, 5}), data (0x10010002, {1, 2, 1, 0, 2}),
          data (0x10010002, {1, 2, 2, 15, 79})}},
        {0x10020002, {}}, // AMP has no parameters in this patch
        // Addresses without a read row.
        {0x2060E, {}},
        {0x2060F, {}},
        {0x20610, {}},
        {0x20611, {}},
        {0x2010B, {}},
        {0x20110, {}},
        {0x20112, {}},
        {0x20607, {}},
        {0x10000000, {}},
        {0x20700, {}},
        {0x21700, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ (answerTo (c.address), c.answer) << std::hex << c.address;
}

TEST_F (UnitReads, OutOfStepOnlyTheDirectAnswersGoOut)
{
    manager->synced = false;
    EXPECT_EQ (answerTo (0x20605), (std::vector<Bytes>{data (0x20605, {2, 44})}));
    EXPECT_EQ (answerTo (0x10101), (std::vector<Bytes>{control (59, 127)}));
    EXPECT_EQ (answerTo (0x10102), (std::vector<Bytes>{control (60, 42)}));
    EXPECT_EQ (answerTo (0x10103), (std::vector<Bytes>{control (61, 77)}));
    // The drum-on flag is a global setting: its answer waits for the link like the others.
    EXPECT_TRUE (answerTo (0x10100).empty());
    EXPECT_TRUE (answerTo (0x20020).empty());
    EXPECT_TRUE (answerTo (0x9).empty());
    EXPECT_TRUE (answerTo (0x10030000).empty());
}

TEST_F (UnitReads, TheDrumOnReadIsAnsweredOnceTheUnitSaysTheLinkIsInStep)
{
    // Through the ports, as the unit asks: first while its link-sync report says out of step.
    for (const bool inStep : {false, true})
    {
        sim::sendReport (unit, 0x501, {inStep ? 1 : 0, 1, 1});
        settle();
        ASSERT_EQ (manager->synced, inStep);
        unit.clearLog();
        sim::sendRead (unit, 0x10100);
        settle();
        EXPECT_EQ (sent(), inStep ? std::vector<Bytes>{control (58, 127)} : std::vector<Bytes>{}) << inStep;
    }
}

TEST_F (UnitReads, PatchAnswersFollowThePatchEncoder)
{
    struct Recorder : PresetListener
    {
        void presetValueChanged() override { ++calls; }
        int calls = 0;
    } patchListener, blockListener;
    current().listeners.add (&patchListener);
    current().ctrlAndExp->listeners.add (&blockListener);

    // A read of a module switch tells the patch's listeners, although nothing was edited.
    EXPECT_EQ (answerTo (0x10030000), (std::vector<Bytes>{control (50, 127)}));
    EXPECT_EQ (patchListener.calls, 1);

    // A muted patch answers nothing and tells nobody; the CTRL/EXP block tells its listeners always.
    current().muted = true;
    EXPECT_TRUE (answerTo (0x2060D).empty());
    EXPECT_EQ (patchListener.calls, 1);
    manager->synced = false;
    EXPECT_TRUE (answerTo (0x3).empty());
    EXPECT_EQ (blockListener.calls, 1);

    current().listeners.removeAllInstancesOf (&patchListener);
    current().ctrlAndExp->listeners.removeAllInstancesOf (&blockListener);
}

TEST_F (UnitReads, TheGlobalBlockOfAReadIsTakenWhenItsSumIsRight)
{
    auto& lib = library();
    lib.firmwareVersion = "3.10";
    std::vector<int> bytes (56, 0);
    bytes[0] = 90; // reference pitch + 77
    bytes[9] = 44; // input level
    bytes[29] = 7; // MIDI channel

    unit.clearLog();
    EXPECT_EQ (feed (globalBlock (bytes, false)), std::vector<std::string>{});
    EXPECT_EQ (lib.globalParam.input, 33);
    EXPECT_EQ (lib.tuner.refPitch, 3);

    EXPECT_EQ (feed (globalBlock (bytes)), std::vector<std::string>{});
    EXPECT_EQ (lib.globalParam.input, 44);
    EXPECT_EQ (lib.globalParam.midiChannel, 7);
    EXPECT_EQ (lib.tuner.refPitch, 13);
    EXPECT_EQ (lib.firmwareVersion, "3.10"); // the read carries no version

    ASSERT_TRUE (unit.waitUntilIdle());
    EXPECT_TRUE (sent().empty());

    // Too short to hold a sum: ignored.
    EXPECT_EQ (feed (unitFrame (0x11, 0x20900, {1})), std::vector<std::string>{});
    EXPECT_EQ (lib.globalParam.input, 44);
}

TEST_F (UnitReads, EveryReadableAddressOfTheSimulatedUnitIsAnswered)
{
    // Every address the map lets the unit read gets an answer from this patch, except the global
    // block (it carries data) and the parameters of the modules that have none here.
    unit.clearLog();
    std::vector<juce::uint32> silent;
    for (auto address : sim::readableAddresses())
    {
        const auto before = unit.log().size();
        sim::sendRead (unit, address);
        settle();
        if (unit.log().size() == before)
            silent.push_back (address);
    }
    std::vector<juce::uint32> expected{0x20900};
    for (int family : {1, 2})
        for (int module = MODULE_FX2; module < kNumModules; ++module)
            expected.push_back (MIDIHelper::patchModuleAddress (family, module, wire::kFieldParam));
    std::sort (expected.begin(), expected.end());
    std::sort (silent.begin(), silent.end());
    EXPECT_EQ (silent, expected);
}
