// The user's edits on both models' global settings screens: each gesture stores its value and
// sends exactly the frames the unit must see, in order; a second setting changes only by the
// CTRL/TAP and Pedal rules.
#include "SettingsTestSupport.h"

using namespace settings_test;

namespace
{
// One row of the table: the state to start from, one gesture on a named control, and the complete
// list of frames that it must cause. Each expected pair is an address and a payload; the test
// wraps them into frames for the row's model.
struct Gesture
{
    const char* label;
    Model model;
    // Runs before the settings open, so what it changes counts as already stored and not as an
    // edit.
    std::function<void (GlobalParam&)> before;
    // The ending of the name matters: a name that ends in "Slider" is dragged, and one with
    // another ending is treated as a combo box.
    const char* control;
    // Sliders store the level plus 20, so -5 dB is stored as 15 and 6 dB as 26. Most boxes store
    // the item id minus 1, so item 21 is stored as 20. In the two NO Cab boxes item 2 means on and
    // item 1 means off.
    double value; // item id, or slider value in dB
    // The order counts. For NO Cab the payload has one byte for A and one for B, while the stored
    // number combines them: 16 is A alone, 1 is B alone and 17 is both.
    std::vector<std::pair<juce::uint32, Bytes>> expected;
};

// GoogleTest finds this overload through the namespace of Gesture and uses it to describe a
// failing row; without it the row would be printed as raw bytes.
void PrintTo (const Gesture& gesture, std::ostream* os)
{
    *os << gesture.label;
}

// For rows that need no preparation. They start from the settings that SettingsFixture provides,
// so a change of those values can change which frames such a row expects.
const auto asStored = [] (GlobalParam&) {};

// Two rules cause a second frame. Choosing CTRL/TAP (stored as 20) also sets the hold to 20, and
// leaving it sets the hold to 0; the tap's frame goes first. Choosing Pedal (stored as 0) also
// sets the bank pre-select to 0, after the type's own frame, but when 0 is already stored that
// second frame is not sent.
const Gesture gestures[] = {
    {"input at -20 stores 0",
     Model::zr300,
     [] (GlobalParam& g) { g.input = 20; },
     "inputSlider",
     -20,
     {{0x20000, {0}}}},
    {"input at +20 stores 40", Model::zr30, asStored, "inputSlider", 20, {{0x20000, {40}}}},
    {"USB gain at -5 stores 15", Model::zr300, asStored, "usbGainSlider", -5, {{0x20611, {15}}}},
    {"USB out at 6 stores 26", Model::zr300, asStored, "usbOutGainSlider", 6, {{0x20112, {26}}}},
    {"USB out at -20 stores 0", Model::zr30, asStored, "usbOutGainSlider", -20, {{0x20112, {0}}}},
    {"unbalanced output Inst", Model::zr300, asStored, "outputUnbalBox", 2, {{0x20010, {1}}}},
    {"balanced output Inst", Model::zr300, asStored, "outputBalBox", 2, {{0x20011, {1}}}},
    {"USB left Effect", Model::zr300, asStored, "usbAudioLeftBox", 2, {{0x2060A, {1}}}},
    {"USB right Effect", Model::zr30, asStored, "usbAudioRightBox", 2, {{0x2060B, {1}}}},
    {"NO Cab B on from 16 gives 17",
     Model::zr300,
     [] (GlobalParam& g) { g.cabIsolate = CAB_ISOLATE_FIRST; },
     "noCabBBox",
     2,
     {{0x2060E, {1, 1}}}},
    {"NO Cab A off from 17 gives 1",
     Model::zr300,
     [] (GlobalParam& g) { g.cabIsolate = CAB_ISOLATE_BOTH; },
     "noCabABox",
     1,
     {{0x2060E, {0, 1}}}},
    {"NO Cab A on from 0 gives 16", Model::zr30, asStored, "noCabABox", 2, {{0x2060E, {1, 0}}}},
    // An odd value (no box shows it) still takes the user's choice.
    {"NO Cab A on from 0x20 gives 16",
     Model::zr300,
     [] (GlobalParam& g) { g.cabIsolate = (CABIsolate_Type)0x20; },
     "noCabABox",
     2,
     {{0x2060E, {1, 0}}}},
    {"NO Cab A on from 0x02 gives 17",
     Model::zr300,
     [] (GlobalParam& g) { g.cabIsolate = (CABIsolate_Type)0x02; },
     "noCabABox",
     2,
     {{0x2060E, {1, 1}}}},
    {"CTRL/TAP holds Tap Tempo",
     Model::zr300,
     [] (GlobalParam& g) { g.fs3Hold = 4; },
     "fs3TapBox",
     21,
     {{0x20104, {20}}, {0x20105, {20}}}},
    {"leaving CTRL/TAP holds None",
     Model::zr300,
     [] (GlobalParam& g)
     {
         // Both values at 20 is the state that choosing CTRL/TAP leaves behind. Item 2 then stores
         // tap 1, and the hold has to fall back to 0 with a frame of its own.
         g.fs3Tap = 20;
         g.fs3Hold = 20;
     },
     "fs3TapBox",
     2,
     {{0x20104, {1}}, {0x20105, {0}}}},
    {"ordinary tap keeps the hold",
     Model::zr300,
     [] (GlobalParam& g) { g.fs4Hold = 5; },
     "fs4TapBox",
     9,
     {{0x20106, {8}}}},
    {"ZR30 footswitch 1 CTRL/TAP", Model::zr30, asStored, "fs1TapBox", 21, {{0x20100, {20}}, {0x20101, {20}}}},
    {"footswitch 4 hold", Model::zr300, asStored, "fs4HoldBox", 20, {{0x20107, {19}}}},
    {"footswitches 1+2", Model::zr300, asStored, "fs1And2Box", 11, {{0x20108, {10}}}},
    {"footswitches 2+3", Model::zr30, asStored, "fs2And3Box", 3, {{0x20109, {2}}}},
    {"footswitches 3+4", Model::zr300, asStored, "fs3And4Box", 5, {{0x2010A, {4}}}},
    {"Pedal sets bank pre-select None",
     Model::zr300,
     [] (GlobalParam& g) { g.bankPreSelect = 1; },
     "exp2TypeBox",
     1,
     {{0x20610, {0}}, {0x2060F, {0}}}},
    {"Pedal with None stored sends the type",
     Model::zr30,
     [] (GlobalParam& g) { g.bankPreSelect = 0; },
     "exp2TypeBox",
     1,
     {{0x20610, {0}}}},
    {"Two Footswitch keeps the bank pre-select", Model::zr300, asStored, "exp2TypeBox", 3, {{0x20610, {2}}}},
    {"bank pre-select Wait",
     Model::zr300,
     [] (GlobalParam& g) { g.bankPreSelect = 0; },
     "bankPreSelectBox",
     2,
     {{0x2060F, {1}}}},
    {"external left Drum OnOff", Model::zr300, asStored, "externFSLeftBox", 4, {{0x2010B, {3}}}},
    {"ZR30 external right FX1 OnOff",
     Model::zr30,
     [] (GlobalParam& g) { g.exp2ConnectType = 2; },
     "externFSRightBox",
     13,
     {{0x2010D, {12}}}},
};

class GlobalSettingsEdits : public SettingsFixture, public ::testing::WithParamInterface<Gesture>
{
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can already be
    // used to pick the model for the base class.
    GlobalSettingsEdits()
        : SettingsFixture (GetParam().model)
    {
    }
};
} // namespace

