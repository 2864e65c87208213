// The summary of the "Current Settings" page as a pure function of a patch and a catalogue, against
// golden strings: line breaks (CR LF), the padded module names, the separators and "OFF" / "None".
#include "ctrlexp/CurrentSettingsText.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace
{
/** A catalogue of a few effects by module and code. */
ctrlexp::Catalogue smallCatalogue()
{
    // Keyed by module and effect code. It is static because the returned function captures nothing
    // and reads it after smallCatalogue has returned. FX2 has two effects, so that an item can be
    // assigned for code 5 while code 1 is loaded, and RVB is listed under code 3 alone.
    static const std::map<std::pair<int, int>, juce::StringArray> entries = {
        {{MODULE_FX1, 1}, {"Sustain"}},
        {{MODULE_FX2, 1}, {"Gain", "Tone", "Level"}},
        {{MODULE_FX2, 5}, {"Rate", "Depth"}},
        {{MODULE_AMP, 145}, {"Gain", "Bass"}},
        {{MODULE_DLY, 2}, {"Time", "Feedback", "Mix"}},
        {{MODULE_RVB, 3}, {"Decay", "Tone"}},
    };
    return [] (int module, int code) -> std::optional<juce::StringArray>
    {
        // Module and code must both match. A miss gives nullopt, which is different from an effect
        // with an empty parameter list.
        const auto found = entries.find ({module, code});
        return found != entries.end() ? std::optional (found->second) : std::nullopt;
    };
}

// Fills every slot with a name and a code. RVB gets code 99, which smallCatalogue lacks, so its
// name can come from nowhere but the patch and no parameter name can be found for it.
std::unique_ptr<PresetModel> patchWithEffects()
{
    auto patch = std::make_unique<PresetModel>();
    const std::pair<const char*, int> loaded[kNumModules] = {
        {"Studio Comp", 1}, {"Warm Overdrive", 1}, {"High Gain Red", 145}, {"Noise Gate", 1},   {"Vintage 1x8", 1},
        {"Para EQ", 4},     {"Chorus", 1},         {"Analog Delay", 2},    {"Unknown Verb", 99}};
    for (int m = 0; m < kNumModules; ++m)
    {
        patch->effects[m]->effectName = loaded[m].first;
        patch->effects[m]->code = loaded[m].second;
    }
    return patch;
}

// The module here is the stored id, one above the MODULE_ index: 2 is FX2 and 8 is DLY. The effect
// is the code the item was assigned for, which may differ from the code loaded in the slot.
void assign (EXPItem& item, int module, int effect, int param)
{
    item.moduleID = module;
    item.effectIndex = effect;
    item.targetIndex = param;
}

// Leaves effectCode as it was. The expected strings rely on the effect loaded in the slot instead:
// DLY with parameter 2 must read "DLY/Analog Delay/Mix".
void assign (QuickAccessKnob& knob, int target, int param)
{
    knob.target = target;
    knob.paramIndex = param;
}

/** The thirteen lines, joined as the summary joins them. */
juce::String lines (const juce::StringArray& thirteen)
{
    // The break goes between lines, so the text ends with the third knob and no trailing CR LF.
    return thirteen.joinIntoString ("\r\n");
}

/** The lines of a summary whose only parts are the given ones; the rest at their defaults. */
juce::String summaryWith (const char* function, const char* targets, const char* exp1, const char* exp2,
                          const char* knob1, const char* knob2, const char* knob3)
{
    // The CTRL targets stand on a line of their own below their heading. With no target that line
    // stays, empty, and together with the blank separator gives three breaks in a row before EXP
    // 1. Callers spell out the defaults: "" for targets, "OFF" for a pedal, "None" for a knob.
    return lines ({juce::String ("CTRL/EXP Function:") + function, "CTRL/EXP Target:", targets, "",
                   juce::String ("EXP 1 Target: ") + exp1, "", juce::String ("EXP 2 Target: ") + exp2, "",
                   juce::String ("Quick Access Knob1:") + knob1, "", juce::String ("Quick Access Knob2:") + knob2, "",
                   juce::String ("Quick Access Knob3:") + knob3});
}

// One row of the table: store changes a default block, and what names the row when its comparison
// fails.
struct Case
{
    const char* what;
    std::function<void (ControllAndEXPParam&)> store;
    juce::String expected;
};
} // namespace

