#pragma once

// The content of the " Load IR" window: the user picks a WAV file and one of the unit's ten user-IR
// slots and presses "Load"; the file is brought to the unit's format (views/IRWavConversion.h) and
// uploaded (device/LoadIRFile.h) behind a progress window.
//
//   auto dialog = std::make_unique<SelectIRFile>();
//   dialog->onLoaded = [] { ... };   // after a successful load, on the message thread
//
// Built with no arguments, it sends nothing until "Load" is pressed. Every outcome is a notice
// with the information icon and the one button "OK": "Load success!", "Wrong Wav file!" (nothing sent), "Device not
// found!", "Update error!", "Update timeout!"; Cancel in the progress window ends the load without one. After a success
// the slot's catalogue entry holds the IR's name and checksum, and then onLoaded runs; it may delete this dialog (it
// runs last, from a copy). After any other ending the dialog stays usable and "Load" starts afresh. Deleting the dialog
// mid-load ends the load cleanly: the progress window closes, nothing more is sent.
//
// Command ids it handles: 229 / 230 from the progress window (the user's Cancel), 240 to 243 from
// the upload.

#include <juce_gui_basics/juce_gui_basics.h>

#include "device/LoadIRFile.h"
#include "views/CustomFilenameComponent.h"
#include "widgets/ButtonLookAndFeel.h"
#include "widgets/NoBordsLookAndFeel.h"

#include <functional>

class SelectIRFile : public juce::Component, private juce::Button::Listener, private juce::FilenameComponentListener
{
public:
    SelectIRFile();
    ~SelectIRFile() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void handleCommandMessage (int id) override;

    /** Called after a successful load; set by the window that holds the dialog. */
    std::function<void()> onLoaded;

    ButtonLookAndFeel buttonLook;
    NoBordsLookAndFeel fileLook;
    juce::Label locationLabel;
    /** The slot: items "1" to "10" with ids 1 to 10, the slot being id - 1. */
    juce::ComboBox slotBox;
    /** "Load": visible once a WAV file is chosen, hidden while a load runs. */
    juce::TextButton loadButton;
    CustomFilenameComponent fileChooser;
    LoadIRFile upload;

private:
    void buttonClicked (juce::Button*) override;
    void filenameComponentChanged (juce::FilenameComponent*) override;

    /** Prepares the chosen file and starts the upload, or tells why not. */
    void startLoad();
    /** Closes the progress window, gives the Load button back and shows the (translated) notice. */
    void endLoad (const juce::String& message);
    void closeProgressWindow();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SelectIRFile)
};
