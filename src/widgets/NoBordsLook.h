#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Only the flat button background; everything else as LookAndFeel_V4. */
class NoBordsLook : public juce::LookAndFeel_V4
{
public:
    NoBordsLook() = default;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NoBordsLook)
};
