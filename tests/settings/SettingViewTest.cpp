// The settings window's content: the menu of each model, page switching, the page area and the
// General Settings page's layout at several scales, closing the window, and renders of both
// models' screens in both languages.
#include "SettingsTestSupport.h"

#include "model/CommandIds.h"

using namespace settings_test;
using juce::Rectangle;

namespace
{
class SettingsMenu : public SettingsFixture, public ::testing::WithParamInterface<Model>
{
protected:
    SettingsMenu()
        : SettingsFixture (GetParam())
    {
    }
};

// Looks at direct children alone, so buttons inside the pages do not count as menu entries. The
// names come in child order, which makes the comparison below check the order of the menu too.
juce::StringArray menuOf (SettingView& view)
{
    juce::StringArray names;
    for (auto* child : view.getChildren())
        if (auto* button = dynamic_cast<juce::TextButton*> (child))
            names.add (button->getButtonText());
    return names;
}
} // namespace

TEST_P (SettingsMenu, EntriesPlacesAndPageArea)
{
    const bool zr300 = GetParam() == Model::zr300;
    struct Case
    {
        float scale;
        Rectangle<int> second;
        // The height is left at 0 here because it depends on the window; the test fills it in from
        // the view's real height.
        Rectangle<int> pageArea;
    };
    // Sizes scale and are truncated, while the menu's left edge of 13 and top of 20 stay fixed. At
    // 1.2 an entry is 103 * 1.2 = 123 wide and 30 * 1.2 = 36 high, so the second one starts at 20
    // + 36 = 56. The page area moves to 132 * 1.2 = 158 and 20 * 1.2 = 24.
    for (const auto& c :
         {Case{1.0f, {13, 50, 103, 30}, {132, 20, 505, 0}}, Case{1.2f, {13, 56, 123, 36}, {158, 24, 606, 0}}})
    {
        ConstVar::getInstance()->scale = c.scale;
        SettingsDriver driver (c.scale);
        auto& view = driver.view();
        EXPECT_EQ (
            menuOf (view),
            zr300
                ? juce::StringArray ({"General Settings", "MIDI", "About", "Update Firmware", "Help", "Release Notes"})
                : juce::StringArray ({"General Settings", "About", "Update Firmware", "Help", "Release Notes"}));
        // The ZR30 has no MIDI entry, so About moves up into the second place.
        auto* second = view.menuButton (zr300 ? SettingsPage::midi : SettingsPage::about);
        ASSERT_NE (second, nullptr);
        EXPECT_EQ (second->getBounds(), c.second);
        EXPECT_EQ (view.menuButton (SettingsPage::generalSettings)->getPosition(), juce::Point<int> (13, 20));

        // Leaves 20 units free above the page and 20 below, scaled together: at 1.2 that is 48
        // pixels less than the view.
        const auto area = c.pageArea.withHeight (view.getHeight() - (int)(40.0f * c.scale));
        // Covers the pages that are not in view as well, so switching to one needs no new layout.
        for (int i = 0; i < kNumSettingsPages; ++i)
            EXPECT_EQ (view.page ((SettingsPage)i)->getBounds(), area) << i;
    }
}

TEST_P (SettingsMenu, MenuShowsOnePageAtATimeAndOpensOnGeneralSettings)
{
    SettingsDriver driver (1.0f);
    auto& view = driver.view();
    auto* general = view.menuButton (SettingsPage::generalSettings);
    EXPECT_TRUE (general->getToggleState());
    EXPECT_EQ (view.shownPage(), view.page (SettingsPage::generalSettings));
    // On the ZR30 the button is missing but the page is not, so code that goes through the pages
    // has to check the button for null.
    EXPECT_EQ (view.menuButton (SettingsPage::midi) == nullptr, GetParam() == Model::zr30);
    EXPECT_NE (view.page (SettingsPage::midi), nullptr) << "every page exists on every model";

    const auto background = juce::Colour (0xff181817);
    for (int i = kNumSettingsPages - 1; i >= 0; --i)
    {
        auto* button = view.menuButton ((SettingsPage)i);
        if (button == nullptr)
            continue;
        SettingsDriver::click (*button);
        SettingsDriver::click (*button); // the entry already on stays on
        EXPECT_EQ (view.shownPage(), view.page ((SettingsPage)i)) << i;
        int on = 0;
        // Counts the entries that are on over the whole menu, so a former entry that stays lit is
        // noticed. The null check comes first because a page may have no button.
        for (int j = 0; j < kNumSettingsPages; ++j)
            on += view.menuButton ((SettingsPage)j) != nullptr && view.menuButton ((SettingsPage)j)->getToggleState();
        EXPECT_EQ (on, 1);
        EXPECT_TRUE (button->getToggleState());

        // No page is an empty hole: each draws something besides the background.
        auto* page = view.page ((SettingsPage)i);
        const auto image = view.createComponentSnapshot (page->getBounds());
        // A page that drew nothing would leave as many background pixels as the picture has
        // pixels, and the strict comparison would fail.
        EXPECT_LT (looktest::countPixels (image, image.getBounds(), background, 4),
                   image.getWidth() * image.getHeight())
            << i;
    }
    EXPECT_TRUE (frames().empty());
}

