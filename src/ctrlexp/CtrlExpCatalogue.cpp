/*
 * Turns stored module numbers, effect codes and parameter indexes into names, answering with an
 * empty value when a lookup fails. loadedEffect joins a patch slot with its catalogue entry;
 * paramNameAt and shownParamId then work on that result without going back to the patch. The
 * catalogue is passed in as a function, so the caller decides which one is read.
 */
#include "ctrlexp/CtrlExpCatalogue.h"

#include "model/DataManager.h"
#include "model/PresetManager.h"

namespace ctrlexp
{
Catalogue shippedCatalogue()
{
    return [] (int module, int code) -> std::optional<juce::StringArray>
    {
        const auto* entry = DataManager::instance()->entryOf (module, code);
        if (entry == nullptr)
            return std::nullopt;
        juce::StringArray names;
        // A null name becomes an empty one instead of being skipped, so later names keep the index
        // that assignments store.
        for (const auto* paramName : entry->paramNames)
            names.add (paramName != nullptr ? *paramName : juce::String());
        return names;
    };
}

juce::String moduleName (int module)
{
    return juce::isPositiveAndBelow (module, kNumModules) ? juce::String (kModuleNames[module]) : juce::String();
}

juce::StringArray followedByModules (juce::StringArray choices)
{
    for (const auto* name : kModuleNames)
        choices.add (name);
    return choices;
}

std::optional<LoadedEffect> loadedEffect (const PresetModel& patch, int module, const Catalogue& catalogue)
{
    if (!juce::isPositiveAndBelow (module, kNumModules) || module >= patch.effects.size())
        return std::nullopt;
    const auto& slot = *patch.effects.getUnchecked (module);
    return LoadedEffect{slot.effectName, slot.code, catalogue (module, slot.code)};
}

std::optional<juce::String> paramNameAt (const LoadedEffect& effect, int index)
{
    if (!effect.params || !juce::isPositiveAndBelow (index, effect.params->size()))
        return std::nullopt;
    return (*effect.params)[index];
}

int shownParamId (const LoadedEffect& effect, int effectCode, int index)
{
    // Index 2 in a list of five names gives id 3; index 5 gives 0.
    return effectCode == effect.code && paramNameAt (effect, index) ? index + 1 : 0;
}

std::shared_ptr<PresetModel> editBuffer()
{
    return PresetManager::instance()->currentPreset;
}
} // namespace ctrlexp
