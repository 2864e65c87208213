/*
 * Keeps a combo box in step with one stored global setting and opens a document from a picture
 * button. Stored values reach the box through showStoredChannel, at construction and on each
 * matching report, while the user's choices go the other way through channelChosen. Both
 * directions use the same shift of one between value and item id.
 */
#include "settings/MIDISettings.h"

#include "model/SizeDefine.h"
#include "settings/GlobalEdits.h"
#include "settings/SettingsDocuments.h"
#include "widgets/Pictures.h"

namespace
{
constexpr int kHighestChannel = 16;
} // namespace

MIDISettings::MIDISettings (ReportSource& reports)
{
    // Ids start at 1 because a ComboBox uses 0 for "nothing selected", so value 0 needs the id 1.
    channel.addItem (juce::translate ("OMNI"), itemIdOf (0));
    for (int n = 1; n <= kHighestChannel; ++n)
        channel.addItem (juce::String (n), itemIdOf (n));
    channel.setLookAndFeel (&pageLook);
    showStoredChannel();
    channel.onChange = [this] { channelChosen(); };
    addAndMakeVisible (channel);

    mapping.setName ("konw_more");
    setButtonPictures (mapping, juce::translate ("know_more"));
    mapping.addListener (this);
    addAndMakeVisible (mapping);

    registration = reports.joinReports (*this);
}

MIDISettings::~MIDISettings()
{
    // The page leaves the report list first, while the box that globalChanged refreshes is still
    // whole.
    registration.reset();
    channel.setLookAndFeel (nullptr);
}

void MIDISettings::showStoredChannel()
{
    // A stored value outside 0-16 shows no item.
    channel.setSelectedId (itemIdOf (globaledits::stored (GLOBAL_MIDI_CHANNEL)), juce::dontSendNotification);
}

void MIDISettings::channelChosen()
{
    // Choosing "5" gives id 6 and so channel 5. With nothing selected the id is 0, which becomes
    // -1 and is turned away by the range check below.
    const int chosen = channel.getSelectedId() - 1;
    if (chosen < 0 || chosen > kHighestChannel || chosen == globaledits::stored (GLOBAL_MIDI_CHANNEL))
        return;
    globaledits::storeAndSend (GLOBAL_MIDI_CHANNEL, chosen);
}

void MIDISettings::globalChanged (GlobalParamType type)
{
    if (type == GLOBAL_MIDI_CHANNEL)
        showStoredChannel();
}

void MIDISettings::buttonClicked (juce::Button* button)
{
    if (button == &mapping)
        settingsdocs::openDocument (settingsdocs::mappingDocumentName());
}

void MIDISettings::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::white);
    // The height set here replaces the 25: at a scale of 1.5 the text is 18 high.
    g.setFont (juce::Font (25.0f).withHeight (juce::jlimit (0.1f, 10000.0f, 12.0f * uiScale())));
    g.drawText (juce::translate ("MIDI Channel:"), scaled (11), scaled (15), scaled (87), scaled (10),
                juce::Justification::centredLeft, true);
    g.drawText (juce::translate ("MIDI CC Mapping "), scaled (11), scaled (56), scaled (136), scaled (13),
                juce::Justification::centredLeft, true);
}

void MIDISettings::resized()
{
    // The centring widths are not scaled.
    channel.setBounds ((getWidth() - 70) / 2, scaled (7), scaled (70), scaled (24));
    mapping.setBounds ((getWidth() - 100) / 2, scaled (50), scaled (100), scaled (24));
}
