// Every message the unit's input can carry, through the decoding of MIDIManager.
// Input: one or more messages, each a length byte followed by that many bytes.

#include "device/AddressMap.h"
#include "device/MIDIManager.h"
#include "sim/VirtualMidiPorts.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // Lives for the whole run; decoding needs no message loop, and nobody reads the dump.
    static auto& link = []() -> MIDIManager&
    {
        MIDIManager::dumpTraffic = false;
        return *new MIDIManager (std::make_shared<sim::VirtualMidiPorts>()->createBackend(), 0);
    }();

    size_t position = 0;
    while (position < size)
    {
        const size_t length = juce::jmin ((size_t)data[position++], size - position);
        if (length > 0)
        {
            const juce::MidiMessage message (data + position, (int)length);
            link.handleUnitMessage (message);
            if (MIDIHelper::isParameterFrame (message))
            {
                (void)addressmap::find (MIDIHelper::addressOf (message));
                for (int n = 0; n <= MIDIHelper::payloadSize (message) + 1; ++n)
                    (void)MIDIHelper::payloadByte (message, n);
            }
        }
        position += length;
    }
    return 0;
}
