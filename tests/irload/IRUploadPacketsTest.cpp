// The IR upload's wire, against frames written out by hand from the protocol: the simulated unit
// decodes with the same code, so only literal bytes catch a mistake made on both sides.
#include "device/IRUploadPackets.h"
#include "device/MIDIHelper.h"
#include "model/SizeDefine.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Bytes = std::vector<int>;

Bytes bytesOf (const juce::MidiMessage& message)
{
    return Bytes (message.getRawData(), message.getRawData() + message.getRawDataSize());
}

// The parentheses matter: with braces the vector would hold the two numbers themselves instead of
// `times` copies of the value.
Bytes repeated (int value, int times)
{
    return Bytes ((size_t)times, value);
}

// Takes the left side by value, so a chain that begins with kHeader appends to a copy and leaves
// the constant alone.
Bytes operator+ (Bytes a, const Bytes& b)
{
    a.insert (a.end(), b.begin(), b.end());
    return a;
}

// The thirteen bytes before the payload. Byte 7 depends on the model index, and the last four
// spell the address 0x20700, one byte each.
const Bytes kHeader = {0xF0, 0x21, 0x25, 0x7F, 0x5A, 0x52, 0x2D, 0x64, 0x12, 0x00, 0x02, 0x07, 0x00};

/** One 24-bit little-endian sample as a file holds it. */
juce::MemoryBlock fileSamples (std::initializer_list<juce::uint32> samples)
{
    juce::MemoryBlock bytes;
    for (auto s : samples)
    {
        const juce::uint8 b[] = {(juce::uint8)s, (juce::uint8) (s >> 8), (juce::uint8) (s >> 16)};
        bytes.append (b, 3);
    }
    return bytes;
}

// Goes through the same two steps as an upload's data: the name and samples become a block of
// bytes, then each byte becomes two nibbles, high one first.
irupload::Bytes nibblesFor (const juce::String& name, const juce::MemoryBlock& samples)
{
    return irupload::nibblesOf (irupload::blockOf (name, samples.getData(), samples.getSize()));
}

class IRUploadPackets : public ::testing::Test
{
protected:
    // The model index lives in a singleton that outlasts the test, and the literal kHeader only
    // fits index 0, so a test that changes it must not leave it changed.
    ~IRUploadPackets() override { ConstVar::getInstance()->modelIndex = 0; }
};
} // namespace

TEST_F (IRUploadPackets, GoldenPacketsOfOneSample)
{
    const auto nibbles = nibblesFor ("A", fileSamples ({0x123456}));
    // The block is 32 name bytes plus 1024 samples of 4 bytes, 4128 in all, hence 8256 nibbles. At
    // 28 a packet that takes 295 packets, the last with only 24 nibbles of data.
    ASSERT_EQ (nibbles.size(), 8256);
    EXPECT_EQ (irupload::kPacketCount, 295);

    // A frame is the header, the slot, the packet number in two 7-bit halves, 28 nibbles, their
    // sum as two nibbles, and F7: 47 bytes. The packet number stays out of the sum: packet 2 adds
    // up to 5 + 6 + 3 + 4 + 1 + 2 = 21, sent as 01 05.
    const struct
    {
        int packet;
        Bytes frame;
    } cases[] = {
        // The name's first byte 0x41 as 4, 1; the sum 5.
        {0, kHeader + Bytes{0x00, 0x00, 0x00, 0x04, 0x01} + repeated (0, 26) + Bytes{0x00, 0x05, 0xF7}},
        // Nibbles 56-83: the name's last four bytes, then the sample 56 34 12 00, little-endian.
        {2, kHeader + Bytes{0x00, 0x00, 0x02} + repeated (0, 8) + Bytes{5, 6, 3, 4, 1, 2, 0, 0} + repeated (0, 12) +
                Bytes{0x01, 0x05, 0xF7}},
        // Nibbles 8232-8255, then four fillers: the sum 4 x 0x0F = 0x3C.
        {294, kHeader + Bytes{0x00, 0x02, 0x26} + repeated (0, 24) + repeated (0x0F, 4) + Bytes{0x03, 0x0C, 0xF7}},
    };
    for (const auto& c : cases)
    {
        const auto frame = bytesOf (irupload::packetFrame (0, c.packet, nibbles));
        EXPECT_EQ (frame, c.frame) << "packet " << c.packet;
        EXPECT_EQ ((int)frame.size(), irupload::kPacketFrameSize);
    }
}