TEST_P (GlobalSettingsEdits, GestureSendsItsFramesInOrder)
{
    const auto& gesture = GetParam();
    // Has to come before the driver, because the screen shows the stored settings when it opens.
    gesture.before (global());
    SettingsDriver driver (1.0f);
    // A frame sent while opening would end up in the list compared below and be blamed on the
    // gesture, so the test stops here.
    ASSERT_TRUE (frames().empty()) << "opening sent something";

    const auto isSlider = juce::String (gesture.control).endsWith ("Slider");
    if (isSlider)
        driver.drag (gesture.control, gesture.value);
    else
        driver.choose (gesture.control, (int)gesture.value);

    std::vector<Bytes> expected;
    for (const auto& [address, payload] : gesture.expected)
        expected.push_back (frame (gesture.model, address, payload));
    // Comparing the whole lists makes a missing frame, an extra one and a swapped pair fail alike.
    EXPECT_EQ (frames(), expected);
}

INSTANTIATE_TEST_SUITE_P (BothModels, GlobalSettingsEdits, ::testing::ValuesIn (gestures));

//==============================================================================

class ZR300SettingsEdits : public SettingsFixture
{
protected:
    ZR300SettingsEdits()
        : SettingsFixture (Model::zr300)
    {
    }
};

TEST_F (ZR300SettingsEdits, EditsAreStoredAndShownEvenOutOfStep)
{
    // With this flag off no frame may go out, yet the edits below must still reach the stored
    // settings and the lists that depend on them.
    manager->synced = false;
    SettingsDriver driver (1.0f);
    driver.choose ("fs2TapBox", 21);
    driver.choose ("exp2TypeBox", 1);
    driver.drag ("usbOutGainSlider", 3);

    EXPECT_TRUE (frames().empty());
    // Item 21 is stored as 20, and the CTRL/TAP rule gives the hold the same value although
    // nothing is sent.
    EXPECT_EQ (global().fs2Tap, 20);
    EXPECT_EQ (global().fs2Hold, 20);
    EXPECT_EQ (global().exp2ConnectType, 0);
    EXPECT_EQ (global().bankPreSelect, 0);
    EXPECT_EQ (global().usbOutGain, 23);
    // The lists follow the rules as well: under CTRL/TAP the hold box offers Tap Tempo alone, and
    // under Pedal the bank pre-select box offers None alone.
    EXPECT_EQ (driver.items ("fs2HoldBox"), juce::StringArray ({"Tap Tempo"}));
    EXPECT_EQ (driver.items ("bankPreSelectBox"), juce::StringArray ({"None"}));
}

