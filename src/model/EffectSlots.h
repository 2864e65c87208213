#pragma once

// How a patch's module slot takes an effect of the catalogue. One rule serves the unit's effect
// reports, the user's effect picks and the patch records: the slot holds one parameter per
// parameter name of the entry, in the entry's order, each carrying its position as "PARAM_ID".

#include "model/AlgorithmModel.h"
#include "model/PresetEffect.h"

#include <functional>
#include <optional>

/** The DefaultValue of the entry's control named `name` (case ignored): the knobs first, then the
    switches, the text editors, the comboxes and the sliders. None when no control has the name. */
std::optional<double> defaultValueOf (const AlgorithmModel& entry, const juce::String& name);

/** The value of parameter `position`, named `name`; none leaves the name without a parameter. */
using ParameterValue = std::function<std::optional<float> (int position, const juce::String& name)>;

/** Replaces the slot's parameters by one per parameter name of the entry that valueOf gives a value
    for, with that value and PARAM_ID = the name's position. The slot's effect fields are untouched. */
void rebuildParameters (PresetEffect& slot, const AlgorithmModel& entry, const ParameterValue& valueOf);

/** The slot takes the entry's effect: its name, editor kind and code, and its parameters at their
    controls' defaults (a name without a control gets none). */
void loadEffect (PresetEffect& slot, const AlgorithmModel& entry);
