#pragma once

// The chunked transfer that moves one patch record between the editor and the unit, in either
// direction: a head, numbered data packets and a tail, each acknowledged by the receiver at the
// packet's address + 0x100. Pure helpers shared by the download (RequstPresetPerPackage), the
// uploads and the simulated unit.
//
//   packet            stored patch  edit buffer  payload (message byte 13 on)
//   patch request     0x20800       0x20A00      bank, index                    (read request 0x11)
//   head              0x20C00       0x21200      bank, index, total length, packet size
//   head ack          0x20D00       0x21300      bank, index, flag
//   data packet       0x20E00       0x21400      bank, index, packet number, the packet's stream bytes
//   data ack          0x20F00       0x21500      bank, index, packet number, flag
//   tail              0x21000       0x21600      bank, index, packet count
//   tail ack          0x21100       0x21700      bank, index, packet count, flag (upload only)
//
// Numbers are 7-bit pairs (value >> 7, value & 0x7F); the flag is 1 accepted, 0 refused. The
// stream is the record as nibbles (b >> 4, then b & 0x0F) followed by the two nibbles of the byte
// sum of those nibbles (the low 8 bits of their sum). Packet n carries the stream bytes from
// n * size up to (n + 1) * size or the end; the packet count is the ceiling of total / size.

#include <juce_audio_basics/juce_audio_basics.h>

#include "model/PresetRecord.h"

#include <atomic>
#include <optional>

namespace chunked
{
using juce::uint32;
using juce::uint8;
using Bytes = juce::Array<uint8>;

/** The record as it travels: the 459 bytes of the patch record and 13 bytes the editor does not read. */
static constexpr int kWireRecordSize = 472;
/** Its stream: 944 nibbles and the two nibbles of their byte sum. */
static constexpr int kWireStreamSize = 2 * kWireRecordSize + 2;

/** Reply time-out of every transfer step (settable for tests). */
inline std::atomic<int> timeoutMs{5000};
/** Retries of one step before a transfer gives up. */
static constexpr int kMaxRetries = 3;

/** Labels of the traffic dump (UTF-8): a read request, a head acknowledgement, a data acknowledgement. */
static constexpr const char* kRequestLabel = "\xe5\x8f\x91\xe9\x80\x81\xe5\x85\x83\xe6\x95\xb0\xe6\x8d\xae:";
static constexpr const char* kHeadAckLabel =
    "\xe5\x8f\x91\xe9\x80\x81\xe9\xa2\x84\xe8\xae\xbe\xe5\xa4\xb4\xe6\x95\xb0\xe6\x8d\xae\xe5\xba\x94\xe7\xad\x94:";
static constexpr const char* kDataAckLabel =
    "\xe5\x8f\x91\xe9\x80\x81\xe6\x95\xb0\xe6\x8d\xae\xe5\xba\x94\xe7\xad\x94:";

enum class Packet
{
    head,
    data,
    tail,
};

struct Addresses
{
    uint32 request, head, headAck, data, dataAck, tail, tailAck;
};

/** The addresses of a stored-patch or an edit-buffer transfer. */
const Addresses& addressesFor (RequestPresetType type);

/** The packet at an address and whose transfer it belongs to; none for other addresses. */
struct PacketAddress
{
    Packet packet;
    RequestPresetType type;
    bool acknowledgement;
};
std::optional<PacketAddress> packetAt (uint32 address);

//==============================================================================
/** The low 8 bits of the sum of a run of bytes. */
uint8 byteSum (const uint8* bytes, int count);

/** Appends b >> 4, then b & 0x0F for each byte. */
void appendNibbles (Bytes& out, const uint8* bytes, int count);
/** Appends the byte sum of a run as two nibbles. */
void appendSum (Bytes& out, uint8 sum);

/** The record's stream: nibbles, then their byte sum. */
Bytes streamOf (const uint8* bytes, int count);

/** Whether ((second-to-last << 4) + last) & 0xFF is the byte sum of every byte before them; a
    stream shorter than two bytes reads its missing sum nibbles as 0. */
bool streamIntact (const Bytes& stream);

/** Byte j of a stream: (stream[2j] << 4) | stream[2j + 1] (nibblePair), bytes past the end read as 0. */
uint8 streamByte (const Bytes& stream, int j);

/** The ceiling of total / size; 0 for a size of 0. */
int packetCountFor (int total, int size);

//==============================================================================
/** Appends a value as a 7-bit pair. */
void appendPair (Bytes& out, int value);

/** Message byte `position` (counted from the F0 at 0), 0 past the end. */
int byteAt (const juce::MidiMessage& message, int position);
/** The 7-bit pair at message bytes position, position + 1. */
int pairAt (const juce::MidiMessage& message, int position);

/** Payloads of the packets. */
Bytes headPayload (int bank, int index, int totalLength, int packetSize);
Bytes dataPayload (int bank, int index, int packet, const Bytes& stream, int packetSize);
Bytes tailPayload (int bank, int index, int packetCount);
Bytes headAckPayload (int bank, int index, bool accepted);
/** The data and the tail acknowledgement: bank, index, a number, flag. */
Bytes numberedAckPayload (int bank, int index, int number, bool accepted);

/** The byte sum of a bulk answer (the global block, an IR name): the sum it carries in the two
    nibbles before its F7, and the low 8 bits of the sum of its payload bytes before them. A message
    too short to carry one is never intact. */
struct AnswerSum
{
    int carried = -1;
    int computed = 0;
    bool intact() const { return carried == computed; }
};
AnswerSum answerSumOf (const juce::MidiMessage& message);

/** Message byte 13 and 14 (bank and index) and the pair at 15, 16 of a packet or acknowledgement. */
struct PacketHead
{
    int bank, index, number;
};
PacketHead headOf (const juce::MidiMessage& message);
} // namespace chunked
