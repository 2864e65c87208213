#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The look of the parameter knobs (their value box). Each catalogue entry owns one. */
class KnobLookAndFeel : public juce::LookAndFeel_V4
{
public:
    KnobLookAndFeel() = default;
    ~KnobLookAndFeel() override = default;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KnobLookAndFeel)
};
