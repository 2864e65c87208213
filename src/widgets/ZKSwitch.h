#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** An on/off switch drawn from two pictures (paths relative to the data folder). Kind 0 is made
    with its pictures (module tiles, drum panel, CTRL page); kinds 1 power, 2 parameter, 3 channel and
    4 channel indicator come from the effect catalogue, load their pictures on first paint and show
    their caption below the picture (kind 4 shows no caption and ignores clicks). */
class ZKSwitch : public juce::ToggleButton
{
public:
    /** A catalogue switch: no pictures yet, off. */
    ZKSwitch();
    /** A switch with its two pictures, loaded at once; off, clicks toggle. */
    ZKSwitch (const juce::String& onPath, const juce::String& offPath);
    ~ZKSwitch() override;

    void paintButton (juce::Graphics&, bool highlighted, bool down) override;

    /** 0 two-picture switch, 1 power, 2 parameter, 3 channel, 4 channel indicator. */
    int switchKind = 0;
    juce::String Name;
    juce::String SubType;
    int DisplayMax = 0;
    int DisplayMin = 0;
    int Max = 0;
    int Min = 0;
    int controlKind = 2;
    double DefaultValue = 0.0;
    juce::String onPicturePath;
    juce::String offPicturePath;
    juce::Image onPicture;
    juce::Image offPicture;

    // Read from the catalogue and kept as they are; nothing acts on them.
    float OnValue = 0.0f;
    float OffValue = 0.0f;
    int OnChannel = 0;
    int OffChannel = -1;
    int Channel = 0;

private:
    void refreshPictures();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZKSwitch)
};
