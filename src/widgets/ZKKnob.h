#pragma once

#include "widgets/ZKBaseSlider.h"

/** A rotary knob drawn from the filmstrip "Knob/knob.png" (square frames stacked top to bottom),
    with its caption above and the framework's value box below. MinPos..MaxPos is the part of the
    strip the value range sweeps. */
class ZKKnob : public ZKBaseSlider
{
public:
    ZKKnob();
    ~ZKKnob() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    juce::String getTextFromValue (double value) override;

    /** The label of a value on a tempo-synced knob: eleven note divisions over the slider range. */
    juce::String noteDivisionText (double value) const;

    /** Sets MinPos and MaxPos as a range: a start above the end raises the end, an end below the
        start lowers the start. The same for MinDisplay..MaxDisplay. */
    void setPosRange (double newMin, double newMax);
    void setDisplayRange (double newMin, double newMax);

    /** The filmstrip frame drawn for the current value (may lie outside the strip). */
    int currentFrame();

    static constexpr const char* kFilmstrip = "Knob/knob.png";

    /** 0 ordinary, 1 frequency scale; any other value prints the plain number. */
    int type = 0;
    /** With type 0: 0 whole number, 1 note division, 2 negated, 3 one decimal. */
    int valueType = 0;
    juce::String Image;
    juce::String Name;
    int lastFrame = 0;
    /** The knob picture's edge in pixels at the scale it was built for. */
    float pictureSize = 0.0f;
    int ID = 0;
    /** The Name of the power switch that puts this knob into note-division mode. */
    juce::String bind;
    double Step = 0.0;
    double MinPos = 0.0;
    double MaxPos = 0.0;
    double MinDisplay = 0.0;
    double MaxDisplay = 0.0;

private:
    /** The filmstrip, from the first paint on: held, so the image cache never drops it while a
        knob is shown (every knob shares the one decoded strip). */
    juce::Image strip;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZKKnob)
};
