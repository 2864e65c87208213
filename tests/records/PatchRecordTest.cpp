/*
 * Pins down how a patch record and the global block are laid out in bytes. A hand-filled record is
 * encoded to check field offsets, and seeded random records go through encode and decode to show
 * that nothing is lost. Byte arrays built in the tests then drive the decoder alone, covering the
 * CTRL state, unset values and short input. The global block tests build a whole message first,
 * because its data travels as nibble pairs, and compare the decoded fields with numbers that
 * reveal which data byte each came from.
 */
#include "model/PresetRecord.h"

#include "model/Enums.h"
#include "records/RecordSamples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// Offset checks below repeat these values as literal bytes, so a change here needs the matching
// row changed too. First and last elements of the arrays are filled so that a wrong stride or
// count shows up at the far end.
Upload_Preset goldenRecord()
{
    Upload_Preset r;
    r.bank = 0;
    r.index = 42;
    r.deleted = 1;
    r.volume = 77;
    encodeRecordName ("Clean", r.name.data(), r.name.size());
    r.ctrlState = 1;
    r.exp1 = 1;
    r.ctrlTarget[MODULE_FX1] = 1;
    r.ctrlTarget[MODULE_RVB] = 1;
    r.ctrlMode = 2;
    r.volumeMin = 10;
    r.volumeMax = 90;
    r.volumeCurve = 2;
    // An unset effect index takes two bytes in the record (0x00, 0xFF), while the unset parameter
    // index after it is a single 0xFF.
    r.expItems[0] = {3, recordWide (-1), 0xFF, 0, 100, 1};
    r.expItems[7] = {9, 300, 14, 5, 95, 2};
    r.modules[0].switchOn = 1;
    r.modules[0].code = 300;
    r.modules[0].params[0] = recordWideFromValue (12.9f);
    r.modules[0].params[14] = 16383;
    r.modules[8].code = 7;
    r.modules[8].params[14] = recordWide (-1);
    r.tempo = 120;
    r.quickKnobs[0] = {1, 0, 0};
    r.quickKnobs[2] = {11, 129, 4};
    r.unitByte = 1;
    for (int k = 0; k < kRecordModules; ++k)
        r.chainOrder[size_t (k)] = uint16_t (k);
    r.unitBytes[0] = 1;
    r.unitBytes[31] = 0xAB;
    return r;
}
} // namespace

// Each row is one field of the unit's record at the offset the unit expects it.
TEST (PatchRecord, FieldsSitAtTheUnitsOffsets)
{
    const auto bytes = encodePatchRecord (goldenRecord());
    struct Case
    {
        int offset;
        std::vector<uint8_t> expected;
        const char* what;
    };
    // Offsets follow from the sizes: a module takes 33 bytes (switch, two for the code, 15
    // parameters of two), so RVB, module 8, starts at 95 + 33 * 8 = 359. Its last parameter fills
    // 390 and 391, right before the tempo at 392.
    const Case cases[] = {
        {0, {0, 42, 1, 77}, "bank, index, deleted, volume"},
        {4, {0x43, 0x6C, 0x65, 0x61, 0x6E, 0}, "name Clean, then zeros"},
        {23, {0}, "last name byte"},
        {24, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1}, "CTRL state, EXP 1, CTRL targets FX1..RVB"},
        {35, {2, 10, 90, 2}, "CTRL mode, volume row"},
        {39, {3, 0x00, 0xFF, 0xFF, 0, 100, 1}, "EXP item 1: unset effect and parameter"},
        {39 + 7 * 7, {9, 2, 44, 14, 5, 95, 2}, "EXP item 8: effect index 300 as 7-bit halves"},
        {95, {1, 2, 44, 0, 12}, "FX1: switch, code 300, parameter 12.9 truncated"},
        {95 + 3 + 2 * 14, {0x7F, 0x7F}, "FX1 parameter 15 at the 14-bit maximum"},
        {95 + 33 * 8, {0, 0, 7}, "RVB switch and code"},
        {95 + 33 * 8 + 3 + 2 * 14, {0x00, 0xFF}, "RVB parameter 15 unset"},
        {392, {0, 0, 0, 120}, "tempo, most significant byte first"},
        {396, {1, 0, 0, 0}, "quick knob 1"},
        {404, {11, 1, 1, 4}, "quick knob 3: code 129"},
        {408, {1}, "unit byte"},
        {409, {0, 0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8}, "chain order"},
        {427, {1}, "first unit byte"},
        {458, {0xAB}, "last unit byte"},
    };
    for (const auto& c : cases)
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ (bytes[size_t (c.offset) + i], c.expected[i]) << c.what << ", byte " << c.offset + int (i);
}

