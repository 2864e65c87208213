#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace testing_support
{
/** Runs the message loop until the condition holds or the time limit passes; returns the condition. */
bool pumpUntil (const std::function<bool()>& condition, int timeoutMs = 5000);

/** Runs the message loop for a while. */
void pumpFor (int milliseconds);

/** The temporary HOME of this test process. */
juce::File testHome();

/** The shipped data folder of the build tree. */
juce::File builtDataFolder();

/** A committed fixture under tests/fixtures/. */
juce::File fixture (const juce::String& relativePath);

/** Points the data folder at a folder for the lifetime of this object. */
class ScopedDataFolder
{
public:
    explicit ScopedDataFolder (const juce::File& folder);
    ~ScopedDataFolder();

private:
    JUCE_DECLARE_NON_COPYABLE (ScopedDataFolder)
};

/** Removes the settings file so a test starts from a first run. */
void deleteSettingsFile();

/** Writes a component snapshot as PNG under the build tree's test-output folder; returns the file. */
juce::File writeSnapshot (juce::Component& component, const juce::String& name, float scale = 1.0f);
} // namespace testing_support
