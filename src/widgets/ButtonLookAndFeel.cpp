/*
 * Gives text buttons one font height, whatever the button's own height.
 */
#include "widgets/ButtonLookAndFeel.h"

#include "widgets/DefaultLookAndFeel.h"

juce::Font ButtonLookAndFeel::getTextButtonFont (juce::TextButton&, int)
{
    return scaledFont (12.0f);
}
