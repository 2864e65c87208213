/*
 * Carries a user's gesture on a page control into the patch and to the unit, and a stored value
 * back onto a control. A gesture passes through unitValueOf and then editParameter, which alone
 * decides whether anything is stored and sent. The way back runs through displayValueOf and
 * canShow, whose answer the page passes to markShown or KnobValueBoxes::show. The dimmed state is
 * kept as a property on the control itself, so refresh can restore the marker whenever the knob
 * rebuilds its children.
 */
#include "views/ParameterEdits.h"

#include "device/UserCommands.h"
#include "model/DataAttributes.h"
#include "model/SizeDefine.h"
#include "widgets/CustomTextEditor.h"

#include <cmath>

namespace parameter_edits
{
int refreshIdOf (int index)
{
    // The span is 14, so index 14 gives 366 and index 15 gives 0.
    return index >= 0 && index <= kLastRefreshId - kFirstRefreshId ? kFirstRefreshId + index : 0;
}

int indexOfRefreshId (int commandId)
{
    return commandId >= kFirstRefreshId && commandId <= kLastRefreshId ? commandId - kFirstRefreshId : -1;
}

int moduleNumberOf (const juce::String& moduleName)
{
    for (int m = 0; m < kNumModules; ++m)
        if (moduleName == kModuleNames[m])
            return m;
    return -1;
}

std::unique_ptr<AlgorithmModel> privateCopyOf (const AlgorithmModel* entry)
{
    if (entry == nullptr)
        return nullptr;
    auto copy = std::make_unique<AlgorithmModel> (entry->source);
    if (copy->Name.isEmpty())
        copy->Name = entry->Name;
    return copy;
}

int paramIdOf (const juce::Component& control)
{
    return (int)control.getProperties().getWithDefault (IDENT_PARAM_ID, 0);
}

int unitValueOf (const ZKBaseSlider& control, double displayValue)
{
    // Kind 3 bypasses the mapping because its display value already is the item index.
    const double unit = control.controlKind == 3 ? displayValue : control.unitValueOf (displayValue);
    return juce::jlimit (0, kMaxUnitValue, data_attributes::truncToInt (unit));
}

double displayValueOf (const ZKBaseSlider& control, float stored)
{
    const double d = data_attributes::truncToInt (stored);
    // Equal ranges need no mapping, and leaving here also spares them the division by the span.
    if (control.DisplayMax == control.Max && control.DisplayMin == control.Min)
        return d;
    const double span = control.Max - control.Min;
    if (span == 0.0 || !std::isfinite (span))
        return control.DisplayMin;
    // With a unit range of 0..100 shown as -12..12, a stored 55 gives 24 * 55 / 100 - 12 = 1.2,
    // shown as 1.
    return data_attributes::truncToInt ((control.DisplayMax - control.DisplayMin) * (d - control.Min) / span +
                                        control.DisplayMin);
}

bool canShow (const ZKBaseSlider& control, double displayValue)
{
    return displayValue >= control.getMinimum() && displayValue <= control.getMaximum();
}

namespace
{
const juce::Identifier kDimmed{"cannotShowStoredValue"};
} // namespace

void markShown (juce::Component& control, bool shown)
{
    no_value::dim (control, !shown);
    control.getProperties().set (kDimmed, !shown);
}

bool isDimmed (const juce::Component& control)
{
    return control.getProperties().getWithDefault (kDimmed, false);
}

//==============================================================================
KnobValueBoxes::KnobValueBoxes (std::function<void (ZKKnob&)> typedHandler)
    : typed (std::move (typedHandler))
{
}

KnobValueBoxes::~KnobValueBoxes() = default;

void KnobValueBoxes::add (ZKKnob& knob)
{
    knob.addComponentListener (this);
    refresh (knob);
}

void KnobValueBoxes::remove (ZKKnob& knob)
{
    knob.removeComponentListener (this);
    for (auto* child : knob.getChildren())
        if (auto* box = dynamic_cast<juce::Label*> (child))
            box->removeListener (this);
}

void KnobValueBoxes::show (ZKKnob& knob, bool shown)
{
    // The mark is set first because refresh reads it to decide whether the box gets the marker
    // text.
    markShown (knob, shown);
    if (shown)
        knob.updateText(); // over a marker left in the value box
    refresh (knob);
}

void KnobValueBoxes::refresh (ZKKnob& knob)
{
    for (auto* child : knob.getChildren())
        if (auto* box = dynamic_cast<juce::Label*> (child))
        {
            // Adding a listener that is already in the list has no effect, so refresh may run any
            // number of times on the same box.
            box->addListener (this);
            if (isDimmed (knob))
                box->setText (no_value::kText, juce::dontSendNotification);
        }
}

void KnobValueBoxes::componentChildrenChanged (juce::Component& knob)
{
    if (auto* k = dynamic_cast<ZKKnob*> (&knob))
        refresh (*k);
}

void KnobValueBoxes::labelTextChanged (juce::Label* box)
{
    // The knob takes the typed number from its own listener of the box, in an order of its own:
    // the page hears of it afterwards.
    auto* knob = dynamic_cast<ZKKnob*> (box->getParentComponent());
    if (knob == nullptr)
        return;
    // Either object may be deleted before the posted call runs, so both are held weakly and
    // checked again then.
    juce::MessageManager::callAsync (
        [boxes = juce::WeakReference<KnobValueBoxes> (this), knob = juce::Component::SafePointer<ZKKnob> (knob)]
        {
            if (boxes != nullptr && knob != nullptr && boxes->typed)
                boxes->typed (*knob);
        });
}

//==============================================================================
PresetParamModel* parameterAt (PresetModel& patch, int module, int index)
{
    auto* slot = patch.effects[module];
    return slot != nullptr ? slot->params[index] : nullptr;
}

bool editParameter (PresetModel& patch, int module, int code, int index, int value)
{
    auto* slot = patch.effects[module];
    // A page still built for another effect must not write into this slot, where the same index
    // would mean a different parameter.
    if (slot == nullptr || slot->code != code)
        return false;
    auto* param = slot->params[index];
    // Limited before comparing: with 16383 stored, a value of 20000 counts as unchanged. Whole
    // numbers of this size are exact in a float, so the equality test is reliable.
    const auto stored = (float)juce::jlimit (0, kMaxUnitValue, value);
    if (param == nullptr || param->value == stored)
        return false;
    // The patch holds the new value and its modified flag before the command is built from it.
    param->value = stored;
    patch.modified = true;
    commands::sendParameter (patch, module, code, index, (int)stored);
    return true;
}
} // namespace parameter_edits
