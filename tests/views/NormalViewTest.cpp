// The generic parameter page: every kind of control as the user works it, against the exact frame
// the unit receives (or nothing), and the page filled from patches and unit reports sending nothing.
#include "ParameterPagesTestSupport.h"

#include "model/DataManager.h"
#include "views/NormalView.h"

#include <functional>

using namespace pages_test;

namespace
{
// A delay of code 172 (= 1 * 128 + 44, so the code travels in two halves) with one control of
// every kind. Parameter indexes: 0 Mix, 1 Time, 2 Rate, 3 Sync, 4 Trails, 5 Stereo, 6 Lamp, 7 Mode,
// 8 Spare, 9 Loose. "Spare" names parameter 12, past the slot's ten; "Loose" has no ID.
juce::String testDelay (const char* module = "DLY")
{
    // Only Time declares Min and Max that differ from its display range, so it is the one knob
    // here whose unit value is not the number it shows. The module name is spliced in so that the
    // same entry can be loaded into any slot.
    return juce::String (R"(<Algorithm Module=")") + module +
           R"(" Name="Test Delay" type="1" BaseIndex="128" ChildIndex="44">
  <Knob Name="Mix" ID="1" CenterX="44" CenterY="60" SizeW="48" SizeH="48" Frames="61" DisplayMin="0" DisplayMax="100" DefaultValue="30"/>
  <Knob Name="Time" ID="2" CenterX="116" CenterY="60" SizeW="48" SizeH="48" Frames="61" DisplayMin="0" DisplayMax="100" Min="0" Max="255" DefaultValue="50"/>
  <Knob Name="Rate" ID="3" CenterX="188" CenterY="60" SizeW="48" SizeH="48" Frames="61" DisplayMin="0" DisplayMax="100" DefaultValue="40" bind="Sync"/>
  <Switch Name="Sync" ID="4" CenterX="260" CenterY="60" SizeW="44" SizeH="28" SubType="Power" DefaultValue="0"/>
  <Switch Name="Trails" ID="5" CenterX="332" CenterY="60" SizeW="44" SizeH="28" SubType="Param" DefaultValue="1"/>
  <Switch Name="Stereo" ID="6" CenterX="404" CenterY="60" SizeW="44" SizeH="28" SubType="Channel" DefaultValue="0"/>
  <Switch Name="Lamp" ID="7" CenterX="404" CenterY="160" SizeW="20" SizeH="20" SubType="ChannelIndicator" DefaultValue="1"/>
  <Combox Name="Mode" ID="8" CenterX="100" CenterY="150" SizeW="110" SizeH="72" DefaultValue="0">
    <Item Name="Mono"/><Item Name="Stereo"/><Item Name="Ping"/>
  </Combox>
  <Knob Name="Spare" ID="12" CenterX="260" CenterY="170" SizeW="48" SizeH="48" Frames="61" DisplayMin="0" DisplayMax="100" DefaultValue="5"/>
  <Knob Name="Loose" CenterX="332" CenterY="170" SizeW="48" SizeH="48" Frames="61" DisplayMin="0" DisplayMax="100" DefaultValue="5"/>
</Algorithm>)";
}

// For mix to mode the index is the control's ID less one, and it is the index that travels in a
// frame. spare and loose are only places in the slot's list: they give the tests a stored value
// that must stay as it was when those knobs are turned.
enum Index
{
    mix,
    time,
    rate,
    sync,
    trails,
    stereo,
    lamp,
    mode,
    spare,
    loose,
    numParams
};

// Searches the page's current model. setupUpdate replaces that model, so look a control up again
// after a rebuild instead of keeping the reference.
ZKKnob& knob (NormalView& page, const char* name)
{
    for (auto* k : page.getAlgorithmModel()->knobs)
        if (k->Name == name)
            return *k;
    // A misspelt name ends the test with that name in the failure; a reference return leaves no
    // null to hand back.
    throw std::runtime_error (name);
}

