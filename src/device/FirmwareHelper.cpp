/*
 * Decodes and checks a firmware image, then builds the frames that carry it to the unit and
 * recognises the short replies. checkImage takes the header from parseHeader and tests it against
 * the raw bytes. For sending, encodeToSysEx turns a section into nibbles, blockCount says how many
 * blocks they fill, and createDataMsg cuts out one block per call. No state is kept between calls,
 * so the order of the dialogue rests with the caller.
 */
#include "device/FirmwareHelper.h"

#include "device/MIDIHelper.h"

#include <cstring>
#include <vector>

namespace
{
using juce::uint8;

// The elements not listed are zero, so comparing all 16 bytes also demands the zero fill; a longer
// name that merely starts the same does not match.
constexpr uint8 kPlainName[FirmwareHeader::kNameSize] = {'O', 'r', 'v', 'a', 'n', 'e'};
constexpr uint8 kQJName[FirmwareHeader::kNameSize] = {'O', 'r', 'v', 'a', 'n', 'e', '(', 'Q', 'J', ')'};
constexpr uint8 kOneName[FirmwareHeader::kNameSize] = {'O', 'r', 'v', 'a', 'n', 'e', ' ', 'O', 'n', 'e'};
constexpr uint8 kMagic[4] = {'F', 'R', 'M', 'W'};
// File table order: sections 0, 16, 1, 2; the record keeps the sending order 0, 1, 2, 16.
constexpr int kTableSlotOfSection[4] = {0, 2, 3, 1};

juce::uint32 le32 (const uint8* p)
{
    // Each byte is widened before its shift; as a plain int, a p[3] of 0x80 or more would be
    // shifted into the sign bit.
    return (juce::uint32)p[0] | (juce::uint32)p[1] << 8 | (juce::uint32)p[2] << 16 | (juce::uint32)p[3] << 24;
}
juce::uint16 le16 (const uint8* p)
{
    return (juce::uint16) (p[0] | p[1] << 8);
}

// Puts body, then tail, between F0 7E 48 and F7. Nothing is masked here, so callers must pass
// bytes below 0x80, the limit for SysEx data.
juce::MidiMessage updateFrame (std::initializer_list<uint8> body, const juce::Array<uint8>& tail = {})
{
    std::vector<uint8> bytes{0xF0, 0x7E, 0x48};
    bytes.insert (bytes.end(), body.begin(), body.end());
    bytes.insert (bytes.end(), tail.begin(), tail.end());
    bytes.push_back (0xF7);
    return juce::MidiMessage (bytes.data(), (int)bytes.size());
}

void appendNibbles32 (juce::Array<uint8>& out, juce::uint32 value)
{
    // Always eight nibbles, leading zeros included: 0x1234 gives 0 0 0 0 1 2 3 4.
    for (int shift = 28; shift >= 0; shift -= 4)
        out.add ((uint8)((value >> shift) & 0x0F));
}

bool equalsFrame (const juce::MidiMessage& message, const std::vector<uint8>& body)
{
    const auto size = (size_t)message.getRawDataSize();
    // The 2 stands for F0 and F7. Checking the size first keeps the index and the memcmp below
    // inside the message, even an empty one.
    if (size != body.size() + 2)
        return false;
    const auto* raw = message.getRawData();
    return raw[0] == 0xF0 && raw[size - 1] == 0xF7 && std::memcmp (raw + 1, body.data(), body.size()) == 0;
}
} // namespace

int firmwareSectionIndex (int sectionId)
{
    for (int i = 0; i < 4; ++i)
        if (kFirmwareSectionIds[i] == sectionId)
            return i;
    return -1;
}

int nextFirmwareSectionId (int sectionId)
{
    const auto index = firmwareSectionIndex (sectionId);
    // An unknown id ends the sequence just as the last section does.
    return index < 0 || index == 3 ? kFirmwareSectionsDone : kFirmwareSectionIds[index + 1];
}

