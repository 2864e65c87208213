// What the screens show: the stored settings at opening and every report of the unit, on both
// models, without sending anything and without changing the stored settings.
#include "SettingsTestSupport.h"

using namespace settings_test;

namespace
{
/** The settings the screens must show as they are, however odd. */
struct StoredSettings
{
    // StoredSettings::of fills these by position and they share one type, so a changed order here
    // would still compile but would put the values into the wrong fields.
    int fs1Tap, fs1Hold, fs2Tap, fs2Hold, bankPreSelect, exp2ConnectType, cabIsolate, externFSLeftTap, input;

    // Copies the numbers out, so the result stays fixed while the live settings go on changing.
    // The cab value is cast because its enum does not convert to int inside braces if it is
    // scoped, and the cast works either way.
    static StoredSettings of (const GlobalParam& g)
    {
        return {g.fs1Tap,          g.fs1Hold,         g.fs2Tap,          g.fs2Hold, g.bankPreSelect,
                g.exp2ConnectType, (int)g.cabIsolate, g.externFSLeftTap, g.input};
    }
    // Both ties have to name the same fields in the same order. A setting added to the struct but
    // not here would be able to change without the tests noticing.
    bool operator== (const StoredSettings& o) const
    {
        return std::tie (fs1Tap, fs1Hold, fs2Tap, fs2Hold, bankPreSelect, exp2ConnectType, cabIsolate, externFSLeftTap,
                         input) == std::tie (o.fs1Tap, o.fs1Hold, o.fs2Tap, o.fs2Hold, o.bankPreSelect,
                                             o.exp2ConnectType, o.cabIsolate, o.externFSLeftTap, o.input);
    }
};

class OpeningSettings : public SettingsFixture, public ::testing::WithParamInterface<Model>
{
protected:
    OpeningSettings()
        : SettingsFixture (GetParam())
    {
    }
};
} // namespace

TEST_P (OpeningSettings, SendsNothingAndKeepsEveryStoredValue)
{
    // A unit whose settings the edit rules would change: a hold of Tap Tempo under CTRL/TAP's
    // absence and the other way round, a bank pre-select under a pedal, values beyond the lists.
    auto& g = global();
    // The two footswitches break the CTRL/TAP rule in opposite ways: the first has the tap at 20
    // without the matching hold, the second the hold at 20 under an ordinary tap.
    g.fs1Tap = 20;
    g.fs1Hold = 5;
    g.fs2Tap = 3;
    g.fs2Hold = 20;
    g.exp2ConnectType = 0;
    g.bankPreSelect = 1;
    g.cabIsolate = (CABIsolate_Type)0x20;
    g.externFSLeftTap = 30;
    // The top of the slider: 40 - 20 = 20 dB. One step more, 41, is used below as a level that the
    // slider cannot reach.
    g.input = 40;
    // Taken after the odd values are in place and before a screen exists, so a correction made
    // while opening shows up as a difference.
    const auto before = StoredSettings::of (g);
    for (float scale : {1.0f, 1.6f})
    {
        ConstVar::getInstance()->scale = scale;
        SettingsDriver driver (scale);
        // The General page comes last, so it is the one in view afterwards. A model without a MIDI
        // entry returns null for its button and skips that click.
        for (auto page : {SettingsPage::midi, SettingsPage::generalSettings})
            if (auto* button = driver.view().menuButton (page))
                SettingsDriver::click (*button);
        // Taking the snapshots runs the paint code, so a setting changed or a frame sent while
        // drawing would be caught too.
        driver.view().createComponentSnapshot (driver.view().getLocalBounds());
        driver.screen().createComponentSnapshot (driver.screen().getLocalBounds());
        // Lets messages that are still queued run before the checks; a frame sent from a delayed
        // callback would otherwise be missed.
        testing_support::pumpFor (50);

        EXPECT_TRUE (frames().empty());
        EXPECT_TRUE (StoredSettings::of (g) == before);
        // The tap of 20 decides what the list offers, even though the stored hold is 5.
        EXPECT_EQ (driver.items ("fs1HoldBox"), juce::StringArray ({"Tap Tempo"}));
        // What the lists lack selects nothing, never another value.
        EXPECT_EQ (driver.box ("fs2HoldBox").getSelectedId(), 0);
        EXPECT_EQ (driver.items ("bankPreSelectBox"), juce::StringArray ({"None"}));
        // The stored 1 has no matching item in a list that holds None alone, and an id of 0 is how
        // a juce::ComboBox reports that nothing is selected.
        EXPECT_EQ (driver.box ("bankPreSelectBox").getSelectedId(), 0);
        EXPECT_EQ (driver.box ("noCabABox").getText(), "");
        EXPECT_EQ (driver.box ("externFSLeftBox").getText(), "");
        EXPECT_EQ (driver.slider ("inputSlider").getValue(), 20.0);
        // Writes the setting directly and then makes the open screen read it again through command
        // 288. 41 stands for 21 dB, so the slider stops at 20 and the text has to tell this apart
        // from a real 20.
        g.input = 41;
        driver.screen().handleCommandMessage (288);
        EXPECT_EQ (driver.slider ("inputSlider").getValue(), 20.0) << "a level beyond the range: the slider's end";
        EXPECT_EQ (driver.slider ("inputSlider").getTextFromValue (20.0), "---") << "and the marker";
        // Puts back the stored level, which clears the marker and also makes the settings equal to
        // the earlier copy again for the second scale.
        g.input = 40;
        driver.screen().handleCommandMessage (288);
        EXPECT_EQ (driver.slider ("inputSlider").getTextFromValue (20.0), "20dB");
    }
}

