/*
 * Shows an IR's name in an editable label and, on Save, hands the confirmed name and the CAB code
 * to the listeners. Each committed edit first passes through labelTextChanged, which cuts the text
 * to what may be kept. The window holds the content as a member and only lends it to its base
 * class.
 */
#include "editor/IRRename.h"

#include "model/PatchNames.h"

#include <cmath>

IRRename::IRRename (const juce::String& name, int code, RenameAndSaveIRListener* listener)
    : givenName (name)
    , effectCode (code)
{
    name_dialog::styleNameLabel (nameLabel, givenName);
    nameLabel.addListener (this);
    addAndMakeVisible (nameLabel);

    saveButton.setName (juce::translate ("Save"));
    saveButton.setButtonText (juce::translate ("Save"));
    saveButton.addListener (this);
    addAndMakeVisible (saveButton);

    if (listener != nullptr)
        listeners.add (listener);
}

IRRename::~IRRename()
{
    nameLabel.removeListener (this);
    saveButton.removeListener (this);
}

void IRRename::paint (juce::Graphics& g)
{
    name_dialog::paintContent (g, *this);
}

void IRRename::resized()
{
    const int w = getWidth(), h = getHeight();
    // The row is 20 high; above scale 1.1 the label grows with its font, so the name is not cut.
    const int labelHeight = juce::jmax (20, (int)std::ceil (nameLabel.getFont().getHeight()) + 4);
    // Placed from the centre: at w = 400 the label spans 100 to 300, the button 320 to 360.
    nameLabel.setBounds (w / 2 - 100, h / 2 - labelHeight / 2, 200, labelHeight);
    saveButton.setBounds (w / 2 + 120, h / 2 - 10, 40, 20);
}

void IRRename::labelTextChanged (juce::Label* label)
{
    if (label != &nameLabel)
        return;
    const auto text = nameLabel.getText();
    const auto kept = patch_names::typedName (text);
    // Set without notification, so the correction does not call this method again.
    if (kept != text)
        nameLabel.setText (kept, juce::dontSendNotification);
}

void IRRename::buttonClicked (juce::Button* button)
{
    if (button != &saveButton)
        return;
    const auto name = name_dialog::confirmedName (nameLabel);
    if (!name)
        return;
    // Stays last: EditRouter::renameIR ends in closeAllWindows, which may take this dialog with
    // it.
    name_dialog::tellListeners (*this, listeners, [&] (RenameAndSaveIRListener& l) { l.renameIR (*name, effectCode); });
}

IRRenameWindow::IRRenameWindow (const juce::String& name, int effectCode, RenameAndSaveIRListener* listener,
                                bool addToDesktop)
    : name_dialog::Window ("IR " + juce::translate ("Rename"), addToDesktop)
    , content (name, effectCode, listener)
{
    setContentNonOwned (&content, false);
}

IRRenameWindow::~IRRenameWindow()
{
    // The member content is destroyed before the base window, which must let go of it first.
    clearContentComponent();
}
