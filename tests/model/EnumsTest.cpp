/*
 * Checks by sample that change kinds, EXP fields, global settings and module names keep their
 * numbers.
 */
#include "model/Enums.h"

#include <gtest/gtest.h>

// The values are wire and command-id contracts; a renumbering must fail here.
TEST (Enums, ChangeKindsPerModule)
{
    // The runs abut: nine effect changes take 9 to 17, nine parameter changes 18 to 26, and the
    // chain order follows at 27.
    EXPECT_EQ (effectChangeOf (MODULE_FX1), 9);
    EXPECT_EQ (effectChangeOf (MODULE_RVB), 17);
    EXPECT_EQ (paramChangeOf (MODULE_FX1), 18);
    EXPECT_EQ (paramChangeOf (MODULE_RVB), 26);
    EXPECT_EQ (switchChangeOf (MODULE_CAB), 4);
    EXPECT_EQ (CHANGE_CHAIN_ORDER, 27);
}

TEST (Enums, ExpItemFields)
{
    // Each item has three numbers from minimum to curve, so item 4 starts at 22 + 3 * 3 = 31 and
    // item 8 ends at 37 + 3 * 3 + 2 = 48.
    EXPECT_EQ (EXP_ITEM1_MIN, 22);
    EXPECT_EQ (EXP_ITEM1_CURVE, 24);
    EXPECT_EQ (EXP_ITEM4_MIN, 31);
    EXPECT_EQ (EXP_ITEM4_CURVE, 33);
    EXPECT_EQ (EXP_ITEM5_MIN, 37);
    EXPECT_EQ (EXP_ITEM8_CURVE, 48);
    EXPECT_EQ (EXP_ITEM8, 21);
    EXPECT_EQ (QUICK_KNOB3, 51);
    EXPECT_EQ (CTRL_STATE_DATA, 52);
}

TEST (Enums, GlobalAndModuleNumbers)
{
    EXPECT_EQ (GLOBAL_MIDI_CHANNEL, 21);
    EXPECT_EQ (GLOBAL_BANK_PRESELECT_2, 30);
    EXPECT_EQ (GLOBAL_USB_OUTPUT_GAIN, 39);
    EXPECT_EQ (CAB_ISOLATE_BOTH, CAB_ISOLATE_FIRST | CAB_ISOLATE_SECOND);
    EXPECT_STREQ (kModuleNames[MODULE_CAB], "CAB");
    EXPECT_STREQ (kModuleNames[MODULE_RVB], "RVB");
}
