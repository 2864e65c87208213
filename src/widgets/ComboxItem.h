#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** One item of a lever selector: its caption and picture name. A plain holder, never shown. */
class ComboxItem : public juce::Component
{
public:
    ComboxItem() = default;
    ~ComboxItem() override = default;

    juce::String Name;
    juce::String Image;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ComboxItem)
};
