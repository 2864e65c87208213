#pragma once

// The unit's side of the wire as the tests see it: the frames of its dialogue written out by hand
// (without the frame builder), and what reached the simulated unit from the editor.

#include "device/MIDIHelper.h"
#include "sim/SimulatedUnit.h"

#include <vector>

namespace testing_support
{
using Bytes = std::vector<int>;

/** A frame of the unit's dialogue (command 0x12 data, 0x11 read) under a model's header (0 ZR300,
    1 ZR30). */
inline Bytes unitFrame (int model, int command, juce::uint32 address, const Bytes& payload)
{
    Bytes bytes{0xF0, 0x21, 0x25, 0x7F, 0x5A, 0x52, 0x2D, model == 1 ? 0x50 : 0x64, command};
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back ((int)(address >> shift) & 0xFF);
    bytes.insert (bytes.end(), payload.begin(), payload.end());
    bytes.push_back (0xF7);
    return bytes;
}

inline Bytes bytesOf (const juce::MidiMessage& message)
{
    return Bytes (message.getRawData(), message.getRawData() + message.getRawDataSize());
}

/** Every message that reached the unit since its log was last cleared, as bytes. */
inline std::vector<Bytes> loggedBytes (const sim::SimulatedUnit& unit)
{
    std::vector<Bytes> all;
    for (const auto& message : unit.log())
        all.push_back (bytesOf (message));
    return all;
}

/** How many read requests for the address reached the unit. */
inline int readsOf (const sim::SimulatedUnit& unit, juce::uint32 address)
{
    int n = 0;
    for (const auto& message : unit.log())
        if (MIDIHelper::isParameterFrame (message) && MIDIHelper::commandOf (message) == wire::kCommandRead &&
            MIDIHelper::addressOf (message) == address)
            ++n;
    return n;
}
} // namespace testing_support
