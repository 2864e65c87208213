/*
 * Compares the frames built for the unit, the reading of incoming frames and the text of the
 * traffic dump with values written out in full. A parameter frame is F0, six fixed bytes, the
 * model, the command, four address bytes, the payload and F7, which makes 14 bytes without
 * payload. The model byte follows a process-wide index, so tests that compare whole built frames
 * hold a ScopedModel while they build them. No unit or link is involved.
 */
#include "DeviceTestSupport.h"

#include "model/SizeDefine.h"

using device_test::Bytes;
using device_test::bytesOf;
using device_test::messageOf;
using device_test::payloadOf;

namespace
{
struct ScopedModel
{
    // exchange() sets the new index and hands back the old one in one step. The destructor
    // restores it even when a failed ASSERT leaves the test early, so the choice does not leak
    // into the next test. The object needs a name: a temporary would restore the index at once.
    explicit ScopedModel (int index)
        : previous (ConstVar::getInstance()->modelIndex.exchange (index))
    {
    }
    ~ScopedModel() { ConstVar::getInstance()->modelIndex = previous; }
    int previous;
};
} // namespace

// The two frames differ in byte 7 alone, 0x64 for index 0 and 0x50 for index 1. The address goes
// out high byte first, so 0x10050001 becomes 10 05 00 01.
TEST (FrameBuilder, DataFrameOfBothModels)
{
    const auto payload = payloadOf ({0x00, 0x21});
    {
        ScopedModel zr300 (0);
        EXPECT_EQ (
            bytesOf (MIDIHelper::createSendDataMsg (0x10050001, payload, 2)),
            (Bytes{0xF0, 0x21, 0x25, 0x7F, 0x5A, 0x52, 0x2D, 0x64, 0x12, 0x10, 0x05, 0x00, 0x01, 0x00, 0x21, 0xF7}));
    }
    {
        ScopedModel zr30 (1);
        EXPECT_EQ (
            bytesOf (MIDIHelper::createSendDataMsg (0x10050001, payload, 2)),
            (Bytes{0xF0, 0x21, 0x25, 0x7F, 0x5A, 0x52, 0x2D, 0x50, 0x12, 0x10, 0x05, 0x00, 0x01, 0x00, 0x21, 0xF7}));
    }
}

TEST (FrameBuilder, PayloadCountDecidesTheLength)
{
    ScopedModel zr300 (0);
    const auto payload = payloadOf ({5, 6});
    // count 0: a bare 14-byte frame; count past the array: zero padding.
    EXPECT_EQ (bytesOf (MIDIHelper::createSendDataMsg (0x20000, payload, 0)),
               (Bytes{0xF0, 0x21, 0x25, 0x7F, 0x5A, 0x52, 0x2D, 0x64, 0x12, 0x00, 0x02, 0x00, 0x00, 0xF7}));
    EXPECT_EQ (bytesOf (MIDIHelper::createSendDataMsg (0x20000, payload, 4)),
               (Bytes{0xF0, 0x21, 0x25, 0x7F, 0x5A, 0x52, 0x2D, 0x64, 0x12, 0x00, 0x02, 0x00, 0x00, 5, 6, 0, 0, 0xF7}));
    // A count below the array size cuts the payload: 14 + 1 = 15 bytes, and the 6 is left out.
    EXPECT_EQ (bytesOf (MIDIHelper::createSendDataMsg (0x20000, payload, 1)).size(), 15u);
}

// A read request has command 0x11 where a data frame has 0x12, with the same layout around it.
TEST (FrameBuilder, ReadRequestsWithAndWithoutPayload)
{
    ScopedModel zr300 (0);
    EXPECT_EQ (bytesOf (MIDIHelper::createRequestMsg (0x500)),
               (Bytes{0xF0, 0x21, 0x25, 0x7F, 0x5A, 0x52, 0x2D, 0x64, 0x11, 0x00, 0x00, 0x05, 0x00, 0xF7}));
    EXPECT_EQ (bytesOf (MIDIHelper::createRequestMsg (0x20800, payloadOf ({1, 7}), 2)),
               (Bytes{0xF0, 0x21, 0x25, 0x7F, 0x5A, 0x52, 0x2D, 0x64, 0x11, 0x00, 0x02, 0x08, 0x00, 1, 7, 0xF7}));
}

