/*
 * Checks what leaves the editor when a setting changes: an edit is made on a model object,
 * valueChanged names the kind of change, and the messages that reach the simulated unit are
 * compared byte by byte. A table runs sample edits under both model indexes, smaller tests cover
 * muting, the synced flag, listener order and the MIDI channel, and a random run feeds extreme
 * values through the same calls. The fixture owns the patches, the global settings and the tuner;
 * the link and its log come from LinkFixture. Edits send nothing while manager->synced is false,
 * so the fixture sets it before a test starts.
 */
#include "DeviceTestSupport.h"

#include "device/AddressMap.h"
#include "device/ModelFields.h"
#include "model/PresetManager.h"
#include "model/SizeDefine.h"

#include <functional>

using device_test::Bytes;
using device_test::bytesOf;
using device_test::LinkFixture;
using device_test::payloadOf;

namespace
{
/** The frame the unit must see, written out independently of the frame builder. */
Bytes frame (int model, juce::uint32 address, const Bytes& payload)
{
    return device_test::unitFrame (model, 0x12, address, payload);
}

// The channel messages go out on the channel of the global settings: 3 by default, status 0xB2.
Bytes control (int controller, int value)
{
    return {0xB2, controller, value};
}

// The models are members, so each test starts with fresh ones. The channel of control changes does
// not come from this global member but from the GlobalParam inside PresetManager, which one test
// below sets on purpose.
class Encoders : public LinkFixture
{
protected:
    Encoders()
    {
        tick();
        // An encoder that is out of step stays silent, so without this the expected messages would
        // not appear in the log.
        manager->synced = true;
    }

    // Clears the log before the edit, so the result holds just what this edit sent, in sending
    // order. An empty result means that the edit sent nothing.
    std::vector<Bytes> sentBy (const std::function<void()>& edit)
    {
        unit.clearLog();
        edit();
        return sent();
    }

    PresetModel factoryPatch;
    // The patch type picks the address range: the rows below expect 0x10...... for this user patch
    // and 0x20...... for the factory patch.
    PresetModel userPatch{nullptr, PRESETS_USER};
    // Bound to the block inside factoryPatch, so it has to be declared after it: members are
    // initialised in the order of their declaration.
    ControllAndEXPParam& block = *factoryPatch.ctrlAndExp;
    GlobalParam global;
    Tuner tuner;
};

// Notes how many messages the unit had logged at the moment of the call, which turns the order of
// telling and sending into strings a test can compare: "sent 0" on the first edit means that its
// message was not out yet. The events list and the unit are held by reference and must outlive the
// listener.
class RecordingPresetListener : public PresetListener
{
public:
    RecordingPresetListener (std::vector<std::string>& events, std::string listenerName, sim::SimulatedUnit& simUnit)
        : log (events)
        , name (std::move (listenerName))
        , unit (simUnit)
    {
    }
    void presetValueChanged() override
    {
        log.push_back (name + " told, sent " + std::to_string (unit.log().size()));
        // Runs after the entry is written, so a listener that removes itself here has still left
        // its line. The check is needed because calling an empty std::function throws.
        if (onTold)
            onTold();
    }
    std::vector<std::string>& log;
    std::string name;
    sim::SimulatedUnit& unit;
    std::function<void()> onTold;
};

} // namespace

class EncoderFrames : public Encoders, public ::testing::WithParamInterface<int>
{
};