INSTANTIATE_TEST_SUITE_P (BothModels, OpeningSettings, ::testing::Values (Model::zr300, Model::zr30));

//==============================================================================
namespace
{
// One row: a value reported by the unit and what a single control must show for it. The control's
// name also tells how it is read, by the ending "Slider".
struct Report
{
    const char* label;
    Model model;
    juce::uint32 address;
    Bytes payload;
    const char* control;
    // An empty text means that the box has no selection, as expected when the reported value is
    // not in its current list.
    const char* shown; // combo box text, or the slider's value
};

void PrintTo (const Report& report, std::ostream* os)
{
    *os << report.label;
}

// Slider rows subtract 20 from the payload: 30 shows 10 and 25 shows 5. Some rows also depend on
// the fixture's settings: the reported CTRL/TAP leaves the hold box blank because the stored hold
// is not Tap Tempo, and a bank pre-select of 0 reads Initial because the stored type is not Pedal.
// The external list differs by model: 20 has a name on the ZR30, while 12 is already beyond the
// list of the ZR300.
const Report reports[] = {
    {"input level", Model::zr300, 0x20000, {30}, "inputSlider", "10"},
    {"unbalanced output", Model::zr300, 0x20010, {1}, "outputUnbalBox", "Inst"},
    {"balanced output", Model::zr300, 0x20011, {1}, "outputBalBox", "Inst"},
    {"CAB isolate first", Model::zr300, 0x2060E, {1, 0}, "noCabABox", "NO Cab On"},
    {"CAB isolate second", Model::zr30, 0x2060E, {0, 1}, "noCabBBox", "NO Cab On"},
    {"USB left", Model::zr300, 0x2060A, {1}, "usbAudioLeftBox", "Effect"},
    {"USB right", Model::zr30, 0x2060B, {1}, "usbAudioRightBox", "Effect"},
    {"USB gain", Model::zr300, 0x20611, {25}, "usbGainSlider", "5"},
    {"USB out gain", Model::zr30, 0x20112, {26}, "usbOutGainSlider", "6"},
    {"CTRL/TAP tap over another hold selects nothing", Model::zr300, 0x20100, {20}, "fs1HoldBox", ""},
    {"tap", Model::zr30, 0x20104, {9}, "fs3TapBox", "Looper"},
    {"hold", Model::zr300, 0x20103, {4}, "fs2HoldBox", "Patch -"},
    {"footswitch 4 hold", Model::zr300, 0x20107, {19}, "fs4HoldBox", "RVB OnOff"},
    {"pair 1+2", Model::zr30, 0x20108, {10}, "fs1And2Box", "Drum"},
    {"pair 3+4", Model::zr300, 0x2010A, {2}, "fs3And4Box", "Patch 2"},
    {"bank pre-select", Model::zr300, 0x2060F, {0}, "bankPreSelectBox", "Initial"},
    {"EXP 2 pedal over a bank pre-select", Model::zr300, 0x20610, {0}, "bankPreSelectBox", ""},
    {"EXP 2 two footswitches", Model::zr30, 0x20610, {2}, "exp2TypeBox", "Two Footswitch"},
    {"external left", Model::zr300, 0x2010B, {3}, "externFSLeftBox", "Drum OnOff"},
    {"ZR30 external module switch", Model::zr30, 0x2010B, {20}, "externFSLeftBox", "RVB OnOff"},
    {"ZR300 external beyond its list", Model::zr300, 0x2010B, {12}, "externFSLeftBox", ""},
};

class GlobalSettingsReports : public SettingsFixture, public ::testing::WithParamInterface<Report>
{
protected:
    GlobalSettingsReports()
        : SettingsFixture (GetParam().model)
    {
    }
};

// Brings both kinds of control to text, so one column of the table serves them both. The cast
// drops a fraction, which suits the whole decibels used in the rows.
juce::String shownBy (SettingsDriver& driver, const juce::String& name)
{
    if (name.endsWith ("Slider"))
        return juce::String ((int)driver.slider (name).getValue());
    return driver.box (name).getText();
}
} // namespace