// No data byte of a frame may reach 0x80: the unit would take it for a status byte.
TEST (FrameBuilder, DataBytesStaySevenBit)
{
    struct Case
    {
        int in;
        int out;
        const char* why;
    };
    // 0xFF is the exception to keeping the low 7 bits: the mask alone would give 0x7F, a valid
    // value of its own.
    const Case cases[] = {
        {0x00, 0x00, "zero"},
        {0x7F, 0x7F, "largest data byte"},
        {0x80, 0x00, "bit 7 dropped"},
        {0xAC, 0x2C, "low 7 bits kept"},
        {0xFF, 0x00, "an unset -1 goes out as 0"},
    };
    for (const auto& c : cases)
    {
        // Index 13 is the first payload byte, after nine leading bytes and four of address.
        const auto frame = bytesOf (MIDIHelper::createSendDataMsg (0x9, payloadOf ({c.in}), 1));
        EXPECT_EQ (frame[13], c.out) << c.why;
    }

    EXPECT_EQ (MIDIHelper::toDataByte (-1), 0);
    // Negative values become 0 and are not masked; -300 & 0x7F would give 84.
    EXPECT_EQ (MIDIHelper::toDataByte (-300), 0);
    EXPECT_EQ (MIDIHelper::toDataByte (127), 127);
    EXPECT_EQ (MIDIHelper::toDataByte (300), 300 & 0x7F);
}

TEST (FrameBuilder, RandomPayloadsNeverCarryAStatusByte)
{
    // The fixed seed repeats the same payloads on each run, so a failing round can be reproduced.
    juce::Random random (0x5A52);
    for (int round = 0; round < 2000; ++round)
    {
        juce::Array<juce::uint8> payload;
        const auto size = random.nextInt (40);
        for (int i = 0; i < size; ++i)
            payload.add ((juce::uint8)random.nextInt (256));
        // The count, 0 to 44, is drawn apart from the size, 0 to 39, so cut, exact and padded
        // payloads all can occur.
        const auto frame = bytesOf (MIDIHelper::createSendDataMsg (0x20620, payload, random.nextInt (45)));
        // Leaves out the first and last byte, which are status bytes by design. Writing i + 1 <
        // size avoids the wrap of size - 1 on an empty frame.
        for (size_t i = 1; i + 1 < frame.size(); ++i)
            ASSERT_LT (frame[i], 0x80) << "round " << round << " byte " << i;
        ASSERT_EQ (frame.back(), 0xF7);
    }
}

// The width fixes the number of bytes: a short name is filled with zeros and a long one cut, so
// the 17th character is dropped. A character outside the set becomes one question mark, even where
// it takes two bytes in UTF-8.
TEST (FrameBuilder, NameBytesArePrintableAndPadded)
{
    struct Case
    {
        juce::String name;
        int width;
        Bytes bytes;
    };
    const Case cases[] = {
        {"Ab", 4, {'A', 'b', 0, 0}},
        {"Clean~{}", 8, {'C', 'l', 'e', 'a', 'n', '?', '{', '}'}}, // 0x7E is outside the unit's set
        {"Tab\there", 8, {'T', 'a', 'b', '?', 'h', 'e', 'r', 'e'}},
        {juce::String::fromUTF8 ("Caf\xc3\xa9"), 5, {'C', 'a', 'f', '?', 0}},
        {"SeventeenLetters!", 16, {'S', 'e', 'v', 'e', 'n', 't', 'e', 'e', 'n', 'L', 'e', 't', 't', 'e', 'r', 's'}},
        {"", 3, {0, 0, 0}},
    };
    for (const auto& c : cases)
    {
        juce::Array<juce::uint8> bytes;
        MIDIHelper::appendNameBytes (bytes, c.name, c.width);
        EXPECT_EQ (Bytes (bytes.begin(), bytes.end()), c.bytes) << c.name;
    }
}

// The top byte tells user (10) from factory (20), the next one is the module, here 05 and 09, and
// the low part is the field.
TEST (FrameBuilder, PatchModuleAddressBytes)
{
    // CAB effect code of a user patch, the parameters of a factory RVB.
    EXPECT_EQ (MIDIHelper::patchModuleAddress (wire::kFamilyUser, MODULE_CAB, wire::kFieldEffect), 0x10050001u);
    EXPECT_EQ (MIDIHelper::patchModuleAddress (wire::kFamilyFactory, MODULE_RVB, wire::kFieldParam), 0x20090002u);
    EXPECT_EQ (MIDIHelper::patchFamily (PRESETS_USER), 1);
    EXPECT_EQ (MIDIHelper::patchFamily (PRESETS_FACTORY), 2);
    // A bank that is neither of the two counts as factory.
    EXPECT_EQ (MIDIHelper::patchFamily (7), 2);
}