// One sample edit per change kind that reaches the unit, under both models' headers.
TEST_P (EncoderFrames, EveryEditGoesOutAsItsExactMessage)
{
    const int model = GetParam();
    // Set before the first edit and equal to the model that f puts into the expected frames; if
    // the two differed, the frame rows would fail on their headers.
    ConstVar::getInstance()->modelIndex = model;
    // One edit and the complete list of messages it may cause. The lists are compared as a whole,
    // so an extra, missing or reordered message fails the row, and an empty list demands silence.
    struct Row
    {
        const char* what;
        std::function<void()> edit;
        std::vector<Bytes> expected;
    };
    auto bytes = [] (std::initializer_list<int> list) { return payloadOf (list); };
    auto& p = factoryPatch;
    auto& u = userPatch;
    auto& b = block;
    auto& g = global;
    auto& t = tuner;
    const auto f = [model] (juce::uint32 address, Bytes payload) { return frame (model, address, payload); };

    const Row rows[] = {
        // Patch: switches as control changes, effect and parameter frames per family.
        {"switch CAB on",
         [&]
         {
             auto v = bytes ({1});
             p.valueChanged (CHANGE_SWITCH_CAB, v);
         },
         {control (52, 127)}},
        {"switch RVB, no bytes",
         [&]
         {
             // With no bytes at all the switch goes out as off, value 0, so the encoder cannot
             // take a first byte for granted.
             juce::Array<juce::uint8> v;
             p.valueChanged (CHANGE_SWITCH_RVB, v);
         },
         {control (56, 0)}},
        {"user CAB effect",
         [&]
         {
             // The address is built from parts: 0x10 for the user patch, 05 for CAB, and 0001 for
             // an effect change, where a parameter change ends in 0002. The payload is the given
             // bytes unchanged, 33 being 0x21.
             auto v = bytes ({0, 33});
             u.valueChanged (CHANGE_EFFECT_CAB, v);
         },
         {f (0x10050001, {0x00, 0x21})}},
        {"factory FX1 effect",
         [&]
         {
             auto v = bytes ({1, 5});
             p.valueChanged (CHANGE_EFFECT_FX1, v);
         },
         {f (0x20010001, {1, 5})}},
        {"user DLY parameter",
         [&]
         {
             auto v = bytes ({0, 70, 3, 1, 0x10});
             u.valueChanged (CHANGE_PARAM_DLY, v);
         },
         {f (0x10080002, {0, 70, 3, 1, 0x10})}},
        {"factory RVB parameter",
         [&]
         {
             auto v = bytes ({1, 2, 0, 0, 99});
             p.valueChanged (CHANGE_PARAM_RVB, v);
         },
         {f (0x20090002, {1, 2, 0, 0, 99})}},
        {"chain order",
         [&]
         {
             auto v = bytes ({8, 7, 6, 5, 4, 3, 2, 1, 0});
             p.valueChanged (CHANGE_CHAIN_ORDER, v);
         },
         {f (0x2060D, {8, 7, 6, 5, 4, 3, 2, 1, 0})}},
        {"short chain order is padded",
         [&]
         {
             // The chain order frame has a fixed payload of nine bytes, so the seven that are not
             // given go out as 0.
             auto v = bytes ({1, 2});
             p.valueChanged (CHANGE_CHAIN_ORDER, v);
         },
         {f (0x2060D, {1, 2, 0, 0, 0, 0, 0, 0, 0})}},

        // CTRL/EXP block.
        {"CTRL target AMP",
         [&]
         {
             b.ctrlTarget[MODULE_AMP] = true;
             b.valueChanged (CTRL_TARGET_AMP);
         },
         {f (0x2, {1})}},
        {"CTRL mode",
         [&]
         {
             b.ctrlMode = 2;
             b.valueChanged (CTRL_MODE);
         },
         {f (0x20606, {2})}},
        {"unit byte",
         [&]
         {
             b.unitByte = 5;
             b.valueChanged (CTRL_UNIT);
         },
         {f (0x20609, {5})}},
        {"CTRL state as control",
         [&]
         {
             // The same flag has two ways out, chosen by the kind: controller 72 here and a frame
             // to address 0x9 in the next row. As a control change it carries 1 for on, not the
             // 127 of the patch switches.
             b.ctrlState = true;
             b.valueChanged (CTRL_STATE_CC);
         },
         {control (72, 1)}},
        {"CTRL state as frame",
         [&]
         {
             b.ctrlState = true;
             b.valueChanged (CTRL_STATE_DATA);
         },
         {f (0x9, {1})}},
        {"kind 12 sends nothing", [&] { b.valueChanged (CTRL_NONE); }, {}},
        {"EXP 1 flag",
         [&]
         {
             b.exp1 = true;
             b.valueChanged (EXP1_FLAG);
         },
         {control (13, 1)}},
        {"EXP item 2, effect 300 in two 7-bit halves",
         [&]
         {
             // Items are numbered from 1 and the array from 0, so item 2 is expItems[1]. A data
             // byte ends at 127, so the effect is split into value / 128 and value % 128: 300 = 2
             // * 128 + 44 gives the bytes 2 and 44 between module and target.
             b.expItems[1].moduleID = 3;
             b.expItems[1].effectIndex = 300;
             b.expItems[1].targetIndex = 4;
             b.valueChanged (EXP_ITEM2);
         },
         {f (0x103, {3, 2, 44, 4})}},
        {"EXP item 6, effect 140 split",
         [&]
         {
             b.expItems[5].moduleID = 9;
             b.expItems[5].effectIndex = 140;
             b.expItems[5].targetIndex = 2;
             b.valueChanged (EXP_ITEM6);
         },
         {f (0x303, {9, 1, 12, 2})}},
        {"EXP item 7 with unset effect",
         [&]
         {
             // An unset effect blanks the whole item: module 2 and target 5 are valid, yet four
             // zeros go out.
             b.expItems[6].moduleID = 2;
             b.expItems[6].effectIndex = -1;
             b.expItems[6].targetIndex = 5;
             b.valueChanged (EXP_ITEM7);
         },
         {f (0x306, {0, 0, 0, 0})}},
        {"EXP item 4 maximum",
         [&]
         {
             // Limits and curves have one-byte frames of their own, so this edit does not send the
             // item's module, effect or target again.
             b.expItems[3].maxValue = 77;
             b.valueChanged (EXP_ITEM4_MAX);
         },
         {f (0x20A, {77})}},
        {"EXP 1 volume curve",
         [&]
         {
             b.volumeCurve = 2;
             b.valueChanged (EXP1_VOLUME_CURVE);
         },
         {f (0x20E, {2})}},
        {"EXP item 8 curve",
         [&]
         {
             b.expItems[7].curve = 1;
             b.valueChanged (EXP_ITEM8_CURVE);
         },
         {f (0x40B, {1})}},
        {"EXP item 5 minimum",
         [&]
         {
             b.expItems[4].minValue = 10;
             b.valueChanged (EXP_ITEM5_MIN);
         },
         {f (0x400, {10})}},
        {"quick knob 2",
         [&]
         {
             // The effect code is split like the effect of an EXP item: 200 = 1 * 128 + 72 gives 1
             // and 72, with the target before and the parameter after them.
             b.quickKnobs[1].target = 5;
             b.quickKnobs[1].effectCode = 200;
             b.quickKnobs[1].paramIndex = 3;
             b.valueChanged (QUICK_KNOB2);
         },
         {f (0x20300, {5, 1, 72, 3})}},

        // Global settings.
        {"input level",
         [&]
         {
             g.input = 80;
             g.valueChanged (GLOBAL_INPUT_LEVEL);
         },
         {f (0x20000, {80})}},
        {"output mode",
         [&]
         {
             g.outputMode = 1;
             g.valueChanged (GLOBAL_OUTPUT_MODE);
         },
         {f (0x20012, {1})}},
        {"USB audio right",
         [&]
         {
             g.usbAudioRight = 30;
             g.valueChanged (GLOBAL_USB_AUDIO_RIGHT);
         },
         {f (0x2060B, {30})}},
        {"tempo split",
         [&]
         {
             // A tempo can exceed 127, so it takes two bytes: 144 = 1 * 128 + 16.
             g.tempo = 144;
             g.valueChanged (GLOBAL_TEMPO);
         },
         {f (0x20020, {1, 16})}},
        {"FS4 hold",
         [&]
         {
             g.fs4Hold = 6;
             g.valueChanged (GLOBAL_FS4_HOLD);
         },
         {f (0x20107, {6})}},
        {"FS3+4",
         [&]
         {
             g.fs3_4 = 2;
             g.valueChanged (GLOBAL_FS34);
         },
         {f (0x2010A, {2})}},
        {"no cab",
         [&]
         {
             g.noCab = true;
             g.valueChanged (GLOBAL_NO_CAB);
         },
         {f (0x2060C, {1})}},
        {"brightness",
         [&]
         {
             g.brightness = 9;
             g.valueChanged (GLOBAL_BRIGHTNESS);
         },
         {f (0x20600, {9})}},
        {"MIDI channel",
         [&]
         {
             // The channel goes out as the number itself, 16 and not 15. The edit touches the
             // fixture's own settings, so the control change rows after it still expect status
             // 0xB2.
             g.midiChannel = 16;
             g.valueChanged (GLOBAL_MIDI_CHANNEL);
         },
         {f (0x20602, {16})}},
        {"kinds 22 and 23 send nothing",
         [&]
         {
             // Both edits belong to one row, and the empty list fails if either of them sends a
             // message.
             g.valueChanged (GLOBAL_NONE_22);
             g.valueChanged (GLOBAL_NONE_23);
         },
         {}},
        {"drum on",
         [&]
         {
             // This switch and the screen lock leave as control changes, on being 127 and off 0,
             // while noCab above is a frame with a plain 1.
             g.drumOn = true;
             g.valueChanged (GLOBAL_DRUM_ON);
         },
         {control (58, 127)}},
        {"screen lock off",
         [&]
         {
             g.screenLock = false;
             g.valueChanged (GLOBAL_SCREEN_LOCK);
         },
         {control (76, 0)}},
        {"CAB isolate, every form",
         [&]
         {
             // The first four values are split by 16 into two bytes: 17 gives 1 and 1, and 16
             // gives 1 and 0. The value 5 does not follow that split, which would give 0 and 5,
             // but goes out as 5 and 0.
             for (auto v : {0, 1, 16, 17, 5})
             {
                 g.cabIsolate = (CABIsolate_Type)v;
                 g.valueChanged (GLOBAL_CAB_ISOLATE);
             }
         },
         {f (0x2060E, {0, 0}), f (0x2060E, {0, 1}), f (0x2060E, {1, 0}), f (0x2060E, {1, 1}), f (0x2060E, {5, 0})}},
        {"bank pre-select under both kinds",
         [&]
         {
             // The two kinds lead to the same address, and each call sends its own frame; equal
             // frames in a row are not merged.
             g.bankPreSelect = 2;
             g.valueChanged (GLOBAL_BANK_PRESELECT);
             g.valueChanged (GLOBAL_BANK_PRESELECT_2);
         },
         {f (0x2060F, {2}), f (0x2060F, {2})}},
        {"EXP 2 type under both kinds",
         [&]
         {
             g.exp2ConnectType = 0;
             g.valueChanged (GLOBAL_EXP2_TYPE);
             g.valueChanged (GLOBAL_EXP2_TYPE_2);
         },
         {f (0x20610, {0}), f (0x20610, {0})}},
        {"USB gain",
         [&]
         {
             g.usbGain = 25;
             g.valueChanged (GLOBAL_USB_GAIN);
         },
         {f (0x20611, {25})}},
        {"external left hold",
         [&]
         {
             g.externFSLeftHold = 3;
             g.valueChanged (GLOBAL_EXT_FS_LEFT_HOLD);
         },
         {f (0x2010C, {3})}},
        {"looper sync",
         [&]
         {
             g.looperSync = 1;
             g.valueChanged (GLOBAL_LOOPER_SYNC);
         },
         {f (0x20110, {1})}},
        {"name/number select",
         [&]
         {
             g.nameNumSelect = 1;
             g.valueChanged (GLOBAL_NAME_NUMBER_SELECT);
         },
         {f (0x20111, {1})}},
        {"USB output gain",
         [&]
         {
             g.usbOutGain = 40;
             g.valueChanged (GLOBAL_USB_OUTPUT_GAIN);
         },
         {f (0x20112, {40})}},
        {"unset level goes out as 0",
         [&]
         {
             // The value -1 marks an unset level. It has no 7-bit form, so the frame carries 0 in
             // its place.
             g.contrast = -1;
             g.valueChanged (GLOBAL_CONTRAST);
         },
         {f (0x20601, {0})}},

        // Tuner.
        {"reference pitch 0",
         [&]
         {
             // The pitch is sent with an offset, so that 0 in the model becomes 77 on the wire.
             t.refPitch = 0;
             t.valueChanged (TUNER_REFERENCE_PITCH);
         },
         {f (0x10000, {77})}},
        {"tuner mode",
         [&]
         {
             t.mode = 2;
             t.valueChanged (TUNER_MODE);
         },
         {f (0x10001, {2})}},
    };

    // Field values set by earlier rows stay in the shared models, so a new row should set what its
    // message carries.
    for (const auto& row : rows)
        EXPECT_EQ (sentBy (row.edit), row.expected) << row.what << " (model " << model << ")";
}

