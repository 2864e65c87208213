/*
 * Turns addresses and payloads into complete SysEx frames and takes received ones apart again.
 * Building funnels into createFrame(), which lays the bytes out by the wire offsets and forces
 * address and payload bytes into seven bits. Reading starts with isParameterFrame(), whose length
 * test lets commandOf() and addressOf() index fixed positions unchecked; the payload readers test
 * the length themselves. The connected model index in ConstVar is loaded anew for each frame made
 * through createSendDataMsg() or createRequestMsg().
 */
#include "device/MIDIHelper.h"

#include "model/ConstVar.h"
#include "model/Enums.h"

#include <cstdio>

namespace
{
void appendHex (std::string& text, juce::uint8 byte, const char* format)
{
    // Eight chars hold the longest text the formats used here give: two digits, a blank and the
    // terminator.
    char buffer[8];
    std::snprintf (buffer, sizeof (buffer), format, (unsigned)byte);
    text += buffer;
}

void appendHexRange (std::string& text, const juce::uint8* bytes, int from, int to)
{
    for (int i = from; i < to; ++i)
        appendHex (text, bytes[i], "%02x");
}
} // namespace

juce::MidiMessage MIDIHelper::createSendDataMsg (unsigned int address, const juce::Array<uint8>& data, int count)
{
    return createFrame (ConstVar::getInstance()->modelIndex.load(), wire::kCommandData, address, data, count);
}

juce::MidiMessage MIDIHelper::createRequestMsg (unsigned int address, const juce::Array<uint8>& payload, int count)
{
    return createFrame (ConstVar::getInstance()->modelIndex.load(), wire::kCommandRead, address, payload, count);
}

juce::MidiMessage MIDIHelper::createFrame (int modelIndex, uint8 command, uint32 address,
                                           const juce::Array<uint8>& payload, int count)
{
    // A negative count becomes an empty payload, which keeps the allocation at 14 bytes or more.
    // The block is not zeroed, so each position from 0 to 13 + count has to be written below.
    count = juce::jmax (0, count);
    juce::HeapBlock<uint8> frame ((size_t)(wire::kFrameOverhead + count));
    frame[0] = 0xF0;
    std::copy (std::begin (wire::kHeader), std::end (wire::kHeader), frame + 1);
    frame[wire::kModelOffset] = modelByte (modelIndex);
    frame[wire::kCommandOffset] = command;
    for (int i = 0; i < 4; ++i)
    {
        // Takes the address from its top byte down: 0x20700 goes out as 00 02 07 00.
        const auto byte = (uint8)(address >> (24 - 8 * i));
        jassert (byte < 0x80); // no address of the map has such a byte
        frame[wire::kAddressOffset + i] = sanitiseByte (byte);
    }
    // count, not the array, sets the length: a three-byte array with count 2 loses its last byte.
    for (int k = 0; k < count; ++k)
        frame[wire::kPayloadOffset + k] = k < payload.size() ? sanitiseByte (payload.getUnchecked (k)) : 0;
    frame[wire::kPayloadOffset + count] = 0xF7;
    return juce::MidiMessage (frame.get(), wire::kFrameOverhead + count);
}

juce::uint8 MIDIHelper::modelByte (int modelIndex)
{
    return modelIndex == 1 ? wire::kModelZR30 : wire::kModelZR300;
}

juce::uint8 MIDIHelper::sanitiseByte (uint8 byte)
{
    // 0xFF has to be tested before the mask, which would turn it into 0x7F, a valid data value.
    return byte == 0xFF ? 0 : (uint8)(byte & 0x7F);
}

juce::uint8 MIDIHelper::toDataByte (int value)
{
    // Values above 127 wrap instead of clamping: 200 gives 72, so a wide value must be split
    // before it comes here.
    return value < 0 ? 0 : (uint8)(value & 0x7F);
}

void MIDIHelper::appendNameBytes (juce::Array<uint8>& bytes, const juce::String& name, int width)
{
    auto text = name.getCharPointer();
    for (int i = 0; i < width; ++i)
    {
        // The end is tested before each read so that the pointer does not move past the
        // terminator; once there, every remaining turn adds a 0. A name that fills width gets no
        // closing 0. A non-ASCII character is read whole and yields a single '?'.
        const auto c = text.isEmpty() ? 0 : text.getAndAdvance();
        if (c == 0)
            bytes.add (0);
        else
            bytes.add (c >= 0x20 && c <= 0x7D ? (uint8)c : (uint8)'?');
    }
}

