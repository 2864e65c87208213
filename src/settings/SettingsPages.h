#pragma once

// The pages of the settings window, the menu entries that lead to them, and the one place that
// builds each page. SettingView builds all six on every model and shows one at a time; only the
// menu differs by model.

#include <juce_gui_basics/juce_gui_basics.h>

class ReportSource;

#include <array>
#include <memory>
#include <vector>

enum class SettingsPage
{
    generalSettings,
    midi,
    about,
    updateFirmware,
    help,
    releaseNotes,
};

constexpr int kNumSettingsPages = 6;

/** The untranslated menu name of a page, also its translation key. */
const char* settingsPageName (SettingsPage page);

/** The menu of a model in order (0 ZR300, 1 ZR30: no MIDI entry); empty for another model. */
std::vector<SettingsPage> settingsMenuOf (int modelIndex);

/** Builds a page. `settingView` is the settings view that holds it: pages that change the menu
    post to it. Pages that show what the unit reports join `reports`. A page that is not built yet
    is a PendingSettingsPage. */
std::unique_ptr<juce::Component> createSettingsPage (SettingsPage page, juce::Component& settingView,
                                                     ReportSource& reports);

/** Stands in for a page that is not built yet: the page's title on the settings background. */
class PendingSettingsPage : public juce::Component
{
public:
    explicit PendingSettingsPage (SettingsPage page);
    void paint (juce::Graphics&) override;

private:
    SettingsPage page;
};
