// The four encoders that turn one model change into the message that tells the unit about it.
// Addresses and payload sizes come from the address map; frames from the frame builder.
//
// The patch encoder does nothing at all while the patch is muted or the link is not in step; in step
// it tells the patch's listeners first and then sends. The CTRL/EXP encoder tells its listeners in
// every case and sends only in step. The global and tuner encoders send only in step. Listeners are
// told the last registered first. A dropped change is never sent later.

#include "device/AddressMap.h"
#include "device/MIDIManager.h"
#include "device/ModelFields.h"
#include "model/PresetManager.h"

namespace
{
using uint8 = juce::uint8;
using Bytes = juce::Array<uint8>;

MIDIManager* linkInStep()
{
    auto* link = MIDIManager::midiManager;
    return link != nullptr && link->synced ? link : nullptr;
}

void tell (const juce::Array<PresetListener*>& listeners)
{
    // A listener may leave the list while it is told: continue below it, clamped to the new size.
    for (int i = listeners.size() - 1; i >= 0; i = juce::jmin (i - 1, listeners.size() - 1))
        listeners.getUnchecked (i)->presetValueChanged();
}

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
    return {MIDIHelper::toDataByte (value >> 7), MIDIHelper::toDataByte (value)};
}

/** Module, effect code in two 7-bit halves (high first, as the unit reports it), target index; all
    zero when any of them is unset (negative, or a module or target byte of 0xFF). */
Bytes expTargetBytes (const EXPItem& item)
{
    const auto m = item.moduleID, e = item.effectIndex, t = item.targetIndex;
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
void PresetModel::valueChanged (PresetParamChangedType type, juce::Array<juce::uint8>& bytes)
{
    if (muted)
        return;
    auto* link = linkInStep();
    if (link == nullptr)
        return;
    tell (listeners);

    if (type >= CHANGE_SWITCH_FX1 && type <= CHANGE_SWITCH_RVB)
    {
        const bool on = !bytes.isEmpty() && bytes.getFirst() != 0;
        link->sendControlMessage (kFirstModuleSwitchController + type, on ? 127 : 0);
        return;
    }
    sendChange (*link, addressmap::Encoder::patch, type, bytes, MIDIHelper::patchFamily (presetsType));
}

void ControllAndEXPParam::valueChanged (ControllAndEXPParamType type)
{
    tell (listeners);
    auto* link = linkInStep();
    if (link == nullptr)
        return;

    const auto send = [link, type] (const Bytes& bytes)
    { sendChange (*link, addressmap::Encoder::ctrlExp, type, bytes); };
    if (type >= CTRL_TARGET_FX1 && type <= CTRL_TARGET_RVB)
        send ({(uint8)(ctrlTarget[type] ? 1 : 0)});
    else if (type == CTRL_MODE)
        send (oneByte (ctrlMode));
    else if (type == CTRL_UNIT)
        send (oneByte (unitByte));
    else if (type == CTRL_STATE_CC)
        link->sendControlMessage (kCtrlStateController, ctrlState ? 1 : 0);
    else if (type == EXP1_FLAG)
        link->sendControlMessage (kExp1Controller, exp1 ? 1 : 0);
    else if (type >= EXP_ITEM1 && type <= EXP_ITEM8)
        send (expTargetBytes (expItems[type - EXP_ITEM1]));
    else if (type >= EXP_ITEM1_MIN && type <= EXP_ITEM4_CURVE)
        send (oneByte (expRangeField (expItems[(type - EXP_ITEM1_MIN) / 3], (type - EXP_ITEM1_MIN) % 3)));
    else if (type == EXP1_VOLUME_MIN)
        send (oneByte (volumeMin));
    else if (type == EXP1_VOLUME_MAX)
        send (oneByte (volumeMax));
    else if (type == EXP1_VOLUME_CURVE)
        send (oneByte (volumeCurve));
    else if (type >= EXP_ITEM5_MIN && type <= EXP_ITEM8_CURVE)
        send (oneByte (expRangeField (expItems[4 + (type - EXP_ITEM5_MIN) / 3], (type - EXP_ITEM5_MIN) % 3)));
    else if (type >= QUICK_KNOB1 && type <= QUICK_KNOB3)
    {
        const auto& knob = quickKnobs[type - QUICK_KNOB1];
        send ({MIDIHelper::toDataByte (knob.target), MIDIHelper::toDataByte (knob.effectCode >> 7),
               MIDIHelper::toDataByte (knob.effectCode), MIDIHelper::toDataByte (knob.paramIndex)});
    }
    else if (type == CTRL_STATE_DATA)
        send ({(uint8)(ctrlState ? 1 : 0)});
}

void GlobalParam::valueChanged (GlobalParamType type)
{
    auto* link = linkInStep();
    if (link == nullptr)
        return;

    // No address of the map takes the drum-on and screen-lock flags from the editor; the unit's own
    // controllers for them do.
    if (type == GLOBAL_DRUM_ON)
        link->sendControlMessage (kDrumOnController, drumOn ? 127 : 0);
    else if (type == GLOBAL_SCREEN_LOCK)
        link->sendControlMessage (kScreenLockController, screenLock ? 127 : 0);
    else if (type == GLOBAL_TEMPO)
        sendChange (*link, addressmap::Encoder::global, type, splitValue (tempo));
    else if (type == GLOBAL_CAB_ISOLATE)
        sendChange (*link, addressmap::Encoder::global, type, cabIsolateBytes (cabIsolate));
    else if (type == GLOBAL_NO_CAB)
        sendChange (*link, addressmap::Encoder::global, type, {(uint8)(noCab ? 1 : 0)});
    else if (auto field = globalIntField (type))
        sendChange (*link, addressmap::Encoder::global, type, oneByte (this->*field));
}

void Tuner::valueChanged (TunerParamType type)
{
    auto* link = linkInStep();
    if (link == nullptr)
        return;
    if (type == TUNER_REFERENCE_PITCH)
        sendChange (*link, addressmap::Encoder::tuner, type, oneByte ((refPitch + kTunerPitchOffset) & 0xFF));
    else if (type == TUNER_MODE)
        sendChange (*link, addressmap::Encoder::tuner, type, oneByte (mode));
}
