#pragma once

#include "widgets/ComboxItem.h"
#include "widgets/ZKBaseSlider.h"

/** A vertical lever selector: a lever column on the left, a lamp and a caption per item. Its value
    is the index of the selected item. The items are laid out over 72 reference pixels whatever the
    control's height; every selection notifies asynchronously. */
class ZKCombox : public ZKBaseSlider
{
public:
    ZKCombox();
    ~ZKCombox() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}
    juce::String getTextFromValue (double value) override;

    /** The item whose band holds y strictly inside it, or -1 (a boundary, above or below). */
    int itemAt (float y) const;

    /** Pointers left of this x are on the lever column and select nothing when pressed. */
    static constexpr int kLeverColumnEnd = 29;

    juce::String Name;
    juce::OwnedArray<ComboxItem> items;

private:
    float bandHeight() const;
    void select (int item);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZKCombox)
};
