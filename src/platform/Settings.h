#pragma once

// The settings file: ~/.config/Orvane/Orvane.settings on Linux, ~/Library/Preferences/Orvane.settings
// on macOS (the framework's XML properties format). Every access holds one process-wide recursive
// lock from opening to deletion, so accesses from the message thread and the update check's thread
// never overlap and no written key is lost.

#include <juce_data_structures/juce_data_structures.h>

#include <memory>

/** The settings file's name, and the root of the release table stored in it. */
inline const juce::String TAG_SETTINGS_PROJECT_NAME = "Orvane";

/** Releases a settings object and the process-wide settings lock taken when it was opened. */
struct SettingsRelease
{
    void operator() (juce::ApplicationProperties* properties) const;
};

/** A settings object that holds the process-wide recursive settings lock from opening to deletion,
    so two accesses that rewrite the file never overlap and no written key is lost. Use it on one
    thread and let it go out of scope promptly. */
using SettingsHandle = std::unique_ptr<juce::ApplicationProperties, SettingsRelease>;

/** Opens the settings file afresh. */
SettingsHandle getApplicationProperties();

/** The storage options of the settings file. */
juce::PropertiesFile::Options settingsStorageOptions();

/** Reads one settings key in one access; a missing key gives defaultValue. */
juce::String readSetting (const juce::String& key, const juce::String& defaultValue = {});
/** Writes one settings key and saves at once. */
void writeSetting (const juce::String& key, const juce::var& value);
