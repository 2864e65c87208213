#pragma once

// The parameter frame: the one SysEx form in which the editor and the unit exchange every value.
//
//   offset  size  content
//   0       1     F0
//   1       6     21 25 7F 5A 52 2D  (the maker's id, then "ZR-")
//   7       1     model: 0x64 ZR300 (ConstVar model index 0), 0x50 ZR30 (model index 1)
//   8       1     command: 0x11 read request, 0x12 data
//   9       4     address, most significant byte first
//   13      n     payload (n = 0 in a plain read request)
//   13 + n  1     F7
//
// No data byte of a frame is ever 0x80 or more. The builder enforces it: a byte that holds -1
// (0xFF, an unset value) goes out as 0 and any other byte keeps its low 7 bits. Encoders turn a
// model int into a byte with toDataByte(), split wide values into 7-bit halves (high first) and
// write names with appendNameBytes(), which replaces every character outside 0x20-0x7D by '?'.
//
// A patch-module address is P<<28 | MM<<16 | N, sent as the bytes P<<4, MM, 00, N: P the patch
// family (1 user, 2 factory), MM the module 1-9 (MODULETYPE + 1), N the field (0 switch, 1 effect
// code, 2 parameter). Example: the CAB effect code of a user patch is 0x10050001.

#include <juce_audio_basics/juce_audio_basics.h>

#include <string>

namespace wire
{
using juce::uint8;

static constexpr uint8 kHeader[] = {0x21, 0x25, 0x7F, 0x5A, 0x52, 0x2D};
static constexpr int kHeaderSize = 6;
static constexpr uint8 kModelZR300 = 0x64;
static constexpr uint8 kModelZR30 = 0x50;
static constexpr uint8 kCommandRead = 0x11;
static constexpr uint8 kCommandData = 0x12;
static constexpr int kModelOffset = 7;
static constexpr int kCommandOffset = 8;
static constexpr int kAddressOffset = 9;
static constexpr int kPayloadOffset = 13;
/** F0, header, model, command, address and F7: the size of a frame without payload. */
static constexpr int kFrameOverhead = 14;

static constexpr int kFamilyUser = 1;
static constexpr int kFamilyFactory = 2;
static constexpr int kFieldSwitch = 0;
static constexpr int kFieldEffect = 1;
static constexpr int kFieldParam = 2;
} // namespace wire

/** Builds, reads and prints parameter frames. */
class MIDIHelper
{
public:
    using uint8 = juce::uint8;
    using uint32 = juce::uint32;

    /** The data frame (0x12) for the connected model (ConstVar): exactly count payload bytes,
        byte k being data[k] when the array holds it and 0 otherwise. */
    static juce::MidiMessage createSendDataMsg (unsigned int address, const juce::Array<uint8>& data, int count);

    /** The read request (0x11) for the connected model. Most reads carry no payload; the transfer
        reads carry the slot or the bank and index of what they ask for. */
    static juce::MidiMessage createRequestMsg (unsigned int address, const juce::Array<uint8>& payload = {},
                                               int count = 0);

    /** The one frame builder behind both. */
    static juce::MidiMessage createFrame (int modelIndex, uint8 command, uint32 address,
                                          const juce::Array<uint8>& payload, int count);

    /** The model byte of the header: 0x50 for model index 1, 0x64 otherwise. */
    static uint8 modelByte (int modelIndex);

    /** A frame data byte from a byte: 0xFF (an unset -1) becomes 0, others keep their low 7 bits. */
    static uint8 sanitiseByte (uint8 byte);

    /** A frame data byte from a model int: negative (unset) gives 0, others their low 7 bits. */
    static uint8 toDataByte (int value);

    /** Appends exactly width bytes: the name's characters, each outside 0x20-0x7D replaced by '?',
        cut at width and padded with 0. */
    static void appendNameBytes (juce::Array<uint8>& bytes, const juce::String& name, int width);

    /** P<<28 | MM<<16 | N for module 0-8 of family 1 (user) or 2 (factory). */
    static uint32 patchModuleAddress (int family, int module, int field);

    /** 1 for a user patch, 2 for anything else. */
    static int patchFamily (int presetsType);

    //==========================================================================
    // Incoming frames. Nothing is read from a message before isParameterFrame() said yes.

    /** At least 14 bytes, F0, the six fixed header bytes and a known model byte. */
    static bool isParameterFrame (const juce::MidiMessage& message);
    /** F0 7E 48 ...: the firmware-update dialogue. */
    static bool isUpdateFrame (const juce::MidiMessage& message);
    static uint8 commandOf (const juce::MidiMessage& message);
    static uint32 addressOf (const juce::MidiMessage& message);
    /** The number of payload bytes, the closing F7 not counted. */
    static int payloadSize (const juce::MidiMessage& message);
    /** Payload byte n counted from 1 (message byte 12 + n); 0 when the frame is shorter. */
    static int payloadByte (const juce::MidiMessage& message, int n);

    //==========================================================================
    // Traffic dump texts.

    /** "\nrecive:\n", every byte as "%02x ", then "\nlength:%d\n". */
    static std::string formatReceived (const juce::MidiMessage& message);
    /** A sent parameter frame: label, the header and command, the address and the payload as hex
        pairs in three groups separated by a blank, newline. Other messages: label and all bytes
        as hex pairs, newline. The label defaults to the editor's own "sent" label. */
    static std::string formatSent (const juce::MidiMessage& message, const char* label = nullptr);
    /** The label of sent messages, UTF-8. */
    static const char* sentLabel();
};
