#pragma once

// The user's CTRL/EXP edits: each stores one field of a CTRL/EXP block and sends it to the unit
// through its user command (commands::sendCtrlExpChange), and only when the new value differs from
// the stored one, so a gesture that changes nothing sends nothing. Indexes outside the block change
// nothing.

#include "model/ControllAndEXPParam.h"

namespace ctrlexp::edits
{
enum class RangeField
{
    minimum,
    maximum,
    curve,
};

/** Whether the CTRL footswitch switches a module (0..8). */
bool setCtrlTarget (ControllAndEXPParam& block, int module, bool on);
/** The CTRL footswitch's function: 0 module on/off, 1 tap tempo, 2 EXP on/off. */
bool setCtrlMode (ControllAndEXPParam& block, int mode);
/** EXP item 0..7 (0..3 pedal 1, 4..7 pedal 2): module 0 none or 1..9, effect code, parameter. */
bool setExpTarget (ControllAndEXPParam& block, int item, int module, int effectCode, int param);
/** An EXP item's minimum, maximum or curve. */
bool setExpRange (ControllAndEXPParam& block, int item, RangeField field, int value);
/** Pedal 1's volume minimum, maximum or curve. */
bool setExpVolume (ControllAndEXPParam& block, RangeField field, int value);
/** Quick knob 0..2: target, effect code and parameter together. */
bool setQuickKnob (ControllAndEXPParam& block, int knob, int target, int effectCode, int param);
} // namespace ctrlexp::edits
