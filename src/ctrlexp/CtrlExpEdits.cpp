#include "ctrlexp/CtrlExpEdits.h"

namespace ctrlexp::edits
{
namespace
{
bool store (ControllAndEXPParam& block, int& field, int value, int type)
{
    if (field == value)
        return false;
    field = value;
    block.valueChanged ((ControllAndEXPParamType)type);
    return true;
}

int& rangeField (EXPItem& item, RangeField field)
{
    return field == RangeField::minimum ? item.minValue : field == RangeField::maximum ? item.maxValue : item.curve;
}

int rangeOffset (RangeField field)
{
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
    block.valueChanged ((ControllAndEXPParamType)(CTRL_TARGET_FX1 + module));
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
    auto& target = block.expItems[item];
    if (target.moduleID == module && target.effectIndex == effectCode && target.targetIndex == param)
        return false;
    target.moduleID = module;
    target.effectIndex = effectCode;
    target.targetIndex = param;
    block.valueChanged ((ControllAndEXPParamType)(EXP_ITEM1 + item));
    return true;
}

bool setExpRange (ControllAndEXPParam& block, int item, RangeField field, int value)
{
    if (!isItem (item))
        return false;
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
    if (k.target == target && k.effectCode == effectCode && k.paramIndex == param)
        return false;
    k.target = target;
    k.effectCode = effectCode;
    k.paramIndex = param;
    block.valueChanged ((ControllAndEXPParamType)(QUICK_KNOB1 + knob));
    return true;
}
} // namespace ctrlexp::edits
