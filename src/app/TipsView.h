#pragma once

#include "widgets/ButtonLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The first-run tips overlay: a tips picture across the top of the editor screen and a "Skip"
    button near the bottom edge; a click on it takes the overlay off its parent. The owner keeps it
    and decides when and where it is shown. */
class DemoVersionTip : public juce::Component, public juce::Button::Listener
{
public:
    DemoVersionTip();
    ~DemoVersionTip() override;

    /** The tips picture at the full width and its own proportions; the rest stays transparent. */
    void paint (juce::Graphics& g) override;
    /** skipButton centred near the bottom, at a fixed size. */
    void resized() override;
    /** Removes the overlay from its parent; it is not deleted. */
    void buttonClicked (juce::Button*) override;

    ButtonLookAndFeel buttonLook;
    juce::TextButton skipButton;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DemoVersionTip)
};
