#pragma once

// The interface language: chosen once per run, at the first use of DataManager, and installed as the
// framework's translation, through which every text and every language-dependent picture, file and
// link is looked up. A later change in the settings screens is stored for the next start.

#include <juce_core/juce_core.h>

namespace language
{
/** The decision: the saved "Language" wins once this version's "License" marker is in the settings;
    otherwise the system's preferred language decides. 1 English, 0 Simplified Chinese. */
int decideEnglish (const juce::String& languageSetting, const juce::String& licenseSetting,
                   const juce::String& systemLanguage);

/** The system rule alone: 0 when the preferred language starts with "zh", else 1. */
int englishFromSystemLanguage (const juce::String& systemLanguage);

/** "English.lng" or "SimplifiedChinese.lng". */
juce::String translationFileName (int english);

/** Reads the settings, decides, installs the translation from the data folder's "File/" and writes
    "Language" back ("en" or "cn"), saved at once. Returns the choice. */
int decideAndInstall();

/** Installs a translation file as the framework's current translation; a missing or unreadable file
    installs an empty one, so every key translates to itself. */
void installTranslation (const juce::File& file);
} // namespace language
