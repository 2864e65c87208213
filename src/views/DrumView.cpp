// What the panel's gestures send (through commands::, device/UserCommands.h):
//
//   gesture                        sends                                            when
//   click on the play switch       CC 59: 127 while the switch now shows play, 0    always
//   a style chosen in the menu     CC 60: the style 0-99                            another style than stored
//   the volume slider moved        CC 61: the volume 0-99                           another volume than
//     (also at the end of a press, drag or wheel turn that left it where it was)     stored; in step only
//   the tempo label edited         0x20020 [t >> 7, t & 0x7F]; with looper sync 1   another tempo than
//                                  also CC 73, CC 74 and the current patch's tempo  stored
//
// A dismissed menu, Escape in the tempo field, a field left as it was and the unit's reports send
// nothing. A stored value the panel cannot show shows as nothing: a style outside the list as no
// name, a tempo outside 40..250 as the marker "---" before "BPM", a volume above 99 as the slider at
// its end, dimmed; every choice then differs from it and reaches the unit.
#include "views/DrumView.h"

#include "device/UserCommands.h"
#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "model/SizeDefine.h"
#include "platform/PopupMenus.h"
#include "widgets/CustomTextEditor.h"
#include "widgets/DefaultLookAndFeel.h"
#include "widgets/Pictures.h"

namespace
{
// The unit's style numbers are the positions in this list; the groups are its submenus in order.
const char* const kStyleNames[DrumView::kNumStyles] = {
    "8-Beat 1",      "8-Beat 2",      "8-Beat 3",      "8-Beat 4",      "8-Beat 5",      "8-Beat 6",
    "8-Beat 7",      "8-Beat 8",      "8-Beat 9",      "8-Beat 10",     "16-Beat 1",     "16-Beat 2",
    "16-Beat 3",     "16-Beat 4",     "16-Beat 5",     "16-Beat 6",     "16-Beat 7",     "16-Beat 8",
    "16-Beat 9",     "16-Beat 10",    "4-Beat 1",      "4-Beat 2",      "4-Beat 3",      "4-Beat 4",
    "4-Beat 5",      "4-Beat 6",      "4-Beat 7",      "4-Beat 8",      "4-Beat 9",      "4-Beat 10",
    "Rock 'n' Roll", "Classic Rock",  "Pop Rock",      "Slow Rock",     "Rock Shuffle",  "Rock Ballad",
    "Punk",          "New Wave",      "Hard Rock",     "Metal",         "Classic Funk",  "Funk Rock",
    "Electric Funk", "Soul",          "R&B",           "Jazz",          "Big Band",      "Fusion",
    "Swing",         "Dixieland",     "Blues",         "Country",       "Country Folk",  "Rockabilly",
    "Bluegrass",     "Bossa nova",    "Rumba",         "Samba",         "Cha Cha",       "Tango",
    "Reggae",        "Beguine",       "Latin Pop",     "Latin Rock",    "Latin Dance",   "Hip Hop",
    "Trip Hop",      "Techno",        "Break Beat",    "Drum n' Bass",  "Waltz",         "Polka",
    "March",         "6/8 March",     "Army March",    "Mazurke",       "Musette",       "Ska",
    "New Age",       "World",         "3/4 Beat1",     "3/4 Beat2",     "6/8 Beat1",     "6/8 Beat2",
    "5/4 Beat",      "6/4 Beat",      "7/4 Beat",      "9/8 Beat",      "10/8 Beat",     "11/8 Beat",
    "Metronome 1/4", "Metronome 2/4", "Metronome 3/4", "Metronome 4/4", "Metronome 5/4", "Metronome 6/4",
    "Metronome 7/4", "Metronome 6/8", "Metronome 7/8", "Metronome 9/8",
};

struct StyleGroup
{
    const char* name;
    int count;
};
// Shown as the unit's own list names them, not translated.
const StyleGroup kStyleGroups[] = {
    {"8_Beat", 10}, {"16_Beat", 10}, {"4_Beat", 10},    {"Rock", 10},  {"Funk", 5},          {"Jazz", 5},
    {"Blues", 5},   {"Latin", 10},   {"Electronic", 5}, {"World", 10}, {"Various Beat", 10}, {"Mentronome", 10},
};

juce::Rectangle<int> scaled (float x, float y, float w, float h)
{
    return {::scaled (x), ::scaled (y), ::scaled (w), ::scaled (h)};
}

PresetManager& library()
{
    return *PresetManager::instance();
}

/** The label's text for the stored global tempo: the marker for a tempo outside 40..250. */
juce::String tempoText()
{
    const int tempo = library().globalParam.tempo;
    const bool shown = tempo >= commands::kMinTempo && tempo <= commands::kMaxTempo;
    return (shown ? juce::String (tempo) : juce::String (no_value::kText)) + TRANS ("BPM");
}
} // namespace

//==============================================================================
DrumView::DrumView()
{
    addAndMakeVisible (volumeSlider);
    volumeSlider.setRange (0.0, 99.0, 1.0);
    volumeSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    volumeSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    volumeSlider.setLookAndFeel (&volumeLook);
    showVolume();
    volumeSlider.addListener (this);

    addAndMakeVisible (bpmLabel);
    bpmLabel.setFont (scaledFont (12.0f));
    bpmLabel.setJustificationType (juce::Justification::centred);
    bpmLabel.setEditable (true, false, false);
    bpmLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    showTempo();
    bpmLabel.addListener (this);

    addAndMakeVisible (styleButton);
    styleButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0x00ffffff));
    styleButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0x00ffffff));
    styleButton.setLookAndFeel (&styleButtonLook);
    showStyle();
    styleButton.addListener (this);

    addAndMakeVisible (playSwitch);
    playSwitch.switchKind = 4;
    showPlaying();
    playSwitch.addListener (this);
}

