#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

#include "model/ControllAndEXPParam.h"
#include "model/Enums.h"
#include "model/PresetEffect.h"
#include "model/PresetListener.h"

/** One patch: name, flags, bank, slot, volume and tempo, the nine module slots, the signal-chain
    order, the CTRL/EXP block and 32 bytes carried for the unit. Never shown.

    Every patch has exactly nine module slots, slot m holding the module of MODULETYPE m, and always
    owns a CTRL/EXP block, so readers may index both without checks. */
class PresetModel : public juce::Component
{
public:
    static constexpr int numUnitBytes = 32;

    /** An empty patch of the factory bank: no name, nine blank slots, a default block. */
    PresetModel();
    /** A patch read from a preset element of "preset.xml" (see setup); null gives an empty patch. */
    PresetModel (const juce::XmlElement* element, PresetsType type);
    /** A deep copy without listeners, not muted and without the "PARAM_ID" property; null gives an
        empty patch. */
    explicit PresetModel (const PresetModel* other);
    /** Copies what the copy constructor copies except the bank: the target keeps its presetsType,
        its listeners and its muted flag. Assigning a patch to itself does nothing. */
    PresetModel& operator= (const PresetModel& other);

    /** Reads a preset element. The module children are taken in document order, so the element
        lists its modules in MODULETYPE order; slots past the ninth are dropped and missing ones are
        blank. Tempo, chain order and unit bytes are not in the file and keep their values. */
    void setup (const juce::XmlElement* element);

    /** Tells the listeners and sends a module edit to the unit. See model/ChangeSender.h. */
    void valueChanged (PresetParamChangedType type, juce::Array<juce::uint8>& bytes);

    juce::String name;
    /** The unit's delete flag of the slot. */
    bool deleted = false;
    /** Edits not yet saved on the unit. */
    bool modified = false;
    PresetsType presetsType = PRESETS_FACTORY;
    int volume = 0;
    /** Slot index within the bank, 0 to 98. */
    int ID = 0;
    juce::OwnedArray<PresetEffect> effects;
    /** Never null. */
    std::unique_ptr<ControllAndEXPParam> ctrlAndExp;
    /** Patch tempo in BPM; 0 until the unit reports it. */
    int tempo = 0;
    /** Not owned; the editor screen adds itself. */
    juce::Array<PresetListener*> listeners;
    /** While set, edits are neither announced nor sent. */
    bool muted = false;
    /** Entry m is the position of module m in the signal chain (0 = first). */
    juce::int16 chainOrder[kNumModules] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    /** Bytes carried for the unit in record order; 0 until the unit reports them. */
    juce::uint8 unitBytes[numUnitBytes]{};

private:
    void copyContentFrom (const PresetModel& other);
    void completeSlots();

    JUCE_LEAK_DETECTOR (PresetModel)
};
