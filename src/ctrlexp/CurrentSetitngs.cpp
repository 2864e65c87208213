#include "ctrlexp/CurrentSetitngs.h"

#include "ctrlexp/CtrlExpLayout.h"
#include "ctrlexp/CurrentSettingsText.h"
#include "widgets/DefaultLookAndFeel.h"

CurrentSettings::CurrentSettings (PresetModel*)
{
    summary.setColour (juce::Label::textColourId, juce::Colour (0xfff5f5f5));
    summary.setFont (scaledFont (13.0f));
    addAndMakeVisible (summary);
    refresh();
}

CurrentSettings::~CurrentSettings() = default;

void CurrentSettings::resized()
{
    summary.setFont (scaledFont (13.0f));
    summary.setBounds (0, 0, getWidth(), ctrlexp::scaled (240.0f));
}

void CurrentSettings::visibilityChanged()
{
    if (isVisible())
        refresh();
}

void CurrentSettings::refresh()
{
    summary.setText (ctrlexp::currentSettingsText (*ctrlexp::editBuffer(), ctrlexp::shippedCatalogue()),
                     juce::dontSendNotification);
}

void CurrentSettings::CTRLValueChanged (ControllAndEXPParamType type, int)
{
    postCommandMessage (firstCommandId + type);
}

void CurrentSettings::handleCommandMessage (int)
{
    refresh();
}
