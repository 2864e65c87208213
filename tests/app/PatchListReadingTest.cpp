/*
 * Checks what lies between a connected unit and the editor screen: whether the unit's firmware
 * fits this editor, what the first display stores and shows, and how a read ends. The first two
 * are tables of cases that set up settings and singletons and then call or message the controller.
 * The last group posts the messages that end a read, or plugs in a unit and lets the whole read
 * run. Settings must be written before the step that reads them, and posted messages take effect
 * once settle or pumpUntil has run the message loop.
 */
#include "AppTestSupport.h"

#include "model/CommandIds.h"
#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "model/SizeDefine.h"
#include "app/UpdateKeys.h"

#include <cstdlib>

using app_test::ControllerFixture;

namespace
{
/** A stored release table in which this editor supports ZR30 firmware 1.0 to 3.4. */
void seedZR30Release()
{
    // The controller's check reads the same singleton, so the row added here is the one
    // checkCompatibility finds.
    auto* table = VersionsManager::instance();
    table->initModel();
    auto* release = new SoftwareModel();
    release->version = kEditorVersion;
    // Lowest and highest supported firmware, parted by a comma. The upper end counts as supported:
    // the seeded case reports 3.4 and goes on.
    release->fmwr_ver = "1.0,3.4";
    // Product ids are not model indices: the ZR30 is 2 here but 1 in CompatibilityCase::model.
    release->product_id = 2;
    table->softwareList.add (release);
}

// One row: the fields up to answer are set up before the check, while question, goesOn and notice
// are what it must lead to.
struct CompatibilityCase
{
    const char* name;
    int model;            // 0 ZR300, 1 ZR30
    const char* firmware; // as the global block reports it
    bool seededZR30;      // a stored table that knows this editor for the ZR30
    bool suppressed;      // "donotShowUpdateTips" = 1
    int answer;           // to a question, when one is asked: 1 Download, 0 Cancel
    // Only the start is compared, because the rest of the message names versions.
    const char* question; // start of the question asked, empty for none
    bool goesOn;
    const char* notice; // the notice shown with its icon, empty for none
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo (const CompatibilityCase& c, std::ostream* os)
{
    *os << c.name;
}

const char* const kFirmwareQuestion = "Orvane firmware has new version";
// Notices are compared whole, so the space at the end counts.
const char* const kIncompatible = "warning: The Orvane Editor software version is not compatible with your device. ";

// WithParamInterface adds GetParam alone; TestWithParam would bring in a second ::testing::Test
// base beside the one of ControllerFixture.
class Compatibility : public ControllerFixture, public ::testing::WithParamInterface<CompatibilityCase>
{
};
} // namespace

TEST_P (Compatibility, DecidesFromTheReleaseTable)
{
    const auto& c = GetParam();
    // A silent unit completes no read, so nothing it reports can replace the model and firmware
    // set by hand below.
    unit.setSilent (true);
    start();
    tick(); // connected, still asking
    // Done for every row, so that one without a seed is judged by the built-in table, as in
    // ZR30WithBuiltInTableIsRefused.
    VersionsManager::instance()->initModel();
    if (c.seededZR30)
        seedZR30Release();
    writeSetting (APP_PROPERTY_DONOT_SHOW_UPDATE_TIPS, c.suppressed ? "1" : "0");
    ConstVar::getInstance()->modelIndex = c.model;
    PresetManager::instance()->firmwareVersion = c.firmware;
    // Queued even for rows that expect no question; there the answer must have no effect.
    boxes.modalAnswers = {c.answer};

    EXPECT_EQ (controller->checkCompatibility(), c.goesOn);

    if (juce::String (c.question).isEmpty())
    {
        EXPECT_TRUE (boxes.asked.empty());
    }
    else
    {
        ASSERT_EQ (boxes.asked.size(), 1u);
        EXPECT_TRUE (boxes.asked[0].box.message.startsWith (c.question)) << boxes.asked[0].box.message;
        // The version offered is the newest, not the unit's own: a unit on 3.2 is still asked
        // about 3.4.
        EXPECT_TRUE (boxes.asked[0].box.message.endsWith ("(3.4)?"));
        EXPECT_EQ (boxes.asked[0].box.firstButton, "Download");
    }
    EXPECT_EQ (boxes.noticeLines(),
               juce::String (c.notice).isEmpty() ? juce::StringArray() : juce::StringArray (c.notice));
    // Download opens the firmware's page; nothing else opens a page.
    EXPECT_EQ (launcher.targets().size(), (c.answer == 1 && juce::String (c.question).isNotEmpty()) ? 1 : 0);
}

// In the row for "3.4.1" the text does not count as a version and is taken as 0, which is older
// than 3.4, so the question comes, and Cancel leads to the refusal. The suppressed row carries
// answer 1 although nothing is asked, which proves that no page opens without a question. The
// names become parts of test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P (
    Outcomes, Compatibility,
    ::testing::Values (
        // Editor 1.2.6 supports ZR300 firmware 3.4 only, the newest one.
        CompatibilityCase{"OlderFirmwareCancelledIsRefused", 0, "3.2", false, false, 0, kFirmwareQuestion, false,
                          kIncompatible},
        CompatibilityCase{"OlderFirmwareDownloadStopsTheRead", 0, "3.2", false, false, 1, kFirmwareQuestion, false, ""},
        CompatibilityCase{"OlderFirmwareSuppressedQuestionIsRefused", 0, "3.2", false, true, 1, "", false,
                          kIncompatible},
        CompatibilityCase{"NewestFirmwareGoesOnWithoutQuestion", 0, "3.4", false, false, 0, "", true, ""},
        CompatibilityCase{"UnreadableFirmwareCountsAsZero", 0, "3.4.1", false, false, 0, kFirmwareQuestion, false,
                          kIncompatible},
        CompatibilityCase{"ZR30WithBuiltInTableIsRefused", 1, "3.4", false, false, 0, "", false, kIncompatible},
        CompatibilityCase{"ZR30WithSeededTableGoesOn", 1, "3.4", true, false, 0, "", true, ""}),
    [] (const auto& testInfo) { return std::string (testInfo.param.name); });

