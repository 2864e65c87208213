#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The look of the level faders (their value box). Each catalogue entry owns one. */
class VolumnLookAndFeel : public juce::LookAndFeel_V4
{
public:
    VolumnLookAndFeel() = default;
    ~VolumnLookAndFeel() override = default;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VolumnLookAndFeel)
};
