#pragma once

// What reached the simulated unit from the editor, as the tests read it.

#include "device/MIDIHelper.h"
#include "sim/SimulatedUnit.h"

#include <vector>

namespace testing_support
{
using Bytes = std::vector<int>;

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