TEST (CurrentSettingsText, DefaultBlockWordForWord)
{
    // Without mappings translate returns its key, so the expected words are the keys themselves,
    // whatever language an earlier test had set.
    juce::LocalisedStrings::setCurrentMappings (nullptr);
    const auto patch = patchWithEffects();
    // Written out in full rather than built by summaryWith, so the line layout is checked
    // independently of that helper.
    EXPECT_EQ (ctrlexp::currentSettingsText (*patch, smallCatalogue()),
               "CTRL/EXP Function:Module On/Off\r\nCTRL/EXP Target:\r\n\r\n\r\nEXP 1 Target: OFF\r\n\r\n"
               "EXP 2 Target: OFF\r\n\r\nQuick Access Knob1:None\r\n\r\nQuick Access Knob2:None\r\n\r\n"
               "Quick Access Knob3:None");
}

TEST (CurrentSettingsText, GoldenStrings)
{
    juce::LocalisedStrings::setCurrentMappings (nullptr);
    const Case cases[] = {
        {"every part present",
         [] (ControllAndEXPParam& b)
         {
             b.ctrlMode = 1;
             b.ctrlTarget[MODULE_FX1] = b.ctrlTarget[MODULE_NR] = b.ctrlTarget[MODULE_RVB] = true;
             // Items 0 to 3 belong to EXP 1 and 4 to 7 to EXP 2. Parameter 2 of FX2's Gain, Tone,
             // Level is Level. Items 0 and 2 are each followed by two spaces, while item 7, the
             // last of its pedal, is not.
             assign (b.expItems[0], 2, 1, 2);
             assign (b.expItems[2], 8, 2, 0);
             assign (b.expItems[7], 3, 145, 1);
             assign (b.quickKnobs[0], QuickAccessKnob::targetTempo, 0);
             assign (b.quickKnobs[1], QuickAccessKnob::targetVolume, 0);
             assign (b.quickKnobs[2], QuickAccessKnob::targetOfModule (MODULE_DLY), 2);
         },
         summaryWith ("TapTempo", "FX1     NR     RVB   ", "FX2/Warm Overdrive/Level  DLY/Analog Delay/Time  ",
                      "AMP/High Gain Red/Bass", "Patch Tempo", "Patch Volume", "DLY/Analog Delay/Mix")},
        {"all nine CTRL targets, in module order",
         [] (ControllAndEXPParam& b)
         {
             b.ctrlMode = 2;
             for (auto& on : b.ctrlTarget)
                 on = true;
         },
         summaryWith ("EXP ON/OFF", "FX1     FX2   AMP   NR     CAB   EQ     FX3   DLY   RVB   ", "OFF", "OFF", "None",
                      "None", "None")},
        {"a CTRL mode without a name keeps its line break", [] (ControllAndEXPParam& b) { b.ctrlMode = 3; },
         summaryWith ("", "", "OFF", "OFF", "None", "None", "None")},
        {"only the fourth item: no trailing spaces", [] (ControllAndEXPParam& b) { assign (b.expItems[3], 8, 2, 1); },
         summaryWith ("Module On/Off", "", "DLY/Analog Delay/Feedback", "OFF", "None", "None", "None")},
        {"assigned for another effect: the loaded one and its parameter of that index",
         [] (ControllAndEXPParam& b) { assign (b.expItems[1], 2, 5, 1); },
         summaryWith ("Module On/Off", "", "FX2/Warm Overdrive/Tone  ", "OFF", "None", "None", "None")},
        {"a parameter beyond the loaded effect's list shows None",
         [] (ControllAndEXPParam& b)
         {
             // FX2's loaded effect has parameters 0 to 2, so 3 is the first index past the end.
             // FX1's has just Sustain, so 1 is already past it.
             assign (b.expItems[4], 2, 1, 3);
             assign (b.quickKnobs[0], QuickAccessKnob::targetOfModule (MODULE_FX1), 1);
         },
         summaryWith ("Module On/Off", "", "OFF", "FX2/Warm Overdrive/None  ", "FX1/Studio Comp/None", "None", "None")},
        {"a negative parameter shows None", [] (ControllAndEXPParam& b) { assign (b.expItems[5], 8, 2, -1); },
         summaryWith ("Module On/Off", "", "OFF", "DLY/Analog Delay/None  ", "None", "None", "None")},
        {"an effect the catalogue lacks, a module outside the nine: not shown",
         [] (ControllAndEXPParam& b)
         {
             // Code -1 is not in the catalogue, and ids 12 and -1 lie outside 1 to 9. None of the
             // three leaves any text, so EXP 1 falls back to OFF.
             assign (b.expItems[0], 2, -1, 0);
             assign (b.expItems[1], 12, 1, 0);
             assign (b.expItems[2], -1, 1, 0);
         },
         summaryWith ("Module On/Off", "", "OFF", "OFF", "None", "None", "None")},
        {"the loaded effect lacking from the catalogue names no parameter",
         [] (ControllAndEXPParam& b) { assign (b.expItems[0], 9, 3, 0); },
         summaryWith ("Module On/Off", "", "RVB/Unknown Verb/None  ", "OFF", "None", "None", "None")},
        {"knob targets outside the twelve show None",
         [] (ControllAndEXPParam& b)
         {
             // Knob targets run from 0 for none to 11 for RVB, so 12 and -1 are the nearest values
             // outside. The third knob is valid, to show that its neighbours do not disturb it.
             assign (b.quickKnobs[0], 12, 0);
             assign (b.quickKnobs[1], -1, 0);
             assign (b.quickKnobs[2], QuickAccessKnob::targetOfModule (MODULE_AMP), 1);
         },
         summaryWith ("Module On/Off", "", "OFF", "OFF", "None", "None", "AMP/High Gain Red/Bass")},
    };
    for (const auto& c : cases)
    {
        // A new patch for each row, so that no assignment carries over into the next.
        const auto patch = patchWithEffects();
        c.store (*patch->ctrlAndExp);
        EXPECT_EQ (ctrlexp::currentSettingsText (*patch, smallCatalogue()), c.expected) << c.what;
    }
}