juce::uint32 MIDIHelper::patchModuleAddress (int family, int module, int field)
{
    // module counts from 0 but travels from 1: family 2, module 0, field 2 gives 0x20010002.
    // Nothing is masked, so a field above 0xFFFF would spill into the module bits.
    return ((uint32)family << 28) | ((uint32)(module + 1) << 16) | (uint32)field;
}

int MIDIHelper::patchFamily (int presetsType)
{
    return presetsType == PRESETS_USER ? wire::kFamilyUser : wire::kFamilyFactory;
}

bool MIDIHelper::isParameterFrame (const juce::MidiMessage& message)
{
    const auto size = message.getRawDataSize();
    const auto* bytes = message.getRawData();
    // The length comes first so that the reads after it stay inside the message. Neither the
    // closing F7 nor the payload is examined, hence the separate F7 test in payloadSize().
    if (size < wire::kFrameOverhead || bytes[0] != 0xF0)
        return false;
    if (!std::equal (std::begin (wire::kHeader), std::end (wire::kHeader), bytes + 1))
        return false;
    const auto model = bytes[wire::kModelOffset];
    return model == wire::kModelZR300 || model == wire::kModelZR30;
}

bool MIDIHelper::isUpdateFrame (const juce::MidiMessage& message)
{
    const auto* bytes = message.getRawData();
    // The size test must stay in front: it keeps the three byte reads from running on a shorter
    // message.
    return message.getRawDataSize() >= 3 && bytes[0] == 0xF0 && bytes[1] == 0x7E && bytes[2] == 0x48;
}

juce::uint8 MIDIHelper::commandOf (const juce::MidiMessage& message)
{
    jassert (isParameterFrame (message));
    return message.getRawData()[wire::kCommandOffset];
}

juce::uint32 MIDIHelper::addressOf (const juce::MidiMessage& message)
{
    jassert (isParameterFrame (message));
    const auto* bytes = message.getRawData() + wire::kAddressOffset;
    // Undoes the address loop of createFrame(): 00 02 07 00 gives 0x20700.
    return ((uint32)bytes[0] << 24) | ((uint32)bytes[1] << 16) | ((uint32)bytes[2] << 8) | (uint32)bytes[3];
}

int MIDIHelper::payloadSize (const juce::MidiMessage& message)
{
    const auto size = message.getRawDataSize();
    if (size <= wire::kPayloadOffset)
        return 0;
    // A 16-byte message ending in F7 has 16 - 13 - 1 = 2 payload bytes; without the F7 it has 3.
    const bool closed = message.getRawData()[size - 1] == 0xF7;
    return size - wire::kPayloadOffset - (closed ? 1 : 0);
}

int MIDIHelper::payloadByte (const juce::MidiMessage& message, int n)
{
    // A missing byte and a real 0 look the same to the caller; payloadSize() tells them apart.
    if (n < 1 || n > payloadSize (message))
        return 0;
    return message.getRawData()[wire::kPayloadOffset + n - 1];
}

std::string MIDIHelper::formatReceived (const juce::MidiMessage& message)
{
    const auto size = message.getRawDataSize();
    std::string text = "\nrecive:\n";
    text.reserve ((size_t)(3 * size + 32));
    for (int i = 0; i < size; ++i)
        appendHex (text, message.getRawData()[i], "%02x ");
    text += "\nlength:" + std::to_string (size) + "\n";
    return text;
}

std::string MIDIHelper::formatSent (const juce::MidiMessage& message, const char* label)
{
    const auto* bytes = message.getRawData();
    const auto size = message.getRawDataSize();
    std::string text = label != nullptr ? label : sentLabel();
    text.reserve (text.size() + (size_t)(2 * size + 4));
    if (isParameterFrame (message))
    {
        // F0 and a closing F7 are left out of this form. The groups are bytes 1 to 8, 9 to 12 and
        // 13 onward; a read request without payload has an empty third group, so its line ends
        // with a blank.
        const auto end = bytes[size - 1] == 0xF7 ? size - 1 : size;
        appendHexRange (text, bytes, 1, wire::kAddressOffset);
        text += ' ';
        appendHexRange (text, bytes, wire::kAddressOffset, wire::kPayloadOffset);
        text += ' ';
        appendHexRange (text, bytes, wire::kPayloadOffset, end);
    }
    else
    {
        appendHexRange (text, bytes, 0, size);
    }
    text += '\n';
    return text;
}

const char* MIDIHelper::sentLabel()
{
    // UTF-8 of the Chinese label meaning "sent data:".
    return "\xe5\x8f\x91\xe9\x80\x81\xe5\x85\x83\xe6\x95\xb0\xe6\x8d\xae"
           ":";
}
