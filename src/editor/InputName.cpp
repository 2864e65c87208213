/*
 * Runs the content of the patch-name dialog, from filling the name label to reporting the result.
 * The chosen slot is kept only in the slot button's component ID, which showSlot writes and
 * chosenSlot reads back. A click goes through buttonClicked either to the slot menu, whose answer
 * comes back to showSlot, or to confirm, which hands the listeners the accepted name and the slot
 * as decimal text. The window class wraps this content as a member.
 */
#include "editor/InputName.h"

#include "model/PatchLabels.h"
#include "model/PresetModel.h"
#include "platform/PopupMenus.h"

InputName::InputName (const juce::String& modeTitle, RenameAndSaveListener* listener, const PresetModel& preset,
                      int currentNumber)
    : mode (modeTitle)
    , editBufferNumber (currentNumber)
{
    name_dialog::styleNameLabel (nameLabel, preset.name);
    nameLabel.addListener (this);
    addAndMakeVisible (nameLabel);

    if (!isRenameMode())
    {
        showSlot (editBufferNumber);
        slotButton.addListener (this);
        addAndMakeVisible (slotButton);
    }

    confirmButton.setName (juce::translate ("Save"));
    confirmButton.setButtonText (juce::translate ("Save"));
    confirmButton.addListener (this);
    addAndMakeVisible (confirmButton);

    if (listener != nullptr)
        listeners.add (listener);
}

InputName::~InputName()
{
    nameLabel.removeListener (this);
    slotButton.removeListener (this);
    confirmButton.removeListener (this);
}

void InputName::paint (juce::Graphics& g)
{
    name_dialog::paintContent (g, *this);
}

void InputName::resized()
{
    // The row is centred with gaps of 20: at width 660 the slot button spans 150-210, the name
    // 230-430 and Save 450-510.
    const int w = getWidth(), h = getHeight();
    const int y = h / 2 - 15;
    nameLabel.setBounds (w / 2 - 100, y, 200, 30);
    slotButton.setBounds (w / 2 - 180, y, 60, 30);
    confirmButton.setBounds (w / 2 + 120, y, 60, 30);
}

void InputName::showSlot (int slot)
{
    slotButton.setButtonText (prefixStringArr[slot]);
    slotButton.setComponentID (juce::String (slot));
}

int InputName::chosenSlot() const
{
    // In Rename mode the slot button never got an ID, and an empty ID would read as slot 0.
    return isRenameMode() ? editBufferNumber : slotButton.getComponentID().getIntValue();
}

void InputName::buttonClicked (juce::Button* button)
{
    if (button == &slotButton)
        openSlotMenu();
    else if (button == &confirmButton)
        confirm();
}

void InputName::openSlotMenu()
{
    juce::PopupMenu menu;
    menu.setLookAndFeel (&menuLook);
    // Item ids are slot + 1 because a dismissed menu reports 0; slot 0 is therefore item 1.
    for (int slot = 0; slot < prefixStringArr.size(); ++slot)
        menu.addItem (slot + 1, prefixStringArr[slot]);
    // A dismissed menu leaves the current patch's slot.
    showSlot (editBufferNumber);
    platform::popupMenus().show (menu,
                                 juce::PopupMenu::Options()
                                     .withParentComponent (this)
                                     .withTargetComponent (&slotButton)
                                     .withMaximumNumColumns (1)
                                     .withStandardItemHeight (15),
                                 [safe = SafePointer<InputName> (this)] (int item)
                                 {
                                     // The dialog may be gone when the answer arrives, hence the
                                     // SafePointer. The range check alone lets 0 through, so item
                                     // > 0 is tested too.
                                     if (safe != nullptr &&
                                         juce::isPositiveAndNotGreaterThan (item, prefixStringArr.size()) && item > 0)
                                         safe->showSlot (item - 1);
                                 });
}

void InputName::confirm()
{
    const auto name = name_dialog::confirmedName (nameLabel);
    if (!name)
        return;
    // Read before any listener runs, because a listener may close the dialog.
    const auto slot = juce::String (chosenSlot());
    name_dialog::tellListeners (*this, listeners, [&] (RenameAndSaveListener& l) { l.saveItem (*name, slot); });
}

InputNameWindow::InputNameWindow (const juce::String& title, RenameAndSaveListener* listener, const PresetModel& preset,
                                  int editBufferNumber, bool addToDesktop)
    : name_dialog::Window (title, addToDesktop)
    , content (title, listener, preset, editBufferNumber)
{
    setContentNonOwned (&content, false);
}

InputNameWindow::~InputNameWindow()
{
    // The content is a member and is destroyed before the window base, so it is detached while
    // both are whole.
    clearContentComponent();
}
