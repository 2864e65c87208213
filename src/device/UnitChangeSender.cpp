/*
 * Turns a changed model value into the MIDI message that tells the unit about it. A caller passes
 * the model object and the kind of change; the method reads the new value from the object, or
 * takes ready bytes for a patch change, and packs it into data bytes. Kinds with a row in the
 * address map leave through sendChange as data frames, while flags with a controller of their own
 * bypass the map. The class keeps no state but the link, and a kind that no branch or row covers
 * sends nothing.
 */
#include "device/UnitChangeSender.h"

#include "device/AddressMap.h"
#include "device/MIDIManager.h"
#include "device/ModelFields.h"
#include "model/ControllAndEXPParam.h"
#include "model/GlobalParam.h"
#include "model/PresetModel.h"
#include "model/Tuner.h"

namespace
{
using uint8 = juce::uint8;
using Bytes = juce::Array<uint8>;

/** Sends the row's frame for a change kind; false when the kind has no frame. */
bool sendChange (MIDIManager& link, addressmap::Encoder encoder, int type, const Bytes& bytes, int family = 0)
{
    const auto match = addressmap::findChange (encoder, type);
    if (!match)
        return false;
    link.sendDataMsg (addressmap::addressOf (*match->row, match->index, family), bytes, match->row->editorBytes);
    return true;
}

Bytes oneByte (int value)
{
    return {MIDIHelper::toDataByte (value)};
}

Bytes splitValue (int value)
{
    // High half first: a tempo of 200 gives 200 >> 7 = 1 and a low half of 72, which the receiving
    // side joins again as 1 * 128 + 72.
    return {MIDIHelper::toDataByte (value >> 7), MIDIHelper::toDataByte (value)};
}

/** Module, effect code in two 7-bit halves (high first, as the unit reports it), target index; all
    zero when any of them is unset (negative, or a module or target byte of 0xFF). */
Bytes expTargetBytes (const EXPItem& item)
{
    const auto m = item.moduleID, e = item.effectIndex, t = item.targetIndex;
    // The effect index has no 0xFF test because it travels in two halves: 255 goes out as 1 and
    // 127.
    if (m < 0 || e < 0 || t < 0 || (m & 0xFF) == 0xFF || (t & 0xFF) == 0xFF)
        return {0, 0, 0, 0};
    return {MIDIHelper::toDataByte (m), MIDIHelper::toDataByte (e >> 7), MIDIHelper::toDataByte (e),
            MIDIHelper::toDataByte (t)};
}

int expRangeField (const EXPItem& item, int field)
{
    return field == 0 ? item.minValue : field == 1 ? item.maxValue : item.curve;
}

Bytes cabIsolateBytes (int value)
{
    switch (value)
    {
        case CAB_ISOLATE_NONE:
            return {0, 0};
        case CAB_ISOLATE_SECOND:
            return {0, 1};
        case CAB_ISOLATE_FIRST:
            return {1, 0};
        case CAB_ISOLATE_BOTH:
            return {1, 1};
        default:
            return {MIDIHelper::toDataByte (value), 0};
    }
}
} // namespace

//==============================================================================
UnitChangeSender::UnitChangeSender (MIDIManager& linkToUse)
    : link (linkToUse)
{
}

// None of the send methods here tests this flag, so a caller that must not send while out of step
// has to ask first.
bool UnitChangeSender::inStep() const
{
    return link.synced;
}

void UnitChangeSender::sendPatchChange (const PresetModel& patch, PresetParamChangedType type, const Bytes& bytes)
{
    if (type >= CHANGE_SWITCH_FX1 && type <= CHANGE_SWITCH_RVB)
    {
        const bool on = !bytes.isEmpty() && bytes.getFirst() != 0;
        // The kind is added as it is, so the switch kinds have to count from 0 in module order;
        // channelMessageDeal subtracts the same first controller to get the module.
        link.sendControlMessage (kFirstModuleSwitchController + type, on ? 127 : 0);
        return;
    }
    sendChange (link, addressmap::Encoder::patch, type, bytes, MIDIHelper::patchFamily (patch.presetsType));
}

