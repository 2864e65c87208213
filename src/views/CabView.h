#pragma once

// The cabinet page (CAB module): a square cabinet front on which the microphone ball is dragged for
// its position X and Y and turned with the wheel for its distance Z, gold lines crossing at the
// ball's middle; three fields "X", "Y", "Z" (0 to 100) for the same values; the Mic Type selector
// with a picture of the chosen microphone; and the knobs of the cabinet effect, from a private copy
// of its catalogue entry.
//
// CAB parameters by index: 0 Mic Type (item index), 2 "Position X", 3 "Position Y", 4 "Position Z"
// (the indexes come from the hidden holders of those names when the entry has them), and each
// knob's "PARAM_ID" - 1. Every edit is a parameter edit of the CAB slot (views/ParameterEdits.h):
// stored and sent only when the value differs from the stored one, never when the page is filled
// from a patch or a unit report. Unit reports post 352 + index (views/UnitParameterReports.h); the
// page re-reads that parameter while it is visible.
//
// A stored value the page cannot show (a position outside 0..100, a Mic Type that is none of its
// items, a knob value outside its range) shows as the marker no_value::kText, dimmed, in the field,
// the ball dimmed at the nearest end, no Mic Type selected and no microphone picture, the knob
// dimmed at its nearest end. The user's gesture is then compared with the stored value: a number
// typed into the field, a press on the ball (the axis it cannot show is taken where the ball stands),
// a wheel step at an end, a Mic Type item, and a knob's gesture or typed number that leave it where it
// stood each reach the unit. A field left with the marker in it sends nothing.

#include "model/AlgorithmModel.h"
#include "model/PresetModel.h"
#include "views/ParameterEdits.h"
#include "views/UnitParameterReports.h"
#include "views/BallGeneratorImage.h"
#include "widgets/NoBordsLookAndFeel.h"
#include "widgets/Pictures.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The microphone ball's picture for a distance Z: "Cab_mic/<n>.png" rescaled to 100 x 100. */
juce::Image getMicImage (int z);
/** The n of that picture (1 to 20; 11 and 16 are never used). */
int micPictureNumber (int z);

class CabView : public juce::Component,
                public BallLocationChangedListener,
                private juce::Slider::Listener,
                private juce::TextEditor::Listener
{
public:
    /** The page of the catalogue's first CAB effect (no knobs and no Mic Type items without one). */
    explicit CabView (ReportSource& reports);
    /** The page of a catalogue entry; the Mic Type items are the entry's first lever selector's. */
    CabView (ReportSource& reports, AlgorithmModel* entry);
    ~CabView() override;

    /** Shows another cabinet effect's knobs and its position defaults; sets no patch values. */
    void setupUpdate (AlgorithmModel* entry);
    /** Makes `patch` the patch shown and shows its CAB values. */
    void updateValue (PresetModel* patch);

    void paint (juce::Graphics&) override;
    void resized() override;
    void handleCommandMessage (int commandId) override;

    void locationXChanged (int percent) override;
    void locationYChanged (int percent) override;
    void locationZChanged (int percent) override;

    AlgorithmModel* getAlgorithmModel() const { return algorithmModel.get(); }
    PresetModel* getPresetModel() const { return presetModel.getComponent(); }

    /** The microphone values shown, in percent (the nearest end of a stored value outside 0..100). */
    int positionX = 0;
    int positionY = 0;
    int positionZ = 0;

    // Held as members so that the editor screen and tests reach them.
    NoBordsLookAndFeel comboLookAndFeel;
    juce::ComboBox micTypeBox;
    juce::ImageComponent ballArea;
    BallGeneratorImage ball;
    juce::TextEditor positionXEditor, positionYEditor, positionZEditor;
    juce::Label positionXLabel, positionYLabel, positionZLabel;
    juce::ImageComponent micTypeImage;
    juce::Array<juce::String> micTypeNames;

private:
    enum Axis
    {
        axisX,
        axisY,
        axisZ,
    };

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorFocusLost (juce::TextEditor&) override;

    void fieldEntered (juce::TextEditor& field);
    void micTypeChosen();
    /** The user moved the microphone on one axis: shows the value and sends it. */
    void positionEdited (Axis axis, int percent);
    /** Shows a stored value of an axis (field, ball, picture), sending nothing. */
    void showPosition (Axis axis, float stored);
    void showMicType (float stored);
    /** The pictures of the microphone's distance and type, once the page has been shown. */
    void showBallPicture();
    void showMicTypePicture();
    void showStored (const PresetParamModel& param);
    void setKnob (ZKKnob& knob, float stored);
    /** The user's value of a knob, compared with the stored one. */
    void knobEdited (ZKKnob& knob);
    void placeBall();

    int& position (Axis axis);
    juce::TextEditor& field (Axis axis);
    /** The CAB parameter index of an axis: the PARAM_ID - 1 of the copy's holder of that name. */
    int parameterIndexOf (Axis axis) const;
    bool edit (int index, int value);
    bool hasEffect() const;

    parameter_edits::KnobValueBoxes knobBoxes{[this] (ZKKnob& knob) { knobEdited (knob); }};
    std::unique_ptr<AlgorithmModel> algorithmModel;
    juce::Component::SafePointer<PresetModel> presetModel;
    UnitParameterReports unitReports;
    // Last: it may run as soon as it is made, and nothing runs it while the page goes.
    OnFirstShowing picturesShown{*this, [this]
                                 {
                                     showBallPicture();
                                     showMicTypePicture();
                                 }};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CabView)
};
