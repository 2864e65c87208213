#include "support/TestSupport.h"

#include "app/VersionsManager.h"
#include "device/ChunkedTransfer.h"
#include "device/MIDIManager.h"
#include "model/DataManager.h"
#include "model/DescriptionModel.h"
#include "model/PresetManager.h"
#include "model/SizeDefine.h"
#include "platform/DataFolder.h"
#include "platform/FileChoosers.h"
#include "sim/MessageLoop.h"

#include <atomic>
#include <cstdlib>
#include <memory>

namespace testing_support
{
bool pumpUntil (const std::function<bool()>& condition, int timeoutMs)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + timeoutMs;
    while (!condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return condition();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (2);
    }
    return true;
}

void pumpFor (int milliseconds)
{
    // Also until a marker posted now has come through, so what was already posted is handled
    // even when the time passes with the thread waiting for the processor (a loaded machine).
    auto* messages = juce::MessageManager::getInstance();
    auto handled = std::make_shared<std::atomic<bool>> (false);
    juce::MessageManager::callAsync ([handled] { *handled = true; });
    constexpr double kMarkerLimitMs = 60000;
    const auto start = juce::Time::getMillisecondCounterHiRes();
    const auto deadline = start + milliseconds;
    while (true)
    {
        const auto now = juce::Time::getMillisecondCounterHiRes();
        if (now >= deadline && (*handled || now >= start + kMarkerLimitMs))
            return;
        if (!messages->runDispatchLoopUntil (2))
            return;
    }
}

juce::File testHome()
{
    return juce::File (juce::SystemStats::getEnvironmentVariable ("HOME", {}));
}

juce::File builtDataFolder()
{
    return juce::File (ORVANE_BUILD_DIR).getChildFile ("share/Nurvex/Orvane Editor");
}

juce::File fixture (const juce::String& relativePath)
{
    return juce::File (ORVANE_TEST_FIXTURES).getChildFile (relativePath);
}

ScopedDataFolder::ScopedDataFolder (const juce::File& folder)
    : previous (platform::setDataFolderOverrideForTests (folder.getFullPathName()))
{
}

ScopedDataFolder::~ScopedDataFolder()
{
    platform::setDataFolderOverrideForTests (previous);
}

void deleteSettingsFile()
{
    auto properties = getApplicationProperties();
    properties->closeFiles();
    settingsStorageOptions().getDefaultFile().deleteFile();
}

namespace
{
/** The framework keeps the last 128 text layouts of each of its four text-drawing calls, keyed by
    the font's name, size and style but not by its typeface: a layout made before a case installed
    the embedded font would be drawn again in a later case's render. 128 other texts push them out. */
void flushTextLayoutCaches()
{
    juce::Image image (juce::Image::ARGB, 1, 1, true);
    juce::Graphics g (image);
    for (int i = 0; i < 128; ++i)
    {
        const auto text = juce::String::charToString ((juce::juce_wchar) (0x2500 + i));
        g.drawSingleLineText (text, 0, 0);
        g.drawMultiLineText (text, 0, 0, 1);
        g.drawText (text, juce::Rectangle<float> (1.0f, 1.0f), juce::Justification::left);
        g.drawFittedText (text, {0, 0, 1, 1}, juce::Justification::left, 1);
    }
}

/** Handles what was posted, within a bound: the messages of objects that are gone do nothing. The
    framework's queue moves every waiting message along for each one it hands out, so a backlog left
    by cases that posted much without running the loop (tens of thousands of value changes) would
    keep a later case's loop busy for seconds, past the time-outs of its exchanges. */
void handlePostedMessages()
{
#if JUCE_LINUX
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + 10000.0;
    while (juce::dispatchNextMessageOnSystemQueue (true) && juce::Time::getMillisecondCounterHiRes() < deadline)
    {
    }
#else
    juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
#endif
}
} // namespace

void resetProcessState()
{
    // A chooser left open would answer into a later case.
    platform::closeOpenFileChoosers();
    // The connection first: its listeners and timers may reach the others.
    delete MIDIManager::midiManager;
    delete VersionsManager::manager.load();
    delete PresetManager::presetManager.load();
    delete DescriptionModel::descriptionManager;
    delete DataManager::manager;
    delete ConstVar::manager.load();

    juce::LocalisedStrings::setCurrentMappings (nullptr);
    // Cases run the same whatever the machine's locale says (or the previous case set).
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        unsetenv (variable);
    platform::setDataFolderOverrideForTests ({});
    deleteSettingsFile();
    juce::ImageCache::releaseUnusedImages();
    flushTextLayoutCaches();
    MIDIManager::dumpTraffic = true;
    chunked::timeoutMs = 5000;
    handlePostedMessages();
}

bool writePng (const juce::Image& image, const juce::File& file)
{
    file.getParentDirectory().createDirectory();
    file.deleteFile();
    juce::FileOutputStream out (file);
    return out.openedOk() && juce::PNGImageFormat().writeImageToStream (image, out);
}

juce::File writeImage (const juce::Image& image, const juce::String& name)
{
    auto file = juce::File (ORVANE_BUILD_DIR).getChildFile ("test-output").getChildFile (name + ".png");
    writePng (image, file);
    return file;
}

juce::File writeSnapshot (juce::Component& component, const juce::String& name, float scale)
{
    return writeImage (component.createComponentSnapshot (component.getLocalBounds(), true, scale), name);
}
} // namespace testing_support