ZKSwitch& switchNamed (NormalView& page, const char* name)
{
    for (auto* s : page.getAlgorithmModel()->switches)
        if (s->Name == name)
            return *s;
    throw std::runtime_error (name);
}

// Takes the first combox unchecked, so the page must already hold an entry that has one; in the
// test delay that is Mode.
ZKCombox& lever (NormalView& page)
{
    return *page.getAlgorithmModel()->comboxes[0];
}

/** The lever selector's item i, pressed (three items over 72 pixels at scale 1). */
void pressItem (NormalView& page, int item)
{
    // Each item is 72 / 3 = 24 pixels high and is hit in its middle: item 2 is pressed at y = 24 *
    // 2 + 12 = 60.
    press (lever (page), 40.0f, 24.0f * (float)item + 12.0f);
}

// Starts each test with the test delay loaded in the DLY slot. Tests then set stored values, open
// the page on them, work the controls and compare the frames sent.
class NormalViewTest : public PagesTest
{
protected:
    // delay is declared further down, but members are initialised before this body runs, so its
    // entry already exists here.
    NormalViewTest() { load (MODULE_DLY, *delay.entry); }

    // A reference straight into the slot: writing through it bypasses the page and the edit rules,
    // so a page already open shows the new value only after updateValue.
    float& stored (int index) { return patch().effects[MODULE_DLY]->params[index]->value; }

    // Write the stored values before this call if the page is to open on them.
    std::unique_ptr<NormalView> showPage() { return shownPage<NormalView> (reports(), *delay.entry, patch()); }

    FixtureEntry delay{testDelay()};
};

// The frame a page must send for one parameter of the test delay. 1, 44 is code 172 in halves, and
// the value is high * 128 + low, so edit (time, 1, 127) stands for 255.
Bytes edit (int index, int high, int low)
{
    return parameterFrame (MODULE_DLY, {1, 44, index, high, low});
}