TEST_P (GlobalSettingsReports, ReportIsShownAndNotEchoed)
{
    const auto& r = GetParam();
    // The screen opens first, so the report arrives at controls that are already showing
    // something. The copy of the settings is taken between the two.
    SettingsDriver driver (1.0f);
    const auto storedBefore = StoredSettings::of (global());
    report (r.address, r.payload);

    EXPECT_EQ (shownBy (driver, r.control), juce::String (r.shown));
    EXPECT_TRUE (frames().empty()) << "a reported value is never sent back";
    // Applies to the row that reports a pedal. When the user chooses Pedal the bank pre-select is
    // set to 0; the same type coming from the unit must leave it alone, and the box goes blank
    // instead.
    if (r.address == 0x20610 && r.payload[0] == 0)
    {
        EXPECT_EQ (global().bankPreSelect, storedBefore.bankPreSelect) << "a reported pedal changes no setting";
    }
}

INSTANTIATE_TEST_SUITE_P (BothModels, GlobalSettingsReports, ::testing::ValuesIn (reports));

//==============================================================================
namespace
{
class ZR300Reports : public SettingsFixture
{
protected:
    ZR300Reports()
        : SettingsFixture (Model::zr300)
    {
    }
};
} // namespace

TEST_F (ZR300Reports, ReportsTheScreenHasNoControlForChangeNothing)
{
    SettingsDriver driver (1.0f);
    // Comparing pictures of the whole screen catches a change in whichever control it happens,
    // without listing them.
    auto before = driver.screen().createComponentSnapshot (driver.screen().getLocalBounds());
    // NO-Cab flag, external holds and both-tap, name/number select.
    for (auto address : {0x2060Cu, 0x2010Cu, 0x2010Eu, 0x2010Fu, 0x20111u})
        report (address, {1});
    auto after = driver.screen().createComponentSnapshot (driver.screen().getLocalBounds());
    EXPECT_TRUE (frames().empty());
    EXPECT_TRUE (sameImage (before, after));
}

TEST_F (ZR300Reports, ReportedEXP2TypeMovesTheBoxesAndTheHeight)
{
    // Starts from the pedal, the state with the fewest boxes, so that the two reports below add
    // the external ones step by step: type 1 shows the left box, type 2 the right one as well.
    global().exp2ConnectType = 0;
    SettingsDriver driver (1.0f);
    auto& screen = driver.screen();
    // Kept as a number because the screen itself is resized by the later reports.
    const auto pedalHeight = screen.getHeight();
    EXPECT_FALSE (driver.box ("externFSLeftBox").isVisible());
    EXPECT_FALSE (driver.box ("externFSRightBox").isVisible());

    report (0x20610, {1});
    EXPECT_TRUE (driver.box ("externFSLeftBox").isVisible());
    EXPECT_FALSE (driver.box ("externFSRightBox").isVisible());
    EXPECT_EQ (driver.items ("bankPreSelectBox"), juce::StringArray ({"Initial", "Wait"}));

    report (0x20610, {2});
    EXPECT_TRUE (driver.box ("externFSRightBox").isVisible());
    EXPECT_GT (screen.getHeight(), pedalHeight);
    EXPECT_EQ (screen.getHeight(), screen.getContentHeight());
    // The language box has to move down to make room for the external boxes instead of being
    // covered by them.
    EXPECT_GT (driver.box ("languageBox").getY(), driver.box ("externFSRightBox").getBottom());
    EXPECT_TRUE (frames().empty());
}
