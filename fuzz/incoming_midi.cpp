// Every message the unit's input can carry, through the decoding of MIDIManager: the control and
// program changes, the reports and the reads, with the shipped catalogue and patch list loaded and
// a listener that reads the model the way the views do when they are told.
// Input: one or more messages, each a length byte followed by that many bytes.

#include "device/AddressMap.h"
#include "device/MIDIManager.h"
#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "platform/DataFolder.h"
#include "sim/VirtualMidiPorts.h"

#include <cstddef>
#include <cstdint>

namespace
{
/** Reads what a report names, as a view re-reading the model would. */
class ModelReader : public MIDIListener
{
public:
    void selectPatchChanged() override { readPatch(); }
    void patchNameChanged (uint8 index) override
    {
        auto& library = *PresetManager::instance();
        sink +=
            (unsigned int)(library.userPresets[index]->name.length() + library.factoryPresets[index]->name.length());
    }
    void moduleEffectType (MODULETYPE module, uint8) override { readModule (module); }
    void moduleParamValue (MODULETYPE module, int, int index, int) override
    {
        const auto& params = PresetManager::instance()->currentPreset->effects[module]->params;
        if (index < params.size())
            sink += params[index]->value > 0.0f ? 1u : 0u;
        readModule (module);
    }
    void moduleStateChanged (MODULETYPE module, bool) override { readModule (module); }
    void currentAlgorSequence() override { readPatch(); }
    void irRename (juce::String name, int slot) override { sink += (unsigned int)(name.length() + slot); }
    void saveCurrentPreset (uint8 index) override
    {
        sink += (unsigned int)PresetManager::instance()->userPresets[index]->name.length();
    }

    /** Wraps around: only there so that the reads are not optimised away. */
    unsigned int sink = 0;

private:
    void readModule (int module)
    {
        const auto& slot = *PresetManager::instance()->currentPreset->effects[module];
        sink += (unsigned int)slot.code + (unsigned int)slot.effectName.length();
        for (const auto* param : slot.params)
            sink += (unsigned int)param->paramID() + (param->value > 0.0f ? 1u : 0u);
    }

    void readPatch()
    {
        auto& patch = *PresetManager::instance()->currentPreset;
        sink += (unsigned int)patch.name.length();
        for (int m = 0; m < kNumModules; ++m)
            readModule (m);
    }
};

/** The repository's data folder (not derived from __FILE__, which ccache may make relative). */
juce::String dataFolder()
{
    return ORVANE_SOURCE_DIR "/data/";
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // Lives for the whole run; decoding needs no message loop, and nobody reads the dump. The
    // encoders that answer the unit's reads find the link; its ports stay closed.
    static auto& link = []() -> MIDIManager&
    {
        MIDIManager::dumpTraffic = false;
        juce::MessageManager::getInstance(); // the catalogue's controls are components
        platform::setDataFolderOverrideForTests (dataFolder());
        DataManager::instance();
        PresetManager::instance();
        auto* manager = new MIDIManager (std::make_shared<sim::VirtualMidiPorts>()->createBackend(), 0);
        MIDIManager::midiManager = manager;
        manager->listeners.add (new ModelReader());
        return *manager;
    }();

    size_t position = 0;
    while (position < size)
    {
        const size_t declared = data[position++];
        const size_t length = juce::jmin (declared, size - position);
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
