/*
 * Tests the firmware helper without a device: image files are built in memory, damaged one way at
 * a time and checked for the exact problem reported, then the header record, the transfer frames
 * and the answer tables are compared with expected values. Images come from makeFirmwareImage and
 * go to checkImage or parseHeader; frames are turned into plain bytes so that each position can be
 * read. A case that changes the section table also redoes the checksum, or the checksum error
 * would hide the one under test.
 */
#include "FirmwareTestSupport.h"

using device_test::bytesOf;
using firmware_test::Image;
using sim::firmwarePattern;
using sim::makeFirmwareImage;

namespace
{
FirmwareFileProblem check (const Image& image, int model = 0)
{
    return FirmwareHelper::checkImage (image.data(), image.size(), model);
}
} // namespace

TEST (FirmwareFile, AcceptsTheNamesOfEachModelByteForByte)
{
    struct Case
    {
        std::string name;
        int model;
        bool accepted;
    };
    const Case cases[] = {
        {"Orvane", 0, true},
        {"Orvane(QJ)", 0, true}, // QJ units take QJ firmware; the unit's name is compared later
        {"Orvane One", 1, true},
        {"Orvane One", 0, false},
        {"Orvane", 1, false},
        {"orvane", 0, false},
        {"Orvane ", 0, false},
        {std::string ("Orvane\0\0\0\0\0\0\0\0\0X", 16), 0, false}, // the whole 16-byte field counts
    };
    for (const auto& c : cases)
    {
        auto image = makeFirmwareImage ({{0, firmwarePattern (10, 1)}}, "");
        // Copies by size, so that the zeros inside the last name survive. The name is laid over
        // the finished image at offset 16 and no checksum is redone, yet the accepted rows still
        // report no problem.
        std::memcpy (image.data() + 16, c.name.data(), c.name.size());
        EXPECT_EQ (check (image, c.model) == FirmwareFileProblem::none, c.accepted) << c.name << " model " << c.model;
    }
}

TEST (FirmwareFile, RefusesBrokenFiles)
{
    const auto good = makeFirmwareImage ({{0, firmwarePattern (100, 1)},
                                          {1, firmwarePattern (50, 2)},
                                          {2, firmwarePattern (7, 3)},
                                          {16, firmwarePattern (30, 4)}});
    // The starting point has to pass, or a refusal below could not be put down to the damage.
    ASSERT_EQ (check (good), FirmwareFileProblem::none);

    struct Case
    {
        const char* what;
        std::function<void (Image&)> spoil;
        FirmwareFileProblem expected;
    };
    const Case cases[] = {
        {"magic", [] (Image& i) { i[3] = 'X'; }, FirmwareFileProblem::magic},
        {"checksum one up", [] (Image& i) { ++i[14]; }, FirmwareFileProblem::checksum},
        {"checksum one down", [] (Image& i) { --i[14]; }, FirmwareFileProblem::checksum},
        {"truncated data", [] (Image& i) { i.resize (i.size() - 1); }, FirmwareFileProblem::tooShort},
        {"truncated header", [] (Image& i) { i.resize (79); }, FirmwareFileProblem::tooShort},
        {"checksum length past the end", [] (Image& i) { sim::put32 (i, 4, 0xFFFFFFF0u); },
         FirmwareFileProblem::tooShort},
        // Offsets and sizes that wrap around in 32 bits must not look inside the file.
        {"huge section size",
         [] (Image& i)
         {
             // In 32 bits, a section at offset 80 with this size would seem to end at 79, inside
             // the file.
             sim::put32 (i, 52, 0xFFFFFFFFu);
             sim::fixChecksum (i);
         },
         FirmwareFileProblem::sectionOutside},
        {"huge section offset",
         [] (Image& i)
         {
             // Here the offset does the wrapping: with 30 bytes of data the end would come out as
             // 14 in 32 bits.
             sim::put32 (i, 56, 0xFFFFFFF0u);
             sim::fixChecksum (i);
         },
         FirmwareFileProblem::sectionOutside},
        {"section one byte past the end",
         [] (Image& i)
         {
             sim::put32 (i, 76, 8);
             sim::fixChecksum (i);
         },
         FirmwareFileProblem::sectionOutside},
    };
    for (const auto& c : cases)
    {
        // A fresh copy for each case, so that damage does not add up.
        auto image = good;
        c.spoil (image);
        EXPECT_EQ (check (image), c.expected) << c.what;
    }
}

TEST (FirmwareFile, HeaderKeepsSendingOrderAndAbsoluteOffsets)
{
    const auto image = makeFirmwareImage ({{0, firmwarePattern (3, 1)},
                                           {16, firmwarePattern (5, 2)},
                                           {1, firmwarePattern (7, 3)},
                                           {2, firmwarePattern (9, 4)}});
    const auto header = FirmwareHelper::parseHeader (image.data(), image.size());
    ASSERT_TRUE (header);
    // Table order is 0, 16, 1, 2; the record is 0, 1, 2, 16.
    const juce::uint32 sizes[] = {3, 7, 9, 5};
    // Data lies in table order from byte 80 on: section 0 fills 80 to 82, section 16 fills 83 to
    // 87, section 1 fills 88 to 94, and section 2 starts at 95. The record lists the same offsets
    // in sending order.
    const juce::uint64 offsets[] = {80, 88, 95, 83};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ (header->sections[i].size, sizes[i]) << i;
        EXPECT_EQ (header->sections[i].offset, offsets[i]) << i;
    }
    EXPECT_EQ (FirmwareHelper::productNameOf (*header), "Orvane");
}

