#pragma once

// The generic parameter page: the parameters of the selected module's effect for every module
// without a page of its own (FX1, FX2, AMP, NR, FX3, DLY, RVB, and EQ while its effect is "Para EQ").
// It has no layout of its own: it builds a private copy of the effect's catalogue entry, whose knobs,
// switches and lever selectors are already placed in the page's coordinates, and adopts them.
//
// Filling the page from a patch (updateValue, setValuesForParams, a unit report) sets the controls
// without notification, so it never sends. A user's gesture is one parameter edit
// (views/ParameterEdits.h), sent only when the value differs from the stored one:
//   knob             at the end of the gesture (drag, wheel step, double click, typed value, also
//                    one that left the knob where it was)
//   lever selector   on every change of its item
//   switch           on every click, with its state after the click
// A stored value a control cannot show puts a knob at its nearest end, dimmed, and lights no item
// of a lever selector; any value the user then gives it differs from the stored one and is sent.
// A "Power" switch puts the first knob whose `bind` names it into note divisions (eleven positions)
// while it is on; the knob's own value is not sent.
//
// Unit reports come through the editor's report router (views/UnitParameterReports.h): a report of
// one parameter of the page's module posts 352 + index, and the page re-reads that parameter from
// the patch when the command arrives, if it is visible then (a hidden page is brought up to date by
// the next updateValue or setValuesForParams).

#include "model/AlgorithmModel.h"
#include "model/PresetModel.h"
#include "views/ParameterEdits.h"
#include "views/UnitParameterReports.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class NormalView : public juce::Component, private juce::Slider::Listener, private juce::Button::Listener
{
public:
    /** The page of the catalogue's first FX1 effect (empty when FX1 has none). */
    explicit NormalView (ReportSource& reports);
    /** The page of a catalogue entry; null gives an empty page. */
    NormalView (ReportSource& reports, AlgorithmModel* entry);
    ~NormalView() override;

    /** Shows the controls of another catalogue entry (null: none), placed for the UI scale of this
        moment; sets no values (callers follow with updateValue or setValuesForParams). */
    void setupUpdate (AlgorithmModel* entry);
    /** Makes `preset` the patch shown and sets every control from it. */
    void updateValue (PresetModel* preset);
    /** The same, leaving alone a control that already shows its parameter's value. */
    void setValuesForParams (PresetModel* preset);

    void paint (juce::Graphics&) override {}
    void handleCommandMessage (int commandId) override;

    /** The page's private copy of the entry shown, or null. */
    AlgorithmModel* getAlgorithmModel() const { return algorithmModel.get(); }
    /** The patch shown, or null (never given, or deleted since). */
    PresetModel* getPresetModel() const { return presetModel.getComponent(); }

private:
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;

    void setControls (PresetModel* preset, bool leaveShownValues);
    void setKnob (ZKKnob& knob, const PresetParamModel& param, bool leaveShownValue);
    void setSwitch (ZKSwitch& control, const PresetParamModel& param, bool leaveShownValue);
    void setCombox (ZKCombox& combox, const PresetParamModel& param, bool leaveShownValue);
    /** The knob's valueType from the parameter its `bind` names. */
    void applyBinding (ZKKnob& knob, const PresetEffect& slot);
    /** Note divisions on the knob bound to a Power switch while it is on, whole numbers otherwise. */
    void applyPowerMode (ZKKnob& knob, bool on);
    ZKKnob* knobBoundTo (const ZKSwitch& control) const;
    /** The parameter behind a control's "PARAM_ID"; stores and sends only a changed value, after
        which the control shows what is stored. */
    void edit (juce::Component& control, int value);
    int effectCode() const;

    /** A number typed into a knob's value box is compared with the stored value like a gesture. */
    parameter_edits::KnobValueBoxes knobBoxes{[this] (ZKKnob& knob)
                                              { edit (knob, parameter_edits::unitValueOf (knob, knob.getValue())); }};
    std::unique_ptr<AlgorithmModel> algorithmModel;
    juce::Component::SafePointer<PresetModel> presetModel;
    UnitParameterReports unitReports;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NormalView)
};