// The values are the model indexes that the test reads through GetParam.
INSTANTIATE_TEST_SUITE_P (BothModels, EncoderFrames, ::testing::Values (0, 1));

TEST_F (Encoders, PatchEncoderTellsNobodyAndSendsNothingWhileMutedOrOutOfStep)
{
    std::vector<std::string> events;
    RecordingPresetListener listener (events, "screen", unit);
    factoryPatch.listeners.add (&listener);
    auto bytes = payloadOf ({0, 1});

    factoryPatch.muted = true;
    factoryPatch.valueChanged (CHANGE_EFFECT_AMP, bytes);
    factoryPatch.muted = false;
    // Muting is taken back first, so that this second silent edit is due to the synced flag alone.
    manager->synced = false;
    factoryPatch.valueChanged (CHANGE_EFFECT_AMP, bytes);
    EXPECT_TRUE (events.empty());
    EXPECT_TRUE (sent().empty());

    manager->synced = true;
    factoryPatch.valueChanged (CHANGE_EFFECT_AMP, bytes);
    // One entry for three edits shows that the two held back are not made up for later. "sent 0"
    // shows that the listener was told before the message went out.
    EXPECT_EQ (events, (std::vector<std::string>{"screen told, sent 0"}));
    EXPECT_EQ (sent().size(), 1u);
}

