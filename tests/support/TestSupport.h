#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace testing_support
{
/** Runs the message loop until the condition holds or the time limit passes; returns the condition.
    The default limit is generous: a loaded machine is slow, not wrong. */
bool pumpUntil (const std::function<bool()>& condition, int timeoutMs = 30000);

/** Runs the message loop for a while, and at least until what was posted before the call has been
    handled: on a loaded machine the time can pass with the thread waiting for the processor. */
void pumpFor (int milliseconds);

/** The temporary HOME of this test process. */
juce::File testHome();

/** The shipped data folder of the build tree. */
juce::File builtDataFolder();

/** A committed fixture under tests/fixtures/. */
juce::File fixture (const juce::String& relativePath);

/** Points the data folder at a folder for the lifetime of this object; the folder in use before
    comes back at its end. */
class ScopedDataFolder
{
public:
    explicit ScopedDataFolder (const juce::File& folder);
    ~ScopedDataFolder();

private:
    juce::String previous;
    JUCE_DECLARE_NON_COPYABLE (ScopedDataFolder)
};

/** Removes the settings file so a test starts from a first run. */
void deleteSettingsFile();

/** Gives the next test case what a fresh test process has: no open file chooser, none of the
    process-wide objects (the connection, catalogue, descriptions, patch library, release table,
    scale and model), no installed translation, no locale variables, the default data folder, no
    settings file, the traffic dump on and the default transfer time-out. Every test executable
    calls it before and after each case, so cases pass alike alone, whole and shuffled. */
void resetProcessState();

/** Writes an image as a PNG file, with its folder, in place of any file there (a stream opened on
    an existing file would append to it); false when it cannot be written. */
bool writePng (const juce::Image& image, const juce::File& file);

/** Writes an image as PNG under the build tree's test-output folder (name without ".png", with
    subfolders); returns the file. */
juce::File writeImage (const juce::Image& image, const juce::String& name);

/** Writes a component snapshot as PNG under the build tree's test-output folder; returns the file. */
juce::File writeSnapshot (juce::Component& component, const juce::String& name, float scale = 1.0f);
} // namespace testing_support
