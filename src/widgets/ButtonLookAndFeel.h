#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Text buttons with a 12-high font at the UI scale; everything else as LookAndFeel_V4. */
class ButtonLookAndFeel : public juce::LookAndFeel_V4
{
public:
    ButtonLookAndFeel() = default;

    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonLookAndFeel)
};
