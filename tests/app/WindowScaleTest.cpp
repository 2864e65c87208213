/*
 * Tests how the editor's window gets its size and place. The scale stored under "Rate" is read and
 * turned into content bounds over a base of 1000 by 572, a resize keeps that aspect within limits,
 * and the window's position is held inside the screen. The scale cases check the stored text as
 * well as the number, since reading can rewrite an old form and writing must not depend on the
 * locale. The resize cases use a real document window with the constrainer attached.
 */
#include "app/Application.h"
#include "app/ScreenLayout.h"
#include "model/SizeDefine.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <clocale>

namespace
{
struct RateCase
{
    const char* name;
    const char* stored; // nullptr: no "Rate" stored
    // Content size at that scale, with the fraction cut off, not rounded: at 1.15 the height is
    // 572 * 1.15 = 657.8, which gives 657.
    int width, height;
    float scale;
    const char* storedAfter; // nullptr: still not stored
};

// Makes googletest name the case in a failure instead of printing the struct's bytes.
void PrintTo (const RateCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartScale : public ::testing::TestWithParam<RateCase>
{
};
} // namespace

TEST_P (StartScale, ComesFromRate)
{
    const auto& c = GetParam();
    if (c.stored != nullptr)
        writeSetting (TAG_Rate, c.stored);

    // A start without a usable stored scale may come back empty, which counts as 1.
    const auto scale = readStartScale().value_or (1.0f);
    EXPECT_FLOAT_EQ (scale, c.scale);
    EXPECT_EQ (contentBoundsForScale (scale), juce::Rectangle<int> (0, 0, c.width, c.height));
    // Reading may also write: "rATe 1.2" is stored again as "1.20", while refused values such as
    // "0.5" or "big" stay as they are.
    if (c.storedAfter == nullptr)
        EXPECT_FALSE (getApplicationProperties()->getUserSettings()->containsKey (TAG_Rate));
    else
        EXPECT_EQ (readSetting (TAG_Rate), c.storedAfter);
}

// 0.5 and 2.5 are refused, not moved to the nearest limit, so both give 1000 by 572. "nan" has a
// row of its own because every ordered comparison with it is false, so a test for "too small or
// too large" alone would let it pass.
INSTANTIATE_TEST_SUITE_P (Values, StartScale,
                          ::testing::Values (RateCase{"FirstStart", nullptr, 1000, 572, 1.0f, nullptr},
                                             RateCase{"Empty", "", 1000, 572, 1.0f, ""},
                                             RateCase{"OneAndAHalf", "1.5", 1500, 858, 1.5f, "1.5"},
                                             RateCase{"LegacyMixedCase", "rATe 1.2", 1200, 686, 1.2f, "1.20"},
                                             RateCase{"LegacyOne", "Rate 1.0", 1000, 572, 1.0f, "1.00"},
                                             RateCase{"LeadingNumberOnly", "1.1x", 1100, 629, 1.1f, "1.1x"},
                                             RateCase{"NotDecimalOnTheLastDigit", "1.15", 1150, 657, 1.15f, "1.15"},
                                             RateCase{"TooSmall", "0.5", 1000, 572, 1.0f, "0.5"},
                                             RateCase{"TooLarge", "2.5", 1000, 572, 1.0f, "2.5"},
                                             RateCase{"Unreadable", "big", 1000, 572, 1.0f, "big"},
                                             RateCase{"NotANumber", "nan", 1000, 572, 1.0f, "nan"},
                                             RateCase{"Negative", "-1.5", 1000, 572, 1.0f, "-1.5"}),
                          [] (const auto& testInfo) { return std::string (testInfo.param.name); });

// May share its name with the parameterised suite, which is registered with the prefix "Values/".
TEST (StartScale, UnreadableSettingsFileGivesTheReferenceSize)
{
    const auto file = settingsStorageOptions().getDefaultFile();
    file.getParentDirectory().createDirectory();
    // The closing PROPERTIES tag is left out, so the XML does not parse. The 1.5 inside must not
    // be picked up from the broken file.
    ASSERT_TRUE (file.replaceWithText ("<?xml version=\"1.0\"?><PROPERTIES><VALUE name=\"Rate\" val=\"1.5\"/>"));
    EXPECT_FALSE (readStartScale().has_value());
}

TEST (StoredScale, IsWrittenAndReadTheSameInEveryLocale)
{
    // A locale with a decimal comma must change neither the text nor its reading.
    if (std::setlocale (LC_ALL, "de_DE.UTF-8") == nullptr && std::setlocale (LC_ALL, "fr_FR.UTF-8") == nullptr)
        std::setlocale (LC_ALL, "C");
    // The first element names the pair type, and the braced ones after it take that type. Whole
    // scales are written without decimals: 1.0 becomes "1".
    for (auto [scale, text] : {std::pair{1.1f, "1.1"}, {1.0f, "1"}, {1.2f, "1.2"}, {1.75f, "1.75"}, {0.8f, "0.8"}})
    {
        storeScale (scale);
        EXPECT_EQ (readSetting (TAG_Rate), text);
        // The fallback is 0 and not 1, so that a value that could not be read fails in the row for
        // 1.0 too.
        EXPECT_FLOAT_EQ (readStartScale().value_or (0.0f), scale);
    }
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale (LC_ALL, "C");
}

TEST (StoredScale, ResizeEndStoresTheScaleOfTheContent)
{
    juce::DocumentWindow window ("w", juce::Colours::black, juce::DocumentWindow::closeButton, false);
    ContentComponentConstrainer constrainer (window);
    // The window has no content to measure; the scale that resizeEnd stores is the one held here.
    ConstVar::getInstance()->scale = 1.1f;
    constrainer.resizeEnd();
    EXPECT_EQ (readSetting (TAG_Rate), "1.1");
}

//==============================================================================
namespace
{
struct ResizeCase
{
    const char* name;
    int requestedWidth, requestedHeight; // of the content
    // The height is not listed because it follows from the width: 1100 gives 629.2.
    int width;                           // of the content afterwards
};

void PrintTo (const ResizeCase& c, std::ostream* os)
{
    *os << c.name;
}

class Constrainer : public ::testing::TestWithParam<ResizeCase>
{
};
} // namespace

TEST_P (Constrainer, KeepsTheContentAtItsAspectWithinTheLimits)
{
    const auto& c = GetParam();
    juce::DocumentWindow window ("w", juce::Colours::black,
                                 juce::DocumentWindow::minimiseButton | juce::DocumentWindow::closeButton, false);
    // With a title bar drawn by the framework its height is the 30 set below, which the check on
    // the frame relies on.
    window.setUsingNativeTitleBar (false);
    window.setTitleBarHeight (30);
    // setContentOwned hands the component to the window, which deletes it; the true makes the
    // window fit the content's size.
    auto* content = new juce::Component();
    content->setSize (1000, 572);
    window.setContentOwned (content, true);
    ContentComponentConstrainer constrainer (window);
    window.setConstrainer (&constrainer);
    window.setResizable (true, true);

    const auto frame = window.getContentComponentBorder();
    ASSERT_GE (frame.getTop(), 30);
    // The constrainer works on the bounds of the whole window, so the frame is added around the
    // requested content. The flags stand for top, left, bottom and right: this is a drag of the
    // bottom right corner.
    constrainer.setBoundsForComponent (&window,
                                       frame.addedTo (juce::Rectangle<int> (0, 0, c.requestedWidth, c.requestedHeight)),
                                       false, false, true, true);

    EXPECT_NEAR (content->getWidth(), c.width, 1);
    EXPECT_NEAR (content->getHeight(), c.width * 572.0 / 1000.0, 1.0);
    // The constrainer is declared after the window and so destroyed before it; detaching it keeps
    // the window from holding a dangling pointer.
    window.setConstrainer (nullptr);
}

// The width is held between 800 and 2000: a request for 400 by 200 ends at 800 by about 458. In
// "Wider" only the width changes, and the height follows it from 572 to about 629.
INSTANTIATE_TEST_SUITE_P (Sizes, Constrainer,
                          ::testing::Values (ResizeCase{"Wider", 1100, 572, 1100},
                                             ResizeCase{"BelowTheMinimum", 400, 200, 800},
                                             ResizeCase{"AboveTheMaximum", 3000, 1800, 2000},
                                             ResizeCase{"Exact", 1500, 858, 1500}),
                          [] (const auto& testInfo) { return std::string (testInfo.param.name); });

// The editor screen moves the window to (40, 30), but never so far that its right or bottom edge,
// with the close button, leaves the screen: a window at scale 1.6 on a 1600-pixel screen stays on it.
TEST (EditorWindowPosition, IsTheTopLeftUnlessTheWindowWouldLeaveTheScreen)
{
    struct Case
    {
        const char* name;
        juce::Rectangle<int> window, userArea;
        juce::Point<int> expected;
    };
    // For "one pixel over" the right edge would be at 40 + 1561 = 1601, so x drops to 1600 - 1561
    // = 39, and y to 1000 - 971 = 29. A window wider than the screen would get x = 1600 - 1602 =
    // -2, but the area's left edge wins and gives 0. Below a top panel the area starts at y = 40,
    // so the wanted 30 is raised to 40.
    const Case cases[] = {
        {"fits", {300, 200, 1000, 602}, {0, 0, 1920, 1080}, {40, 30}},
        {"too wide by 42", {0, 0, 1602, 942}, {0, 0, 1600, 1000}, {0, 30}},
        {"just fits at 40, 30", {0, 0, 1560, 970}, {0, 0, 1600, 1000}, {40, 30}},
        {"one pixel over", {0, 0, 1561, 971}, {0, 0, 1600, 1000}, {39, 29}},
        {"area below a top panel", {0, 0, 1000, 602}, {0, 40, 1280, 984}, {40, 40}},
    };
    for (const auto& c : cases)
        EXPECT_EQ (editorWindowPosition ({40, 30}, c.window, c.userArea), c.expected) << c.name;
}
