#pragma once

// Scripts for the simulated unit's own side of the conversation: the reports it sends when its
// controls change, its control and program changes on any channel, and its reads of the editor's
// values. Everything is queued like any other message of the unit and delivered from its thread.

#include "sim/SimulatedUnit.h"

#include <vector>

namespace sim
{
/** A control change on channel 0-15 (the low four bits of the status byte). */
void sendControlChange (SimulatedUnit& unit, int channel, int controller, int value);
/** A program change on channel 0-15. */
void sendProgramChange (SimulatedUnit& unit, int channel, int program);
/** A data frame (0x12) as the unit writes it when its own controls change something. */
void sendReport (SimulatedUnit& unit, juce::uint32 address, const juce::Array<juce::uint8>& payload);
/** A read request (0x11) in which the unit asks for the editor's value at an address. */
void sendRead (SimulatedUnit& unit, juce::uint32 address);

/** Every address the unit may read from the editor (the address map's R rows, both patch families
    of the module rows), in table order. */
std::vector<juce::uint32> readableAddresses();
} // namespace sim
