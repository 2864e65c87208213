#pragma once

// The IR-name dialog: a new name for a user impulse response. It keeps the label to what the unit
// keeps as each edit is committed, checks the name on Save (editor/NameDialog.h) and tells its
// listeners with the IR's CAB effect code; the listener renames and closes all windows.
//
//   [ name ........ ]  [Save]
//
// Message thread only.

#include "editor/NameDialog.h"
#include "editor/RenameAndSaveIRListener.h"
#include "widgets/NoBordsLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

class IRRename : public juce::Component, public juce::Button::Listener, public juce::Label::Listener
{
public:
    /** `name`: the IR's name now; `effectCode`: its CAB code (144-153). */
    IRRename (const juce::String& name, int effectCode, RenameAndSaveIRListener* listener);
    ~IRRename() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    void editorHidden (juce::Label*, juce::TextEditor&) override {}
    /** A committed edit: the label keeps the characters before the first one the unit does not
        keep, at most 16. */
    void labelTextChanged (juce::Label* label) override;
    void buttonClicked (juce::Button* button) override;

    const juce::String givenName;
    const int effectCode;
    NoBordsLookAndFeel look;
    juce::Label nameLabel;
    juce::TextButton saveButton;
    juce::Array<RenameAndSaveIRListener*> listeners;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IRRename)
};

/** The IR-name dialog's window, titled "IR " and the translated "Rename"; it holds its content. */
class IRRenameWindow : public name_dialog::Window
{
public:
    IRRenameWindow (const juce::String& name, int effectCode, RenameAndSaveIRListener* listener,
                    bool addToDesktop = true);
    ~IRRenameWindow() override;

    IRRename content;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IRRenameWindow)
};
