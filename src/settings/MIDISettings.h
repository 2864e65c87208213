#pragma once

// The MIDI page of the settings window: the unit's MIDI channel setting (0 omni, 1-16) and the
// button that opens the MIDI mapping document. The box shows the global settings' channel field,
// never the channel learned from the unit's control changes. Showing and refreshing set the box
// quietly; only the user's choice of another channel stores and sends it.

#include "device/ReportListener.h"
#include "widgets/NoBordsLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MIDISettings : public juce::Component, private juce::Button::Listener, private ReportListener
{
public:
    explicit MIDISettings (ReportSource& reports);
    ~MIDISettings() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    juce::ComboBox& channelBox() { return channel; }
    juce::ImageButton& mappingButton() { return mapping; }

    /** Item id of a channel value: "OMNI" is 1, channel n is n + 1. */
    static int itemIdOf (int channelValue) { return channelValue + 1; }

private:
    void buttonClicked (juce::Button*) override;
    void globalChanged (GlobalParamType type) override;

    void showStoredChannel();
    void channelChosen();

    NoBordsLookAndFeel pageLook;
    juce::ComboBox channel;
    juce::ImageButton mapping;
    ListenerRegistration registration;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDISettings)
};
