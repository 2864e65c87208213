#pragma once

// The wire of the user-IR upload: the block the unit keeps for an IR slot, its nibbles, the data
// packets that carry them to the unit at 0x20700 (the address-map row irBlock) and the unit's
// acknowledgements. Pure functions, shared by the editor's upload and the simulated unit.
//
//   block     4128 bytes: 0-31 the name (printable ASCII, '?' for any other character, cut at
//             32, zero-filled), then 1024 samples of 4 bytes, each the 24-bit sample sign-extended
//             to a 32-bit little-endian int; zero where the IR is shorter
//   nibbles   every block byte as b >> 4, then b & 0x0F: 8256
//   packet n  F0, header, 12, 00 02 07 00, slot, n >> 7, n & 7F, the 28 nibbles from 28 n (0F past
//             the last), sum >> 4, sum & 0F, F7: 47 bytes; sum = the low 8 bits of the 28 values.
//             295 packets; the last carries 24 nibbles and four fillers
//   ack       F0, header, 12, 00 02 07 00, slot, n >> 7, n & 7F, status (1 accepted), F7: 18 bytes
//   checksum  slot plus every nibble of the block, low 8 bits: what the unit reports beside the
//             slot's name when the editor reads the IR names
//
// Example: name "A", slot 0, packet 0 is
//   F0 21 25 7F 5A 52 2D 64 12 00 02 07 00 | 00 00 00 | 04 01 00 ... 00 (26 x 00) | 00 05 | F7

#include <juce_audio_basics/juce_audio_basics.h>

#include <optional>

namespace irupload
{
using juce::uint32;
using juce::uint8;
using Bytes = juce::Array<uint8>;

static constexpr int kNameBytes = 32;
static constexpr int kMaxSamples = 1024;
/** A sample as the file holds it (24-bit little-endian) and as the block holds it (32-bit). */
static constexpr int kFileSampleBytes = 3;
static constexpr int kBlockSampleBytes = 4;
static constexpr int kBlockBytes = kNameBytes + kMaxSamples * kBlockSampleBytes; // 4128
static constexpr int kNibbles = 2 * kBlockBytes;                                 // 8256
static constexpr int kPacketNibbles = 28;
static constexpr int kPacketCount = (kNibbles + kPacketNibbles - 1) / kPacketNibbles; // 295
/** The value that pads the last packet. */
static constexpr uint8 kFiller = 0x0F;
static constexpr int kAcceptedStatus = 1;

/** Message sizes: a packet, an acknowledgement. */
static constexpr int kPacketFrameSize = 47;
static constexpr int kAckFrameSize = 18;

/** Where the packets go and the acknowledgements come from: 0x20700. */
uint32 address();

/** The name as the unit keeps it and the catalogue shows it: the bytes the block carries, up to
    the first 0. */
juce::String sanitisedName (const juce::String& name);

/** The block of an IR: the name and the 24-bit little-endian samples (3 bytes each; a partial
    sample at the end and samples after the 1024th are left out). */
Bytes blockOf (const juce::String& name, const void* fileSamples, size_t sizeInBytes);

/** The block as nibbles, high first. */
Bytes nibblesOf (const Bytes& block);

/** Slot plus every nibble, low 8 bits. */
uint8 checksumOf (int slot, const Bytes& nibbles);

/** The payload of packet n: slot, n as a 7-bit pair, 28 values (nibbles, then fillers), their sum
    as two nibbles. */
Bytes packetPayload (int slot, int packet, const Bytes& nibbles);

/** Packet n as the data frame of the connected model. */
juce::MidiMessage packetFrame (int slot, int packet, const Bytes& nibbles);

/** An acknowledgement of the unit. */
struct Ack
{
    int slot;
    int packet;
    bool accepted;
};

/** The acknowledgement a data frame at the packets' address carries; none for any other message,
    also for one shorter than 18 bytes. */
std::optional<Ack> ackOf (const juce::MidiMessage& message);

/** The payload of an acknowledgement (the unit's side). */
Bytes ackPayload (int slot, int packet, bool accepted);

/** A packet as the unit receives it. */
struct Packet
{
    int slot;
    int packet;
    /** The 28 values carried, fillers included. */
    Bytes values;
    /** Whether the sum it carries is the sum of its values. */
    bool sumIntact;
};

/** The packet a data frame at the packets' address carries; none for any other message, also for
    one that is not exactly a packet's size. */
std::optional<Packet> packetOf (const juce::MidiMessage& message);
} // namespace irupload
