#pragma once

// What the CTRL/EXP pages and the summary read of a patch and of the effect catalogue.
//
// A CTRL/EXP assignment names a module and a parameter index of the effect loaded in that module
// now. Stored numbers come from the unit and from patch files, so none is trusted: a module outside
// the nine, a parameter index outside the loaded effect's list, or an effect the catalogue lacks
// gives "nothing" here, never a read outside a list.

#include "model/PresetModel.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>
#include <optional>

namespace ctrlexp
{
/** The parameter names of a module's catalogue entry with an effect code; none when the module's
    catalogue has no entry with that code. */
using Catalogue = std::function<std::optional<juce::StringArray> (int module, int code)>;

/** The shipped catalogue (DataManager). */
Catalogue shippedCatalogue();

/** "FX1" .. "RVB" for a MODULETYPE; empty outside 0..8. */
juce::String moduleName (int module);

/** A target list: the given choices, then the nine module names in module order. */
juce::StringArray followedByModules (juce::StringArray choices);

/** The effect now loaded in a module slot of a patch. */
struct LoadedEffect
{
    juce::String name;
    int code = 0;
    /** The catalogue entry's parameter names; none when the catalogue lacks the effect. */
    std::optional<juce::StringArray> params;
};

/** The slot's effect, or none for a module outside 0..8. */
std::optional<LoadedEffect> loadedEffect (const PresetModel& patch, int module, const Catalogue& catalogue);

/** The parameter name at an index of a loaded effect; none when the index is outside its list. */
std::optional<juce::String> paramNameAt (const LoadedEffect& effect, int index);

/** The parameter box id (index + 1) that shows an assignment to an effect code and parameter index:
    0, nothing selected, for one made for another effect than the one loaded (its parameter is none
    of the loaded effect's, whatever its index) or for an index outside the loaded effect's list. */
int shownParamId (const LoadedEffect& effect, int effectCode, int index);

/** The unit's edit buffer, read afresh: the unit may have replaced it since the last call. */
std::shared_ptr<PresetModel> editBuffer();
} // namespace ctrlexp
