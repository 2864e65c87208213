#pragma once

#include "widgets/ZKBaseSlider.h"

/** A level fader drawn from pictures: horizontal (the default) or vertical (the EQ bands). A press
    or drag puts the value under the pointer at once and notifies asynchronously; it never starts a
    framework drag, so listeners see value changes only. The value is a whole number. */
class ZKSlider : public ZKBaseSlider
{
public:
    ZKSlider();
    ~ZKSlider() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}
    juce::String getTextFromValue (double value) override;

    /** The value a pointer at this position selects (before the framework limits and snaps it);
        false for a style this fader does not handle. */
    bool valueAtPosition (juce::Point<float> position, double& value) const;

    juce::String Image;
    juce::String Name;
    double Step = 0.0;

private:
    void setFromPointer (const juce::MouseEvent&);
    bool thumbHighlighted() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZKSlider)
};
