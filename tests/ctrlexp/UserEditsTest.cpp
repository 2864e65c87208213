// What the user's edits store and send beyond the one frame per control: only changes, into the
// edit buffer of the moment, never a value the page did not show.
#include "CtrlExpTestSupport.h"

using namespace ctrlexp_test;

class UserEdits : public CtrlExpTest
{
protected:
    std::unique_ptr<ControlAndEXP> openDialog()
    {
        auto dialog = std::make_unique<ControlAndEXP> (nullptr, reports());
        dialog->setSize (658, 408);
        settle();
        unit.clearLog();
        return dialog;
    }
};

TEST_F (UserEdits, CtrlToggleStoresTheStateItShows)
{
    auto dialog = openDialog();
    auto& fx2 = *dialog->ctrlTarget->toggles[MODULE_FX2];
    // The flag changed behind the page's back: the toggle still shows off. Switching it on stores
    // on, which the model holds already, so nothing goes out.
    block().ctrlTarget[MODULE_FX2] = true;
    click (fx2);
    EXPECT_TRUE (fx2.getToggleState());
    EXPECT_TRUE (block().ctrlTarget[MODULE_FX2]);
    EXPECT_EQ (sent(), std::vector<Bytes>{});

    click (fx2);
    EXPECT_FALSE (block().ctrlTarget[MODULE_FX2]);
    EXPECT_EQ (sent(), std::vector<Bytes>{frame (0x1, {0})});
}

TEST_F (UserEdits, GesturesThatChangeNothingSendNothing)
{
    auto dialog = openDialog();
    auto& row = dialog->exp1Settings->rows[0];
    clickArrow (row.maximum, true);  // already at 100
    clickArrow (row.minimum, false); // already at 0
    type (row.minimum, 0);           // the number shown
    clickArrow (dialog->exp1Settings->volume->minimum, false);
    settle();
    EXPECT_EQ (sent(), std::vector<Bytes>{});

    // A step and a step back are two changes.
    clickArrow (row.minimum, true);
    clickArrow (row.minimum, false);
    settle();
    EXPECT_EQ (sent(), (std::vector<Bytes>{frame (0x200, {1}), frame (0x200, {0})}));
    EXPECT_EQ (block().expItems[0].minValue, 0);
}

TEST_F (UserEdits, AModuleWhoseEffectTheCatalogueLacksIsNotAssigned)
{
    PresetManager::instance()->currentPreset->effects[MODULE_FX1]->code = 999;
    auto dialog = openDialog();
    auto& row = dialog->exp2Settings->rows[0];
    pick (row.moduleBox, 2);
    EXPECT_EQ (row.moduleBox.getSelectedId(), 1) << "back to what the model holds";
    auto& knob = dialog->quickKnobSettings->knobs[0];
    pick (knob.targetBox, 4);
    EXPECT_EQ (knob.targetBox.getSelectedId(), 1);
    settle();
    EXPECT_EQ (sent(), std::vector<Bytes>{});
    EXPECT_EQ (block().expItems[4].moduleID, 0);
    EXPECT_EQ (block().quickKnobs[0].target, 0);
}

TEST_F (UserEdits, EditsGoToTheEditBufferOfTheMoment)
{
    auto dialog = openDialog();
    const auto before = PresetManager::instance()->currentPreset;
    auto& stored = *PresetManager::instance()->userPresets[5];
    const PresetModel kept (&stored);
    stored = *fixturePatch();
    stored.effects[MODULE_AMP]->code = 146;
    stored.effects[MODULE_AMP]->effectName = "High Gain Blue";
    ASSERT_TRUE (PresetManager::instance()->setCurrentPreset (PRESETS_USER, 6));
    stored = kept;
    ASSERT_NE (PresetManager::instance()->currentPreset, before);

    pick (dialog->quickKnobSettings->knobs[1].targetBox, 6);
    click (*dialog->ctrlTarget->toggles[MODULE_EQ]);
    EXPECT_EQ (sent(), (std::vector<Bytes>{frame (0x20300, {5, 1, 18, 0}), frame (0x5, {1})}));
    EXPECT_EQ (block().quickKnobs[1].effectCode, 146);
    EXPECT_TRUE (block().ctrlTarget[MODULE_EQ]);
    EXPECT_EQ (before->ctrlAndExp->quickKnobs[1].target, 0);
    EXPECT_FALSE (before->ctrlAndExp->ctrlTarget[MODULE_EQ]);
}