TEST (PatchRecord, StoredPatchSurvivesTheUnitsRecord)
{
    for (unsigned seed = 1; seed <= 50; ++seed)
    {
        auto record = record_samples::randomRecord (seed);
        const auto bytes = encodePatchRecord (record);
        // Cleared only after encoding, so the bytes still carry the random flag and a decoder that
        // read it would fail the comparison.
        record.deleted = 0; // never taken from the unit
        EXPECT_EQ (decodePatchRecord (bytes.data(), bytes.size(), REQUEST_STORED_PRESET), record) << seed;
    }
}

// The unit keeps the live CTRL state in the unit byte of the edit buffer's record.
TEST (PatchRecord, CtrlStateComesFromByte24ForStoredPatchesAndByte408ForTheEditBuffer)
{
    struct Case
    {
        RequestPresetType type;
        uint8_t byte24, byte408, expected;
    };
    // The two bytes differ in each row, so the expected value shows which of them was read.
    const Case cases[] = {
        {REQUEST_STORED_PRESET, 1, 0, 1},
        {REQUEST_STORED_PRESET, 0, 1, 0},
        {REQUEST_EDIT_BUFFER, 1, 0, 0},
        {REQUEST_EDIT_BUFFER, 0, 1, 1},
    };
    for (const auto& c : cases)
    {
        PatchRecordBytes bytes{};
        bytes[24] = c.byte24;
        bytes[408] = c.byte408;
        const auto record = decodePatchRecord (bytes.data(), bytes.size(), c.type);
        EXPECT_EQ (record.ctrlState, c.expected) << int (c.type) << " " << int (c.byte24) << int (c.byte408);
        EXPECT_EQ (record.unitByte, c.byte408);
    }
}

// A wide value is two 7-bit halves, high one first: 2 * 128 + 44 = 300. A real low half never
// exceeds 0x7F, so the pair 0x00, 0xFF cannot collide with a value and can stand for unset, which
// reads back as -1.
TEST (PatchRecord, WideValuesDecodeWhole)
{
    PatchRecordBytes bytes{};
    bytes[39 + 1] = 2; // EXP item 1 effect index 300: kept whole, not cut to its low byte
    bytes[39 + 2] = 44;
    bytes[96] = 0x00; // FX1 code: the unset pair
    bytes[97] = 0xFF;
    bytes[98] = 0x7F; // FX1 parameter 1 at the 14-bit maximum
    bytes[99] = 0x7F;
    const auto record = decodePatchRecord (bytes.data(), bytes.size(), REQUEST_STORED_PRESET);
    EXPECT_EQ (record.expItems[0].effectIndex, 300);
    EXPECT_EQ (intFromRecordWide (record.modules[0].code), -1);
    EXPECT_EQ (record.modules[0].params[0], 16383);
}

TEST (PatchRecord, ShortRecordReadsMissingBytesAsZero)
{
    auto full = encodePatchRecord (record_samples::randomRecord (7));
    // A length of 100 ends just after FX1's first parameter, so the cut falls between two fields
    // and not inside a pair.
    const auto cut = decodePatchRecord (full.data(), 100, REQUEST_STORED_PRESET);
    const auto reference = decodePatchRecord (full.data(), full.size(), REQUEST_STORED_PRESET);
    EXPECT_EQ (cut.expItems[0], reference.expItems[0]);
    EXPECT_EQ (cut.modules[0].params[0], reference.modules[0].params[0]); // bytes 98, 99
    EXPECT_EQ (cut.modules[1].code, 0);                                   // bytes 129, 130 lie past the end
    EXPECT_EQ (cut.tempo, 0u);
    EXPECT_EQ (cut.unitBytes[31], 0);
    // A null pointer must give the default record even when the length claims a full one.
    EXPECT_EQ (decodePatchRecord (nullptr, 459, REQUEST_EDIT_BUFFER), Upload_Preset{});
}

