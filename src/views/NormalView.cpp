/*
 * Shows the knobs, switches and lever selectors of one effect and keeps them in step with a
 * preset. setupUpdate installs the controls, setControls fills them all from the preset's slot,
 * and handleCommandMessage refreshes what one reported parameter affects. These paths set values
 * without notification, so loading and reports are not taken for edits; user gestures arrive
 * through the slider and button callbacks and go on to edit. An entry and then a preset must be
 * set before a gesture has any effect.
 */
#include "views/NormalView.h"

#include "model/DataAttributes.h"
#include "model/DataManager.h"
#include "views/ParameterEdits.h"

using namespace parameter_edits;

namespace
{
constexpr int kLeverKind = 3;
/** A note-division knob sweeps eleven positions. */
constexpr int kNoteDivisionSteps = 10;
} // namespace

NormalView::NormalView (ReportSource& reports)
    : NormalView (reports, DataManager::instance()->getEffectsArray ("FX1")[0])
{
}

NormalView::NormalView (ReportSource& reports, AlgorithmModel* entry)
    : unitReports (*this, reports)
{
    setupUpdate (entry);
}

NormalView::~NormalView()
{
    // Takes the controls off this view and stops listening to them while the view's members still
    // exist.
    setupUpdate (nullptr);
}

int NormalView::effectCode() const
{
    return algorithmModel != nullptr ? algorithmModel->effectCode() : 0;
}

//==============================================================================
void NormalView::setupUpdate (AlgorithmModel* entry)
{
    // The old controls are released while their model is still in place, before the assignment
    // below replaces it. The module number is -1 meanwhile and is set last, once the new controls
    // are added; without an entry it stays -1.
    if (algorithmModel != nullptr)
    {
        for (auto* knob : algorithmModel->knobs)
        {
            knob->removeListener (this);
            knobBoxes.remove (*knob);
        }
        for (auto* control : algorithmModel->switches)
            control->removeListener (this);
        for (auto* combox : algorithmModel->comboxes)
            combox->removeListener (this);
    }
    unitReports.setModule (-1);
    removeAllChildren();
    algorithmModel = privateCopyOf (entry);
    if (algorithmModel == nullptr)
        return;

    for (auto* knob : algorithmModel->knobs)
    {
        knob->addListener (this);
        knobBoxes.add (*knob);
        addAndMakeVisible (knob);
    }
    for (auto* control : algorithmModel->switches)
    {
        control->addListener (this);
        addAndMakeVisible (control);
    }
    for (auto* combox : algorithmModel->comboxes)
    {
        combox->addListener (this);
        addAndMakeVisible (combox);
    }
    unitReports.setModule (moduleNumberOf (algorithmModel->Module));
}

void NormalView::updateValue (PresetModel* preset)
{
    // Writes each matched control even if it already shows the stored value.
    setControls (preset, false);
}

void NormalView::setValuesForParams (PresetModel* preset)
{
    // Leaves a control alone when it already shows exactly the stored value.
    setControls (preset, true);
}

void NormalView::setControls (PresetModel* preset, bool leaveShownValues)
{
    if (algorithmModel == nullptr || preset == nullptr)
        return;
    // Remembered before the slot is looked up, so this is the current preset even when the slot is
    // null and no control changes.
    presetModel = preset;
    auto* slot = preset->effects[unitReports.module()];
    if (slot == nullptr)
        return;

    for (auto* knob : algorithmModel->knobs)
        for (auto* param : slot->params)
            if (knob->Name.equalsIgnoreCase (param->name))
            {
                // The binding comes first, so that setKnob converts the value with the knob's
                // valueType already settled.
                applyBinding (*knob, *slot);
                setKnob (*knob, *param, leaveShownValues);
                knob->repaint();
            }
    for (auto* control : algorithmModel->switches)
        for (auto* param : slot->params)
            if (control->Name.equalsIgnoreCase (param->name))
            {
                setSwitch (*control, *param, leaveShownValues);
                // Only a switch of kind 1 changes the stepping of the knob bound to it; other
                // kinds end with their own state.
                if (control->switchKind == 1)
                    if (auto* knob = knobBoundTo (*control))
                        applyPowerMode (*knob, data_attributes::truncToInt (param->value) > 0);
            }
    for (auto* combox : algorithmModel->comboxes)
        for (auto* param : slot->params)
            if (combox->Name.equalsIgnoreCase (param->name))
                setCombox (*combox, *param, leaveShownValues);
}

