#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** True while a slider's thumb shows its active picture: the slider and its parents are enabled
    and the mouse is over it, dragging it or pressed on it. */
bool isSliderThumbActive (juce::Slider& slider);

/** The look of the horizontal level sliders: a fill picture from the left end to the thumb and a
    thumb picture that changes while active; value boxes white on black in a 10-high font at the
    UI scale, followed at every paint. Each catalogue entry owns one. */
class VolumnLookAndFeel : public juce::LookAndFeel_V4
{
public:
    VolumnLookAndFeel() = default;
    ~VolumnLookAndFeel() override = default;

    juce::Font getLabelFont (juce::Label&) override;
    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;
    juce::Label* createSliderTextBox (juce::Slider&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VolumnLookAndFeel)
};
