/*
 * Builds the messages a simulated unit sends on its own account and lists the addresses it can ask
 * for. The senders hand their message straight to the unit and keep no state.
 */
#include "sim/SimReports.h"

#include "device/AddressMap.h"

namespace sim
{
void sendControlChange (SimulatedUnit& unit, int channel, int controller, int value)
{
    // Masking keeps the bytes valid MIDI: channel 2 gives status 0xB2, and channel 16 wraps to 0.
    unit.sendToEditor (juce::MidiMessage (0xB0 | (channel & 0x0F), controller & 0x7F, value & 0x7F));
}

void sendProgramChange (SimulatedUnit& unit, int channel, int program)
{
    unit.sendToEditor (juce::MidiMessage (0xC0 | (channel & 0x0F), program & 0x7F));
}

void sendReport (SimulatedUnit& unit, juce::uint32 address, const juce::Array<juce::uint8>& payload)
{
    unit.sendFrameToEditor (wire::kCommandData, address, payload);
}

void sendRead (SimulatedUnit& unit, juce::uint32 address)
{
    unit.sendFrameToEditor (wire::kCommandRead, address, {});
}

std::vector<juce::uint32> readableAddresses()
{
    std::vector<juce::uint32> addresses;
    for (const auto& row : addressmap::rows())
    {
        if (!row.has (addressmap::R))
            continue;
        // Patch rows are listed twice, user family first; other rows go once with family 0.
        for (int family :
             row.patchFamily ? std::vector<int>{wire::kFamilyUser, wire::kFamilyFactory} : std::vector<int>{0})
            for (int i = 0; i < row.count; ++i)
                addresses.push_back (addressmap::addressOf (row, i, family));
    }
    return addresses;
}
} // namespace sim