TEST_F (Encoders, BlockEncoderTellsItsListenersEvenOutOfStep)
{
    std::vector<std::string> events;
    RecordingPresetListener listener (events, "screen", unit);
    block.listeners.add (&listener);

    manager->synced = false;
    block.valueChanged (CTRL_MODE);
    global.valueChanged (GLOBAL_INPUT_LEVEL);
    tuner.valueChanged (TUNER_MODE);
    // The listener sits on the block alone, so the global and tuner edits add no entry; they are
    // here to show that they send nothing either.
    EXPECT_EQ (events, (std::vector<std::string>{"screen told, sent 0"}));
    EXPECT_TRUE (sent().empty());
}

TEST_F (Encoders, ListenersAreToldLastRegisteredFirstAndBeforeTheSend)
{
    std::vector<std::string> events;
    RecordingPresetListener first (events, "first", unit), second (events, "second", unit),
        third (events, "third", unit);
    for (auto* list : {&factoryPatch.listeners, &block.listeners})
        for (auto* l : {&first, &second, &third})
            list->add (l);
    // One leaves while it is told: the others are still told once each.
    second.onTold = [&] { factoryPatch.listeners.removeFirstMatchingValue (&second); };

    auto bytes = payloadOf ({1});
    factoryPatch.valueChanged (CHANGE_SWITCH_NR, bytes);
    block.valueChanged (CTRL_STATE_DATA);
    // The second group reads "sent 1" because the switch message is in the log by then and the
    // block's own frame is not. All three names appear again, as only the patch's list lost one.
    EXPECT_EQ (events, (std::vector<std::string>{"third told, sent 0", "second told, sent 0", "first told, sent 0",
                                                 "third told, sent 1", "second told, sent 1", "first told, sent 1"}));
}

