#include "device/ChunkedTransfer.h"

#include "device/MIDIHelper.h"

#include <cmath>

namespace chunked
{
namespace
{
const Addresses storedAddresses{0x20800, 0x20C00, 0x20D00, 0x20E00, 0x20F00, 0x21000, 0x21100};
const Addresses editBufferAddresses{0x20A00, 0x21200, 0x21300, 0x21400, 0x21500, 0x21600, 0x21700};
} // namespace

const Addresses& addressesFor (RequestPresetType type)
{
    return type == REQUEST_EDIT_BUFFER ? editBufferAddresses : storedAddresses;
}

std::optional<PacketAddress> packetAt (uint32 address)
{
    static constexpr uint32 first = 0x20C00;
    static constexpr uint32 stride = 0x100;
    if (address < first || (address - first) % stride != 0)
        return std::nullopt;
    const auto slot = int ((address - first) / stride); // head, ack, data, ack, tail, ack, then the edit buffer's
    if (slot >= 12)
        return std::nullopt;
    const auto packet = slot % 6 / 2;
    return PacketAddress{Packet (packet), slot < 6 ? REQUEST_STORED_PRESET : REQUEST_EDIT_BUFFER, slot % 2 == 1};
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
    appendSum (stream, byteSum (stream.getRawDataPointer(), stream.size()));
    return stream;
}

bool streamIntact (const Bytes& stream)
{
    const int run = juce::jmax (0, stream.size() - 2);
    const int first = run < stream.size() ? stream[run] : 0;
    const int second = run + 1 < stream.size() ? stream[run + 1] : 0;
    return byteSum (stream.begin(), run) == (((first << 4) + second) & 0xFF);
}

uint8 streamByte (const Bytes& stream, int j)
{
    const int first = 2 * j < stream.size() ? stream[2 * j] : 0;
    const int second = 2 * j + 1 < stream.size() ? stream[2 * j + 1] : 0;
    return uint8 ((first << 4) | second);
}

int packetCountFor (int total, int size)
{
    return size > 0 ? int (std::ceil (double (total) / double (size))) : 0;
}

//==============================================================================
void appendPair (Bytes& out, int value)
{
    out.add (uint8 ((value >> 7) & 0x7F));
    out.add (uint8 (value & 0x7F));
}

int byteAt (const juce::MidiMessage& message, int position)
{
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

PacketHead headOf (const juce::MidiMessage& message)
{
    return {byteAt (message, wire::kPayloadOffset), byteAt (message, wire::kPayloadOffset + 1),
            pairAt (message, wire::kPayloadOffset + 2)};
}
} // namespace chunked
