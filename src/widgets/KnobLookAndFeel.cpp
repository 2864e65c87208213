/*
 * Restyles the framework's slider text box with the shared value-box colours, then sets its font.
 */
#include "widgets/KnobLookAndFeel.h"

#include "widgets/DefaultLookAndFeel.h"
#include "widgets/NoBordsLookAndFeel.h"

juce::Label* KnobLookAndFeel::createSliderTextBox (juce::Slider& slider)
{
    auto* label = styleValueBox (LookAndFeel_V4::createSliderTextBox (slider));
    label->setFont (scaledFont (10.0f));
    return label;
}