TEST (IncomingFrame, OnlyWellFormedFramesAreParameterFrames)
{
    struct Case
    {
        Bytes bytes;
        bool parameter;
        const char* why;
    };
    // The first two rows are accepted under one and the same model index, so the check does not
    // depend on the model selected. The refused parameter frames depart from them in one point
    // each.
    const Case cases[] = {
        {{0xF0, 0x21, 0x25, 0x7F, 0x5A, 0x52, 0x2D, 0x64, 0x12, 0, 0, 0, 9, 0xF7}, true, "ZR300, no payload"},
        {{0xF0, 0x21, 0x25, 0x7F, 0x5A, 0x52, 0x2D, 0x50, 0x12, 0, 0, 0, 9, 1, 0xF7}, true, "ZR30"},
        {{0xF0, 0x21, 0x25, 0x7F, 0x5A, 0x52, 0x2D, 0x64, 0x12, 0, 0, 9, 0xF7}, false, "13 bytes"},
        {{0xF0, 0x21, 0x25, 0x7F, 0x5A, 0x52, 0x2D, 0x65, 0x12, 0, 0, 0, 9, 0xF7}, false, "unknown model"},
        {{0xF0, 0x21, 0x26, 0x7F, 0x5A, 0x52, 0x2D, 0x64, 0x12, 0, 0, 0, 9, 0xF7}, false, "another maker"},
        {{0xF0, 0x21, 0x25, 0x7F, 0x5A, 0x52, 0x2E, 0x64, 0x12, 0, 0, 0, 9, 0xF7}, false, "another product"},
        {{0xF0, 0x7E, 0x48, 0x03, 0x7F, 0xF7}, false, "update dialogue"},
    };
    for (const auto& c : cases)
        EXPECT_EQ (MIDIHelper::isParameterFrame (messageOf (c.bytes)), c.parameter) << c.why;

    EXPECT_TRUE (MIDIHelper::isUpdateFrame (messageOf ({0xF0, 0x7E, 0x48, 0x03, 0x7F, 0xF7})));
    EXPECT_FALSE (MIDIHelper::isUpdateFrame (messageOf ({0xF0, 0x7E, 0x49, 0xF7})));
}

TEST (IncomingFrame, FieldsAndBoundedPayloadReads)
{
    const auto frame = messageOf (
        {0xF0, 0x21, 0x25, 0x7F, 0x5A, 0x52, 0x2D, 0x64, 0x12, 0x20, 0x03, 0x00, 0x02, 0x01, 0x02, 0x05, 0xF7});
    EXPECT_EQ (MIDIHelper::commandOf (frame), 0x12);
    EXPECT_EQ (MIDIHelper::addressOf (frame), 0x20030002u);
    // 17 bytes in the message less the 14 of an empty frame.
    EXPECT_EQ (MIDIHelper::payloadSize (frame), 3);
    // Payload positions count from 1, so index 0 lies outside as well and reads as 0.
    EXPECT_EQ (MIDIHelper::payloadByte (frame, 1), 0x01);
    EXPECT_EQ (MIDIHelper::payloadByte (frame, 3), 0x05);
    // Past the payload, the closing F7 and the message end: 0.
    EXPECT_EQ (MIDIHelper::payloadByte (frame, 4), 0);
    EXPECT_EQ (MIDIHelper::payloadByte (frame, 500), 0);
    EXPECT_EQ (MIDIHelper::payloadByte (frame, 0), 0);
}

TEST (TrafficDump, Formats)
{
    ScopedModel zr300 (0);
    const std::string label = MIDIHelper::sentLabel();
    EXPECT_EQ (label,
               juce::String::fromUTF8 ("\xe5\x8f\x91\xe9\x80\x81\xe5\x85\x83\xe6\x95\xb0\xe6\x8d\xae:").toStdString());

    // The received dump shows the whole message and its length. The spelling is part of the
    // expected text and must match exactly.
    EXPECT_EQ (MIDIHelper::formatReceived (juce::MidiMessage (0xB3, 7, 100)), "\nrecive:\nb3 07 64 \nlength:3\n");
    EXPECT_EQ (MIDIHelper::formatSent (juce::MidiMessage (0xC3, 5)), label + "c305\n");
    // A sent SysEx frame is shown without F0 and F7, with the address set apart by blanks; the
    // short message above appears whole.
    EXPECT_EQ (MIDIHelper::formatSent (MIDIHelper::createSendDataMsg (0x20020, payloadOf ({1, 0x10}), 2)),
               label + "21257f5a522d6412 00020020 0110\n");
    // The second argument replaces the label, and the blank after the address stays even without a
    // payload.
    EXPECT_EQ (MIDIHelper::formatSent (MIDIHelper::createRequestMsg (0x500), "ack:"),
               "ack:21257f5a522d6411 00000500 \n");
}