// Each case gives the values stored beforehand, the gesture, the frames expected, and the
// parameter to look at afterwards with the value it must hold. Time's numbers come from 50 * 255 /
// 100 = 127.5, cut to 127, and from 100 giving 255 = 1 * 128 + 127. The double-click case starts
// at 50 because that gesture goes to the middle of 0..100, not to Mix's DefaultValue of 30.
const std::vector<GestureCase<NormalView>> cases = {
    {"knob, equal ranges, typed 45 from 30",
     {{mix, 30}},
     [] (NormalView& p) { type (knob (p, "Mix"), 45); },
     {edit (mix, 0, 45)},
     mix,
     45},
    {"knob over 0..100 for a unit range 0..255: display 50 is 127",
     {{time, 0}},
     [] (NormalView& p) { type (knob (p, "Time"), 50); },
     {edit (time, 0, 127)},
     time,
     127},
    {"knob value above 127 travels in two halves",
     {{time, 0}},
     [] (NormalView& p) { type (knob (p, "Time"), 100); },
     {edit (time, 1, 127)},
     time,
     255},
    {"knob double-clicked back to the middle it already holds",
     {{mix, 50}},
     [] (NormalView& p) { knob (p, "Mix").mouseDoubleClick (mouseAt (knob (p, "Mix"), 20, 30)); },
     {},
     mix,
     50},
    {"bound knob with Power on moves in note divisions",
     {{sync, 1}, {rate, 40}},
     [] (NormalView& p) { type (knob (p, "Rate"), 70); },
     {edit (rate, 0, 70)},
     rate,
     70},
    {"bound knob with Power off moves in whole numbers",
     {{sync, 0}, {rate, 40}},
     [] (NormalView& p) { type (knob (p, "Rate"), 47); },
     {edit (rate, 0, 47)},
     rate,
     47},
    {"Power switch turned on sends only the switch",
     {{sync, 0}, {rate, 13}},
     [] (NormalView& p) { click (switchNamed (p, "Sync")); },
     {edit (sync, 0, 1)},
     rate,
     13},
    {"Power switch turned off",
     {{sync, 1}},
     [] (NormalView& p) { click (switchNamed (p, "Sync")); },
     {edit (sync, 0, 0)},
     sync,
     0},
    {"Param switch",
     {{trails, 1}},
     [] (NormalView& p) { click (switchNamed (p, "Trails")); },
     {edit (trails, 0, 0)},
     trails,
     0},
    {"Channel switch",
     {{stereo, 0}},
     [] (NormalView& p) { click (switchNamed (p, "Stereo")); },
     {edit (stereo, 0, 1)},
     stereo,
     1},
    {"ChannelIndicator switch does not toggle, so nothing changed",
     {{lamp, 1}},
     [] (NormalView& p) { click (switchNamed (p, "Lamp")); },
     {},
     lamp,
     1},
    {"lever selector moved to another item",
     {{mode, 0}},
     [] (NormalView& p) { pressItem (p, 2); },
     {edit (mode, 0, 2)},
     mode,
     2},
    {"lever selector pressed on the item it holds", {{mode, 1}}, [] (NormalView& p) { pressItem (p, 1); }, {}, mode, 1},
    // Stored values the controls cannot show: whatever the user gives them differs and is sent.
    {"lever selector pressed on its last item over a value beyond its items",
     {{mode, 5}},
     [] (NormalView& p) { pressItem (p, 2); },
     {edit (mode, 0, 2)},
     mode,
     2},
    {"lever selector pressed on its first item over a value beyond its items",
     {{mode, 3}},
     [] (NormalView& p) { pressItem (p, 0); },
     {edit (mode, 0, 0)},
     mode,
     0},
    {"knob typed the end it stands at over a value above its range",
     {{mix, 150}},
     [] (NormalView& p) { type (knob (p, "Mix"), 100); },
     {edit (mix, 0, 100)},
     mix,
     100},
    {"knob typed the value it holds", {{mix, 30}}, [] (NormalView& p) { type (knob (p, "Mix"), 30); }, {}, mix, 30},
    {"knob naming a parameter the slot does not hold",
     {{spare, 5}},
     [] (NormalView& p) { type (knob (p, "Spare"), 9); },
     {},
     spare,
     5},
    {"knob without ID", {{loose, 5}}, [] (NormalView& p) { type (knob (p, "Loose"), 9); }, {}, loose, 5},
};

TEST_F (NormalViewTest, EveryControlKindSendsOnlyWhatTheUserChanged)
{
    checkGestures (MODULE_DLY, *delay.entry, cases);
}

TEST_F (NormalViewTest, AValueAControlCannotShowLightsNoItemAndDimsTheKnob)
{
    stored (mode) = 7;
    stored (mix) = 150;
    // The control case: 100 lies inside Time's 0..255 although it would be that knob's display
    // end, so it must not be dimmed.
    stored (time) = 100;
    auto page = showPage();
    // A slider holds its value within its range, so a value below 0 needs a minimum below 0 as
    // well. That is why getMinimum is checked further on: the range has to return to 0 once an
    // item is lit again.
    EXPECT_LT (lever (*page).getValue(), 0.0) << "no item is lit";
    EXPECT_EQ (knob (*page, "Mix").getValue(), 100.0) << "at its nearest end";
    EXPECT_LT (knob (*page, "Mix").getAlpha(), 1.0f) << "dimmed";
    EXPECT_EQ (knob (*page, "Time").getAlpha(), 1.0f);
    clearSent();

    // Once the user has given them a value, they show it as any other.
    pressItem (*page, 1);
    // The knob already stands at 100, so this edit goes out only if it is compared with the stored
    // 150 and not with the knob's own position.
    type (knob (*page, "Mix"), 100);
    EXPECT_EQ (sent(), (std::vector<Bytes>{edit (mode, 0, 1), edit (mix, 0, 100)}));
    EXPECT_EQ (lever (*page).getValue(), 1.0);
    EXPECT_EQ (lever (*page).getMinimum(), 0.0);
    EXPECT_EQ (knob (*page, "Mix").getAlpha(), 1.0f);

    // A report of a value it can show again.
    stored (mode) = 7;
    // Puts the lever back into its unlit state first, so that the next update has to leave that
    // state by a refill and not by a press.
    page->updateValue (&patch());
    stored (mode) = 2;
    page->updateValue (&patch());
    EXPECT_EQ (lever (*page).getValue(), 2.0);
    EXPECT_EQ (lever (*page).getMinimum(), 0.0);
}

