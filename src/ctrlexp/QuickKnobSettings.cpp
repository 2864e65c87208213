/*
 * Builds the three knob rows and turns the user's choices into edits of a whole knob in the edit
 * buffer. A choice passes through targetChosen or paramChosen to setQuickKnob, and showKnob then
 * reads the stored knob back into the boxes. A report ends in the same place: it posts a command
 * id, and handleCommandMessage calls showKnob.
 */
#include "ctrlexp/QuickKnobSettings.h"

#include "ctrlexp/CtrlExpCatalogue.h"
#include "ctrlexp/CtrlExpEdits.h"
#include "ctrlexp/CtrlExpLayout.h"
#include "model/SizeDefine.h"

using ctrlexp::scaled;

namespace
{
constexpr float columnX[QuickKnobSettings::numKnobs] = {59.0f, 224.0f, 386.0f};
constexpr int numTargets = QuickAccessKnob::firstModuleTarget + kNumModules;
} // namespace

QuickKnobSettings::QuickKnobSettings (ReportSource& reports, PresetModel*)
{
    // A report only posts a command, so one that arrives while the rows are being built is shown
    // later from the message queue.
    registration = reports.joinReports (*this);
    const auto targets = ctrlexp::followedByModules ({TRANS ("None"), TRANS ("Patch Tempo"), TRANS ("Patch Volume")});

    for (int k = 0; k < numKnobs; ++k)
    {
        auto& knob = knobs[(size_t)k];
        ctrlexp::addBox (*this, knob.targetBox, look, TRANS ("None"));
        // The target list is the same for the page's whole life, so it is filled once here;
        // showKnob then only selects in it.
        knob.targetBox.showItems (targets, 0);
        ctrlexp::addBox (*this, knob.effectBox, look);
        knob.effectBox.setEnabled (false);
        ctrlexp::addBox (*this, knob.paramBox, look, TRANS ("None"));
        showKnob (k);
        knob.targetBox.onUserChoice = [this, k] (int id) { targetChosen (k, id); };
        knob.paramBox.onUserChoice = [this, k] (int id) { paramChosen (k, id); };
    }
}

QuickKnobSettings::~QuickKnobSettings() = default;

void QuickKnobSettings::paint (juce::Graphics& g)
{
    const int model = ConstVar::getInstance()->modelIndex;
    if (model == 0 || model == 1)
        ctrlexp::drawBackground (g, model == 0 ? "Quick_Access_Knob_BG" : "Quick_Access_Knob_BG_zr30", 0, 0,
                                 getWidth());
}

void QuickKnobSettings::resized()
{
    for (int k = 0; k < numKnobs; ++k)
    {
        auto& knob = knobs[(size_t)k];
        const auto x = scaled (columnX[k]), w = scaled (93.0f), h = scaled (24.0f);
        knob.targetBox.setBounds (x, scaled (63.0f), w, h);
        knob.effectBox.setBounds (x, scaled (89.0f), w, h);
        knob.paramBox.setBounds (x, scaled (115.0f), w, h);
    }
}

void QuickKnobSettings::handleCommandMessage (int id)
{
    // Id 307 gives k = 1, the second knob; ids outside the three are ignored.
    const int k = id - firstCommandId;
    if (juce::isPositiveAndBelow (k, numKnobs))
        showKnob (k);
}

//==============================================================================
void QuickKnobSettings::targetChosen (int k, int id)
{
    if (id < 1)
        return;
    // Box ids start at 1 because 0 means nothing selected: id 4, the first module, is target 3.
    const int target = id - 1;
    const auto patch = ctrlexp::editBuffer();
    auto& block = *patch->ctrlAndExp;
    const int module = QuickAccessKnob::moduleOfTarget (target);
    if (module < 0)
    {
        // Targets without a module have no effect or parameter, so both are stored as 0.
        ctrlexp::edits::setQuickKnob (block, k, target, 0, 0);
    }
    else
    {
        const auto effect = ctrlexp::loadedEffect (*patch, module, ctrlexp::shippedCatalogue());
        // Without a catalogued effect and a first parameter nothing is stored, and the showKnob
        // below puts the target box back to the stored target.
        if (effect && ctrlexp::paramNameAt (*effect, 0))
            ctrlexp::edits::setQuickKnob (block, k, target, effect->code, 0);
    }
    showKnob (k);
}

void QuickKnobSettings::paramChosen (int k, int paramId)
{
    const int target = knobs[(size_t)k].targetBox.getSelectedId() - 1;
    const int module = QuickAccessKnob::moduleOfTarget (target);
    if (module < 0 || paramId < 1)
        return;
    const auto patch = ctrlexp::editBuffer();
    // Looked up again at the moment of the choice, so the code stored with the parameter is that
    // of the effect loaded now. The name check then refuses an index outside that effect's list.
    const auto effect = ctrlexp::loadedEffect (*patch, module, ctrlexp::shippedCatalogue());
    if (effect && ctrlexp::paramNameAt (*effect, paramId - 1))
        ctrlexp::edits::setQuickKnob (*patch->ctrlAndExp, k, target, effect->code, paramId - 1);
    showKnob (k);
}

void QuickKnobSettings::showKnob (int k)
{
    auto& knob = knobs[(size_t)k];
    const auto patch = ctrlexp::editBuffer();
    const auto& stored = patch->ctrlAndExp->quickKnobs[k];
    const bool known = juce::isPositiveAndBelow (stored.target, numTargets);
    knob.targetBox.showId (known ? stored.target + 1 : 0);

    const int module = QuickAccessKnob::moduleOfTarget (stored.target);
    const auto effect = ctrlexp::loadedEffect (*patch, module, ctrlexp::shippedCatalogue());
    if (!effect)
    {
        knob.effectBox.showOnly (TRANS ("None"));
        knob.paramBox.showOnly (TRANS ("None"));
        knob.paramBox.setEnabled (false);
        return;
    }
    knob.effectBox.showOnly (effect->name);
    // The stored effect code goes in with the index, because an index assigned for another effect
    // must not select a parameter of this one. An effect without a parameter list gives an empty
    // box.
    knob.paramBox.showItems (effect->params.value_or (juce::StringArray()),
                             ctrlexp::shownParamId (*effect, stored.effectCode, stored.paramIndex));
    knob.paramBox.setEnabled (true);
}