TEST_F (UserEdits, AChosenModuleStartsAtItsFirstParameter)
{
    auto& knob1 = block().quickKnobs[0];
    knob1.target = QuickAccessKnob::targetOfModule (MODULE_FX1);
    knob1.effectCode = 1;
    knob1.paramIndex = 2;
    auto dialog = openDialog();
    auto& knob = dialog->quickKnobSettings->knobs[0];
    EXPECT_EQ (knob.paramBox.getSelectedId(), 3);

    // A report that repeats the assignment leaves nothing behind for the next choice.
    report (0x20200, {3, 0, 1, 2});
    pick (knob.targetBox, 5);
    // Nor does one that changed it.
    report (0x20200, {5, 1, 17, 1});
    pick (knob.targetBox, 11);
    EXPECT_EQ (sent(), (std::vector<Bytes>{frame (0x20200, {4, 0, 1, 0}), frame (0x20200, {10, 0, 2, 0})}));

    auto& row = dialog->exp1Settings->rows[1];
    report (0x103, {8, 0, 2, 2});
    unit.clearLog();
    pick (row.moduleBox, 3);
    pick (row.moduleBox, 9);
    EXPECT_EQ (sent(), (std::vector<Bytes>{frame (0x103, {2, 0, 1, 0}), frame (0x103, {8, 0, 2, 0})}));
}

TEST_F (UserEdits, OnlyAUserChoiceReplacesAValueThePageCannotShow)
{
    auto& b = block();
    b.quickKnobs[2].target = 15;
    b.expItems[6].moduleID = 12;
    b.expItems[6].effectIndex = 1;
    b.expItems[6].targetIndex = 3;
    b.ctrlMode = 5;
    auto dialog = openDialog();

    pick (dialog->quickKnobSettings->knobs[2].targetBox, 3);
    pick (dialog->exp2Settings->rows[2].moduleBox, 1);
    pick (dialog->ctrlTarget->functionBox, 2);
    EXPECT_EQ (sent(),
               (std::vector<Bytes>{frame (0x20400, {2, 0, 0, 0}), frame (0x306, {0, 0, 1, 0}), frame (0x20606, {1})}));
}

TEST (ModelControls, OnlyTheUsersChangesComeThrough)
{
    std::vector<int> choices;
    ctrlexp::ModelComboBox box;
    box.onUserChoice = [&choices] (int id) { choices.push_back (id); };
    box.showItems ({"a", "b", "c"}, 1);

    // A menu choice is delivered later; a box shown again before that drops it.
    box.setSelectedId (2, juce::sendNotificationAsync);
    box.showId (2);
    box.setSelectedId (3, juce::sendNotificationAsync);
    box.showId (1);
    testing_support::pumpFor (20);
    EXPECT_EQ (choices, std::vector<int>{});

    box.setSelectedId (3, juce::sendNotificationAsync);
    testing_support::pumpFor (20);
    box.showItems ({"x"}, 1);
    testing_support::pumpFor (20);
    EXPECT_EQ (choices, std::vector<int>{3});

    std::vector<int> values;
    ctrlexp::ModelSpinBox spin (100, 0);
    spin.onUserValue = [&values] (int v) { values.push_back (v); };
    spin.show (120);
    testing_support::pumpFor (20);
    EXPECT_TRUE (spin.showsNoNumber()) << "120 is no number the box shows";
    EXPECT_EQ (values, std::vector<int>{});
    // Each step differs from what is stored; each is passed on once, although the text change is
    // reported too.
    clickArrow (spin, true);
    clickArrow (spin, false);
    testing_support::pumpFor (20);
    EXPECT_EQ (values, (std::vector<int>{100, 99}));
    spin.show (99);
    testing_support::pumpFor (20);
    type (spin, 99);
    testing_support::pumpFor (20);
    EXPECT_EQ (values, (std::vector<int>{100, 99})) << "the stored number typed again";
}