TEST (CurrentSettingsText, HeadingsAndWordsComeFromTheLanguageFile)
{
    // The mappings are global to the process, and JUCE takes ownership of the object passed in.
    juce::LocalisedStrings::setCurrentMappings (new juce::LocalisedStrings (
        testing_support::builtDataFolder().getChildFile ("File/SimplifiedChinese.lng"), false));
    const auto patch = patchWithEffects();
    assign (patch->ctrlAndExp->quickKnobs[0], QuickAccessKnob::targetTempo, 0);
    // The words are looked up during this call, so the mappings can be reset before the text is
    // compared.
    const auto text = ctrlexp::currentSettingsText (*patch, smallCatalogue());
    juce::LocalisedStrings::setCurrentMappings (nullptr);

    // The literal holds UTF-8 bytes beyond ASCII, which need fromUTF8. The full-width colons are
    // expected as part of the translated headings.
    EXPECT_EQ (text, juce::String::fromUTF8 ("CTRL/EXP 功能：模块开/关\r\nCTRL/EXP 目标：\r\n\r\n\r\n"
                                             "EXP 1 目标：关\r\n\r\nEXP 2 目标：关\r\n\r\n"
                                             "快捷旋钮1：音色速度\r\n\r\n快捷旋钮2：无\r\n\r\n快捷旋钮3：无"));
}
