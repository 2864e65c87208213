/*
 * Turns the text a user typed into a patch name, or refuses it with a notice, and gives the name
 * dialogs their common look. confirmedName runs the check on the label's text, repairs the label
 * if needed and shows the notice; checkConfirmedName itself touches no component, so it can be
 * used without a window.
 */
#include "editor/NameDialog.h"

#include "editor/SecondaryWindows.h"
#include "model/PatchNames.h"
#include "platform/MessageBoxes.h"
#include "widgets/DefaultLookAndFeel.h"
#include "widgets/DocumentWindowLook.h"

namespace name_dialog
{
Check checkConfirmedName (const juce::String& labelText)
{
    // The cut comes before the check, so a refused character beyond the limit does no harm:
    // sixteen letters followed by "~" are accepted as the sixteen letters.
    const auto name = labelText.substring (0, patch_names::kMaxLength);
    for (int i = 0; i < name.length(); ++i)
        if (!patch_names::isNameCharacter (name[i]))
            return {Check::Result::unsupportedCharacter, name.substring (0, i)};
    // A refused first character has already returned above with an empty name, so only a label
    // without text gets here.
    if (name.isEmpty())
        return {Check::Result::empty, {}};
    return {Check::Result::accepted, name};
}

const char* noticeFor (Check::Result result)
{
    switch (result)
    {
        case Check::Result::unsupportedCharacter:
            return "The patch name you entered contains unsupported characters. Please check and re-enter.";
        case Check::Result::empty:
            return "Name must not be empty,Please Input Name!";
        case Check::Result::accepted:
            break;
    }
    return nullptr;
}

std::optional<juce::String> confirmedName (juce::Label& label)
{
    const auto check = checkConfirmedName (label.getText());
    if (check.result == Check::Result::accepted)
        return check.name;
    // An empty result leaves the label alone. If the very first character was refused, the label
    // is cleared, and confirming it again gives the empty notice.
    if (check.result == Check::Result::unsupportedCharacter)
        label.setText (check.name, juce::dontSendNotification);
    platform::messageBoxes().notify (platform::NoticeIcon::warning, juce::translate (noticeFor (check.result)));
    return std::nullopt;
}

void paintContent (juce::Graphics& g, const juce::Component& content)
{
    g.fillAll (juce::Colour (0xff181817));
    drawDialogContentFrame (g, content);
}

void styleNameLabel (juce::Label& label, const juce::String& text)
{
    label.setText (text, juce::dontSendNotification);
    label.setFont (scaledFont (15.0f));
    label.setJustificationType (juce::Justification::centredLeft);
    label.setEditable (true, false, false);
    label.setColour (juce::Label::textColourId, juce::Colour (0xff808080));
    label.setColour (juce::Label::outlineColourId, juce::Colour (0xff808080));
}

Window::Window (const juce::String& title, bool addToDesktop)
    : juce::DialogWindow (title, lookColours::dialogBackground, true, addToDesktop)
{
}

void Window::closeButtonPressed()
{
    closeWindowLater (*this);
}
} // namespace name_dialog