TEST (PatchRecord, ParameterValuesBecomeWideFieldsSafely)
{
    struct Case
    {
        float value;
        uint16_t expected;
    };
    // Fractions are cut toward zero, so -0.5 gives 0 and not unset. Results outside the field's
    // range, infinity included, become the unset value 0xFFFF, while NaN becomes 0. The range has
    // to be tested before any cast, since converting an out-of-range float to an integer is
    // undefined in C++.
    const Case cases[] = {
        {12.9f, 12},
        {37.9f, 37},
        {-0.5f, 0},
        {-1.0f, 0xFFFF},
        {16383.0f, 16383},
        {-1.0e10f, 0xFFFF},
        {1.0e10f, 0xFFFF},
        {std::numeric_limits<float>::infinity(), 0xFFFF},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ (recordWideFromValue (c.value), c.expected) << c.value;
}

TEST (PatchRecord, NamesKeepPrintableBytesAndFitTheirField)
{
    const uint8_t withTilde[] = {0x41, 0x62, 0x7E, 0x43, 0, 0};
    EXPECT_EQ (decodeRecordName (withTilde, sizeof (withTilde)), "AbC");
    // A zero inside the name does not end it: decoding skips the byte and goes on, as it does for
    // 0x1F and 0x80.
    const uint8_t withGap[] = {'L', 'e', 0, 'a', 'd', 0x1F, 0x80};
    EXPECT_EQ (decodeRecordName (withGap, sizeof (withGap)), "Lead");

    std::array<uint8_t, kRecordNameBytes> bytes{};
    // Filled with a non-zero pattern so that bytes the encoder fails to write would show. The 20
    // characters that fit use up the whole field, leaving no terminating zero.
    bytes.fill (0xEE);
    encodeRecordName ("A name longer than twenty characters", bytes.data(), bytes.size());
    EXPECT_EQ (decodeRecordName (bytes.data(), bytes.size()), "A name longer than t");

    // The literal is split because a hex escape takes in as many hex digits as follow, and the A
    // would be read as part of \xad. A character beyond one byte keeps its low byte, here 0x2D,
    // and the zeros expected after the A prove that the longer name from before was cleared.
    encodeRecordName (juce::String::fromUTF8 ("\xe4\xb8\xad"
                                              "A"),
                      bytes.data(), bytes.size()); // U+4E2D
    EXPECT_EQ (bytes[0], 0x2D);
    EXPECT_EQ (bytes[1], 'A');
    EXPECT_EQ (bytes[2], 0);
    EXPECT_EQ (bytes[19], 0);
}

//==============================================================================
namespace
{
/** A global-block message of `size` bytes carrying `data` as nibble pairs from byte 13. */
std::vector<uint8_t> globalMessage (const std::array<uint8_t, kGlobalBlockBytes>& data, size_t size = 128)
{
    // Built at full length and then cut, so a short message also loses its closing 0xF7. Data byte
    // j sits at 13 + 2j and 14 + 2j, high nibble first, which keeps the bytes between the SysEx
    // markers below 0x80.
    std::vector<uint8_t> message (128, 0);
    message[0] = 0xF0;
    for (size_t j = 0; j < data.size(); ++j)
    {
        message[13 + 2 * j] = data[j] >> 4;
        message[14 + 2 * j] = data[j] & 0x0F;
    }
    message[127] = 0xF7;
    message.resize (size);
    return message;
}

// Each byte holds 100 plus its own index, so an expected 125 in a test means data byte 25.
std::array<uint8_t, kGlobalBlockBytes> countingBlock()
{
    std::array<uint8_t, kGlobalBlockBytes> data{};
    for (size_t j = 0; j < data.size(); ++j)
        data[j] = uint8_t (100 + j);
    return data;
}
} // namespace

TEST (GlobalBlock, FieldsComeFromTheirDataBytes)
{
    auto data = countingBlock();
    // The pitch is the byte minus 77, so 80 gives 3.
    data[0] = 80; // reference pitch 3
    data[35] = 1;
    data[36] = 0;
    const auto message = globalMessage (data);
    const auto g = decodeGlobalBlockMessage (message.data(), message.size());

    EXPECT_EQ (g.refPitch, 3);
    EXPECT_EQ (g.tunerMode, 101);
    EXPECT_EQ (g.drumPlaying, 102);
    EXPECT_EQ (g.drumStyle, 103);
    EXPECT_EQ (g.drumVolume, 104);
    // Two-byte numbers in this block join full 8-bit bytes, (106 << 8) | 107, unlike the 7-bit
    // halves of the patch record.
    EXPECT_EQ (g.firmwareVersion, (106u << 8) | 107u);
    EXPECT_EQ (g.input, 109);
    EXPECT_EQ (g.outputMode, 112);
    EXPECT_EQ (g.tempo, (113 << 8) | 114);
    EXPECT_EQ (g.footswitches[0], 115);
    EXPECT_EQ (g.footswitches[7], 122);
    EXPECT_EQ (g.footswitchPairs[2], 125);
    EXPECT_EQ (g.afterFootswitchPairs, 126);
    EXPECT_EQ (g.brightness, 127);
    EXPECT_EQ (g.contrast, 128);
    EXPECT_EQ (g.midiChannel, 129);
    EXPECT_EQ (g.zeroField, 0);
    EXPECT_EQ (g.usbAudioLeft, 132);
    EXPECT_EQ (g.usbAudioRight, 133);
    EXPECT_EQ (g.noCab, 134);
    EXPECT_EQ (g.cabIsolate, 0x10);
    EXPECT_EQ (g.bankPreSelect, 137);
    EXPECT_EQ (g.exp2ConnectType, 138);
    EXPECT_EQ (g.externFootswitches[0], 139);
    EXPECT_EQ (g.externFootswitches[4], 143);
    EXPECT_EQ (g.usbGain, 144);
    EXPECT_EQ (g.afterUsbGain[2], 147);
}

TEST (GlobalBlock, ReferencePitchAndCabIsolate)
{
    struct Case
    {
        uint8_t pitchByte;
        // Pitches run from 0 - 77 = -77 to 255 - 77 = 178, more than a signed byte can hold.
        int16_t refPitch;
        uint8_t first, second;
        uint16_t cabIsolate;
    };
    const Case cases[] = {
        {77, 0, 1, 1, 0x11},
        {10, -67, 0, 1, 0x01}, // below 77: a negative pitch offset, not a wrapped byte
        {255, 178, 1, 0, 0x10},
        {0, -77, 0, 0, 0x00},
    };
    for (const auto& c : cases)
    {
        auto data = countingBlock();
        data[0] = c.pitchByte;
        data[35] = c.first;
        data[36] = c.second;
        const auto message = globalMessage (data);
        const auto g = decodeGlobalBlockMessage (message.data(), message.size());
        EXPECT_EQ (g.refPitch, c.refPitch) << int (c.pitchByte);
        EXPECT_EQ (g.cabIsolate, c.cabIsolate) << int (c.first) << int (c.second);
    }
}

TEST (GlobalBlock, ShortAnswersTakeDefaultsAfterTheNoCabFlag)
{
    const auto data = countingBlock();
    // Data byte 36 would need message bytes 85 and 86, and a length of 86 stops at byte 85. From
    // the cab isolate flags on, the fields then take defaults, among them 1 for bankPreSelect.
    const auto shortMessage = globalMessage (data, 86);
    const auto g = decodeGlobalBlockMessage (shortMessage.data(), shortMessage.size());
    EXPECT_EQ (g.noCab, 134);
    EXPECT_EQ (g.cabIsolate, 0);
    EXPECT_EQ (g.bankPreSelect, 1);
    EXPECT_EQ (g.exp2ConnectType, 0);
    EXPECT_EQ (g.externFootswitches[4], 0);
    EXPECT_EQ (g.usbGain, 0);

    // One byte more completes data byte 36 and switches the defaults off, so bankPreSelect now
    // reads as 0 and not 1. The cab isolate bytes are 135 and 136 here, and neither counts as a
    // set flag because it is not 1.
    const auto longEnough = globalMessage (data, 87);
    const auto full = decodeGlobalBlockMessage (longEnough.data(), longEnough.size());
    EXPECT_EQ (full.bankPreSelect, 0); // data byte 37 lies past the end: 0
    EXPECT_EQ (full.cabIsolate, 0);

    // With 20 bytes, data byte 1 at 15 and 16 is whole, while data byte 4 would start at 21 and
    // reads as 0.
    const auto tiny = globalMessage (data, 20);
    const auto t = decodeGlobalBlockMessage (tiny.data(), tiny.size());
    EXPECT_EQ (t.tunerMode, 101);
    EXPECT_EQ (t.drumVolume, 0);
    EXPECT_EQ (t.bankPreSelect, 1);
    // A null message counts as all zeros, and a zero pitch byte means -77.
    EXPECT_EQ (decodeGlobalBlockMessage (nullptr, 128).refPitch, -77);
}