//==============================================================================
// The editor screen after a complete read: the version marker and the tips overlay.

namespace
{
// A language is chosen only on a first start: the rows with a stored marker expect "Language" to
// stay as it was.
struct FirstRunCase
{
    const char* name;
    const char* storedMarker; // nullptr: no "License" yet
    const char* systemLanguage;
    bool tipsShown;
    const char* language; // "Language" afterwards, nullptr: left alone
};

void PrintTo (const FirstRunCase& c, std::ostream* os)
{
    *os << c.name;
}

class EditorShown : public ControllerFixture, public ::testing::WithParamInterface<FirstRunCase>
{
};
} // namespace

TEST_P (EditorShown, StoresTheMarkerAndPlacesTheTipsOverlay)
{
    const auto& c = GetParam();
    // The 1 overwrites a LANGUAGE already set, so the machine's own language cannot decide the
    // case.
    setenv ("LANGUAGE", c.systemLanguage, 1);
    if (c.storedMarker != nullptr)
        writeSetting (TAG_LICENSE, c.storedMarker);
    start();
    // Read after start(), so that only a change made by showing the editor counts.
    const auto languageBefore = readSetting (TAG_Language, "none");
    // This state and the message below stand for a completed read, so the case does not depend on
    // the unit's answers.
    controller->softState = 1;
    controller->postCommandMessage (CommandIds::progressClosed);
    settle();

    ASSERT_NE (controller->mainView, nullptr);
    EXPECT_TRUE (controller->mainView->isVisible());
    EXPECT_FALSE (controller->connectedView->isVisible());
    EXPECT_FALSE (controller->disconnectedView->isVisible());
    EXPECT_EQ (controller->mainView->getBounds(), controller->getLocalBounds());
    // Holds for every row: a missing marker is created, "100" is replaced and "126" stays.
    EXPECT_EQ (readSetting (TAG_LICENSE), "126");
    // A component's visible flag says nothing about where it sits, so an overlay that is visible
    // but not placed on the editor screen counts as not shown.
    EXPECT_EQ (controller->tipsView->isVisible() &&
                   controller->tipsView->getParentComponent() == controller->mainView.get(),
               c.tipsShown);
    if (c.tipsShown)
    {
        EXPECT_EQ (controller->tipsView->getBounds(), controller->mainView->getLocalBounds());
    }
    if (c.language != nullptr)
    {
        EXPECT_EQ (readSetting (TAG_Language), c.language);
        // The German row ends with "en" and flag 1, the Chinese first start with "cn" and flag 0.
        EXPECT_EQ (DataManager::instance()->english, juce::String (c.language) == "en" ? 1 : 0);
    }
    else
    {
        // Both reads use the same default, so a language that was never stored compares as "none"
        // with "none".
        EXPECT_EQ (readSetting (TAG_Language, "none"), languageBefore);
    }
}

INSTANTIATE_TEST_SUITE_P (Markers, EditorShown,
                          ::testing::Values (FirstRunCase{"FirstStartChinese", nullptr, "zh_CN.UTF-8", true, "cn"},
                                             FirstRunCase{"FirstStartGerman", nullptr, "de_DE", true, "en"},
                                             FirstRunCase{"OlderMarker", "100", "zh_CN", true, nullptr},
                                             FirstRunCase{"SameMarker", "126", "zh_CN", false, nullptr}),
                          [] (const auto& testInfo) { return std::string (testInfo.param.name); });

