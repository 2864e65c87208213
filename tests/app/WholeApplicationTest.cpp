#include "support/Golden.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
juce::File builtProgram (const char* name)
{
    return juce::File (ORVANE_BUILD_DIR).getChildFile ("bin").getChildFile (name);
}

/** Runs the program on its own display for a few seconds and screenshots the screen; the
    screenshot, or an invalid image. */
juce::Image runOnDisplay (const juce::File& program, const juce::String& shotName)
{
    // The editor runs one instance per machine (a lock in /var/tmp): started while another editor
    // runs, it would hand over to that one and quit, so the test's editor is told to run beside it.
    // Test processes running side by side still take their turns here, for the machine's sake.
    juce::InterProcessLock turns ("orvane-whole-application-tests");
    const juce::InterProcessLock::ScopedLockType turn (turns);

    const auto shots = juce::File (ORVANE_BUILD_DIR).getChildFile ("test-output/app");
    shots.createDirectory();
    const auto shot = shots.getChildFile (shotName + ".png");
    shot.deleteFile();
    const auto script = juce::File (ORVANE_SOURCE_DIR).getChildFile ("tests/app/run_on_xvfb.sh");
    const auto command = "ORVANE_ALLOW_SECOND_INSTANCE=1 " + script.getFullPathName().quoted() + " " +
                         program.getFullPathName().quoted() + " " + shot.getFullPathName().quoted() + " 4";
    EXPECT_EQ (std::system (command.toRawUTF8()), 0) << command;
    return juce::ImageFileFormat::loadFrom (shot);
}

// The screenshots come from Xvfb and the editor's own drawing: text edges may differ a little from
// one machine's font rasterising to another's, a missing or wrong screen changes most of the window.
constexpr testing_support::GoldenTolerance kScreenshotTolerance{32, 0.005};

/** Runs a built program and compares the screen after its start with the golden picture. */
void expectScreenAsGolden (const char* programName, const juce::String& shot)
{
    const auto program = builtProgram (programName);
    ASSERT_TRUE (program.existsAsFile()) << programName;
    const auto image = runOnDisplay (program, shot);
    ASSERT_TRUE (image.isValid()) << programName;
    EXPECT_EQ (image.getWidth(), 1280);
    EXPECT_TRUE (testing_support::matchesGolden (image, "app/" + shot, kScreenshotTolerance));
}
} // namespace

TEST (WholeApplication, EditorStartsOnTheDisconnectedScreen)
{
    // As if another editor were running: this process holds the single-instance lock, unless a real
    // one already does.
    juce::InterProcessLock otherEditor ("juceAppLock_Orvane Editor");
    otherEditor.enter (0);
    expectScreenAsGolden ("orvane-editor", "editor-start");
}

TEST (WholeApplication, HarnessStartsOnTheSimulatedUnit)
{
    expectScreenAsGolden ("orvane-harness", "harness-start");
}

TEST (WholeApplication, HarnessServesAScriptItsDumpAsItGoesAndACentredWindow)
{
    const auto program = builtProgram ("orvane-harness");
    ASSERT_TRUE (program.existsAsFile());
    juce::InterProcessLock turns ("orvane-whole-application-tests");
    const juce::InterProcessLock::ScopedLockType turn (turns);
    const auto script = juce::File (ORVANE_SOURCE_DIR).getChildFile ("tests/app/harness_for_scripts.sh");
    const auto failures = juce::File (ORVANE_BUILD_DIR).getChildFile ("test-output/app/harness-for-scripts");
    const auto command = "bash " + script.getFullPathName().quoted() + " " + program.getFullPathName().quoted() + " " +
                         failures.getFullPathName().quoted();
    EXPECT_EQ (std::system (command.toRawUTF8()), 0) << command;
}
