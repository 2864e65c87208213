#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Tab-like text buttons: the flat button background and a 12-high font at the UI scale. */
class GroupButtonLookAndFeel : public juce::LookAndFeel_V4
{
public:
    GroupButtonLookAndFeel() = default;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GroupButtonLookAndFeel)
};
