#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A hidden numeric holder: carries a parameter's ranges, default and identifier for the cabinet
    page, which makes editors of its own from them. It draws nothing. */
class ZKTextEditor : public juce::TextEditor
{
public:
    ZKTextEditor();
    ~ZKTextEditor() override;

    void paint (juce::Graphics&) override {}

    double DisplayMax = 0.0;
    double DisplayMin = 0.0;
    double Max = 0.0;
    double Min = 0.0;
    int controlKind = 5;
    double DefaultValue = 0.0;
    juce::String Name;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZKTextEditor)
};
