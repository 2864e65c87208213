#include "editor/IRRename.h"

#include "model/PatchNames.h"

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
    const int y = h / 2 - 10;
    nameLabel.setBounds (w / 2 - 100, y, 200, 20);
    saveButton.setBounds (w / 2 + 120, y, 40, 20);
}

void IRRename::labelTextChanged (juce::Label* label)
{
    if (label != &nameLabel)
        return;
    const auto text = nameLabel.getText();
    const auto kept = patch_names::typedName (text);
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
    clearContentComponent();
}
