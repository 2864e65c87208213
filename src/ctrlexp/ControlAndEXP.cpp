/*
 * Builds a column of radio-grouped tab buttons and a stack of pages sharing one area, and shows
 * the page whose tab is on. A click reaches buttonClicked, which filters it and hands the tab
 * index to showTab; showTab sets the button state silently and switches the pages' visibility. The
 * pages' own visible flags are the record of the current tab, and shownTab reads them back. pageOf
 * ties tab indexes to pages, so its cases must stay in the order of the texts from tabTexts.
 */
#include "ctrlexp/ControlAndEXP.h"

#include "ctrlexp/CtrlExpLayout.h"
#include "model/SizeDefine.h"
#include "widgets/DefaultLookAndFeel.h"
#include "widgets/DocumentWindowLook.h"

using ctrlexp::scaled;

juce::StringArray ControlAndEXP::tabTexts (int model)
{
    if (model != 0 && model != 1)
        return {};
    return {TRANS ("Current Settings"), TRANS ("CTLRL Target"), TRANS ("EXP 1 Settings"), TRANS ("EXP 2 Settings"),
            model == 0 ? TRANS ("Quick Knobs") : TRANS ("Quick Access Para")};
}

ControlAndEXP::ControlAndEXP (PresetModel* patch, ReportSource& reports)
{
    juce::ignoreUnused (patch);
    const auto texts = tabTexts (ConstVar::getInstance()->modelIndex);
    for (int j = 0; j < numTabs; ++j)
    {
        // For an unknown model the list is empty and texts[j] yields an empty string, so the
        // buttons still exist, just without labels.
        auto* tab = tabs.add (new juce::TextButton (texts[j]));
        tab->setButtonText (texts[j]);
        addAndMakeVisible (tab);
        tab->setClickingTogglesState (true);
        tab->setRadioGroupId (tabRadioGroup, juce::dontSendNotification);
        tab->setColour (juce::TextButton::textColourOffId, juce::Colour (0xffffffff));
        tab->setColour (juce::TextButton::textColourOnId, juce::Colour (0xff000000));
        tab->setColour (juce::TextButton::buttonColourId, juce::Colour (0x00ffffff));
        tab->setColour (juce::TextButton::buttonOnColourId, lookColours::gold);
        tab->setLookAndFeel (&look);
        tab->addListener (this);
    }
    // Set silently because this object already listens to the tabs: a click notification would
    // lead to showTab, which uses pages that are not built yet.
    tabs.getFirst()->setToggleState (true, juce::dontSendNotification);

    ctrlTarget = std::make_unique<CTLRLTarget> (reports, patch);
    exp1Settings = std::make_unique<EXP1Settings> (reports, patch);
    exp2Settings = std::make_unique<EXP2Settings> (reports, patch);
    currentSettings = std::make_unique<CurrentSettings> (reports, patch);
    quickKnobSettings = std::make_unique<QuickKnobSettings> (reports, patch);
    for (int t = 0; t < numTabs; ++t)
    {
        auto* page = pageOf (t);
        addChildComponent (page);
        page->setVisible (t == 0);
    }
}

ControlAndEXP::~ControlAndEXP()
{
    for (auto* tab : tabs)
        tab->removeListener (this);
    // The buttons refer to look, so they are deleted here while it still exists.
    tabs.clear();
}

juce::Component* ControlAndEXP::pageOf (int tab) const
{
    switch (tab)
    {
        case 0:
            return currentSettings.get();
        case 1:
            return ctrlTarget.get();
        case 2:
            return exp1Settings.get();
        case 3:
            return exp2Settings.get();
        case 4:
            return quickKnobSettings.get();
        default:
            return nullptr;
    }
}

int ControlAndEXP::shownTab() const
{
    // isVisible reads a page's own flag, so the answer holds even while the dialog itself is
    // hidden; -1 means that no page has its flag set.
    for (int t = 0; t < numTabs; ++t)
        if (pageOf (t)->isVisible())
            return t;
    return -1;
}

void ControlAndEXP::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff181817));

    drawDialogContentFrame (g, *this);

    // The divider between the tabs and the pages, ending above the frame in a short window.
    const auto x = (float)scaled (130.0f);
    const auto bottom = juce::jmin ((float)scaled (406.0f), (float)getHeight() - 2.0f);
    g.setColour (juce::Colour (0xffcccccc));
    g.drawLine (x, (float)scaled (22.0f), x, bottom, 1.0f);
}

void ControlAndEXP::resized()
{
    for (int j = 0; j < tabs.size(); ++j)
        tabs.getUnchecked (j)->setBounds (13, scaled (20.0f + 30.0f * (float)j), scaled (103.0f), scaled (30.0f));

    // The window's title bar and frame leave less than the pages' reference height, so the pages
    // end inside the dialog.
    const auto top = scaled (10.0f);
    // At scale 1 a dialog 400 high gives min (420, 400 - 10 - 2) = 388.
    const auto height = juce::jmin (scaled (420.0f), getHeight() - top - 2);
    for (int t = 0; t < numTabs; ++t)
        pageOf (t)->setBounds (scaled (140.0f), top, scaled (505.0f), height);
}

void ControlAndEXP::showTab (int tab)
{
    if (!juce::isPositiveAndBelow (tab, numTabs))
        return;
    tabs.getUnchecked (tab)->setToggleState (true, juce::dontSendNotification);
    for (int t = 0; t < numTabs; ++t)
        pageOf (t)->setVisible (t == tab);
    // Making a hidden summary visible refreshes it already; this call covers a summary that was
    // showing before, for which setVisible changes nothing.
    if (tab == 0)
        currentSettings->refresh();
}

void ControlAndEXP::buttonClicked (juce::Button* button)
{
    // The radio group tells the tab it switches off as a click too. With no tab texts (an unknown
    // model) no tab has a page.
    if (!button->getToggleState() || tabTexts (ConstVar::getInstance()->modelIndex).isEmpty())
        return;
    // A button that is not in the list gives index -1, which showTab rejects.
    showTab (tabs.indexOf (dynamic_cast<juce::TextButton*> (button)));
}
