// Opening the dialog, switching its pages and showing what the unit reports send nothing and write
// nothing: only the user's edits reach the unit, and only changed values.
#include "CtrlExpTestSupport.h"

using namespace ctrlexp_test;

namespace
{
/** Every field of a block as text, so a test can see that nothing was written. */
juce::String fieldsOf (const ControllAndEXPParam& b)
{
    juce::String text;
    for (bool on : b.ctrlTarget)
        text << (on ? 1 : 0);
    text << " mode " << b.ctrlMode << " volume " << b.volumeMin << "/" << b.volumeMax << "/" << b.volumeCurve;
    for (const auto& item : b.expItems)
        text << " [" << item.moduleID << "," << item.effectIndex << "," << item.targetIndex << "," << item.minValue
             << "," << item.maxValue << "," << item.curve << "]";
    for (const auto& knob : b.quickKnobs)
        text << " (" << knob.target << "," << knob.effectCode << "," << knob.paramIndex << ")";
    return text;
}
} // namespace

class NoEcho : public CtrlExpTest
{
};

TEST_F (NoEcho, OpeningAndPagingSendAndWriteNothing)
{
    for (const int model : {0, 1})
    {
        SCOPED_TRACE (model);
        ConstVar::getInstance()->modelIndex = model;
        loadFixturePatch();
        for (const bool awkward : {false, true})
        {
            if (awkward)
                storeAwkwardBlock (block());
            const auto before = fieldsOf (block());
            unit.clearLog();
            {
                TestWindow window ("Fixture");
                settle();
                for (const int tab : {1, 2, 3, 4, 0, 4, 2})
                {
                    click (*window.content.tabs[tab]);
                    settle();
                    EXPECT_EQ (window.content.shownTab(), tab);
                }
            }
            settle();
            EXPECT_EQ (sent(), std::vector<Bytes>{}) << (awkward ? "awkward block" : "default block");
            EXPECT_EQ (fieldsOf (block()), before);
        }
    }
}

TEST_F (NoEcho, ReportsAreShownAndNeverSentBack)
{
    storeAwkwardBlock (block());
    ControlAndEXP dialog (nullptr, reports());
    dialog.setSize (658, 408);
    settle();
    unit.clearLog();

    // The unit changes every kind of field, the awkward values included.
    report (0x4, {1});               // CAB becomes a CTRL target
    report (0x20606, {2});           // CTRL mode EXP on/off
    report (0x100, {9, 0, 3, 4});    // EXP 1 target 1: RVB, Large Hall, parameter 4
    report (0x106, {1, 0, 1, 90});   // EXP 1 target 3: parameter beyond the list
    report (0x207, {77});            // EXP 1 target 3 maximum
    report (0x20C, {110});           // volume minimum beyond the spin box
    report (0x20E, {1});             // volume curve
    report (0x303, {3, 1, 17, 2});   // EXP 2 target 2: AMP, code 145, parameter 2
    report (0x40B, {2});             // EXP 2 target 4 curve
    report (0x20300, {5, 1, 17, 1}); // knob 2: AMP, parameter 1
    report (0x20400, {20, 0, 0, 0}); // knob 3: a target outside the list
    report (0x20606, {5});           // a CTRL mode the box has no item for

    EXPECT_EQ (sent(), std::vector<Bytes>{});

    EXPECT_TRUE (dialog.ctrlTarget->toggles[MODULE_CAB]->getToggleState());
    EXPECT_TRUE (dialog.ctrlTarget->toggles[MODULE_AMP]->getToggleState());
    EXPECT_EQ (dialog.ctrlTarget->functionBox.getSelectedId(), 0);

    auto& exp1 = dialog.exp1Settings->rows;
    EXPECT_EQ (exp1[0].moduleBox.getSelectedId(), 10);
    EXPECT_EQ (exp1[0].effectBox.getText(), "Large Hall");
    EXPECT_EQ (exp1[0].paramBox.getText(), "Low Cut");
    EXPECT_EQ (exp1[2].moduleBox.getSelectedId(), 2);
    EXPECT_EQ (exp1[2].paramBox.getSelectedId(), 0);
    EXPECT_EQ (exp1[2].maximum.getValue(), 77);
    EXPECT_TRUE (dialog.exp1Settings->volume->minimum.showsNoNumber()) << "110 is no number the box shows";
    EXPECT_EQ (dialog.exp1Settings->volume->curveBox.getSelectedId(), 2);

    auto& exp2 = dialog.exp2Settings->rows;
    EXPECT_EQ (exp2[1].effectBox.getText(), "High Gain Red");
    EXPECT_EQ (exp2[1].paramBox.getSelectedId(), 3);
    EXPECT_EQ (exp2[3].curveBox.getSelectedId(), 3);

    auto& knobs = dialog.quickKnobSettings->knobs;
    EXPECT_EQ (knobs[1].targetBox.getSelectedId(), 6);
    EXPECT_EQ (knobs[1].paramBox.getSelectedId(), 2);
    EXPECT_EQ (knobs[2].targetBox.getSelectedId(), 0);
    EXPECT_EQ (knobs[2].paramBox.getText(), juce::translate ("None"));

    // The reported values stay as the unit sent them, even those the pages cannot show.
    EXPECT_EQ (block().ctrlMode, 5);
    EXPECT_EQ (block().volumeMin, 110);
    EXPECT_EQ (block().expItems[2].targetIndex, 90);
    EXPECT_EQ (block().quickKnobs[2].target, 20);
}

