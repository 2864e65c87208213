#pragma once

// The patch-name dialog: Save (a name and the user slot to store the current patch in) and Rename
// (a new name for the current patch). It only collects and checks the input (editor/NameDialog.h)
// and tells its listeners; the listener does the work and closes the dialog with all windows.
//
//   [slot P05-2]  [ name ........ ]  [Save]      Save mode (the title is not "Rename")
//                 [ name ........ ]  [Save]      Rename mode: no slot button
//
// Message thread only.

#include "editor/NameDialog.h"
#include "editor/RenameAndSaveListener.h"
#include "widgets/NoBordsLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

class PresetModel;

class InputName : public juce::Component, public juce::Button::Listener, public juce::Label::Listener
{
public:
    /** `mode`: the dialog's title, translated "Save" or "Rename". The label starts with the patch's
        name; the slot (Save mode) starts at `editBufferNumber`, the current patch's number 0-98. */
    InputName (const juce::String& mode, RenameAndSaveListener* listener, const PresetModel& preset,
               int editBufferNumber);
    ~InputName() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    void editorHidden (juce::Label*, juce::TextEditor&) override {}
    void labelTextChanged (juce::Label*) override {}
    /** The slot button opens the slot menu; the Save button confirms. */
    void buttonClicked (juce::Button* button) override;

    bool isRenameMode() const { return mode == juce::translate ("Rename"); }
    /** The slot the dialog reports: the chosen one (Save) or the current patch's (Rename). */
    int chosenSlot() const;

    const juce::String mode;
    NoBordsLookAndFeel menuLook;
    juce::Label nameLabel;
    juce::TextButton confirmButton;
    /** Save mode only: its text is the slot's label, its component ID the slot in decimal. */
    juce::TextButton slotButton;
    juce::Array<RenameAndSaveListener*> listeners;

private:
    void showSlot (int slot);
    void openSlotMenu();
    void confirm();

    const int editBufferNumber;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InputName)
};

/** The patch-name dialog's window; it holds its content. */
class InputNameWindow : public name_dialog::Window
{
public:
    InputNameWindow (const juce::String& title, RenameAndSaveListener* listener, const PresetModel& preset,
                     int editBufferNumber, bool addToDesktop = true);
    ~InputNameWindow() override;

    InputName content;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InputNameWindow)
};