namespace
{
class Reading : public ControllerFixture
{
};
} // namespace

TEST_F (Reading, SecondReadReusesTheEditorScreenAndAsksForTheSyncState)
{
    // A marker stored beforehand keeps this from being a first start.
    writeSetting (TAG_LICENSE, versionString_Normal);
    start();
    controller->softState = 1;
    controller->postCommandMessage (CommandIds::progressClosed);
    settle();
    auto* first = controller->mainView.get();
    // Requests from the first display must have reached the unit before they are counted, or they
    // would be taken for the second one's.
    ASSERT_TRUE (unit.waitUntilIdle());
    const auto syncReads = readsOf (0x501);

    // Hidden by hand, so that finding it visible below proves the second read showed it again.
    controller->mainView->setVisible (false);
    controller->postCommandMessage (CommandIds::progressClosed);
    settle();
    EXPECT_EQ (controller->mainView.get(), first);
    EXPECT_TRUE (first->isVisible());
    ASSERT_TRUE (unit.waitUntilIdle());
    EXPECT_EQ (readsOf (0x501), syncReads + 1);
}

TEST_F (Reading, AllDoneWithoutAProgressWindowStillShowsTheEditor)
{
    // A factory reset whose start was never reported reads without a window.
    writeSetting (TAG_LICENSE, versionString_Normal);
    start();
    controller->softState = 1;
    // Without a window there is none to close, so allDone itself has to bring up the editor.
    controller->postCommandMessage (CommandIds::allDone);
    settle();
    ASSERT_NE (controller->mainView, nullptr);
    EXPECT_TRUE (controller->mainView->isVisible());
}

TEST_F (Reading, ReadErrorsEndTheReadWithTheirMessage)
{
    unit.setSilent (true);
    start();
    controller->softState = 1;
    // All three are posted before any is handled, so the notices must come out in the order of
    // posting.
    for (int id : {CommandIds::error, CommandIds::timeout, CommandIds::deviceMissing})
        controller->postCommandMessage (id);
    settle();
    EXPECT_EQ (boxes.noticeLines(), (juce::StringArray{"information: Request error!", "information: Request timeout!",
                                                       "information: Device not found!"}));
    EXPECT_EQ (controller->mainView, nullptr);
}

TEST_F (Reading, PluggedZR300OnFirmware32IsOfferedTheFirmwareThenRefused)
{
    // Held in a variable, though not used again, so that it lives until the test ends.
    const auto download = app_test::unitOnFirmware (unit, 3, 2);
    start();
    tick();
    // Waits for the notice and not the question, because the refusal comes after the question has
    // been answered.
    ASSERT_TRUE (testing_support::pumpUntil ([this] { return !boxes.notices.empty(); }, 20000));
    ASSERT_EQ (boxes.asked.size(), 1u); // the firmware question, answered Cancel
    EXPECT_TRUE (boxes.asked[0].box.message.startsWith ("Orvane firmware has new version"));
    EXPECT_EQ (boxes.noticeLines(), juce::StringArray (kIncompatible));
    settle();
    EXPECT_EQ (controller->mainView, nullptr);
    // A refusal leaves no read behind: the request and its thread are gone, and the connected
    // screen stays.
    EXPECT_EQ (controller->requestPreset, nullptr);
    EXPECT_EQ (controller->getPresetsThread.get(), nullptr);
    EXPECT_TRUE (controller->connectedView->isVisible());
}

TEST_F (Reading, PluggedZR300OnFirmware34ReachesTheEditorScreen)
{
    const auto download = app_test::unitOnFirmware (unit, 3, 4);
    writeSetting (TAG_LICENSE, versionString_Normal);
    start();
    tick();
    ASSERT_TRUE (testing_support::pumpUntil (
        [this] { return controller->mainView != nullptr && controller->mainView->isVisible(); }, 20000));
    // The 3 and 4 given to the unit come back as the text "3.4", the form the compatibility cases
    // use.
    EXPECT_EQ (PresetManager::instance()->firmwareVersion, "3.4");
    EXPECT_TRUE (boxes.asked.empty());
    EXPECT_TRUE (boxes.notices.empty());
    // Checked with no settle in between: by the time the editor is visible, the read must already
    // have let go of its request and thread.
    EXPECT_EQ (controller->requestPreset, nullptr);
    EXPECT_EQ (controller->getPresetsThread.get(), nullptr);
}
