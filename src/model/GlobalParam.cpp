/*
 * Picks the send channel, turning a setting of 3 into 2.
 */
#include "model/GlobalParam.h"

int GlobalParam::sendChannel() const
{
    if (juce::isPositiveAndBelow (learnedMidiChannel, 16))
        return learnedMidiChannel;
    if (midiChannel >= 1 && midiChannel <= 16)
        return midiChannel - 1;
    return 0;
}