void NormalView::setKnob (ZKKnob& knob, const PresetParamModel& param, bool leaveShownValue)
{
    // A knob shows display values: compare with the stored value as the knob would show it.
    const auto shown = displayValueOf (knob, param.value);
    if (!(leaveShownValue && knob.getValue() == shown))
        knob.setValue (shown, juce::dontSendNotification);
    // Runs even when the value was left alone, because the knob may have been marked as unable to
    // show an earlier value.
    knobBoxes.show (knob, canShow (knob, shown));
}

void NormalView::setSwitch (ZKSwitch& control, const PresetParamModel& param, bool leaveShownValue)
{
    const bool on = param.value != 0.0f; // a NaN counts as on
    // Stricter than `on`: only exactly 1 or 0 counts as shown. For 0.5 with the button on, this is
    // false and the state is written again, as on.
    const bool shown = control.getToggleState() ? param.value == 1.0f : param.value == 0.0f;
    if (!(leaveShownValue && shown))
        control.setToggleState (on, juce::dontSendNotification);
}

void NormalView::setCombox (ZKCombox& combox, const PresetParamModel& param, bool leaveShownValue)
{
    // A value that is none of the items lights none: the range takes -1 below the first item for
    // as long as the lever shows it.
    const bool shown = canShow (combox, param.value);
    // The range goes before the value, or a value below Min would be clipped to Min and light the
    // first item. With Min 0 and Max 3, a value that cannot be shown gives the range -1 to 3 and
    // the value -1.
    combox.setDataRange (shown ? combox.Min : combox.Min - 1.0, combox.Max, 1.0);
    const double value = shown ? (double)param.value : combox.Min - 1.0;
    if (!(leaveShownValue && combox.getValue() == value))
        combox.setValue (value, juce::dontSendNotification);
    // When the user later picks an item, edit clears this mark and restores the plain range.
    markShown (combox, shown);
    combox.repaint();
}

void NormalView::applyBinding (ZKKnob& knob, const PresetEffect& slot)
{
    if (knob.bind.isEmpty())
        return;
    // The first parameter with the bound name decides: above 0 gives valueType 1, anything else, a
    // NaN included, gives 0. If none matches, valueType keeps its value.
    for (auto* param : slot.params)
        if (param->name.equalsIgnoreCase (knob.bind))
        {
            knob.valueType = param->value > 0.0f ? 1 : 0;
            return;
        }
}

void NormalView::applyPowerMode (ZKKnob& knob, bool on)
{
    knob.valueType = on ? 1 : 0;
    // On, the display range is cut into ten equal steps: 0 to 100 gives an interval of 10 and the
    // positions 0, 10, ... 100. Off, the knob's own Step returns.
    const double interval = on ? (knob.DisplayMax - knob.DisplayMin) / kNoteDivisionSteps : knob.Step;
    knob.setDataRange (knob.DisplayMin, knob.DisplayMax, interval);
    knobBoxes.refresh (knob); // the new range wrote the value box again
    knob.repaint();
}

ZKKnob* NormalView::knobBoundTo (const ZKSwitch& control) const
{
    // Callers have already checked algorithmModel for null. The first match wins, so a switch
    // drives at most one knob.
    for (auto* knob : algorithmModel->knobs)
        if (knob->bind.equalsIgnoreCase (control.Name))
            return knob;
    return nullptr;
}