TEST (FirmwareFrames, DataBlocksCarryNumberFillAndChecksum)
{
    // 100 bytes at a block size of 64: two blocks, the second with 72 data and 56 fill nibbles.
    const auto bytes = firmwarePattern (100, 5);
    const auto nibbles = FirmwareHelper::encodeToSysEx (bytes.data(), (long)bytes.size());
    ASSERT_EQ (nibbles.size(), 200);
    EXPECT_EQ (FirmwareHelper::blockCount (nibbles.size(), 64), 2);

    const auto second = bytesOf (FirmwareHelper::createDataMsg (nibbles, nibbles.size(), 64, 1));
    // A block of 64 bytes travels as 128 nibbles, framed by 8 more bytes: five in front, two for
    // the checksum and the closing 0xF7.
    ASSERT_EQ (second.size(), 2u * 64 + 8);
    EXPECT_EQ ((std::vector<int> (second.begin(), second.begin() + 5)), (std::vector<int>{0xF0, 0x7E, 0x48, 0x04, 1}));
    unsigned sum = 0;
    for (int i = 0; i < 128; ++i)
    {
        // Block 1 starts at nibble 128, and 200 - 128 leaves 72 real ones; the rest is 0x0F, which
        // counts in the checksum too.
        const int expected = i < 72 ? nibbles[128 + i] : 0x0F;
        EXPECT_EQ (second[5 + (size_t)i], expected) << i;
        sum += (unsigned)expected;
    }
    // Only the low eight bits of the sum are sent, high nibble first. A sum of 0x348 would give 4
    // and 8.
    EXPECT_EQ (second[133], (int)((sum >> 4) & 0x0F));
    EXPECT_EQ (second[134], (int)(sum & 0x0F));
    EXPECT_EQ (second[135], 0xF7);

    // Block 130 goes out numbered 2; far past the data it is all fill.
    const auto late = bytesOf (FirmwareHelper::createDataMsg (nibbles, nibbles.size(), 64, 130));
    EXPECT_EQ (late[4], 2);
    EXPECT_EQ (late[5], 0x0F);
}

TEST (FirmwareFrames, FixedFramesAndTheAnswerLayout)
{
    EXPECT_EQ (bytesOf (FirmwareHelper::createQueryMsg()), (device_test::Bytes{0xF0, 0x7E, 0x48, 0x01, 0xF7}));
    EXPECT_EQ (bytesOf (FirmwareHelper::createSelectMsg (16)), (device_test::Bytes{0xF0, 0x7E, 0x48, 0x7F, 16, 0xF7}));
    EXPECT_EQ (bytesOf (FirmwareHelper::createEndOfSectionMsg()),
               (device_test::Bytes{0xF0, 0x7E, 0x48, 0x05, 0x7B, 0xF7}));
    // Both numbers go out as eight hex digits, one per byte and highest first, so 0x9A has six
    // zeros in front.
    EXPECT_EQ (bytesOf (FirmwareHelper::createHeaderMsg (0x12345678, 0x9A)),
               (device_test::Bytes{0xF0, 0x7E, 0x48, 0x02, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 9, 0xA, 0xF7}));
    const auto completion = bytesOf (FirmwareHelper::createCompletionMsg());
    EXPECT_EQ (completion.size(), 14u);
    EXPECT_EQ (completion[8], 0x12);

    const auto tables = firmware_test::loadAnswerFixture();
    const juce::uint8 challenge[] = {0xA5, 0x01, 0x7F};
    const auto answer = tables.answerFor (challenge, 3);
    const auto frame = bytesOf (FirmwareHelper::createAnswerMsg (answer, tables.constant));
    // The length adds up from 4 leading bytes, 8 answer bytes as 16 nibbles, the 128 constant
    // bytes and the closing 0xF7.
    ASSERT_EQ (frame.size(), 149u);
    for (size_t i = 0; i < 8; ++i)
    {
        EXPECT_EQ (frame[4 + 2 * i], answer[i] >> 4);
        EXPECT_EQ (frame[5 + 2 * i], answer[i] & 0x0F);
    }
    // Unlike the answer, the constant is sent as whole bytes, and so the parser below has to
    // refuse 0x80 in it.
    EXPECT_TRUE (std::equal (tables.constant.begin(), tables.constant.end(), frame.begin() + 20));
}

TEST (FirmwareAnswerData, RefusesFilesWithoutCompleteTables)
{
    const auto good = firmware_test::answerFixture().loadFileAsString();
    juce::String problem;
    ASSERT_TRUE (FirmwareAnswer::parse (good, problem)) << problem;

    const auto firstConstantByte = good.fromFirstOccurrenceOf ("<Constant>", false, false).trimStart().substring (0, 2);
    // The replacements rely on the fixture's layout, a line break and four spaces after the tag.
    // If that changes, they alter nothing, the text stays valid and the EXPECT_FALSE below fails.
    const juce::String spoilt[] = {
        "",
        "<Other/>",
        good.replace ("<Table>", "<Table>00 "),                                                       // 257 bytes
        good.replaceFirstOccurrenceOf ("<Constant>\n    " + firstConstantByte, "<Constant>\n    "),   // 127
        good.replaceFirstOccurrenceOf ("<Constant>\n    " + firstConstantByte, "<Constant>\n    80"), // not 7-bit
        good.replaceFirstOccurrenceOf ("<Table>\n    ", "<Table>\n    G"),
    };
    for (const auto& text : spoilt)
    {
        // Cleared each time, so that a message left by the case before cannot satisfy the check.
        problem.clear();
        EXPECT_FALSE (FirmwareAnswer::parse (text, problem)) << text.substring (0, 80);
        EXPECT_TRUE (problem.isNotEmpty());
    }
    problem.clear();
    EXPECT_FALSE (FirmwareAnswer::load (juce::File ("/nonexistent/firmware-answer.xml"), problem));
    EXPECT_TRUE (problem.isNotEmpty());
}
