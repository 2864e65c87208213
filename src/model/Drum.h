#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The drum machine's state. Never shown. */
class Drum : public juce::Component
{
public:
    Drum() = default;

    bool playing = false;
    /** 0 to 99. */
    int style = 0;
    /** 0 to 99. */
    int volume = 50;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Drum)
};
