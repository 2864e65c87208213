#include "device/AddressMap.h"
#include "model/Enums.h"

#include <gtest/gtest.h>

using addressmap::Encoder;
using addressmap::Param;

TEST (AddressMap, IncomingAddressesFindTheirRowAndElement)
{
    struct Case
    {
        juce::uint32 address;
        Param param;
        int index;
        int family;
    };
    const Case cases[] = {
        {0x0, Param::ctrlTarget, 0, 0},          {0x8, Param::ctrlTarget, 8, 0},
        {0x9, Param::ctrlState, 0, 0},           {0x109, Param::exp1Target, 3, 0},
        {0x20B, Param::exp1Range, 11, 0},        {0x20C, Param::exp1Volume, 0, 0},
        {0x303, Param::exp2Target, 1, 0},        {0x40B, Param::exp2Range, 11, 0},
        {0x504, Param::updateInfo, 1, 0},        {0x10103, Param::drumVolume, 0, 0},
        {0x20107, Param::footswitches, 7, 0},    {0x2010F, Param::externFootswitch, 4, 0},
        {0x20300, Param::quickKnob, 1, 0},       {0x2060B, Param::usbAudio, 1, 0},
        {0x21600, Param::patchPacket, 5, 0},     {0x21700, Param::patchAck, 5, 0},
        {0x10000000, Param::patchName, 0, 0},    {0x10010000, Param::moduleSwitch, 0, 1},
        {0x10050001, Param::moduleEffect, 4, 1}, {0x20090002, Param::moduleParam, 8, 2},
    };
    for (const auto& c : cases)
    {
        const auto match = addressmap::find (c.address);
        ASSERT_TRUE (match.has_value()) << std::hex << c.address;
        EXPECT_EQ (match->row->param, c.param) << std::hex << c.address;
        EXPECT_EQ (match->index, c.index) << std::hex << c.address;
        EXPECT_EQ (match->family, c.family) << std::hex << c.address;
    }
}

TEST (AddressMap, UnknownAddressesAreNotFound)
{
    const juce::uint32 unknown[] = {
        0xA,        // after the CTRL state
        0x101,      // between EXP targets
        0x20F,      // after the volume row
        0x20A01,    // inside the edit-buffer read
        0x20622,    // between IR delete and the unit bytes
        0x21800,    // after the last acknowledgement
        0x00050001, // module field without a family
        0x30050001, // family 3
        0x10000001, // patch-name address with a field
        0x100A0001, // module 10
        0x10050003, // field 3
        0x20000000, 0x3A, 0x4C,
    };
    for (auto address : unknown)
        EXPECT_FALSE (addressmap::find (address).has_value()) << std::hex << address;
}

// A typo in the table (a wrong count or stride, a row written twice) shows up here.
TEST (AddressMap, EveryAddressBelongsToExactlyOneRowAndKeepsSevenBitBytes)
{
    std::map<juce::uint32, Param> seen;
    for (const auto& row : addressmap::rows())
    {
        for (int family : row.patchFamily ? std::vector<int>{1, 2} : std::vector<int>{0})
        {
            for (int i = 0; i < row.count; ++i)
            {
                const auto address = addressmap::addressOf (row, i, family);
                EXPECT_TRUE (seen.emplace (address, row.param).second) << "twice: " << std::hex << address;
                const auto match = addressmap::find (address);
                ASSERT_TRUE (match.has_value()) << std::hex << address;
                EXPECT_EQ (match->row, &row);
                EXPECT_EQ (match->index, i);
                for (int shift = 0; shift < 32; shift += 8)
                    EXPECT_LT ((address >> shift) & 0xFF, 0x80u) << std::hex << address;
            }
        }
        if (row.has (addressmap::E) && row.encoder != Encoder::none)
        {
            EXPECT_GT (row.editorBytes, 0) << "row at " << std::hex << row.first;
        }
    }
}