TEST_F (NormalViewTest, AKnobSendsOnceAtTheEndOfADrag)
{
    stored (mix) = 0;
    auto page = showPage();
    auto& k = knob (*page, "Mix");
    clearSent();

    k.mouseDown (mouseAt (k, 4, 40));
    for (const auto& [x, y] : {std::pair{10.0f, 12.0f}, {24.0f, 8.0f}, {40.0f, 14.0f}})
        k.mouseDrag (mouseAt (k, x, y));
    settle();
    // If the drag had not moved the knob, the silence checked next would prove nothing.
    ASSERT_NE (k.getValue(), 0.0);
    EXPECT_TRUE (sent().empty()) << "nothing while the knob is turned";

    k.mouseUp (mouseAt (k, 40, 14));
    // How far the drag turns the knob is not fixed here, so the expected frame is built from where
    // it ended. The cast is enough because Mix has equal ranges, and its top of 100 fits in the
    // low half.
    EXPECT_EQ (sent(), std::vector<Bytes>{edit (mix, 0, (int)k.getValue())});
}

TEST_F (NormalViewTest, PowerSwitchPutsItsBoundKnobIntoNoteDivisions)
{
    stored (sync) = 0;
    stored (rate) = 13;
    auto page = showPage();
    auto& rateKnob = knob (*page, "Rate");
    // valueType 0 is whole numbers, 1 is note divisions.
    EXPECT_EQ (rateKnob.valueType, 0);
    EXPECT_EQ (rateKnob.getValue(), 13.0);

    click (switchNamed (*page, "Sync"));
    EXPECT_EQ (rateKnob.valueType, 1);
    EXPECT_EQ (rateKnob.getInterval(), 10.0);
    // The positions are 0, 10, 20 and so on to 100, so 40 is the fifth. The knob leaves 13, which
    // is not one of them.
    EXPECT_EQ (rateKnob.getValue(), 40.0) << "the fifth of eleven positions";
    EXPECT_EQ (rateKnob.getTextFromValue (rateKnob.getValue()), "1/4");

    click (switchNamed (*page, "Sync"));
    EXPECT_EQ (rateKnob.valueType, 0);
    EXPECT_EQ (rateKnob.getInterval(), 1.0);
    EXPECT_EQ (rateKnob.getValue(), 40.0) << "the knob's default";
    // Rate jumped from 13 to 40 on the page, yet both frames belong to Sync: changing the mode
    // moves the bound knob without editing its parameter.
    EXPECT_EQ (sent(), (std::vector<Bytes>{edit (sync, 0, 1), edit (sync, 0, 0)}));
}

TEST_F (NormalViewTest, AStoredPowerStatePutsTheBoundKnobInItsMode)
{
    stored (sync) = 1;
    // A multiple of 10, so it falls on one of the note positions.
    stored (rate) = 60;
    auto page = showPage();
    auto& rateKnob = knob (*page, "Rate");
    // No switch was clicked, so the mode has to come from filling the page with the stored Sync.
    EXPECT_EQ (rateKnob.valueType, 1);
    EXPECT_EQ (rateKnob.getInterval(), 10.0);
    EXPECT_TRUE (switchNamed (*page, "Sync").getToggleState());
}