//==============================================================================
void NormalView::edit (juce::Component& control, int value)
{
    auto* patch = getPresetModel();
    // paramIdOf counts from 1 and the edit's index from 0. When the edit is refused, the control
    // keeps its dimmed look.
    if (patch == nullptr || algorithmModel == nullptr ||
        !editParameter (*patch, unitReports.module(), effectCode(), paramIdOf (control) - 1, value))
        return;
    if (!isDimmed (control))
        return;
    if (auto* knob = dynamic_cast<ZKKnob*> (&control))
        return knobBoxes.show (*knob, true);
    markShown (control, true);
    // A real item is now chosen, so the extra position below Min that setCombox may have added
    // goes away.
    if (auto* combox = dynamic_cast<ZKCombox*> (&control))
        combox->setDataRange (combox->Min, combox->Max, 1.0);
}

void NormalView::sliderValueChanged (juce::Slider* slider)
{
    // Knobs send when their gesture ends; lever selectors never start one.
    if (getPresetModel() == nullptr || algorithmModel == nullptr)
        return;
    // Matched by address: a knob also calls here while it is dragged, finds no selector equal to
    // itself and sends nothing.
    for (auto* combox : algorithmModel->comboxes)
        if (combox == slider)
            edit (*combox, unitValueOf (*combox, combox->getValue()));
}

void NormalView::sliderDragEnded (juce::Slider* slider)
{
    // One edit for the whole drag, with the value the control ends on.
    if (auto* control = dynamic_cast<ZKBaseSlider*> (slider); control != nullptr && getPresetModel() != nullptr)
        edit (*control, unitValueOf (*control, control->getValue()));
}

void NormalView::buttonClicked (juce::Button* button)
{
    auto* control = dynamic_cast<ZKSwitch*> (button);
    if (control == nullptr || getPresetModel() == nullptr || algorithmModel == nullptr)
        return;
    // The button has already toggled when this is called, so its state is the new one.
    edit (*control, control->getToggleState() ? 1 : 0);

    if (control->switchKind != 1)
        return;
    if (auto* knob = knobBoundTo (*control))
    {
        const bool on = control->getToggleState();
        // Before the value is set, so that the knob rounds it to the new interval and not to the
        // old one.
        applyPowerMode (*knob, on);
        // The unit moves its own knob with the switch; the editor shows the same, sending nothing.
        const double value =
            on ? knob->Min + (double)(4.0f * (float)((knob->Max - knob->Min) / kNoteDivisionSteps)) + 0.1
               : displayValueOf (*knob, (float)knob->DefaultValue);
        // Switched on with Min 0 and Max 100, the value is 4 * 10 + 0.1 = 40.1, at the fifth of
        // the eleven positions. Switched off, it is the knob's default as displayed.
        knob->setValue (value, juce::dontSendNotification);
    }
}

//==============================================================================
void NormalView::handleCommandMessage (int commandId)
{
    auto* patch = getPresetModel();
    auto* param = unitReports.parameterToRefresh (commandId, patch);
    if (param == nullptr || algorithmModel == nullptr)
        return;
    // Knobs are found by this number, which counts from 0, while switches and selectors are found
    // by the parameter's name.
    const int index = indexOfRefreshId (commandId);
    auto* slot = patch->effects[unitReports.module()];

    for (auto* knob : algorithmModel->knobs)
        if (paramIdOf (*knob) == index + 1)
        {
            applyBinding (*knob, *slot);
            setKnob (*knob, *param, false);
            break;
        }
    for (auto* control : algorithmModel->switches)
        if (control->Name.equalsIgnoreCase (param->name))
        {
            setSwitch (*control, *param, false);
            if (control->switchKind == 1)
                if (auto* knob = knobBoundTo (*control))
                {
                    // The switch changes the bound knob's interval and valueType, so the knob's
                    // own stored value is set again afterwards under the new mode.
                    applyPowerMode (*knob, data_attributes::truncToInt (param->value) > 0);
                    if (auto* own = parameterAt (*patch, unitReports.module(), paramIdOf (*knob) - 1))
                        setKnob (*knob, *own, false);
                }
            break;
        }
    for (auto* combox : algorithmModel->comboxes)
        if (combox->Name.equalsIgnoreCase (param->name))
        {
            setCombox (*combox, *param, false);
            break;
        }
}