TEST_F (IRUploadPackets, SlotAndModelAreInTheFrame)
{
    ConstVar::getInstance()->modelIndex = 1;
    // Packet 130 does not fit in one MIDI data byte, which must stay below 0x80, so this case
    // fills both halves of the packet number.
    const auto frame = bytesOf (irupload::packetFrame (9, 130, nibblesFor ("A", {})));
    EXPECT_EQ (frame[7], 0x50) << "the ZR30's model byte";
    EXPECT_EQ (Bytes (frame.begin() + 13, frame.begin() + 16), (Bytes{9, 1, 2})) << "slot 9, packet 1 << 7 | 2";
}

TEST_F (IRUploadPackets, BlockHoldsNameAndSignExtendedSamples)
{
    std::vector<juce::uint32> many;
    // Each sample's value is its own index, so a byte in the block tells which input sample landed
    // there.
    for (juce::uint32 i = 0; i < 5000; ++i)
        many.push_back (i);
    juce::MemoryBlock longIR;
    for (auto s : many)
        longIR.append (fileSamples ({s}).getData(), 3);

    const struct
    {
        const char* what;
        juce::String name;
        juce::MemoryBlock samples;
        std::vector<int> expectedStart; // block bytes from 32 on
        int sampleBytesUsed;
    } cases[] = {
        {"a negative sample gets a sign byte FF",
         "n",
         fileSamples ({0x800001, 0x7FFFFF}),
         {0x01, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0x7F, 0x00},
         8},
        {"a partial sample at the end is left out",
         "p",
         []
         {
             // Five bytes in all: one whole sample and two bytes of a second, which must leave no
             // trace in the block.
             auto b = fileSamples ({0x010203});
             b.append ("\x04\x05", 2);
             return b;
         }(),
         {0x03, 0x02, 0x01, 0x00, 0x00, 0x00},
         4},
        {"100 samples, then zeros",
         "x",
         []
         {
             juce::MemoryBlock b;
             for (juce::uint32 i = 1; i <= 100; ++i)
                 b.append (fileSamples ({i}).getData(), 3);
             return b;
         }(),
         {1, 0, 0, 0, 2, 0, 0, 0},
         400},
        {"samples after the 1024th are cut", "long", longIR, {0, 0, 0, 0, 1, 0, 0, 0}, 4096},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto block = irupload::blockOf (c.name, c.samples.getData(), c.samples.getSize());
        ASSERT_EQ (block.size(), irupload::kBlockBytes);
        EXPECT_EQ (block[0], (juce::uint8)c.name[0]);
        for (size_t i = 0; i < c.expectedStart.size(); ++i)
            EXPECT_EQ (block[32 + (int)i], c.expectedStart[i]) << i;
        // Starts right after the last byte a sample may fill. For the long IR that is 32 + 4096 =
        // 4128, the end of the block, so nothing is left to check there.
        for (int i = 32 + c.sampleBytesUsed; i < block.size(); ++i)
            ASSERT_EQ (block[i], 0) << "zero after the samples, at " << i;
    }
    const auto block = irupload::blockOf ("long", longIR.getData(), longIR.getSize());
    // Sample 1023 is 0x3FF and gives FF here; had the end of the IR been kept instead, sample
    // 4999, 0x1387, would give 87.
    EXPECT_EQ (block[32 + 4 * 1023], 1023 & 0xFF) << "the last sample kept is the 1024th";
}

TEST_F (IRUploadPackets, OneSanitisedNameServesTheBlockAndTheCatalogue)
{
    // The UTF-8 literal is split because a and b are hex digits and would be read as part of the
    // escape before them. Its two bytes are one character, so one question mark replaces them, not
    // two.
    const struct
    {
        juce::String name;
        juce::String kept;
    } cases[] = {
        {"Room 1", "Room 1"},
        {juce::String::fromUTF8 ("\xc5\x81"
                                 "ab"),
         "?ab"},                     // U+0141: not printable ASCII
        {"tab\there~", "tab?here?"}, // 0x7E is outside 0x20-0x7D too
        {juce::String::repeatedString ("0123456789", 4),
         juce::String::repeatedString ("0123456789", 4).substring (0, 32)},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (irupload::sanitisedName (c.name), c.kept);
        // With no samples the call still builds a whole block, so the name field can be checked by
        // itself.
        const auto block = irupload::blockOf (c.name, nullptr, 0);
        // A shorter name is padded with zeros, but one cut to 32 characters fills the field and
        // has no terminating zero.
        for (int i = 0; i < 32; ++i)
            EXPECT_EQ (block[i], i < c.kept.length() ? (int)c.kept[i] : 0) << c.kept << " byte " << i;
    }
}