TEST_F (NormalViewTest, FillingResizingAndRebuildingSendNothing)
{
    // Values unlike the catalogue's initial ones, so that every control moves.
    const std::pair<int, float> values[] = {{mix, 71},   {time, 200}, {rate, 30}, {sync, 1},
                                            {trails, 0}, {stereo, 1}, {lamp, 0},  {mode, 2}};
    for (const auto& [index, value] : values)
        stored (index) = value;
    auto page = showPage();
    page->setValuesForParams (&patch());
    page->setBounds (0, 0, 716, 425);
    // Builds the controls anew, so the values have to be filled in again afterwards.
    page->setupUpdate (delay.entry.get());
    page->setValuesForParams (&patch());
    page->setVisible (false);
    page->setVisible (true);
    page->updateValue (&patch());

    EXPECT_TRUE (sent().empty());
    EXPECT_EQ (knob (*page, "Mix").getValue(), 71.0);
    // Going back, 78 * 255 / 100 is 198, not 200. If filling counted as an edit, merely opening
    // the page would change the stored value.
    EXPECT_EQ (knob (*page, "Time").getValue(), 78.0) << "int(200 * 100 / 255)";
    EXPECT_EQ (lever (*page).getValue(), 2.0);
    EXPECT_FALSE (switchNamed (*page, "Trails").getToggleState());
    // An edit sets this flag, so it also catches a change that was stored without being sent.
    EXPECT_FALSE (patch().modified);
}

TEST_F (NormalViewTest, SetValuesForParamsPlacesAKnobByItsDisplayValue)
{
    // A fresh page shows every knob at its middle; stored unit value 0 of a knob over -12..12 for a
    // unit range 0..24 equals that middle as a number but is shown as -12.
    auto* paraEQ = shippedEntry (MODULE_EQ, "Para EQ");
    ASSERT_NE (paraEQ, nullptr);
    load (MODULE_EQ, *paraEQ);
    patch().effects[MODULE_EQ]->params[0]->value = 0.0f;
    NormalView page (reports(), paraEQ);
    // This page is never made visible; filling it must not depend on that.
    page.setValuesForParams (&patch());
    EXPECT_EQ (page.getAlgorithmModel()->knobs[0]->getValue(), -12.0);
    EXPECT_TRUE (sent().empty());
}

TEST_F (NormalViewTest, UnitReportsRefreshThePageAndSendNothing)
{
    stored (time) = 0;
    stored (sync) = 0;
    auto page = showPage();
    clearSent();

    // The unit turns Time to 128, switches Sync on and moves Mode to item 1 (code 172 = 1, 44).
    report (0x10080002, {1, 44, time, 1, 0});
    // Sync coming from the unit must change Rate's mode just as a click does, which the valueType
    // check below covers.
    report (0x10080002, {1, 44, sync, 0, 1});
    report (0x10080002, {1, 44, mode, 0, 1});
    EXPECT_EQ (knob (*page, "Time").getValue(), 50.0) << "int(128 * 100 / 255)";
    EXPECT_TRUE (switchNamed (*page, "Sync").getToggleState());
    EXPECT_EQ (knob (*page, "Rate").valueType, 1);
    EXPECT_EQ (lever (*page).getValue(), 1.0);
    EXPECT_TRUE (sent().empty());
}

TEST_F (NormalViewTest, ReportsOfAnotherModuleOrWhileHiddenChangeNothing)
{
    stored (mix) = 10;
    auto page = showPage();

    // Code and index match the shown effect, so only the module part of the address, 0x1009
    // instead of 0x1008, tells this report apart.
    report (0x10090002, {1, 44, mix, 0, 90}); // RVB
    EXPECT_EQ (knob (*page, "Mix").getValue(), 10.0);

    page->setVisible (false);
    report (0x10080002, {1, 44, mix, 0, 90});
    // The patch takes the report even while the page is hidden; only the controls stay behind,
    // until updateValue brings them level.
    EXPECT_EQ (stored (mix), 90.0f);
    EXPECT_EQ (knob (*page, "Mix").getValue(), 10.0);
    page->setVisible (true);
    page->updateValue (&patch());
    EXPECT_EQ (knob (*page, "Mix").getValue(), 90.0);
    EXPECT_TRUE (sent().empty());
}