TEST_F (Encoders, ControlChangesFollowTheChannelLearnedFromTheUnit)
{
    // The learned channel wins over the one in the settings and counts from 0: 4 gives status
    // 0xB4, while the setting 3 gives 0xB2.
    PresetManager::instance()->globalParam.learnedMidiChannel = 4;
    auto bytes = payloadOf ({1});
    factoryPatch.valueChanged (CHANGE_SWITCH_FX1, bytes);
    EXPECT_EQ (sent(), (std::vector<Bytes>{{0xB4, 48, 127}}));
}

// Whatever the model holds (unset items, negative or oversized values), every edit of every kind
// goes to an address of the map with the row's payload size, and no data byte reaches 0x80.
TEST_F (Encoders, RandomEditsAcrossTheWholeMapStaySevenBit)
{
    // The fixed seed repeats the same sequence of edits on each run, so a failure can be
    // reproduced.
    juce::Random random (0x0E5C);
    const auto anyValue = [&random]
    {
        // Four equally likely classes: unset, fits one byte, up to 69999, and zero or negative.
        // Two 7-bit halves end at 16383, so the large ones do not fit even when split: 69999 / 128
        // is 546.
        switch (random.nextInt (4))
        {
            case 0:
                return -1;
            case 1:
                return random.nextInt (128);
            case 2:
                return random.nextInt (70000);
            default:
                return -random.nextInt (70000);
        }
    };

    for (int round = 0; round < 60; ++round)
    {
        for (auto& item : block.expItems)
        {
            item.moduleID = anyValue();
            item.effectIndex = anyValue();
            item.targetIndex = anyValue();
            item.minValue = anyValue();
            item.maxValue = anyValue();
            item.curve = anyValue();
        }
        for (auto& knob : block.quickKnobs)
        {
            knob.target = anyValue();
            knob.effectCode = anyValue();
            knob.paramIndex = anyValue();
        }
        block.ctrlMode = anyValue();
        block.unitByte = anyValue();
        block.volumeMin = anyValue();
        block.volumeMax = anyValue();
        block.volumeCurve = anyValue();
        // Kinds without an integer field yield a null member pointer and are skipped. cabIsolate
        // is an enum and gets its value separately below.
        for (int type = 0; type < 40; ++type)
            if (auto field = globalIntField (type))
                global.*field = anyValue();
        global.cabIsolate = (CABIsolate_Type)anyValue();
        tuner.refPitch = anyValue();
        tuner.mode = anyValue();

        for (int type = 0; type <= CHANGE_CHAIN_ORDER; ++type)
        {
            juce::Array<juce::uint8> bytes;
            // Between 0 and 11 bytes, each from 0 to 255, so the patch encoders see empty, short
            // and long input as well as bytes that are not 7-bit.
            for (int i = random.nextInt (12); --i >= 0;)
                bytes.add ((juce::uint8)random.nextInt (256));
            (random.nextBool() ? factoryPatch : userPatch).valueChanged ((PresetParamChangedType)type, bytes);
        }
        for (int type = 0; type <= CTRL_STATE_DATA; ++type)
            block.valueChanged ((ControllAndEXPParamType)type);
        for (int type = 0; type <= GLOBAL_USB_OUTPUT_GAIN; ++type)
            global.valueChanged ((GlobalParamType)type);
        for (int type = 0; type <= TUNER_MODE; ++type)
            tuner.valueChanged ((TunerParamType)type);
    }

    const auto all = unit.log();
    // Without a lower bound, a run that sent next to nothing would pass, since the checks below
    // look only at logged messages.
    ASSERT_GT (all.size(), 1000u);
    for (const auto& message : all)
    {
        const auto bytes = bytesOf (message);
        for (size_t i = 1; i + 1 < bytes.size(); ++i)
            ASSERT_LT (bytes[i], 0x80) << "byte " << i;
        // Control changes have no address, so the map lookup applies to SysEx frames only.
        if (bytes[0] != 0xF0)
            continue;
        ASSERT_TRUE (MIDIHelper::isParameterFrame (message));
        const auto match = addressmap::find (MIDIHelper::addressOf (message));
        // Must stop the test here, because the next lines read through the match.
        ASSERT_TRUE (match.has_value()) << std::hex << MIDIHelper::addressOf (message);
        EXPECT_TRUE (match->row->has (addressmap::E));
        EXPECT_EQ (MIDIHelper::payloadSize (message), match->row->editorBytes);
    }
}