DrumView::~DrumView()
{
    // An open menu draws with menuLook: it must not outlive it. Its callback finds the panel gone.
    if (styleMenuOpen)
        juce::PopupMenu::dismissAllActiveMenus();
}

//==============================================================================
void DrumView::paint (juce::Graphics& g)
{
    const bool english = DataManager::instance()->englishAtStart == 1;
    drawPictureStretched (g, english ? "Background/drum_bg.png" : "Background/drum_bg_ch.png", getLocalBounds());
}

void DrumView::resized()
{
    playSwitch.setBounds (scaled (92.0f, 7.0f, 23.0f, 23.0f));
    volumeSlider.setBounds (scaled (163.0f, 20.0f, 70.0f, 12.0f));
    styleButton.setBounds (scaled (163.0f, 2.0f, 70.0f, 18.0f));
    bpmLabel.setBounds (scaled (296.0f, 7.0f, 61.0f, 22.0f));
    bpmLabel.setFont (scaledFont (12.0f));
}

//==============================================================================
juce::String DrumView::styleName (int style)
{
    return juce::isPositiveAndBelow (style, kNumStyles) ? juce::String (kStyleNames[style]) : juce::String();
}

juce::PopupMenu DrumView::styleMenu()
{
    juce::PopupMenu menu;
    menu.setLookAndFeel (&menuLook);
    int style = 0;
    for (const auto& group : kStyleGroups)
    {
        juce::PopupMenu sub;
        for (int i = 0; i < group.count; ++i, ++style)
            sub.addItem (style + 1, styleName (style));
        menu.addSubMenu (group.name, sub);
    }
    jassert (style == kNumStyles);
    return menu;
}

void DrumView::buttonClicked (juce::Button* button)
{
    if (button == &playSwitch)
    {
        // What the switch shows now is what the user asked for; a report may have changed the
        // stored flag since the switch was last refreshed.
        const bool play = playSwitch.getToggleState();
        library().drum.playing = play;
        commands::sendDrumPlay (play);
    }
    else if (button == &styleButton)
    {
        openStyleMenu();
    }
}

void DrumView::openStyleMenu()
{
    if (styleMenuOpen)
        return;
    styleMenuOpen = true;
    platform::popupMenus().show (
        styleMenu(),
        juce::PopupMenu::Options().withTargetComponent (&styleButton).withMinimumWidth (styleButton.getWidth()),
        [safe = juce::Component::SafePointer<DrumView> (this)] (int result)
        {
            if (auto* view = safe.getComponent())
                view->styleChosen (result);
        });
}

void DrumView::styleChosen (int result)
{
    styleMenuOpen = false;
    const int style = result - 1;
    auto& drum = library().drum;
    if (juce::isPositiveAndBelow (style, kNumStyles) && style != drum.style)
    {
        drum.style = style;
        commands::sendDrumStyle (style);
    }
    showStyle();
}

void DrumView::sliderValueChanged (juce::Slider* slider)
{
    if (slider == &volumeSlider)
        volumeChosen();
}

void DrumView::sliderDragEnded (juce::Slider* slider)
{
    // A gesture that left the slider at its end may still differ from a stored volume above 99.
    if (slider == &volumeSlider)
        volumeChosen();
}

void DrumView::volumeChosen()
{
    const int volume = (int)volumeSlider.getValue();
    auto& drum = library().drum;
    if (volume == drum.volume)
        return;
    drum.volume = volume;
    commands::sendDrumVolume (volume);
    showVolume();
}

void DrumView::editorHidden (juce::Label* label, juce::TextEditor&)
{
    if (label != &bpmLabel)
        return;
    // Return and leaving the field have put the typed text into the label; after Escape it still
    // holds what it showed, so nothing changes.
    const auto text = bpmLabel.getText();
    if (text != tempoText())
        if (const int bpm = commands::tempoFromText (text); bpm != library().globalParam.tempo)
            commands::setGlobalTempo (library(), bpm);
    showTempo();
}

//==============================================================================
void DrumView::handleCommandMessage (int id)
{
    switch (id)
    {
        case playReported:
            showPlaying();
            break;
        case styleReported:
            showStyle();
            break;
        case volumeReported:
            showVolume();
            break;
        case tempoReported:
            showTempo();
            break;
        default:
            break;
    }
}

void DrumView::showPlaying()
{
    playSwitch.setToggleState (library().drum.playing, juce::dontSendNotification);
}

void DrumView::showStyle()
{
    styleButton.setButtonText (styleName (library().drum.style));
}

void DrumView::showVolume()
{
    // A volume above 99 (or below 0) puts the slider at its end, dimmed as a marker.
    const int volume = library().drum.volume;
    volumeSlider.setValue (volume, juce::dontSendNotification);
    no_value::dim (volumeSlider, volume < 0 || volume > (int)volumeSlider.getMaximum());
}

void DrumView::showTempo()
{
    bpmLabel.setText (tempoText(), juce::dontSendNotification);
}