INSTANTIATE_TEST_SUITE_P (BothModels, SettingsMenu, ::testing::Values (Model::zr300, Model::zr30));

//==============================================================================
namespace
{
class UnknownModel : public SettingsFixture
{
protected:
    UnknownModel()
        : SettingsFixture (Model::zr300)
    {
        // Runs after the base class has set up the ZR300 and replaces its index with one that
        // stands for neither model.
        ConstVar::getInstance()->modelIndex = 2;
    }
};
} // namespace

TEST_F (UnknownModel, NoMenuAndAnEmptyGeneralPage)
{
    SettingsDriver driver (1.0f);
    EXPECT_TRUE (menuOf (driver.view()).isEmpty());
    EXPECT_EQ (driver.page().screen(), nullptr);
    EXPECT_TRUE (driver.page().isVisible());
    // Asks for a new layout while there is no screen to lay out. The message is delivered later,
    // so the loop has to run while the page still exists; the test passes if handling it does no
    // harm.
    driver.page().postCommandMessage (CommandIds::layoutAgain);
    testing_support::pumpFor (10);
}

//==============================================================================
namespace
{
// One model at one scale. The fixture hands the scale on to its base class, and the test opens the
// driver with the same number.
struct LayoutCase
{
    Model model;
    float scale;
};

void PrintTo (const LayoutCase& c, std::ostream* os)
{
    *os << (c.model == Model::zr300 ? "ZR300" : "ZR30") << " at " << c.scale;
}

class GeneralSettingsLayout : public SettingsFixture, public ::testing::WithParamInterface<LayoutCase>
{
protected:
    GeneralSettingsLayout()
        : SettingsFixture (GetParam().model, looktest::Language::english, GetParam().scale)
    {
    }
};
} // namespace

TEST_P (GeneralSettingsLayout, RelayoutKeepsTheWidthAndTheScrollPosition)
{
    const auto scale = GetParam().scale;
    // Truncated, not rounded: at 1.3 the design width of 487 gives 633.1 and so 633 pixels. The
    // places checked at the end are derived from this whole number.
    const auto width = (int)(487.0f * scale);
    SettingsDriver driver (scale);
    auto& page = driver.page();
    auto& screen = driver.screen();
    auto& viewport = page.getViewport();

    // Reads the components anew on each call, because the references stay the same while the sizes
    // change with the EXP 2 type. Together the checks say that the screen fits its width, so
    // scrolling happens in the vertical direction alone.
    const auto check = [&] (const char* when)
    {
        EXPECT_EQ (screen.getWidth(), width) << when;
        EXPECT_EQ (screen.getHeight(), screen.getContentHeight()) << when;
        EXPECT_FALSE (viewport.getHorizontalScrollBar().isVisible()) << when;
        EXPECT_LE (viewport.getRight(), page.getWidth()) << when;
        EXPECT_LE (screen.getWidth(), viewport.getMaximumVisibleWidth()) << when;
    };
    check ("first layout");
    // Needed for the scroll check further down: if the screen fitted into the viewport, a position
    // of 40 could not be held and the comparison would say nothing about the layout.
    EXPECT_GT (screen.getHeight(), viewport.getHeight()) << "the screen scrolls";

    viewport.setViewPosition (0, 40);
    driver.choose ("exp2TypeBox", 3);
    // Gives posted messages time to arrive, so that the checks see the finished layout and not the
    // one from before the choice.
    testing_support::pumpFor (20);
    check ("after Two Footswitch");
    EXPECT_EQ (viewport.getViewPositionY(), 40);

    driver.choose ("exp2TypeBox", 1);
    testing_support::pumpFor (20);
    check ("after Pedal");

    // The design's places, truncated at this width.
    const auto k = (float)((double)width / 487.0);
    EXPECT_EQ (driver.slider ("inputSlider").getBounds(),
               Rectangle<int> ((int)(80 * k), (int)(19.5f * k), (int)(353 * k), (int)(16 * k)));
    EXPECT_EQ (driver.box ("exp2TypeBox").getWidth(), (int)(120 * k));
}

INSTANTIATE_TEST_SUITE_P (Scales, GeneralSettingsLayout,
                          ::testing::Values (LayoutCase{Model::zr300, 1.0f}, LayoutCase{Model::zr300, 1.3f},
                                             LayoutCase{Model::zr300, 1.6f}, LayoutCase{Model::zr30, 1.2f},
                                             LayoutCase{Model::zr30, 2.0f}));

//==============================================================================
namespace
{
class SettingsWindowClose : public SettingsFixture
{
protected:
    SettingsWindowClose()
        : SettingsFixture (Model::zr30)
    {
    }
};
} // namespace

