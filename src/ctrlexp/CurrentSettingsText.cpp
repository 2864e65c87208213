/*
 * Composes the summary text from a patch and a catalogue, with no state of its own.
 * currentSettingsText lays out the lines and calls pedalText and knobText for the assignments;
 * both rely on effectAndParam for the names of the effect loaded now. Numbers that cannot be
 * resolved become "None", "OFF" or nothing, so the layout keeps its line count.
 */
#include "ctrlexp/CurrentSettingsText.h"

namespace ctrlexp
{
namespace
{
const char* const lineBreak = "\r\n";

// The unit's own column widths: FX1 and the two-letter names take five spaces, the rest three.
constexpr const char* paddedModuleNames[kNumModules] = {"FX1     ", "FX2   ", "AMP   ", "NR     ", "CAB   ",
                                                        "EQ     ",  "FX3   ", "DLY   ", "RVB   "};

juce::String ctrlFunctionText (int mode)
{
    switch (mode)
    {
        case 0:
            return TRANS ("Module On/Off");
        case 1:
            return TRANS ("TapTempo");
        case 2:
            return TRANS ("EXP ON/OFF");
        // An unknown mode leaves the function line ending at its colon.
        default:
            return {};
    }
}

/** "/<effect>/<parameter>" of a module's loaded effect. */
juce::String effectAndParam (const PresetModel& patch, int module, int param, const Catalogue& catalogue)
{
    // The effect is used without a further test, so callers must check the module index first.
    const auto effect = loadedEffect (patch, module, catalogue);
    jassert (effect.has_value());
    const auto name = paramNameAt (*effect, param);
    return "/" + effect->name + "/" + (name ? *name : TRANS ("None"));
}

juce::String pedalText (const PresetModel& patch, int firstItem, const Catalogue& catalogue)
{
    juce::String text;
    bool any = false;
    for (int i = 0; i < 4; ++i)
    {
        const auto& item = patch.ctrlAndExp->expItems[firstItem + i];
        // Stored module numbers start at 1: 3 becomes index 2, "AMP", while 0 (no target) becomes
        // -1 and is skipped below.
        const int module = item.moduleID - 1;
        // The stored effect code only decides whether the item is shown; the names printed below
        // come from the loaded effect, which may be another one.
        if (!juce::isPositiveAndBelow (module, kNumModules) || !catalogue (module, item.effectIndex))
            continue;
        any = true;
        text << moduleName (module) << effectAndParam (patch, module, item.targetIndex, catalogue);
        // The gap depends on the item's position, not on whether another item follows, so a pedal
        // with only its first target set ends in two spaces.
        if (i < 3)
            text << "  ";
    }
    return any ? text : TRANS ("OFF");
}

juce::String knobText (const PresetModel& patch, const QuickAccessKnob& knob, const Catalogue& catalogue)
{
    switch (knob.target)
    {
        case QuickAccessKnob::targetNone:
            return TRANS ("None");
        case QuickAccessKnob::targetTempo:
            return TRANS ("Patch Tempo");
        case QuickAccessKnob::targetVolume:
            return TRANS ("Patch Volume");
        default:
            break;
    }
    // A negative result marks a target that names no module. The knob's stored effect code is not
    // consulted here.
    const int module = QuickAccessKnob::moduleOfTarget (knob.target);
    if (module < 0)
        return TRANS ("None");
    return moduleName (module) + effectAndParam (patch, module, knob.paramIndex, catalogue);
}
} // namespace

juce::String currentSettingsText (const PresetModel& patch, const Catalogue& catalogue)
{
    const auto& block = *patch.ctrlAndExp;
    juce::String text;
    text << TRANS ("CTRL/EXP Function:") << ctrlFunctionText (block.ctrlMode) << lineBreak;
    text << TRANS ("CTRL/EXP Target:") << lineBreak;
    // The line is ended even when no module is a target, which leaves it empty rather than
    // missing.
    for (int m = 0; m < kNumModules; ++m)
        if (block.ctrlTarget[m])
            text << paddedModuleNames[m];
    text << lineBreak << lineBreak;

    text << TRANS ("EXP 1 Target: ") << pedalText (patch, 0, catalogue) << lineBreak << lineBreak;
    text << TRANS ("EXP 2 Target: ") << pedalText (patch, 4, catalogue) << lineBreak << lineBreak;

    const juce::String knobHeadings[ControllAndEXPParam::numQuickKnobs] = {
        TRANS ("Quick Access Knob1:"), TRANS ("Quick Access Knob2:"), TRANS ("Quick Access Knob3:")};
    for (int k = 0; k < ControllAndEXPParam::numQuickKnobs; ++k)
    {
        // The breaks go before the second and third knob, so the text does not end with one.
        if (k > 0)
            text << lineBreak << lineBreak;
        text << knobHeadings[k] << knobText (patch, block.quickKnobs[k], catalogue);
    }
    return text;
}
} // namespace ctrlexp
