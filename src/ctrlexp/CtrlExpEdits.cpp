/*
 * Writes user edits into a CTRL/EXP block and sends the matching command type when something
 * changed. Most setters pick the fields and compute the type, then leave comparing, storing and
 * sending to store; setCtrlTarget does those steps itself. The return value tells whether a
 * command was sent. Item, knob and module array indexes are checked here, but the values are
 * stored as passed, so callers must supply valid ones.
 */
#include "ctrlexp/CtrlExpEdits.h"

#include "device/UserCommands.h"

#include <array>

namespace ctrlexp::edits
{
namespace
{
/** Stores values into fields and sends the type, when any of them differs. */
template <size_t N>
bool store (ControllAndEXPParam& block, const std::array<int*, N>& fields, const std::array<int, N>& values, int type)
{
    bool changed = false;
    // All fields are compared before the first is written: if only the parameter of a target
    // differs, the whole set is stored and one command goes out.
    for (size_t i = 0; i < N; ++i)
        changed = changed || *fields[i] != values[i];
    if (!changed)
        return false;
    for (size_t i = 0; i < N; ++i)
        *fields[i] = values[i];
    // Sent after the fields are written, because the command is handed the block itself.
    commands::sendCtrlExpChange (block, (ControllAndEXPParamType)type);
    return true;
}

bool store (ControllAndEXPParam& block, int& field, int value, int type)
{
    // The size is spelled out because it cannot be deduced from braced lists.
    return store<1> (block, {&field}, {value}, type);
}

int& rangeField (EXPItem& item, RangeField field)
{
    return field == RangeField::minimum ? item.minValue : field == RangeField::maximum ? item.maxValue : item.curve;
}

int rangeOffset (RangeField field)
{
    // These offsets are added to the first type of a group, so they must match the order minimum,
    // maximum, curve in the type enum.
    return field == RangeField::minimum ? 0 : field == RangeField::maximum ? 1 : 2;
}

bool isItem (int item)
{
    return juce::isPositiveAndBelow (item, ControllAndEXPParam::numExpItems);
}
} // namespace

bool setCtrlTarget (ControllAndEXPParam& block, int module, bool on)
{
    if (!juce::isPositiveAndBelow (module, kNumModules) || block.ctrlTarget[module] == on)
        return false;
    block.ctrlTarget[module] = on;
    commands::sendCtrlExpChange (block, (ControllAndEXPParamType)(CTRL_TARGET_FX1 + module));
    return true;
}

bool setCtrlMode (ControllAndEXPParam& block, int mode)
{
    return store (block, block.ctrlMode, mode, CTRL_MODE);
}

bool setExpTarget (ControllAndEXPParam& block, int item, int module, int effectCode, int param)
{
    if (!isItem (item))
        return false;
    auto& t = block.expItems[item];
    // Module, effect code and parameter change together under one type, so an assignment is not
    // sent in halves.
    return store<3> (block, {&t.moduleID, &t.effectIndex, &t.targetIndex}, {module, effectCode, param},
                     EXP_ITEM1 + item);
}

bool setExpRange (ControllAndEXPParam& block, int item, RangeField field, int value)
{
    if (!isItem (item))
        return false;
    // Each pedal's range types are counted from their own base, three per item: item 2's maximum
    // is EXP_ITEM1_MIN + 6 + 1, and item 6's curve is EXP_ITEM5_MIN + 6 + 2.
    const int first = item < 4 ? EXP_ITEM1_MIN + 3 * item : EXP_ITEM5_MIN + 3 * (item - 4);
    return store (block, rangeField (block.expItems[item], field), value, first + rangeOffset (field));
}

bool setExpVolume (ControllAndEXPParam& block, RangeField field, int value)
{
    auto& stored = field == RangeField::minimum   ? block.volumeMin
                   : field == RangeField::maximum ? block.volumeMax
                                                  : block.volumeCurve;
    return store (block, stored, value, EXP1_VOLUME_MIN + rangeOffset (field));
}

bool setQuickKnob (ControllAndEXPParam& block, int knob, int target, int effectCode, int param)
{
    if (!juce::isPositiveAndBelow (knob, ControllAndEXPParam::numQuickKnobs))
        return false;
    auto& k = block.quickKnobs[knob];
    return store<3> (block, {&k.target, &k.effectCode, &k.paramIndex}, {target, effectCode, param}, QUICK_KNOB1 + knob);
}
} // namespace ctrlexp::edits
