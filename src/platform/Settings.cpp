/*
 * Gives out the settings file one access at a time: getApplicationProperties takes the lock and
 * builds a new properties object, and the handle's deleter destroys that object and gives the lock
 * back. readSetting and writeSetting are each one such access, ended by the handle leaving their
 * scope.
 */
#include "platform/Settings.h"

namespace
{
juce::CriticalSection& settingsLock()
{
    static juce::CriticalSection lock;
    return lock;
}
} // namespace

juce::PropertiesFile::Options settingsStorageOptions()
{
    juce::PropertiesFile::Options options;
    options.applicationName = TAG_SETTINGS_PROJECT_NAME;
    options.filenameSuffix = "settings";
#if JUCE_LINUX || JUCE_BSD
    options.folderName = ".config/Orvane";
#else
    options.folderName = {};
#endif
    options.osxLibrarySubFolder = "Preferences";
    options.commonToAllUsers = false;
    options.ignoreCaseOfKeyNames = false;
    options.doNotSave = false;
    options.millisecondsBeforeSaving = 3000;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    options.processLock = nullptr;
    return options;
}

void SettingsRelease::operator() (juce::ApplicationProperties* properties) const
{
    // Deleted before the lock is released, because the save must finish before another thread can
    // open the file.
    delete properties; // saves a pending change
    settingsLock().exit();
}

SettingsHandle getApplicationProperties()
{
    settingsLock().enter();
    auto* properties = new juce::ApplicationProperties();
    properties->setStorageParameters (settingsStorageOptions());
    return SettingsHandle (properties);
}

juce::String readSetting (const juce::String& key, const juce::String& defaultValue)
{
    auto properties = getApplicationProperties();
    auto* settings = properties->getUserSettings();
    return settings != nullptr ? settings->getValue (key, defaultValue) : defaultValue;
}

void writeSetting (const juce::String& key, const juce::var& value)
{
    auto properties = getApplicationProperties();
    if (auto* settings = properties->getUserSettings())
    {
        settings->setValue (key, value);
        // Saved here without waiting for the 3000 ms save delay set in the options.
        settings->save();
    }
}