TEST_F (ZR300SettingsEdits, DraggingSendsEachValueItPassesOnce)
{
    SettingsDriver driver (1.0f);
    // Five moves give three frames. -19 is stored as 1; -18.4 goes to the nearest whole step, -18,
    // and is stored as 2; -18.0 is that same step and sends nothing; -17 is stored as 3, and its
    // repetition sends nothing.
    for (double value : {-19.0, -18.4, -18.0, -17.0, -17.0})
        driver.drag ("inputSlider", value);
    EXPECT_EQ (frames(), (std::vector<Bytes>{frame (model, 0x20000, {1}), frame (model, 0x20000, {2}),
                                             frame (model, 0x20000, {3})}));
}

TEST_F (ZR300SettingsEdits, LeavingPedalOffersInitialAndWaitAndSendsNothingMore)
{
    global().exp2ConnectType = 0;
    global().bankPreSelect = 0;
    SettingsDriver driver (1.0f);
    EXPECT_EQ (driver.items ("bankPreSelectBox"), juce::StringArray ({"None"}));

    driver.choose ("exp2TypeBox", 2);
    // The bank pre-select stays at 0, so it needs no frame of its own. The same 0 that reads None
    // under a pedal reads Initial once the type is no longer Pedal.
    EXPECT_EQ (frames(), (std::vector<Bytes>{frame (model, 0x20610, {1})}));
    EXPECT_EQ (driver.items ("bankPreSelectBox"), juce::StringArray ({"Initial", "Wait"}));
    EXPECT_EQ (driver.box ("bankPreSelectBox").getText(), "Initial");
}

TEST_F (ZR300SettingsEdits, LanguageIsStoredForTheNextStartWithOneNotice)
{
    SettingsDriver driver (1.0f);
    auto& language = driver.box ("languageBox");
    EXPECT_EQ (language.getText(), "English");

    driver.choose ("languageBox", 1);
    // The choice reaches both the DataManager flag and the saved setting at once, while the texts
    // on the open screen stay as they are. Item 1 saves "cn" and item 2 saves "en".
    EXPECT_EQ (DataManager::instance()->english, 0);
    EXPECT_EQ (readSetting (TAG_Language), "cn");
    ASSERT_EQ (boxes.notices.size(), 1u);
    EXPECT_EQ (boxes.noticeLines()[0], "information: Please restart this app to change language.");
    EXPECT_EQ (language.getItemText (0), "English") << "texts stay in the language of this run";

    driver.choose ("languageBox", 2);
    EXPECT_EQ (readSetting (TAG_Language), "en");
    // The count covers both choices: going back to the first language brings up a notice of its
    // own.
    EXPECT_EQ (boxes.notices.size(), 2u);
    EXPECT_TRUE (frames().empty()) << "the language is not a unit setting";
}