void UnitChangeSender::sendCtrlExpChange (const ControllAndEXPParam& block, ControllAndEXPParamType type)
{
    const auto send = [this, type] (const Bytes& bytes)
    { sendChange (link, addressmap::Encoder::ctrlExp, type, bytes); };
    // The kind itself is the index into ctrlTarget. Further down, three range kinds belong to each
    // item: EXP_ITEM5_MIN + 4 gives item 4 + 4 / 3 = 5 and field 4 % 3 = 1, the maximum of the
    // sixth item. ctrlState has two kinds, and the kind decides whether it leaves as a control
    // change or as a data frame.
    if (type >= CTRL_TARGET_FX1 && type <= CTRL_TARGET_RVB)
        send ({(uint8)(block.ctrlTarget[type] ? 1 : 0)});
    else if (type == CTRL_MODE)
        send (oneByte (block.ctrlMode));
    else if (type == CTRL_UNIT)
        send (oneByte (block.unitByte));
    else if (type == CTRL_STATE_CC)
        link.sendControlMessage (kCtrlStateController, block.ctrlState ? 1 : 0);
    else if (type == EXP1_FLAG)
        link.sendControlMessage (kExp1Controller, block.exp1 ? 1 : 0);
    else if (type >= EXP_ITEM1 && type <= EXP_ITEM8)
        send (expTargetBytes (block.expItems[type - EXP_ITEM1]));
    else if (type >= EXP_ITEM1_MIN && type <= EXP_ITEM4_CURVE)
        send (oneByte (expRangeField (block.expItems[(type - EXP_ITEM1_MIN) / 3], (type - EXP_ITEM1_MIN) % 3)));
    else if (type == EXP1_VOLUME_MIN)
        send (oneByte (block.volumeMin));
    else if (type == EXP1_VOLUME_MAX)
        send (oneByte (block.volumeMax));
    else if (type == EXP1_VOLUME_CURVE)
        send (oneByte (block.volumeCurve));
    else if (type >= EXP_ITEM5_MIN && type <= EXP_ITEM8_CURVE)
        send (oneByte (expRangeField (block.expItems[4 + (type - EXP_ITEM5_MIN) / 3], (type - EXP_ITEM5_MIN) % 3)));
    else if (type >= QUICK_KNOB1 && type <= QUICK_KNOB3)
    {
        const auto& knob = block.quickKnobs[type - QUICK_KNOB1];
        send ({MIDIHelper::toDataByte (knob.target), MIDIHelper::toDataByte (knob.effectCode >> 7),
               MIDIHelper::toDataByte (knob.effectCode), MIDIHelper::toDataByte (knob.paramIndex)});
    }
    else if (type == CTRL_STATE_DATA)
        send ({(uint8)(block.ctrlState ? 1 : 0)});
}

// Kinds with their own format are tested first. What remains is looked up with globalIntField and
// sent as one byte; a kind without such a field sends nothing.
void UnitChangeSender::sendGlobalChange (const GlobalParam& global, GlobalParamType type)
{
    // No address of the map takes the drum-on and screen-lock flags from the editor; the unit's own
    // controllers for them do.
    if (type == GLOBAL_DRUM_ON)
        link.sendControlMessage (kDrumOnController, global.drumOn ? 127 : 0);
    else if (type == GLOBAL_SCREEN_LOCK)
        link.sendControlMessage (kScreenLockController, global.screenLock ? 127 : 0);
    else if (type == GLOBAL_TEMPO)
        sendChange (link, addressmap::Encoder::global, type, splitValue (global.tempo));
    else if (type == GLOBAL_CAB_ISOLATE)
        sendChange (link, addressmap::Encoder::global, type, cabIsolateBytes (global.cabIsolate));
    else if (type == GLOBAL_NO_CAB)
        sendChange (link, addressmap::Encoder::global, type, {(uint8)(global.noCab ? 1 : 0)});
    else if (auto field = globalIntField (type))
        sendChange (link, addressmap::Encoder::global, type, oneByte (global.*field));
}

void UnitChangeSender::sendTunerChange (const Tuner& tuner, TunerParamType type)
{
    // The model holds the pitch without the offset that the wire value carries; sysExSendDeal
    // subtracts it again on the way in.
    if (type == TUNER_REFERENCE_PITCH)
        sendChange (link, addressmap::Encoder::tuner, type, oneByte ((tuner.refPitch + kTunerPitchOffset) & 0xFF));
    else if (type == TUNER_MODE)
        sendChange (link, addressmap::Encoder::tuner, type, oneByte (tuner.mode));
}
