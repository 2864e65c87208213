#include "ctrlexp/CurrentSetitngs.h"

#include "ctrlexp/CtrlExpLayout.h"
#include "ctrlexp/CurrentSettingsText.h"
#include "widgets/DefaultLookAndFeel.h"

CurrentSettings::CurrentSettings (ReportSource& reports, PresetModel*)
{
    registration = reports.joinReports (*this);
    summary.setColour (juce::Label::textColourId, juce::Colour (0xfff5f5f5));
    summary.setJustificationType (juce::Justification::topLeft);
    summary.setFont (scaledFont (13.0f));
    addAndMakeVisible (summary);
    refresh();
}

CurrentSettings::~CurrentSettings() = default;

void CurrentSettings::resized()
{
    // A pedal with four targets makes a line wider than the page; the label wraps it, so it takes
    // the page's height rather than the 240 the thirteen short lines need.
    summary.setFont (scaledFont (13.0f));
    summary.setBounds (0, 0, getWidth(), juce::jmax (getHeight(), ctrlexp::scaled (240.0f)));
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

void CurrentSettings::ctrlExpChanged (ControllAndEXPParamType type)
{
    if (type >= QUICK_KNOB1 && type <= QUICK_KNOB3)
        postCommandMessage (firstKnobCommandId + (type - QUICK_KNOB1));
    else
        postCommandMessage (firstCommandId + type);
}

void CurrentSettings::handleCommandMessage (int)
{
    refresh();
}
