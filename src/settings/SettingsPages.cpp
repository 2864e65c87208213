/*
 * Keeps one table of the settings pages, from which both the menu of each model and the page
 * titles are read, and builds a page on request. The table lists its entries in the order of the
 * enumerators, so a page's value doubles as its index. A menu holds only page identifiers; the
 * factory turns one into a new component and hands its ownership to the caller.
 */
#include "settings/SettingsPages.h"

#include "settings/AboutSettings.h"
#include "settings/GeneralSettings.h"
#include "settings/HelpSettings.h"
#include "settings/MIDISettings.h"
#include "settings/ReleaseNotesView.h"
#include "settings/UpdateFirmware.h"
#include "widgets/DefaultLookAndFeel.h"

namespace
{
struct PageEntry
{
    SettingsPage page;
    const char* name;
    // False leaves the page out of the menu of model 1; model 0 lists the entry either way.
    bool onZR30;
};

// In menu order.
constexpr PageEntry kPages[kNumSettingsPages] = {
    {SettingsPage::generalSettings, "General Settings", true},
    {SettingsPage::midi, "MIDI", false},
    {SettingsPage::about, "About", true},
    {SettingsPage::updateFirmware, "Update Firmware", true},
    {SettingsPage::help, "Help", true},
    {SettingsPage::releaseNotes, "Release Notes", true},
};
} // namespace

const char* settingsPageName (SettingsPage page)
{
    // Indexes the table by enumerator value, so reordering one without the other gives pages the
    // wrong names.
    return kPages[(int)page].name;
}

std::vector<SettingsPage> settingsMenuOf (int modelIndex)
{
    std::vector<SettingsPage> menu;
    if (modelIndex == 0 || modelIndex == 1)
        for (const auto& entry : kPages)
            if (modelIndex == 0 || entry.onZR30)
                menu.push_back (entry.page);
    return menu;
}

std::unique_ptr<juce::Component> createSettingsPage (SettingsPage page, juce::Component& settingView,
                                                     ReportSource& reports)
{
    switch (page)
    {
        case SettingsPage::generalSettings:
            return std::make_unique<GeneralSettings> (&settingView, reports);
        case SettingsPage::midi:
            return std::make_unique<MIDISettings> (reports);
        case SettingsPage::about:
            return std::make_unique<AboutSettingScrollView>();
        case SettingsPage::updateFirmware:
            return std::make_unique<UpdateFirmware>();
        case SettingsPage::help:
            return std::make_unique<HelpSettings>();
        case SettingsPage::releaseNotes:
            return std::make_unique<ReleaseNotesView>();
    }
    return std::make_unique<PendingSettingsPage> (page);
}

//==============================================================================
PendingSettingsPage::PendingSettingsPage (SettingsPage shownPage)
    : page (shownPage)
{
    setInterceptsMouseClicks (false, false);
}

void PendingSettingsPage::paint (juce::Graphics& g)
{
    // The layout is drawn for a width of 505 and scales with the width alone: at 1010, s is 2 and
    // the title's font height goes from 14 to 28.
    const auto s = (float)getWidth() / 505.0f;
    g.setColour (lookColours::gold);
    g.setFont (juce::Font (14.0f * s));
    const auto title = juce::Rectangle<float> (10.0f * s, 8.0f * s, (float)getWidth() - 20.0f * s, 22.0f * s);
    g.drawText (juce::translate (settingsPageName (page)), title, juce::Justification::centredLeft, true);
    g.setColour (lookColours::gold.withAlpha (0.35f));
    g.fillRect (title.getX(), title.getBottom() + 2.0f * s, title.getWidth(), 1.0f);
}
