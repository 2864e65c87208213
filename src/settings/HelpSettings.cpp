/*
 * Sets up two picture buttons inside a captioned group and turns a click on either into opening a
 * document, by way of a language choice and a file name looked up in settingsdocs.
 */
#include "settings/HelpSettings.h"

#include "model/SizeDefine.h"
#include "settings/SettingsDocuments.h"
#include "widgets/Pictures.h"

HelpSettings::HelpSettings()
    : group (std::make_unique<juce::GroupComponent> ("group", juce::translate ("Help:")))
{
    addAndMakeVisible (*group);
    // One key serves twice: as it stands it names the button, and passed through translate it
    // selects the picture.
    for (auto [button, name] : {std::pair{&english, "ENManual"}, std::pair{&chinese, "CNManual"}})
    {
        button->setName (name);
        button->addListener (this);
        setButtonPictures (*button, juce::translate (name));
        addAndMakeVisible (*button);
    }
}

HelpSettings::~HelpSettings()
{
    group.reset();
}

void HelpSettings::resized()
{
    // The group's margins are not scaled.
    group->setBounds (13, 11, getWidth() - 40, scaled (66));
    english.setBounds (scaled (50), scaled (39), scaled (88), scaled (24));
    chinese.setBounds (scaled (170), scaled (39), scaled (88), scaled (24));
}

void HelpSettings::buttonClicked (juce::Button* button)
{
    if (button != &english && button != &chinese)
        return;
    const auto language =
        button == &english ? settingsdocs::ManualLanguage::english : settingsdocs::ManualLanguage::chinese;
    // A model index outside the manual table, such as -1 or 2, gives no name, so the click opens
    // nothing.
    if (const auto name = settingsdocs::manualFileName (ConstVar::getInstance()->modelIndex.load(), language))
        settingsdocs::openDocument (*name);
}
