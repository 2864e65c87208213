/*
 * Fills a patch's module slot from a catalogue entry. loadEffect copies the entry's identity and
 * then has rebuildParameters create the parameters, with defaultValueOf supplying each value.
 */
#include "model/EffectSlots.h"

#include "model/ParamId.h"

std::optional<double> defaultValueOf (const AlgorithmModel& entry, const juce::String& name)
{
    std::optional<double> found;
    const auto look = [&name, &found] (const auto& controls)
    {
        // Once a value is found, later controls of the same name are ignored, so the order of the
        // calls below sets the priority.
        for (const auto* control : controls)
            if (!found && control->Name.equalsIgnoreCase (name))
                found = control->DefaultValue;
    };
    look (entry.knobs);
    look (entry.switches);
    look (entry.textEditors);
    look (entry.comboxes);
    look (entry.sliders);
    return found;
}

void rebuildParameters (PresetEffect& slot, const AlgorithmModel& entry, const ParameterValue& valueOf)
{
    // The old parameters are gone before valueOf is first called, so a caller that wants to keep
    // values must copy them beforehand.
    slot.params.clear();
    for (int i = 0; i < entry.paramNames.size(); ++i)
    {
        const auto& name = *entry.paramNames[i];
        const auto value = valueOf (i, name);
        if (!value)
            continue;
        auto* param = slot.params.add (new PresetParamModel());
        param->name = name;
        param->value = *value;
        // Skipped names leave gaps: if the second of three names has no value, the IDs are 0 and
        // 2, so an ID is not a position in params.
        param->getProperties().set (IDENT_PARAM_ID, i);
    }
}

void loadEffect (PresetEffect& slot, const AlgorithmModel& entry)
{
    slot.type = entry.type;
    slot.code = entry.effectCode();
    slot.effectName = entry.Name;
    rebuildParameters (slot, entry,
                       [&entry] (int, const juce::String& name) -> std::optional<float>
                       {
                           if (const auto value = defaultValueOf (entry, name))
                               return (float)*value;
                           return std::nullopt;
                       });
}