TEST_F (IRUploadPackets, ChecksumIsSlotPlusEveryNibble)
{
    // "A" gives the nibbles 4 and 1; 0x123456 gives 5, 6, 3, 4, 1, 2.
    const auto nibbles = nibblesFor ("A", fileSamples ({0x123456}));
    // The nibbles add up to 4 + 1 + 21 = 26, and slot 9 makes it 35. This sum runs over the whole
    // upload, unlike the one in each packet, and the fillers of the last packet are not among the
    // nibbles it is given.
    EXPECT_EQ (irupload::checksumOf (0, nibbles), 26);
    EXPECT_EQ (irupload::checksumOf (9, nibbles), 35);
    const auto full = nibblesFor ("", fileSamples ({0xFFFFFF}));
    EXPECT_EQ (irupload::checksumOf (3, full), (3 + 8 * 15) & 0xFF) << "FF FF FF FF: eight nibbles of 15";
}

TEST_F (IRUploadPackets, AcknowledgementsAreReadOnlyWhenWhole)
{
    // Builds an answer with a free choice of payload and address, so each case below can spoil one
    // thing and leave the rest valid.
    const auto frame = [] (std::initializer_list<int> payload, juce::uint32 address = 0x20700)
    {
        juce::Array<juce::uint8> bytes;
        for (auto b : payload)
            bytes.add ((juce::uint8)b);
        return MIDIHelper::createFrame (0, wire::kCommandData, address, bytes, bytes.size());
    };
    // The payload is the slot, the packet number in two 7-bit halves and the status: 2 << 7 | 38 =
    // 294.
    const auto accepted = irupload::ackOf (frame ({3, 2, 38, 1}));
    ASSERT_TRUE (accepted.has_value());
    EXPECT_EQ (accepted->slot, 3);
    EXPECT_EQ (accepted->packet, 294);
    EXPECT_TRUE (accepted->accepted);
    EXPECT_EQ (frame ({3, 2, 38, 1}).getRawDataSize(), irupload::kAckFrameSize);

    // A refusal still decodes to a value, with accepted false. An empty result is kept for
    // messages that are no acknowledgement at all, such as a short frame, another address or a
    // read command.
    EXPECT_FALSE (irupload::ackOf (frame ({3, 2, 38, 0}))->accepted);
    EXPECT_FALSE (irupload::ackOf (frame ({3, 2, 38, 2}))->accepted) << "only status 1 accepts";
    EXPECT_FALSE (irupload::ackOf (frame ({3, 2, 38}))) << "17 bytes: no status";
    EXPECT_FALSE (irupload::ackOf (frame ({3, 2, 38, 1}, 0x20701)));
    EXPECT_FALSE (irupload::ackOf (MIDIHelper::createFrame (0, wire::kCommandRead, 0x20700, {3, 2, 38, 1}, 4)));
}

TEST_F (IRUploadPackets, UnitReadsBackWhatTheEditorSends)
{
    const auto nibbles = nibblesFor ("IR", fileSamples ({0xABCDEF, 1}));
    // The first two packets and the last two: 293 is the last one full of data, and 294 ends in
    // four fillers of 0x0F.
    for (int n : {0, 1, 293, 294})
    {
        const auto packet = irupload::packetOf (irupload::packetFrame (4, n, nibbles));
        ASSERT_TRUE (packet.has_value());
        EXPECT_EQ (packet->slot, 4);
        EXPECT_EQ (packet->packet, n);
        EXPECT_TRUE (packet->sumIntact);
        for (int i = 0; i < 28; ++i)
            EXPECT_EQ (packet->values[i], 28 * n + i < 8256 ? nibbles[28 * n + i] : 0x0F);
    }
    auto damaged = bytesOf (irupload::packetFrame (4, 0, nibbles));
    // Byte 20 is the fifth nibble of the data, which starts at byte 16. Flipping its lowest bit
    // keeps it a valid nibble, so the packet still decodes and only the sum gives the damage away.
    damaged[20] ^= 1;
    std::vector<juce::uint8> raw (damaged.begin(), damaged.end());
    EXPECT_FALSE (irupload::packetOf (juce::MidiMessage (raw.data(), (int)raw.size()))->sumIntact);
}
