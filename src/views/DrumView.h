#pragma once

#include "device/MIDIManager.h"
#include "model/ListenerRegistration.h"
#include "widgets/NoBordsLook.h"
#include "widgets/NoBordsLookAndFeel.h"
#include "widgets/VolumnLookAndFeel.h"
#include "widgets/ZKSwitch.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The drum machine strip of the editor screen's top bar: play/stop, the style (a button that opens
    the menu of the 100 styles), the volume and the global tempo. Self-contained: it joins the device
    link's listener list itself and works only through its controls and the unit's reports, so the
    editor screen only owns, adds and places it (364 x 36 at scale 1).

    The controls show the model quietly, when built and when the unit reports; only a user's gesture
    stores and sends, and only a value that changed (see the table in DrumView.cpp). */
class DrumView : public juce::Component,
                 private juce::Button::Listener,
                 private juce::Slider::Listener,
                 private MIDIListener,
                 private juce::Label::Listener
{
public:
    DrumView();
    /** Leaves the device listener list first and closes its style menu if it is open; the looks
        outlive the controls. */
    ~DrumView() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    /** The refresh ids the unit's reports post: 21 play, 22 style, 23 volume, 24 tempo. */
    void handleCommandMessage (int id) override;

    enum CommandId
    {
        playReported = 21,
        styleReported = 22,
        volumeReported = 23,
        tempoReported = 24,
    };

    static constexpr int kNumStyles = 100;
    /** The name of a style as the unit numbers them (0-99); empty for any other number. */
    static juce::String styleName (int style);

private:
    VolumnLookAndFeel volumeLook;
    NoBordsLookAndFeel menuLook;
    NoBordsLook styleButtonLook;

public:
    /** On while the drum plays. */
    ZKSwitch playSwitch{"Background/play.png", "Background/stop.png"};
    /** Shows the stored style's name; a click opens the style menu. */
    juce::TextButton styleButton;
    /** The drum volume, 0-99. */
    juce::Slider volumeSlider;
    /** The global tempo as "<bpm>BPM", editable on a single click. */
    juce::Label bpmLabel;

private:
    void buttonClicked (juce::Button*) override;
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    /** Stores and sends the volume the slider shows when it differs from the stored one. */
    void volumeChosen();
    void editorHidden (juce::Label*, juce::TextEditor&) override;
    void labelTextChanged (juce::Label*) override {}

    // MIDIListener: each posts its refresh id; the handler reads the model.
    void globalTempo (uint8) override { postCommandMessage (tempoReported); }
    void tempoMSB (uint8) override { postCommandMessage (tempoReported); }
    void tempoLSB (uint8) override { postCommandMessage (tempoReported); }
    void drumPlayOrStop (bool) override { postCommandMessage (playReported); }
    void drumStyle (uint8) override { postCommandMessage (styleReported); }
    void drumVolume (uint8) override { postCommandMessage (volumeReported); }

    /** One submenu per group, item id = style + 1, in the menu look. */
    juce::PopupMenu styleMenu();
    void openStyleMenu();
    void styleChosen (int result);

    void showPlaying();
    void showStyle();
    void showVolume();
    void showTempo();

    /** From the moment the style menu opens until its choice has been handled. */
    bool styleMenuOpen = false;

    // Last, so the panel leaves the device link's list before anything a report reaches goes.
    ListenerRegistration registration = MIDIManager::instance()->listeners.join (*this);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DrumView)
};
