/*
 * Fills buttons through the shared flat painter, whatever the mouse state, and asks scaledFont for
 * the text font on every call.
 */
#include "widgets/GroupButtonLookAndFeel.h"

#include "widgets/DefaultLookAndFeel.h"
#include "widgets/NoBordsLookAndFeel.h"

void GroupButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                                   const juce::Colour& backgroundColour, bool, bool)
{
    drawFlatButtonBackground (g, button, backgroundColour);
}

juce::Font GroupButtonLookAndFeel::getTextButtonFont (juce::TextButton&, int)
{
    return scaledFont (12.0f);
}
