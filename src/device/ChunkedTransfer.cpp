/*
 * Builds and reads the pieces of a preset transfer that travels as head, data and tail packets
 * with acknowledgements. Bytes are split into nibbles and closed with a sum (streamOf), the stream
 * is cut into packets (packetCountFor, dataPayload), and the receiving side checks it with
 * streamIntact before taking bytes out with streamByte. Numbers wider than 7 bits travel as pairs.
 * The functions share no state except the two address sets, which are derived once from the
 * address map.
 */
#include "device/ChunkedTransfer.h"

#include "device/AddressMap.h"
#include "device/MIDIHelper.h"

#include <cmath>

namespace chunked
{
namespace
{
using addressmap::Param;

// The packet rows hold head, data and tail of a stored patch (elements 0-2), then of the edit
// buffer (3-5); the acknowledgement rows follow them element for element.
constexpr int kPacketsPerTransfer = 3;

int firstElementOf (RequestPresetType type)
{
    return type == REQUEST_EDIT_BUFFER ? kPacketsPerTransfer : 0;
}

Addresses addressesFromRows (RequestPresetType type)
{
    // Packet's values serve as offsets, so they must run head 0, data 1, tail 2 as the rows do.
    // The edit buffer's data packet is element 3 + 1 = 4, at 0x20C00 + 4 * 0x200 = 0x21400.
    const auto packet = [type] (Param param, Packet kind)
    { return addressmap::addressOf (param, firstElementOf (type) + int (kind)); };
    return {addressmap::addressOf (type == REQUEST_EDIT_BUFFER ? Param::editBufferRead : Param::storedPatchRead),
            packet (Param::patchPacket, Packet::head),
            packet (Param::patchAck, Packet::head),
            packet (Param::patchPacket, Packet::data),
            packet (Param::patchAck, Packet::data),
            packet (Param::patchPacket, Packet::tail),
            packet (Param::patchAck, Packet::tail)};
}
} // namespace

const Addresses& addressesFor (RequestPresetType type)
{
    // Built on the first call, which must come after the address table has been constructed.
    static const Addresses stored = addressesFromRows (REQUEST_STORED_PRESET);
    static const Addresses editBuffer = addressesFromRows (REQUEST_EDIT_BUFFER);
    return type == REQUEST_EDIT_BUFFER ? editBuffer : stored;
}

std::optional<PacketAddress> packetAt (uint32 address)
{
    const auto match = addressmap::find (address);
    if (!match || (match->row->param != Param::patchPacket && match->row->param != Param::patchAck))
        return std::nullopt;
    // Undoes the element numbering: index 4 is the edit buffer, and 4 % 3 = 1 is its data packet.
    const auto type = match->index < kPacketsPerTransfer ? REQUEST_STORED_PRESET : REQUEST_EDIT_BUFFER;
    return PacketAddress{Packet (match->index % kPacketsPerTransfer), type, match->row->param == Param::patchAck};
}

//==============================================================================
uint8 byteSum (const uint8* bytes, int count)
{
    unsigned sum = 0;
    for (int i = 0; i < count; ++i)
        sum += bytes[i];
    return uint8 (sum & 0xFF);
}

void appendNibbles (Bytes& out, const uint8* bytes, int count)
{
    out.ensureStorageAllocated (out.size() + 2 * count);
    for (int i = 0; i < count; ++i)
    {
        // High nibble first, so 0xA7 becomes 0x0A, 0x07. Both halves stay below 0x80, as SysEx
        // data bytes must.
        out.add (uint8 (bytes[i] >> 4));
        out.add (uint8 (bytes[i] & 0x0F));
    }
}

void appendSum (Bytes& out, uint8 sum)
{
    out.add (uint8 (sum >> 4));
    out.add (uint8 (sum & 0x0F));
}

Bytes streamOf (const uint8* bytes, int count)
{
    Bytes stream;
    appendNibbles (stream, bytes, count);
    // The sum covers the nibbles, not the source bytes: 0xA7 gives 0x0A + 0x07 = 0x11, and the
    // stream is 0A 07 01 01.
    appendSum (stream, byteSum (stream.getRawDataPointer(), stream.size()));
    return stream;
}

bool streamIntact (const Bytes& stream)
{
    // The last two entries are the sum. Missing ones read as 0, so an empty stream compares 0 with
    // 0 and counts as intact.
    const int run = juce::jmax (0, stream.size() - 2);
    const int first = run < stream.size() ? stream[run] : 0;
    const int second = run + 1 < stream.size() ? stream[run + 1] : 0;
    return byteSum (stream.begin(), run) == (((first << 4) + second) & 0xFF);
}

uint8 streamByte (const Bytes& stream, int j)
{
    // Byte j sits at positions 2j and 2j + 1. A negative j is answered here, since it would become
    // a huge position as size_t.
    return j < 0 ? 0 : nibblePair (stream.begin(), size_t (stream.size()), size_t (2 * j));
}

int packetCountFor (int total, int size)
{
    // Rounds up so a partial last packet counts: 600 by 256 gives 3. A size of 0 or less gives 0
    // instead of a division by zero.
    return size > 0 ? int (std::ceil (double (total) / double (size))) : 0;
}

//==============================================================================
void appendPair (Bytes& out, int value)
{
    // Holds 0 to 16383; higher bits are dropped. 300 becomes 2, 44, and pairAt gives back 2 * 128
    // + 44.
    out.add (uint8 ((value >> 7) & 0x7F));
    out.add (uint8 (value & 0x7F));
}

int byteAt (const juce::MidiMessage& message, int position)
{
    // Positions outside the message read as 0, so the readers built on this need no length checks
    // of their own.
    return position >= 0 && position < message.getRawDataSize() ? message.getRawData()[position] : 0;
}

int pairAt (const juce::MidiMessage& message, int position)
{
    return (byteAt (message, position) << 7) + byteAt (message, position + 1);
}

Bytes headPayload (int bank, int index, int totalLength, int packetSize)
{
    Bytes out{uint8 (bank), uint8 (index)};
    appendPair (out, totalLength);
    appendPair (out, packetSize);
    return out;
}

Bytes dataPayload (int bank, int index, int packet, const Bytes& stream, int packetSize)
{
    Bytes out{uint8 (bank), uint8 (index)};
    appendPair (out, packet);
    // Both ends are clipped to the stream. With 600 entries and packets of 256, packet 2 carries
    // 512 to 599, and packet 3 would carry no data.
    const int from = juce::jmin (stream.size(), packet * packetSize);
    const int to = juce::jmin (stream.size(), from + packetSize);
    out.addArray (stream.begin() + from, to - from);
    return out;
}

Bytes tailPayload (int bank, int index, int packetCount)
{
    Bytes out{uint8 (bank), uint8 (index)};
    appendPair (out, packetCount);
    return out;
}

Bytes headAckPayload (int bank, int index, bool accepted)
{
    return {uint8 (bank), uint8 (index), uint8 (accepted ? 1 : 0)};
}

Bytes numberedAckPayload (int bank, int index, int number, bool accepted)
{
    Bytes out{uint8 (bank), uint8 (index)};
    appendPair (out, number);
    out.add (uint8 (accepted ? 1 : 0));
    return out;
}

AnswerSum answerSumOf (const juce::MidiMessage& message)
{
    const int size = message.getRawDataSize();
    if (size < wire::kFrameOverhead + 2)
        return {};
    // The message ends with the two sum nibbles and the closing SysEx byte, so the sum starts at
    // size - 3 and the summed run stops just before it. In a 40-byte message the nibbles are at 37
    // and 38.
    const int run = size - 3 - wire::kPayloadOffset;
    return {nibblePair (message.getRawData(), size_t (size), size_t (size - 3)),
            byteSum (message.getRawData() + wire::kPayloadOffset, run)};
}

PacketHead headOf (const juce::MidiMessage& message)
{
    // One reader fits the three packet kinds, as their payloads all start with bank, index and a
    // pair: the total length in a head, the packet number in a data packet, the packet count in a
    // tail.
    return {byteAt (message, wire::kPayloadOffset), byteAt (message, wire::kPayloadOffset + 1),
            pairAt (message, wire::kPayloadOffset + 2)};
}
} // namespace chunked
