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

// Kinds that travel as control changes, or name nothing, must find no row: an encoder would send
// a frame to a wrong address otherwise.
TEST (AddressMap, KindsWithoutAFrameFindNoRow)
{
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
