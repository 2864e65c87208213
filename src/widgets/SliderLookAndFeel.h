#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The look of the settings screens' horizontal sliders: a dark track, a gold fill up to the
    thumb and a picture thumb that changes while active; value boxes white on black with a font
    fixed at 10 at the UI scale when the box is made; text buttons 10 high at the UI scale. */
class SliderLookAndFeel : public juce::LookAndFeel_V4
{
public:
    SliderLookAndFeel() = default;

    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;
    juce::Label* createSliderTextBox (juce::Slider&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SliderLookAndFeel)
};
