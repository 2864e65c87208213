#pragma once

// The parameter controls built from the effect catalogue. ZKBaseSlider is the common base of the
// knob, the fader and the lever selector: it carries the parameter's two ranges (as shown on screen
// and as the unit counts) and its default; it draws nothing and lays nothing out itself.

#include <juce_gui_basics/juce_gui_basics.h>

/** The unit value of a display value: linear from DisplayMin..DisplayMax onto Min..Max. An empty
    display span gives Min; equal ranges give the value unchanged. */
double mapDisplayToUnit (double value, double displayMin, double displayMax, double min, double max);

class ZKBaseSlider : public juce::Slider
{
public:
    ZKBaseSlider();
    ~ZKBaseSlider() override;

    void paint (juce::Graphics&) override {}
    void resized() override {}

    /** Sets the framework range from a data range. JUCE cannot hold an empty or reversed range
        (values turn to NaN), so such a range becomes min .. min + 1 for the framework while the
        fields keep what the data says. A negative or non-numeric interval becomes 0 (continuous). */
    void setDataRange (double min, double max, double interval);

    /** This control's value mapped to the unit's range (see mapDisplayToUnit). */
    double unitValueOf (double displayValue) const;

    double DefaultValue = 0.0;
    double DisplayMin = 0.0;
    double DisplayMax = 0.0;
    double Max = 0.0;
    double Min = 0.0;
    /** 1 knob, 3 lever selector, 4 fader (2 switch and 5 text holder are not sliders). */
    int controlKind = 1;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZKBaseSlider)
};