TEST_F (NoEcho, AwkwardValuesShowAsOffOrNone)
{
    storeAwkwardBlock (block());
    ControlAndEXP dialog (nullptr, reports());
    dialog.setSize (658, 408);
    const auto none = juce::translate ("None"), off = juce::translate ("OFF");

    auto& exp1 = dialog.exp1Settings->rows;
    // Unset: OFF everywhere.
    EXPECT_EQ (exp1[0].moduleBox.getSelectedId(), 1);
    EXPECT_EQ (exp1[0].paramBox.getText(), off);
    // Assigned for another effect: the effect loaded now and its list, nothing selected.
    EXPECT_EQ (exp1[1].effectBox.getText(), "Warm Overdrive");
    EXPECT_EQ (exp1[1].paramBox.getNumItems(), fixtureParamCount (MODULE_FX2));
    EXPECT_EQ (exp1[1].paramBox.getSelectedId(), 0);
    // A parameter beyond the loaded effect's list: its list, nothing selected.
    EXPECT_EQ (exp1[2].paramBox.getNumItems(), fixtureParamCount (MODULE_DLY));
    EXPECT_EQ (exp1[2].paramBox.getSelectedId(), 0);
    // A module the patch does not have: nothing selected, OFF beside it.
    EXPECT_EQ (exp1[3].moduleBox.getSelectedId(), 0);
    EXPECT_EQ (exp1[3].effectBox.getText(), off);
    EXPECT_EQ (exp1[3].paramBox.getText(), off);
    EXPECT_TRUE (dialog.exp2Settings->rows[1].minimum.showsNoNumber());

    auto& knobs = dialog.quickKnobSettings->knobs;
    EXPECT_EQ (knobs[0].effectBox.getText(), none);
    EXPECT_FALSE (knobs[0].paramBox.isEnabled());
    EXPECT_EQ (knobs[1].effectBox.getText(), "Analog Delay");
    EXPECT_EQ (knobs[1].paramBox.getSelectedId(), 0) << "a stale code names none of the loaded effect's parameters";
    EXPECT_EQ (knobs[2].targetBox.getSelectedId(), 0);
    EXPECT_EQ (knobs[2].effectBox.getText(), none);
    for (const auto& k : knobs)
        EXPECT_FALSE (k.effectBox.isEnabled());
}
