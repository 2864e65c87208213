#pragma once

// The firmware file and the frames of the update dialogue.
//
// Firmware file, little-endian:
//   offset  size  content
//   0       4     "FRMW"
//   4       4     L: bytes covered by the checksum, counted from offset 48
//   8       6     not used
//   14      2     checksum: the low byte must equal the low 8 bits of the sum of the L bytes from 48
//   16      16    product name, ASCII, zero-filled: "Orvane" or "Orvane(QJ)" (ZR300, model 0),
//                 "Orvane One" (ZR30, model 1); compared byte for byte, all 16 of them
//   32      16    not used
//   48      8     section 0: offset (counted from 48), size
//   56      8     section 16, 64: section 1, 72: section 2 (same layout)
//   80            section data
// Sections go out in the order 0, 1, 2, 16. Every bound is computed in 64 bits, so no offset or
// size in the table can wrap around to point inside the file.
//
// Update frames, editor to unit (F0 7E 48 ... F7):
//   device query    01
//   section select  7F, section id
//   section header  02, byte size as 8 nibbles, block count as 8 nibbles (most significant first)
//   data block k    04, k mod 128, 2 x blockSize nibbles (0F past the section's end), checksum as
//                   high and low nibble (low 8 bits of the sum of the block's nibbles, fill included)
//   end of section  05 7B
//   challenge req.  07
//   answer          08, the 8 answer bytes as 16 nibbles (high first), the 128-byte constant
// and the completion frame, a parameter frame (0x12) to 0x502 without payload.
// Unit to editor: the query reply (name in bytes 4-19, block size = byte 22 x 16 + byte 23),
// the select reply (byte 5 = 7F refuses), ACK 7E 48 03 7F, NAK 7E 48 03 7E, the challenge
// 07 followed by nibble pairs.

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

/** System-exclusive bodies (between F0 and F7) of the device query and the unit's ACK and NAK. */
inline const std::vector<juce::uint8> MSG_DeviceQuery = {0x7E, 0x48, 0x01};
inline const std::vector<juce::uint8> MSG_ACK = {0x7E, 0x48, 0x03, 0x7F};
inline const std::vector<juce::uint8> MSG_NAK = {0x7E, 0x48, 0x03, 0x7E};

/** The four sections in the order they are sent; index i of every per-section array. */
static constexpr int kFirmwareSectionIds[4] = {0, 1, 2, 16};
/** sectionId after the last section. */
static constexpr int kFirmwareSectionsDone = 17;

struct FirmwareHeader
{
    static constexpr int kSize = 80;
    static constexpr int kChecksumStart = 48;
    static constexpr int kNameSize = 16;

    juce::uint32 magic = 0;
    juce::uint32 length = 0;
    juce::uint16 unused[3] = {};
    juce::uint16 checksum = 0;
    juce::uint8 productName[kNameSize] = {};
    juce::uint8 spare[16] = {};
    struct Section
    {
        /** Absolute: the table's offset + 48, so 64 bits wide. */
        juce::uint64 offset = 0;
        juce::uint32 size = 0;
    };
    /** Sections 0, 1, 2, 16, in this order. */
    Section sections[4];
};

/** Why a firmware file was refused. */
enum class FirmwareFileProblem
{
    none,
    unreadable,
    tooShort,
    magic,
    productName,
    checksum,
    sectionOutside
};

/** Index 0-3 of a section id, -1 for anything else. */
int firmwareSectionIndex (int sectionId);
/** 0 -> 1 -> 2 -> 16 -> 17. */
int nextFirmwareSectionId (int sectionId);

class FirmwareHelper
{
public:
    using uint8 = juce::uint8;

    /** The header from the first 80 bytes; none when there are fewer. */
    static std::optional<FirmwareHeader> parseHeader (const uint8* data, size_t size);
    /** The header of a file; a file shorter than the header gives a zero record. */
    static FirmwareHeader getFirmwareHeader (juce::File& file);

    /** Checks a whole firmware image for the model (0 ZR300, 1 ZR30). */
    static FirmwareFileProblem checkImage (const uint8* data, size_t size, int modelIndex);

    /** The product name as the unit's names are compared: the 16-byte field up to the first byte
        outside 0x20-0x7D (a zero or the end of the field). */
    static juce::String productNameOf (const FirmwareHeader& header);

    /** Every byte as two, high nibble first. */
    static juce::Array<uint8> encodeToSysEx (const void* data, long length);

    static juce::MidiMessage createQueryMsg();
    static juce::MidiMessage createSelectMsg (int sectionId);
    static juce::MidiMessage createHeaderMsg (unsigned size, unsigned blockCount);
    /** Block k of a section held as nibbleCount nibbles. */
    static juce::MidiMessage createDataMsg (const juce::Array<uint8>& nibbles, int nibbleCount, int blockSize, int k);
    static juce::MidiMessage createEndOfSectionMsg();
    static juce::MidiMessage createChallengeRequestMsg();
    static juce::MidiMessage createAnswerMsg (const std::array<uint8, 8>& answer,
                                              const std::array<uint8, 128>& constant);
    static juce::MidiMessage createCompletionMsg();

    /** Exactly F0 7E 48 03 7F F7 / F0 7E 48 03 7E F7. */
    static bool isAck (const juce::MidiMessage& message);
    static bool isNak (const juce::MidiMessage& message);

    /** The blocks of nibbleCount nibbles at blockSize bytes each (rounded up); 0 for a block size 0. */
    static int blockCount (juce::int64 nibbleCount, int blockSize);
};