//==============================================================================
std::optional<FirmwareHeader> FirmwareHelper::parseHeader (const uint8* data, size_t size)
{
    if (data == nullptr || size < (size_t)FirmwareHeader::kSize)
        return std::nullopt;
    FirmwareHeader header;
    header.magic = le32 (data);
    header.length = le32 (data + 4);
    for (int i = 0; i < 3; ++i)
        header.unused[i] = le16 (data + 8 + 2 * i);
    header.checksum = le16 (data + 14);
    std::memcpy (header.productName, data + 16, sizeof (header.productName));
    std::memcpy (header.spare, data + 32, sizeof (header.spare));
    for (int i = 0; i < 4; ++i)
    {
        // Converts sending order to file order: id 16 is record index 3 but table slot 1, so its
        // entry is read at 48 + 8 = 56.
        const auto* entry = data + FirmwareHeader::kChecksumStart + 8 * kTableSlotOfSection[i];
        // Widened before the addition: an offset of 0xFFFFFFF0 would otherwise wrap round to 32
        // and seem to lie inside the file.
        header.sections[i].offset = (juce::uint64)le32 (entry) + FirmwareHeader::kChecksumStart;
        header.sections[i].size = le32 (entry + 4);
    }
    return header;
}

FirmwareHeader FirmwareHelper::getFirmwareHeader (juce::File& file)
{
    uint8 bytes[FirmwareHeader::kSize] = {};
    // A file that cannot be opened or is too short falls through to the zero record. After a full
    // read parseHeader has its 80 bytes, so its result can be dereferenced.
    if (auto stream = file.createInputStream())
        if (stream->read (bytes, FirmwareHeader::kSize) == FirmwareHeader::kSize)
            return *parseHeader (bytes, sizeof (bytes));
    return {};
}

FirmwareFileProblem FirmwareHelper::checkImage (const uint8* data, size_t size, int modelIndex)
{
    const auto header = parseHeader (data, size);
    if (!header)
        return FirmwareFileProblem::tooShort;
    // Compares the raw bytes, so the decoded magic field plays no part.
    if (std::memcmp (data, kMagic, sizeof (kMagic)) != 0)
        return FirmwareFileProblem::magic;

    const auto nameIs = [&header] (const uint8 (&name)[FirmwareHeader::kNameSize])
    { return std::memcmp (header->productName, name, sizeof (name)) == 0; };
    // Model 1 accepts a single name; every other index accepts either of the remaining two.
    if (!(modelIndex == 1 ? nameIs (kOneName) : nameIs (kPlainName) || nameIs (kQJName)))
        return FirmwareFileProblem::productName;

    const juce::uint64 end = (juce::uint64)FirmwareHeader::kChecksumStart + header->length;
    // Must come before the sum, whose loop reads up to end without a check of its own.
    if (end > size)
        return FirmwareFileProblem::tooShort;
    unsigned sum = 0;
    for (size_t i = FirmwareHeader::kChecksumStart; i < end; ++i)
        sum += data[i];
    // Only the low bytes count, so the high byte of the stored checksum is ignored and an overflow
    // of sum does no harm.
    if ((sum & 0xFF) != (header->checksum & 0xFF))
        return FirmwareFileProblem::checksum;

    // Sections are held to the file size, not to the checksummed length; one that ends exactly at
    // the end of the file passes.
    for (const auto& section : header->sections)
        if (section.offset + section.size > size)
            return FirmwareFileProblem::sectionOutside;
    return FirmwareFileProblem::none;
}

juce::String FirmwareHelper::productNameOf (const FirmwareHeader& header)
{
    juce::String name;
    for (auto byte : header.productName)
    {
        if (byte < 0x20 || byte > 0x7D)
            break;
        name += (juce::juce_wchar)byte;
    }
    return name;
}

juce::Array<juce::uint8> FirmwareHelper::encodeToSysEx (const void* data, long length)
{
    juce::Array<uint8> nibbles;
    nibbles.ensureStorageAllocated ((int)(2 * length));
    const auto* bytes = static_cast<const uint8*> (data);
    for (long i = 0; i < length; ++i)
    {
        nibbles.add ((uint8)(bytes[i] >> 4));
        nibbles.add ((uint8)(bytes[i] & 0x0F));
    }
    return nibbles;
}