TEST (AddressMap, ChangeKindsReachTheirAddresses)
{
    struct Case
    {
        Encoder encoder;
        int type;
        juce::uint32 address; // for patch rows: with family 1
        int bytes;
    };
    const Case cases[] = {
        {Encoder::ctrlExp, CTRL_TARGET_CAB, 0x4, 1},
        {Encoder::ctrlExp, CTRL_MODE, 0x20606, 1},
        {Encoder::ctrlExp, CTRL_UNIT, 0x20609, 1},
        {Encoder::ctrlExp, EXP_ITEM2, 0x103, 4},
        {Encoder::ctrlExp, EXP_ITEM8, 0x309, 4},
        {Encoder::ctrlExp, EXP_ITEM2_MAX, 0x204, 1},
        {Encoder::ctrlExp, EXP1_VOLUME_CURVE, 0x20E, 1},
        {Encoder::ctrlExp, EXP_ITEM8_CURVE, 0x40B, 1},
        {Encoder::ctrlExp, QUICK_KNOB3, 0x20400, 4},
        {Encoder::ctrlExp, CTRL_STATE_DATA, 0x9, 1},
        {Encoder::global, GLOBAL_INPUT_LEVEL, 0x20000, 1},
        {Encoder::global, GLOBAL_OUTPUT_MODE, 0x20012, 1},
        {Encoder::global, GLOBAL_USB_AUDIO_RIGHT, 0x2060B, 1},
        {Encoder::global, GLOBAL_TEMPO, 0x20020, 2},
        {Encoder::global, GLOBAL_FS4_HOLD, 0x20107, 1},
        {Encoder::global, GLOBAL_FS34, 0x2010A, 1},
        {Encoder::global, GLOBAL_NO_CAB, 0x2060C, 1},
        {Encoder::global, GLOBAL_MIDI_CHANNEL, 0x20602, 1},
        {Encoder::global, GLOBAL_CAB_ISOLATE, 0x2060E, 2},
        {Encoder::global, GLOBAL_BANK_PRESELECT, 0x2060F, 1},
        {Encoder::global, GLOBAL_BANK_PRESELECT_2, 0x2060F, 1},
        {Encoder::global, GLOBAL_EXP2_TYPE_2, 0x20610, 1},
        {Encoder::global, GLOBAL_USB_GAIN, 0x20611, 1},
        {Encoder::global, GLOBAL_EXT_FS_BOTH_TAP, 0x2010F, 1},
        {Encoder::global, GLOBAL_USB_OUTPUT_GAIN, 0x20112, 1},
        {Encoder::tuner, TUNER_REFERENCE_PITCH, 0x10000, 1},
        {Encoder::tuner, TUNER_MODE, 0x10001, 1},
        {Encoder::patch, CHANGE_EFFECT_CAB, 0x10050001, 2},
        {Encoder::patch, CHANGE_PARAM_FX1, 0x10010002, 5},
        {Encoder::patch, CHANGE_CHAIN_ORDER, 0x2060D, 9},
    };
    for (const auto& c : cases)
    {
        const auto match = addressmap::findChange (c.encoder, c.type);
        ASSERT_TRUE (match.has_value()) << "type " << c.type;
        EXPECT_EQ (addressmap::addressOf (*match->row, match->index, 1), c.address) << "type " << c.type;
        EXPECT_EQ (match->row->editorBytes, c.bytes) << "type " << c.type;
    }

    // Kinds that travel as control changes or not at all have no frame.
    const std::pair<Encoder, int> noFrame[] = {
        {Encoder::patch, CHANGE_SWITCH_FX1},
        {Encoder::patch, CHANGE_SWITCH_RVB},
        {Encoder::ctrlExp, CTRL_STATE_CC},
        {Encoder::ctrlExp, CTRL_NONE},
        {Encoder::ctrlExp, EXP1_FLAG},
        {Encoder::global, GLOBAL_NONE_22},
        {Encoder::global, GLOBAL_NONE_23},
        {Encoder::global, GLOBAL_DRUM_ON},
        {Encoder::global, GLOBAL_SCREEN_LOCK},
        {Encoder::global, 40},
        {Encoder::tuner, 2},
        {Encoder::ctrlExp, 53},
    };
    for (const auto& [encoder, type] : noFrame)
        EXPECT_FALSE (addressmap::findChange (encoder, type).has_value()) << "type " << type;
}
