/*
 * Turns an IR into upload packets and reads packets and acknowledgements back. The sending side
 * goes from blockOf through nibblesOf to packetFrame, one call per packet number, and reads the
 * replies with ackOf. The receiving side uses packetOf and answers with ackPayload. Nothing is
 * kept between calls, so any packet can be built again from the same nibbles.
 */
#include "device/IRUploadPackets.h"

#include "device/AddressMap.h"
#include "device/ChunkedTransfer.h"
#include "device/MIDIHelper.h"

namespace irupload
{
namespace
{
// Packets and acknowledgements both begin with the slot and a two-byte number, so the values of
// one and the status of the other start at the same place.
constexpr int kSlotOffset = wire::kPayloadOffset;
constexpr int kNumberOffset = wire::kPayloadOffset + 1;
constexpr int kValuesOffset = wire::kPayloadOffset + 3;
constexpr int kStatusOffset = wire::kPayloadOffset + 3;

bool isDataFrameAtAddress (const juce::MidiMessage& message)
{
    return MIDIHelper::isParameterFrame (message) && MIDIHelper::commandOf (message) == wire::kCommandData &&
           MIDIHelper::addressOf (message) == address();
}

Bytes nameBytes (const juce::String& name)
{
    Bytes bytes;
    // Has to give exactly kNameBytes bytes: blockOf puts the samples straight behind them.
    MIDIHelper::appendNameBytes (bytes, name, kNameBytes);
    return bytes;
}
} // namespace

uint32 address()
{
    return addressmap::rowOf (addressmap::Param::irBlock).first;
}

juce::String sanitisedName (const juce::String& name)
{
    const auto bytes = nameBytes (name);
    juce::String result;
    for (auto b : bytes)
    {
        if (b == 0)
            break;
        result += juce::String::charToString ((juce::juce_wchar)b);
    }
    return result;
}

Bytes blockOf (const juce::String& name, const void* fileSamples, size_t sizeInBytes)
{
    auto block = nameBytes (name);
    const auto* samples = static_cast<const uint8*> (fileSamples);
    // A whole division drops a partial sample: 3001 bytes give 1000. The limit is applied before
    // the cast, so a huge size cannot overflow the int.
    const auto count = (int)juce::jmin ((size_t)kMaxSamples, sizeInBytes / kFileSampleBytes);
    for (int i = 0; i < count; ++i)
    {
        const auto* s = samples + i * kFileSampleBytes;
        // The fourth byte repeats the sign: 00 00 80 becomes 00 00 80 FF, and FF FF 7F gets 00.
        block.addArray ({s[0], s[1], s[2], (uint8)((s[2] & 0x80) != 0 ? 0xFF : 0x00)});
    }
    // Index -1 appends. 1000 samples fill 32 + 4000 = 4032 bytes, so 96 zeros follow; a full block
    // gets none.
    block.insertMultiple (-1, 0, kBlockBytes - block.size());
    return block;
}

Bytes nibblesOf (const Bytes& block)
{
    Bytes nibbles;
    nibbles.ensureStorageAllocated (2 * block.size());
    chunked::appendNibbles (nibbles, block.begin(), block.size());
    return nibbles;
}

uint8 checksumOf (int slot, const Bytes& nibbles)
{
    // An IR named "A" with silent samples in slot 2 gives 2 + 4 + 1 = 7.
    int sum = slot;
    for (auto n : nibbles)
        sum += n;
    return (uint8)(sum & 0xFF);
}

Bytes packetPayload (int slot, int packet, const Bytes& nibbles)
{
    // The slot travels as one MIDI data byte, so it has to stay below 128.
    Bytes payload{(uint8)slot};
    chunked::appendPair (payload, packet);
    int sum = 0;
    for (int i = 0; i < kPacketNibbles; ++i)
    {
        const int at = packet * kPacketNibbles + i;
        // Packet 294 starts at nibble 8232 and finds 24; its four fillers count in the sum too,
        // adding 60.
        const auto value = juce::isPositiveAndBelow (at, nibbles.size()) ? nibbles.getUnchecked (at) : kFiller;
        payload.add (value);
        sum += value;
    }
    chunked::appendSum (payload, (uint8)(sum & 0xFF));
    return payload;
}

juce::MidiMessage packetFrame (int slot, int packet, const Bytes& nibbles)
{
    const auto payload = packetPayload (slot, packet, nibbles);
    return MIDIHelper::createSendDataMsg (address(), payload, payload.size());
}

std::optional<Ack> ackOf (const juce::MidiMessage& message)
{
    // The size is tested first, so the reads below stay inside the message. A status other than 1
    // still gives an Ack, with accepted false.
    if (message.getRawDataSize() < kAckFrameSize || !isDataFrameAtAddress (message))
        return std::nullopt;
    return Ack{chunked::byteAt (message, kSlotOffset), chunked::pairAt (message, kNumberOffset),
               chunked::byteAt (message, kStatusOffset) == kAcceptedStatus};
}

Bytes ackPayload (int slot, int packet, bool accepted)
{
    Bytes payload{(uint8)slot};
    chunked::appendPair (payload, packet);
    payload.add (accepted ? (uint8)kAcceptedStatus : (uint8)0);
    return payload;
}

std::optional<Packet> packetOf (const juce::MidiMessage& message)
{
    if (message.getRawDataSize() != kPacketFrameSize || !isDataFrameAtAddress (message))
        return std::nullopt;

    Packet packet{chunked::byteAt (message, kSlotOffset), chunked::pairAt (message, kNumberOffset), {}, false};
    int sum = 0;
    for (int i = 0; i < kPacketNibbles; ++i)
    {
        const auto value = (uint8)chunked::byteAt (message, kValuesOffset + i);
        packet.values.add (value);
        sum += value;
    }
    // 28 values of 0F add up to 420; the low 8 bits are A4, carried as 0A 04. A packet whose sum
    // differs is still returned, so the receiver can refuse it by its number.
    const int carried = (chunked::byteAt (message, kValuesOffset + kPacketNibbles) << 4) +
                        chunked::byteAt (message, kValuesOffset + kPacketNibbles + 1);
    packet.sumIntact = carried == (sum & 0xFF);
    return packet;
}
} // namespace irupload