//==============================================================================
juce::MidiMessage FirmwareHelper::createQueryMsg()
{
    // updateFrame already writes the first two bytes of this body, so only the third, the command,
    // is passed.
    return updateFrame ({MSG_DeviceQuery[2]});
}

juce::MidiMessage FirmwareHelper::createSelectMsg (int sectionId)
{
    return updateFrame ({0x7F, (uint8)(sectionId & 0x7F)});
}

juce::MidiMessage FirmwareHelper::createHeaderMsg (unsigned size, unsigned blockCount)
{
    juce::Array<uint8> nibbles;
    appendNibbles32 (nibbles, size);
    appendNibbles32 (nibbles, blockCount);
    return updateFrame ({0x02}, nibbles);
}

juce::MidiMessage FirmwareHelper::createDataMsg (const juce::Array<uint8>& nibbles, int nibbleCount, int blockSize,
                                                 int k)
{
    // Two nibbles per byte, worked out in 64 bits so that a large k cannot overflow the start
    // position.
    const juce::int64 width = 2 * (juce::int64)juce::jmax (0, blockSize);
    const juce::int64 first = width * juce::jmax (0, k);
    // The smaller of the claimed and the real count, so a nibbleCount beyond the array gives fill
    // instead of a read past its end.
    const juce::int64 available = juce::jmin ((juce::int64)nibbleCount, (juce::int64)nibbles.size());
    juce::Array<uint8> body;
    body.ensureStorageAllocated ((int)width + 3);
    // Only the number sent wraps: block 128 goes out as 0, while its data is still located with
    // the full k.
    body.add ((uint8)(k & 0x7F));
    unsigned sum = 0;
    for (juce::int64 i = first; i < first + width; ++i)
    {
        // With 300 nibbles and a block size of 128, block 1 covers nibbles 256-511: 44 come from
        // the section and 212 are fill.
        const uint8 nibble = i < available ? (uint8)(nibbles.getUnchecked ((int)i) & 0x0F) : (uint8)0x0F;
        body.add (nibble);
        sum += nibble;
    }
    // Only the low 8 bits of the sum survive: 0x1A5 is sent as 0A 05.
    body.add ((uint8)((sum >> 4) & 0x0F));
    body.add ((uint8)(sum & 0x0F));
    return updateFrame ({0x04}, body);
}

juce::MidiMessage FirmwareHelper::createEndOfSectionMsg()
{
    return updateFrame ({0x05, 0x7B});
}

juce::MidiMessage FirmwareHelper::createChallengeRequestMsg()
{
    return updateFrame ({0x07});
}

juce::MidiMessage FirmwareHelper::createAnswerMsg (const std::array<uint8, 8>& answer,
                                                   const std::array<uint8, 128>& constant)
{
    auto body = encodeToSysEx (answer.data(), (long)answer.size());
    // The constant is not split into nibbles, so the body holds 16 + 128 = 144 bytes.
    for (auto byte : constant)
        body.add (MIDIHelper::sanitiseByte (byte));
    return updateFrame ({0x08}, body);
}

juce::MidiMessage FirmwareHelper::createCompletionMsg()
{
    return MIDIHelper::createSendDataMsg (0x502, {}, 0);
}

bool FirmwareHelper::isAck (const juce::MidiMessage& message)
{
    return equalsFrame (message, MSG_ACK);
}

bool FirmwareHelper::isNak (const juce::MidiMessage& message)
{
    return equalsFrame (message, MSG_NAK);
}

int FirmwareHelper::blockCount (juce::int64 nibbleCount, int blockSize)
{
    // Also keeps the division below from a zero width.
    if (blockSize <= 0 || nibbleCount <= 0)
        return 0;
    const juce::int64 width = 2 * (juce::int64)blockSize;
    // Adding width - 1 rounds up: 300 nibbles at width 256 give 555 / 256 = 2 blocks, and 256 give
    // exactly 1.
    return (int)((nibbleCount + width - 1) / width);
}
