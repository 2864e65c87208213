#pragma once

// The EQ page: every EQ effect but "Para EQ" (which the generic page edits). It adopts only the
// faders of a private copy of the effect's catalogue entry: the one named "Volume" lies
// horizontally, every band fader stands upright, over a background chosen by the effect's EQType
// ("Background/eq_background.png" for the band EQs, EQType 2; "Background/background_50.png"
// otherwise). The page writes each fader's name beside it.
//
// A fader edit (views/ParameterEdits.h) is sent on every change of its value that the user makes
// and at the release of every press, and only when the value differs from the stored one. A stored
// value a fader cannot show puts it at its nearest end, dimmed; a press there then sends that end.
// Filling the page from a patch or a unit report sets the faders without notification and sends
// nothing. Unit reports post 352 + index (views/UnitParameterReports.h);
// the page re-reads that parameter while it is visible.

#include "model/AlgorithmModel.h"
#include "model/PresetModel.h"
#include "views/UnitParameterReports.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class EQView : public juce::Component, private juce::Slider::Listener
{
public:
    /** An empty page: no faders until setupUpdate. */
    explicit EQView (ReportSource& reports);
    /** The page of a catalogue entry; null gives an empty page. */
    EQView (ReportSource& reports, AlgorithmModel* entry);
    ~EQView() override;

    /** Shows the faders of another catalogue entry (null: none); sets no values. */
    void setupUpdate (AlgorithmModel* entry);
    /** Makes `preset` the patch shown and sets every fader from it. */
    void updateValue (PresetModel* preset);

    void paint (juce::Graphics&) override;
    void handleCommandMessage (int commandId) override;
    /** The release of a press on a fader (the page hears its faders' pointer). */
    void mouseUp (const juce::MouseEvent&) override;

    /** The background picture for the copy shown (under the data folder). */
    juce::String backgroundPicture() const;

    AlgorithmModel* getAlgorithmModel() const { return algorithmModel.get(); }
    PresetModel* getPresetModel() const { return presetModel.getComponent(); }

    /** The picture's place and the label places, at the UI scale of this moment. */
    static juce::Rectangle<int> backgroundArea();
    static juce::Rectangle<int> labelArea (const ZKSlider& fader);
    static bool isVolumeFader (const ZKSlider& fader);

private:
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;

    void edit (juce::Slider* slider);
    void setFader (ZKSlider& fader, const PresetParamModel& param);

    std::unique_ptr<AlgorithmModel> algorithmModel;
    juce::Component::SafePointer<PresetModel> presetModel;
    UnitParameterReports unitReports;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EQView)
};
