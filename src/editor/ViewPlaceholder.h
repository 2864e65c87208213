#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Stands where a view of the editor screen goes until it is built: a dim panel with a faint gold
    frame, as the screen's background draws its areas, so the screen shows no hole. */
class ViewPlaceholder : public juce::Component
{
public:
    ViewPlaceholder() { setInterceptsMouseClicks (false, false); }

    void paint (juce::Graphics& g) override
    {
        const auto area = getLocalBounds().toFloat().reduced (1.0f);
        const auto corner = juce::jmin (6.0f, area.getHeight() * 0.25f);
        g.setColour (juce::Colours::black.withAlpha (0.22f));
        g.fillRoundedRectangle (area, corner);
        g.setColour (juce::Colour (0xffd9b776).withAlpha (0.18f));
        g.drawRoundedRectangle (area, corner, 1.0f);
    }
};
