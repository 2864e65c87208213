// Every control of every page, as the user works it, against the exact frames the unit receives:
// one row per page, row and control, with the address and payload written out by hand.
#include "CtrlExpTestSupport.h"

#include <functional>

using namespace ctrlexp_test;

namespace
{
struct Case
{
    const char* what;
    /** Stored before the dialog is built. */
    std::function<void (ControllAndEXPParam&)> before;
    std::function<void (ControlAndEXP&)> gesture;
    std::vector<Bytes> expected;
};

void nothing (ControllAndEXPParam&) {}

ExpPedalPage::TargetRow& exp1 (ControlAndEXP& d, int row)
{
    return d.exp1Settings->rows[(size_t)row];
}

ExpPedalPage::TargetRow& exp2 (ControlAndEXP& d, int row)
{
    return d.exp2Settings->rows[(size_t)row];
}

QuickKnobSettings::Knob& knob (ControlAndEXP& d, int k)
{
    return d.quickKnobSettings->knobs[(size_t)k];
}

// Module box ids: 1 OFF, then FX1 2 ... RVB 10. Knob target ids: 1 None, 2 tempo, 3 volume, FX1 4 ... RVB 12.
// The fixture's effect codes: FX1 1, FX2 1, AMP 145 (= 1 * 128 + 17), DLY 2, RVB 3.
const Case cases[] = {
    // CTRL page: module targets at 0x0-0x8, the function at 0x20606.
    {"CTRL FX1 toggle on", nothing, [] (ControlAndEXP& d) { click (*d.ctrlTarget->toggles[0]); }, {frame (0x0, {1})}},
    {"CTRL RVB toggle off",
     [] (ControllAndEXPParam& b) { b.ctrlTarget[MODULE_RVB] = true; },
     [] (ControlAndEXP& d) { click (*d.ctrlTarget->toggles[8]); },
     {frame (0x8, {0})}},
    {"CTRL function EXP on/off",
     nothing,
     [] (ControlAndEXP& d) { pick (d.ctrlTarget->functionBox, 3); },
     {frame (0x20606, {2})}},

    // EXP 1 targets at 0x100 + 3 (k - 1): module, effect code high and low, parameter.
    {"EXP 1 target 1 module FX2",
     nothing,
     [] (ControlAndEXP& d) { pick (exp1 (d, 0).moduleBox, 3); },
     {frame (0x100, {2, 0, 1, 0})}},
    {"EXP 1 target 2 module AMP, code in two halves",
     nothing,
     [] (ControlAndEXP& d) { pick (exp1 (d, 1).moduleBox, 4); },
     {frame (0x103, {3, 1, 17, 0})}},
    {"EXP 1 target 3 parameter",
     [] (ControllAndEXPParam& b)
     {
         b.expItems[2].moduleID = 8;
         b.expItems[2].effectIndex = 2;
         b.expItems[2].targetIndex = 0;
     },
     [] (ControlAndEXP& d) { pick (exp1 (d, 2).paramBox, 3); },
     {frame (0x106, {8, 0, 2, 2})}},
    {"EXP 1 target 4 switched off keeps its effect",
     [] (ControllAndEXPParam& b)
     {
         b.expItems[3].moduleID = 9;
         b.expItems[3].effectIndex = 3;
         b.expItems[3].targetIndex = 1;
     },
     [] (ControlAndEXP& d) { pick (exp1 (d, 3).moduleBox, 1); },
     {frame (0x109, {0, 0, 3, 0})}},

    // EXP 1 minimum, maximum, curve at 0x200 + 3 (k - 1) + 0, 1, 2.
    {"EXP 1 target 1 minimum up",
     nothing,
     [] (ControlAndEXP& d) { clickArrow (exp1 (d, 0).minimum, true); },
     {frame (0x200, {1})}},
    {"EXP 1 target 2 maximum down",
     nothing,
     [] (ControlAndEXP& d) { clickArrow (exp1 (d, 1).maximum, false); },
     {frame (0x204, {99})}},
    {"EXP 1 target 3 curve Exp",
     nothing,
     [] (ControlAndEXP& d) { pick (exp1 (d, 2).curveBox, 2); },
     {frame (0x208, {1})}},
    {"EXP 1 target 4 curve Log",
     nothing,
     [] (ControlAndEXP& d) { pick (exp1 (d, 3).curveBox, 3); },
     {frame (0x20B, {2})}},
    {"EXP 1 target 4 minimum typed",
     nothing,
     [] (ControlAndEXP& d) { type (exp1 (d, 3).minimum, 42); },
     {frame (0x209, {42})}},

    // EXP 1 volume row at 0x20C-0x20E.
    {"EXP 1 volume minimum typed",
     nothing,
     [] (ControlAndEXP& d) { type (d.exp1Settings->volume->minimum, 25); },
     {frame (0x20C, {25})}},
    {"EXP 1 volume maximum up",
     nothing,
     [] (ControlAndEXP& d) { clickArrow (d.exp1Settings->volume->maximum, true); },
     {frame (0x20D, {1})}},
    {"EXP 1 volume curve Log",
     nothing,
     [] (ControlAndEXP& d) { pick (d.exp1Settings->volume->curveBox, 3); },
     {frame (0x20E, {2})}},

    // EXP 2 targets at 0x300 + 3 (k - 1); ranges at 0x400-0x40B.
    {"EXP 2 target 1 module FX1",
     nothing,
     [] (ControlAndEXP& d) { pick (exp2 (d, 0).moduleBox, 2); },
     {frame (0x300, {1, 0, 1, 0})}},
    {"EXP 2 target 2 module AMP",
     nothing,
     [] (ControlAndEXP& d) { pick (exp2 (d, 1).moduleBox, 4); },
     {frame (0x303, {3, 1, 17, 0})}},
    {"EXP 2 target 4 module RVB",
     nothing,
     [] (ControlAndEXP& d) { pick (exp2 (d, 3).moduleBox, 10); },
     {frame (0x309, {9, 0, 3, 0})}},
    {"EXP 2 target 1 minimum up",
     nothing,
     [] (ControlAndEXP& d) { clickArrow (exp2 (d, 0).minimum, true); },
     {frame (0x400, {1})}},
    {"EXP 2 target 2 maximum down",
     nothing,
     [] (ControlAndEXP& d) { clickArrow (exp2 (d, 1).maximum, false); },
     {frame (0x404, {99})}},
    {"EXP 2 target 4 curve Exp",
     nothing,
     [] (ControlAndEXP& d) { pick (exp2 (d, 3).curveBox, 2); },
     {frame (0x40B, {1})}},

    // Quick knobs at 0x20200 / 0x20300 / 0x20400: target, code >> 7, code & 0x7F, parameter.
    {"knob 1 patch tempo",
     nothing,
     [] (ControlAndEXP& d) { pick (knob (d, 0).targetBox, 2); },
     {frame (0x20200, {1, 0, 0, 0})}},
    {"knob 2 module AMP",
     nothing,
     [] (ControlAndEXP& d) { pick (knob (d, 1).targetBox, 6); },
     {frame (0x20300, {5, 1, 17, 0})}},
    {"knob 3 parameter of RVB",
     [] (ControllAndEXPParam& b)
     {
         b.quickKnobs[2].target = 11;
         b.quickKnobs[2].effectCode = 3;
     },
     [] (ControlAndEXP& d) { pick (knob (d, 2).paramBox, 6); },
     {frame (0x20400, {11, 0, 3, 5})}},
    {"knob 1 back to none",
     [] (ControllAndEXPParam& b) { b.quickKnobs[0].target = 2; },
     [] (ControlAndEXP& d) { pick (knob (d, 0).targetBox, 1); },
     {frame (0x20200, {0, 0, 0, 0})}},
};
} // namespace

class EditsOnTheWire : public CtrlExpTest
{
};

TEST_F (EditsOnTheWire, EveryControlSendsItsOneFrame)
{
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        loadFixturePatch();
        c.before (block());
        ControlAndEXP dialog (PresetManager::instance()->currentPreset.get(), reports());
        dialog.setSize (658, 408);
        settle();
        unit.clearLog();

        c.gesture (dialog);
        settle();
        EXPECT_EQ (sent(), c.expected);
    }
}
