#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
juce::File builtProgram (const char* name)
{
    return juce::File (ORVANE_BUILD_DIR).getChildFile ("bin").getChildFile (name);
}

/** Runs the program on its own display for a few seconds and screenshots the screen. */
juce::File runOnDisplay (const juce::File& program, const juce::String& shotName)
{
    const auto shots = juce::File (ORVANE_BUILD_DIR).getChildFile ("test-output/app");
    shots.createDirectory();
    const auto shot = shots.getChildFile (shotName);
    shot.deleteFile();
    const auto script = juce::File (ORVANE_SOURCE_DIR).getChildFile ("tests/app/run_on_xvfb.sh");
    const auto command = script.getFullPathName().quoted() + " " + program.getFullPathName().quoted() + " " +
                         shot.getFullPathName().quoted() + " 4";
    EXPECT_EQ (std::system (command.toRawUTF8()), 0) << command;
    return shot;
}
} // namespace

TEST (WholeApplication, EditorStartsOnTheDisconnectedScreen)
{
    const auto program = builtProgram ("orvane-editor");
    ASSERT_TRUE (program.existsAsFile());
    const auto shot = runOnDisplay (program, "editor-start.png");
    ASSERT_TRUE (shot.existsAsFile());

    // The window with the disconnected screen covers the middle of the screen.
    const auto image = juce::ImageFileFormat::loadFrom (shot);
    ASSERT_TRUE (image.isValid());
    EXPECT_EQ (image.getWidth(), 1280);
    const auto centre = image.getPixelAt (640, 400);
    EXPECT_NE (centre.getARGB(), juce::Colours::black.getARGB());
}

TEST (WholeApplication, HarnessStartsOnTheSimulatedUnit)
{
    const auto program = builtProgram ("orvane-harness");
    ASSERT_TRUE (program.existsAsFile());
    EXPECT_TRUE (runOnDisplay (program, "harness-start.png").existsAsFile());
}
