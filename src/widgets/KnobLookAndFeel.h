#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The look of the parameter knobs: their value box is white on black with no outline, its font
    fixed at 10 at the UI scale when the box is made. Each catalogue entry owns one. */
class KnobLookAndFeel : public juce::LookAndFeel_V4
{
public:
    KnobLookAndFeel() = default;
    ~KnobLookAndFeel() override = default;

    juce::Label* createSliderTextBox (juce::Slider&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KnobLookAndFeel)
};
