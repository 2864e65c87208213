// Headless renders of the " Load IR" window with its dialog, at scales 1.0 and 1.6 in both
// languages, written to build/test-output/irload/ for a look and checked for what can fail there.
#include "SelectIRFileDriver.h"
#include "device/DeviceTestSupport.h"
#include "look/LookTestSupport.h"

#include "widgets/DocumentWindowLook.h"

#include <gtest/gtest.h>

using namespace irload_test;
using namespace looktest;

namespace
{
// Each parameter is a language and a scale, so the one test body below runs four times, once for
// every pairing.
class IRLoadRenders : public device_test::LinkFixture, public ::testing::WithParamInterface<std::tuple<Language, float>>
{
protected:
    // choose() leaves the temporary folder's path in this setting and the test deletes that
    // folder, so the setting is overwritten before another dialog can start from it.
    ~IRLoadRenders() override { writeSetting (TAG_CurrentDir, ""); }
};

/** The window as the editor builds it: title bar 30, the dialog as its content. */
struct LoadIRWindowForRender : juce::DocumentWindow
{
    // The content is only borrowed and must outlive the window.
    LoadIRWindowForRender (SelectIRFile& content, float scale)
        : juce::DocumentWindow (juce::translate (" Load IR"), lookColours::dialogBackground,
                                juce::DocumentWindow::closeButton, false)
    {
        setLookAndFeel (&look);
        // With a native title bar the system would draw the caption, and neither the look nor the
        // height of 30 would show in the snapshot.
        setUsingNativeTitleBar (false);
        setTitleBarTextCentred (false);
        setTitleBarHeight (30);
        // The false keeps the window from taking its size from the content; the window's own size,
        // set next, decides how large the dialog is.
        setContentNonOwned (&content, false);
        // 660 x 440 at scale 1.0 and 1056 x 704 at 1.6. The title bar stays at 30 in both.
        setSize ((int)(660.0f * scale), (int)(440.0f * scale));
    }
    ~LoadIRWindowForRender() override
    {
        // Detaches the dialog without deleting it, as the driver still owns it.
        clearContentComponent();
        // The look is a member and is destroyed before the DocumentWindow base, so the base must
        // not keep a pointer to it.
        setLookAndFeel (nullptr);
    }
    DocumentWindowLook look;
};
} // namespace

TEST_P (IRLoadRenders, ShowEveryControlLegiblyInTheWindowsLook)
{
    const auto [lang, scale] = GetParam();
    ScopedDefaultLook scoped;
    ScopedLanguage language (lang);
    // Gives names that end in the scale with one decimal, such as "_1.6", so the four runs do not
    // overwrite each other's pictures.
    const auto name = "irload/load_ir_" + languageTag (lang) + "_" + juce::String (scale, 1);
    const auto chinese = lang == Language::chinese;

    // createTempFile only picks an unused name; the directory exists after the next line.
    const auto folder = juce::File::createTempFile ("irload-render");
    folder.createDirectory();
    const auto file = folder.getChildFile ("Studio Cab 412.wav");
    // Four bytes are enough because Load is offered but not pressed here, so the content is not
    // played through a load.
    file.replaceWithText ("RIFF");

    SelectIRFileDriver driver (scale);
    auto& dialog = *driver.dialog;
    // Declared after the driver, so it is destroyed first and lets go of the dialog while that
    // still exists.
    LoadIRWindowForRender window (dialog, scale);
    // The offset is the frame of 1 and the title bar of 30 below it: 658 x 408 at (1, 31) for
    // scale 1.0, 1054 x 672 for 1.6.
    EXPECT_EQ (dialog.getBounds(), juce::Rectangle<int> (1, 31, SelectIRFileDriver::contentWidth (scale),
                                                         SelectIRFileDriver::contentHeight (scale)));
    testing_support::writeSnapshot (window, name + "_opened");

    ASSERT_TRUE (driver.choose (file));
    ASSERT_TRUE (driver.loadVisible());
    testing_support::writeSnapshot (window, name + "_chosen");
    // Taken from the dialog, not the window, so that its children's bounds can be used directly as
    // pixel areas below.
    const auto image = dialog.createComponentSnapshot (dialog.getLocalBounds());
    folder.deleteRecursively();

    // Comparing with the flag checks both ways: Chinese text in the Chinese runs and none in the
    // English ones.
    EXPECT_EQ (containsChinese (dialog.locationLabel.getText()), chinese);
    EXPECT_EQ (containsChinese (dialog.loadButton.getButtonText()), chinese);
    EXPECT_EQ (containsChinese (window.getName()), chinese);
    // The caption's font grows with the scale, and so does its box: the text is never cut.
    EXPECT_FLOAT_EQ (dialog.locationLabel.getFont().getHeight(), 14.0f * scale);
    EXPECT_GE ((float)dialog.locationLabel.getHeight(), dialog.locationLabel.getFont().getHeight());
    EXPECT_LE (dialog.locationLabel.getFont().getStringWidthFloat (dialog.locationLabel.getText()),
               (float)dialog.locationLabel.getWidth());
    EXPECT_LE (dialog.locationLabel.getRight(), dialog.slotBox.getX());
    EXPECT_LE (dialog.fileChooser.getRight(), dialog.getWidth());

    // Gold frame on the left, bottom and right edges; the caption, the Load text and the browse
    // button's picture are drawn.
    const auto h = dialog.getHeight();
    const auto w = dialog.getWidth();
    // More than half the edge must be gold; at scale 1.0 that is over 204 of 408 pixels.
    EXPECT_GT (countPixels (image, {0, 0, 1, h}, lookColours::gold, 10), h / 2);
    EXPECT_GT (countPixels (image, {0, h - 1, w, 1}, lookColours::gold, 10), w / 2);
    EXPECT_GT (countPixels (image, {w - 1, 0, 1, h}, lookColours::gold, 10), h / 2);
    EXPECT_GT (countPixels (image, dialog.locationLabel.getBounds(), juce::Colour (0xff999999), 40), 10);
    EXPECT_GT (countPixels (image, dialog.loadButton.getBounds(), juce::Colours::white, 60), 5);
    // The button's bounds are relative to the file chooser, so the chooser's position is added to
    // get dialog coordinates.
    const auto browse = driver.browseButton()->getBounds() + dialog.fileChooser.getPosition();
    EXPECT_GT (countPixels (image, browse, juce::Colour (0xffd9b776), 80) +
                   countPixels (image, browse, juce::Colours::white, 80),
               5);
    // Pixel counts cannot tell a real glyph from a placeholder box, so the characters are also
    // looked up in the typeface.
    EXPECT_EQ (
        missingCharacters (*scoped.look.regularTypeface,
                           dialog.locationLabel.getText() + dialog.loadButton.getButtonText() + window.getName()),
        "");
}

INSTANTIATE_TEST_SUITE_P (BothLanguagesAtBothScales, IRLoadRenders,
                          ::testing::Combine (::testing::Values (Language::english, Language::chinese),
                                              ::testing::Values (1.0f, 1.6f)),
                          [] (const auto& testInfo)
                          {
                              // Yields names such as English_1_0 and Chinese_1_6; a test name may
                              // not contain the dot of "1.6".
                              return std::string (std::get<0> (testInfo.param) == Language::english ? "English"
                                                                                                    : "Chinese") +
                                     (std::get<1> (testInfo.param) == 1.0f ? "_1_0" : "_1_6");
                          });