TEST_F (NormalViewTest, AnEffectChangeOnTheUnitRebuildsThePageWithoutSending)
{
    // The editor screen's answer to the report: the new entry's page, filled without sending.
    auto* paraEQ = shippedEntry (MODULE_EQ, "Para EQ");
    auto* bandEQ = shippedEntry (MODULE_EQ, "Band EQ 5");
    ASSERT_TRUE (paraEQ != nullptr && bandEQ != nullptr);
    load (MODULE_EQ, *bandEQ);
    NormalView page (reports(), bandEQ);
    page.setVisible (true);
    page.updateValue (&patch());
    clearSent();

    // The address ends in 0001 for an effect change, where parameter reports end in 0002. The code
    // travels in two halves, so a high half of 0 requires Para EQ's code to be below 128.
    report (0x10060001, {0, paraEQ->effectCode()});
    ASSERT_EQ (patch().effects[MODULE_EQ]->code, paraEQ->effectCode());
    // Rebuild first, then fill: the values belong to the new entry's controls, which do not exist
    // before setupUpdate.
    page.setupUpdate (DataManager::instance()->entryOf (MODULE_EQ, paraEQ->effectCode()));
    page.setValuesForParams (&patch());
    settle();

    EXPECT_EQ (page.getAlgorithmModel()->Name, "Para EQ");
    EXPECT_EQ (page.getAlgorithmModel()->knobs[0]->getValue(), 0.0) << "Low's default 12 of 0..24 shows as 0";
    EXPECT_TRUE (sent().empty());
}

TEST_F (NormalViewTest, EveryModuleSendsToItsOwnAddressAndNeverAParameterItsSlotLacks)
{
    for (int m = 0; m < kNumModules; ++m)
    {
        SCOPED_TRACE (kModuleNames[m]);
        // Declared before the page, and so destroyed after it, because the page is given only a
        // raw pointer to the entry.
        FixtureEntry entry (testDelay (kModuleNames[m]));
        load (m, *entry.entry);
        // Makes the 45 typed below a real change, whatever initial value the entry loaded.
        patch().effects[m]->params[mix]->value = 0.0f;
        NormalView page (reports(), entry.entry.get());
        page.setVisible (true);
        page.updateValue (&patch());
        clearSent();

        type (knob (page, "Mix"), 45);
        // ID 12 means index 11, while the slot holds indexes 0 to 9, so this must add no frame in
        // any module.
        type (knob (page, "Spare"), 9);
        EXPECT_EQ (sent(), std::vector<Bytes>{parameterFrame (m, {1, 44, mix, 0, 45})});
    }
}

TEST_F (NormalViewTest, NothingIsSentBeforeAPatchIsShownOrWithoutAnEntry)
{
    // The page has its controls but no updateValue or setValuesForParams call has given it a
    // patch, so there is nothing the gestures could edit.
    NormalView page (reports(), delay.entry.get());
    page.setVisible (true);
    type (knob (page, "Mix"), 77);
    click (switchNamed (page, "Trails"));
    pressItem (page, 2);

    NormalView empty (reports(), nullptr);
    empty.setVisible (true);
    empty.updateValue (&patch());
    EXPECT_EQ (empty.getNumChildComponents(), 0);
    // A report must also be harmless to a page that has no controls to refresh.
    report (0x10080002, {1, 44, mix, 0, 3});
    EXPECT_TRUE (sent().empty());

    empty.setupUpdate (delay.entry.get());
    // Five knobs, four switches and one lever selector: a page that began without an entry can
    // still be given one.
    EXPECT_EQ (empty.getNumChildComponents(), 10);
}
} // namespace
