/*
 * Gives the editor its button pictures, its settings, the patch labels and the shared ConstVar
 * object. Each settings access opens the properties anew through getApplicationProperties, which
 * takes a lock that SettingsRelease gives back. A handle must therefore be released on the thread
 * that obtained it, and holding one keeps other threads from the settings.
 */
#include "model/SizeDefine.h"

#include "platform/DataFolder.h"

#include <mutex>

juce::String getApplicationUserFilesPath (bool)
{
    return platform::dataFolderPath();
}

namespace
{
juce::Image buttonImage (const juce::String& name, const char* ending)
{
    const juce::File file (getApplicationUserFilesPath() + "ButtonImage/" + name + ending);
    // A picture without a file gives a null Image, which the caller has to expect.
    return file.existsAsFile() ? juce::ImageCache::getFromFile (file) : juce::Image();
}

juce::CriticalSection& settingsLock()
{
    static juce::CriticalSection lock;
    return lock;
}
} // namespace

juce::Image getNormalImage (const juce::String& name)
{
    return buttonImage (name, ".png");
}
juce::Image getHoveringImage (const juce::String& name)
{
    return buttonImage (name, "_hovering.png");
}
juce::Image getClickImage (const juce::String& name)
{
    return buttonImage (name, "_click.png");
}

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
    // The delete must come before the unlock, or another thread could open the file before the
    // pending change is written.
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
    // The settings object belongs to the handle, so the value is copied out before the handle goes
    // at the end of the function.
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
        // Writes at once instead of waiting for the 3000 ms delay set in the options.
        settings->save();
    }
}

const juce::Array<juce::String>& patchLabelTable()
{
    static const juce::Array<juce::String> table = []
    {
        juce::Array<juce::String> texts;
        // Three labels to a group: i = 0 gives P01-1, i = 5 gives P02-3 and i = 98 gives P33-3.
        // The labels 01 to 10 follow at indices 99 to 108.
        for (int i = 0; i < 99; ++i)
            texts.add ("P" + juce::String (i / 3 + 1).paddedLeft ('0', 2) + "-" + juce::String (i % 3 + 1));
        for (int i = 1; i <= 10; ++i)
            texts.add (juce::String (i).paddedLeft ('0', 2));
        return texts;
    }();
    return table;
}

//==============================================================================
std::atomic<ConstVar*> ConstVar::manager{nullptr};

ConstVar::~ConstVar()
{
    manager = nullptr;
}

ConstVar* ConstVar::getInstance()
{
    if (auto* existing = manager.load())
        return existing;

    static std::mutex creation;
    std::lock_guard<std::mutex> lock (creation);
    // Another thread may have created the object while this one waited for the lock, hence the
    // second test.
    if (manager.load() == nullptr)
        manager = new ConstVar();
    return manager.load();
}
