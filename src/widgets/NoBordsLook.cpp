/*
 * Sends button backgrounds to the shared flat painter and ignores the hover and press flags.
 */
#include "widgets/NoBordsLook.h"

#include "widgets/NoBordsLookAndFeel.h"

void NoBordsLook::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                                        bool, bool)
{
    drawFlatButtonBackground (g, button, backgroundColour);
}