TEST_F (SettingsWindowClose, AsksForTheSoftwareStateOnceAndGoes)
{
    SettingsDriver driver (1.0f);
    // The driver gives up its ownership because the window deletes itself when it closes; a second
    // delete would follow otherwise. The SafePointer turns null once the window is gone, which is
    // what the wait below looks for.
    juce::Component::SafePointer<SettingsWindow> window (driver.window.release());
    window->closeButtonPressed();
    // The window has to outlive the first press, since this call goes through the same pointer.
    // The frames compared at the end show that a second press adds no second request.
    window->closeButtonPressed();
    EXPECT_TRUE (testing_support::pumpUntil ([&] { return window == nullptr; }, 2000));
    // Spelled out byte by byte instead of being built with the frame helper, so the test does not
    // depend on that helper being right.
    EXPECT_EQ (frames(), (std::vector<Bytes>{
                             {0xF0, 0x21, 0x25, 0x7F, 0x5A, 0x52, 0x2D, 0x50, 0x11, 0x00, 0x00, 0x05, 0x00, 0xF7}}));
}

//==============================================================================
namespace
{
class SettingsRenders : public RenderFixture
{
protected:
    // Puts the model, the picture, the language and the scale into the name, so the cases do not
    // overwrite each other's files. The scale is written with one decimal, for example 1.6.
    juce::String name (const juce::String& what) const
    {
        const auto& c = GetParam();
        return "settings/" + juce::String (modelTag (c.model)) + "_" + what + "_" + looktest::languageTag (c.language) +
               "_" + juce::String (c.scale, 1);
    }
};
} // namespace

TEST_P (SettingsRenders, WindowAndWholeScreen)
{
    const auto& c = GetParam();
    // Two Footswitch shows both external boxes, so the first pictures have the layout with the
    // most controls. It is set before the driver so that the screen opens with it.
    global().exp2ConnectType = 2;
    SettingsDriver driver (c.scale);
    auto& screen = driver.screen();

    EXPECT_TRUE (testing_support::writeSnapshot (driver.view(), name ("window")).existsAsFile());
    EXPECT_TRUE (testing_support::writeSnapshot (screen, name ("screen")).existsAsFile());
    // About stays open from here on. The later pictures are taken from the screen component
    // itself, which goes on following the unit's reports behind it.
    SettingsDriver::click (*driver.view().menuButton (SettingsPage::about));
    EXPECT_TRUE (testing_support::writeSnapshot (driver.view(), name ("about")).existsAsFile());

    // With a pedal on the EXP 2 jack the language strip follows the main picture directly.
    report (0x20610, {0});
    EXPECT_TRUE (testing_support::writeSnapshot (screen, name ("screen_pedal")).existsAsFile());

    // Values the screen cannot show: a hold of Tap Tempo under an ordinary tap, a bank pre-select
    // under a pedal, a level above its range, a value beyond a list.
    report (0x20100, {3});
    report (0x20101, {20});
    report (0x2060F, {1});
    // 50 stands for 30 dB, ten above the end of the slider.
    report (0x20000, {50});
    report (0x20102, {30});
    EXPECT_TRUE (testing_support::writeSnapshot (screen, name ("screen_unshowable")).existsAsFile());
    // Returns the level to 20, which is 0 dB, so the checks that follow start from a value that
    // the slider can show.
    report (0x20000, {20});

    // Every control lies inside the screen, and none overlaps another.
    std::vector<juce::Component*> shown;
    // The reported type is still Pedal, so the external boxes are hidden and are left out of the
    // comparison.
    for (auto* child : screen.getChildren())
        if (child->isVisible())
            shown.push_back (child);
    for (auto* a : shown)
    {
        EXPECT_TRUE (screen.getLocalBounds().contains (a->getBounds())) << a->getName();
        for (auto* b : shown)
        {
            // A control would overlap itself, so that pair is skipped; the others are compared in
            // both directions.
            if (a != b)
            {
                EXPECT_FALSE (a->getBounds().intersects (b->getBounds())) << a->getName() << " " << b->getName();
            }
        }
    }
    // Covers the whole run: opening, the switch to About and the reports must not have sent a
    // frame.
    EXPECT_TRUE (frames().empty());
}

INSTANTIATE_TEST_SUITE_P (BothModelsLanguagesAndScales, SettingsRenders,
                          ::testing::Values (RenderCase{Model::zr300, looktest::Language::english, 1.0f},
                                             RenderCase{Model::zr300, looktest::Language::english, 1.6f},
                                             RenderCase{Model::zr300, looktest::Language::chinese, 1.0f},
                                             RenderCase{Model::zr300, looktest::Language::chinese, 1.6f},
                                             RenderCase{Model::zr30, looktest::Language::english, 1.0f},
                                             RenderCase{Model::zr30, looktest::Language::english, 1.6f},
                                             RenderCase{Model::zr30, looktest::Language::chinese, 1.0f},
                                             RenderCase{Model::zr30, looktest::Language::chinese, 1.6f}));
