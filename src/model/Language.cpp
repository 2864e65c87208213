/*
 * Decides the interface language, installs its translation and stores the choice. decideAndInstall
 * gathers the saved settings and the system language, leaves the choice to decideEnglish, then
 * loads the matching file.
 */
#include "model/Language.h"

#include "platform/DataFolder.h"
#include "platform/Settings.h"
#include "model/SettingsKeys.h"
#include "platform/PreferredLanguage.h"

namespace language
{
int englishFromSystemLanguage (const juce::String& systemLanguage)
{
    // The match is case-sensitive and covers every variant, such as "zh-CN" and "zh-TW".
    return systemLanguage.startsWith ("zh") ? 0 : 1;
}

int decideEnglish (const juce::String& languageSetting, const juce::String& licenseSetting,
                   const juce::String& systemLanguage)
{
    // Once the marker matches, any saved text other than Language_CH counts as English.
    if (languageSetting.isNotEmpty() && licenseSetting == versionString_Normal)
        return languageSetting == Language_CH ? 0 : 1;
    return englishFromSystemLanguage (systemLanguage);
}

juce::String translationFileName (int english)
{
    return english == 1 ? "English.lng" : "SimplifiedChinese.lng";
}

void installTranslation (const juce::File& file)
{
    const auto text = file.existsAsFile() ? file.loadFileAsString() : juce::String();
    // The framework takes ownership of the new object; false makes key lookup case-sensitive.
    juce::LocalisedStrings::setCurrentMappings (new juce::LocalisedStrings (text, false));
}

int decideAndInstall()
{
    auto properties = getApplicationProperties();
    auto* settings = properties->getUserSettings();

    const auto languageSetting = settings != nullptr ? settings->getValue (TAG_Language) : juce::String();
    const auto licenseSetting =
        (settings != nullptr && languageSetting.isNotEmpty()) ? settings->getValue (TAG_LICENSE) : juce::String();
    const int english = decideEnglish (languageSetting, licenseSetting, platform::preferredLanguage());

    installTranslation (juce::File (getApplicationUserFilesPath() + "File/" + translationFileName (english)));

    if (settings != nullptr)
    {
        // Only the language is written, not the license marker, so until that marker is stored the
        // next start follows the system again.
        settings->setValue (TAG_Language, english == 1 ? Language_EN : Language_CH);
        settings->save();
    }
    return english;
}
} // namespace language
