/*
 * Turns the user's actions into messages for the unit. The payload functions only build bytes; the
 * commands either send them straight over the link or pass them to valueChanged of the model
 * object, whose encoder decides whether a frame goes out. The module and chain-order commands also
 * serve to answer the unit's own reads. The tempo commands keep the patch tempo and the global
 * tempo equal while looper sync is on.
 */
#include "device/UserCommands.h"

#include "device/AddressMap.h"
#include "device/MIDIManager.h"
#include "device/ModelFields.h"
#include "model/PresetManager.h"
#include "model/UserIR.h"

namespace commands
{
namespace
{
using addressmap::Param;

/** Bank byte of the patch-name frame: the editor names user patches only. */
constexpr juce::uint8 kUserBank = 1;

MIDIManager& link()
{
    return *MIDIManager::instance();
}

/** A data frame at element 0 of a param's row, carrying the whole payload. */
void sendFrame (Param param, const Bytes& payload)
{
    // A longer payload is allowed, as the save form of the patch name has one byte more than the
    // rename form. The check runs in debug builds only.
    jassert (payload.size() >= addressmap::rowOf (param).editorBytes);
    link().sendDataMsg (addressmap::addressOf (param), payload, payload.size());
}

// Controllers carry seven bits, so the tempo is split, high part first: 140 goes out as 1 and 12.
// The callers here pass a tempo already limited by heldTempo.
void sendTempoControllers (int bpm)
{
    link().sendControlMessage (kTempoHighController, bpm >> 7);
    link().sendControlMessage (kTempoLowController, bpm & 0x7F);
}

void sendGlobalTempoFrame (int bpm)
{
    sendFrame (Param::globalTempo, {MIDIHelper::toDataByte (bpm >> 7), MIDIHelper::toDataByte (bpm)});
}

bool looperSyncOn (const PresetManager& library)
{
    return library.globalParam.looperSync == 1;
}

/** A module index of MODULETYPE. The patch encoder numbers its change kinds per module, so another
    index would name another kind of change (module 9's parameter is the chain order). */
bool isModule (int module)
{
    return module >= 0 && module < kNumModules;
}
} // namespace

//==============================================================================
Bytes effectPayload (int code)
{
    return {MIDIHelper::toDataByte (code >> 7), MIDIHelper::toDataByte (code)};
}

// The value is limited to 14 bits before it is split, as a larger one would spill out of its two
// data bytes: 300 becomes 2 and 44, 20000 becomes 127 and 127, and a negative value becomes 0 and
// 0.
Bytes parameterPayload (int code, int index, int value)
{
    const int wide = juce::jlimit (0, 0x3FFF, value);
    return {MIDIHelper::toDataByte (code >> 7), MIDIHelper::toDataByte (code), MIDIHelper::toDataByte (index),
            juce::uint8 (wide >> 7), juce::uint8 (wide & 0x7F)};
}

Bytes chainOrderPayload (const PresetModel& patch)
{
    Bytes order;
    for (auto position : patch.chainOrder)
        order.add (MIDIHelper::toDataByte (position));
    return order;
}

Bytes patchNamePayload (int slot, const juce::String& name, NameFrame form)
{
    Bytes payload{kUserBank, MIDIHelper::toDataByte (slot)};
    MIDIHelper::appendNameBytes (payload, name, kNameBytes);
    // The save form ends in one more zero byte, which the rename form leaves out.
    if (form == NameFrame::save)
        payload.add (0);
    return payload;
}

Bytes userIRNamePayload (int slot, const juce::String& name)
{
    Bytes payload{MIDIHelper::toDataByte (slot)};
    MIDIHelper::appendNameBytes (payload, name, kNameBytes);
    return payload;
}

int heldTempo (int bpm)
{
    return juce::jlimit (kMinTempo, kMaxTempo, bpm);
}

// Reads leading whitespace, one optional sign and then digits up to the first other character, so
// "120 bpm" gives 120 and "98.6" gives 98. Text without a number counts as 0; the result is then
// brought into the tempo range.
int tempoFromText (const juce::String& text)
{
    auto p = text.getCharPointer();
    while (p.isWhitespace())
        ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    // The cap inside the loop also prevents overflow: the largest intermediate value is 10 *
    // 1000000 + 9, which fits an int however many digits are typed.
    int value = 0;
    for (; p.isDigit(); ++p)
        value = juce::jmin (10 * value + (int)(*p - '0'), 1000000); // far above the range: saturates
    return heldTempo (negative ? -value : value);
}

//==============================================================================
void selectPatch (PresetsType bank, int id)
{
    // The bank goes first because a MIDI bank select applies to the patch selection that follows
    // it.
    link().sendControlMessage (kBankSelectController, bank == PRESETS_USER ? 1 : 0);
    link().sendSelectPathMessage (PresetManager::instance()->globalParam.sendChannel(), id);
}

void saveEditBuffer (int slot, const juce::String& name)
{
    // Both frames name the same slot: the first asks for the save, the second brings the name in
    // its save form.
    sendFrame (Param::savePatch, {kUserBank, MIDIHelper::toDataByte (slot)});
    sendFrame (Param::patchName, patchNamePayload (slot, name, NameFrame::save));
}

void renamePatch (int index, const juce::String& name)
{
    sendFrame (Param::patchName, patchNamePayload (index, name, NameFrame::rename));
}

void sendPatchVolume (int volume)
{
    link().sendControlMessage (kPatchVolumeController, volume);
}

bool renameUserIR (int code, const juce::String& name)
{
    // The slot is derived only from a code that passed this check. False means nothing was sent;
    // true means the frame was handed to the link, not that the unit accepted it.
    if (!userIR::isUserIRCode (code))
        return false;
    sendFrame (Param::irRename, userIRNamePayload (userIR::slotOfCode (code), name));
    return true;
}

bool deleteUserIR (int code)
{
    if (!userIR::isUserIRCode (code))
        return false;
    sendFrame (Param::irDelete, {MIDIHelper::toDataByte (userIR::slotOfCode (code))});
    return true;
}

//==============================================================================
void sendModuleSwitch (PresetModel& patch, int module, bool on)
{
    if (!isModule (module))
        return;
    Bytes state{juce::uint8 (on ? 1 : 0)};
    patch.valueChanged (switchChangeOf (module), state);
}

void sendModuleEffect (PresetModel& patch, int module, int code)
{
    if (!isModule (module))
        return;
    auto payload = effectPayload (code);
    patch.valueChanged (effectChangeOf (module), payload);
}

// The effect's code travels with the value, so the caller must pass the code that belongs to the
// module. Only the module index is checked here.
void sendParameter (PresetModel& patch, int module, int code, int paramIndex, int value)
{
    if (!isModule (module))
        return;
    auto payload = parameterPayload (code, paramIndex, value);
    patch.valueChanged (paramChangeOf (module), payload);
}

void sendChainOrder (PresetModel& patch)
{
    // The whole order is sent each time, so patch.chainOrder must already hold the new
    // arrangement.
    auto payload = chainOrderPayload (patch);
    patch.valueChanged (CHANGE_CHAIN_ORDER, payload);
}

//==============================================================================
void setPatchTempo (PresetManager& library, int bpm)
{
    // The limited value is used throughout, so the model and the unit get the same tempo. With
    // looper sync on, the global tempo follows in the unit by its frame and in the model through
    // followPatchTempo.
    const int t = heldTempo (bpm);
    library.currentPreset->tempo = t;
    sendTempoControllers (t);
    if (looperSyncOn (library))
        sendGlobalTempoFrame (t);
    followPatchTempo (library, t);
}

// Updates the editor's side only and sends the unit nothing, so it also suits a tempo that the
// unit already has.
void followPatchTempo (PresetManager& library, int bpm)
{
    if (!looperSyncOn (library))
        return;
    library.globalParam.tempo = heldTempo (bpm);
    // The argument is a constant 0, not the tempo, so the model has to be set before the listeners
    // are called.
    link().listeners.call (&MIDIListener::globalTempo, juce::uint8 (0));
}

// The mirror of setPatchTempo: the global tempo leads, and with sync on the patch tempo follows.
// Neither function calls the other, so a change does not go round in circles.
void setGlobalTempo (PresetManager& library, int bpm)
{
    const int t = heldTempo (bpm);
    library.globalParam.tempo = t;
    sendGlobalTempoFrame (t);
    if (!looperSyncOn (library))
        return;
    sendTempoControllers (t);
    library.currentPreset->tempo = t;
    link().listeners.call (&MIDIListener::presetTempoChanged, t);
}

//==============================================================================
void sendDrumPlay (bool play)
{
    link().sendControlMessage (kDrumPlayController, play ? 127 : 0);
}

void sendDrumStyle (int style)
{
    link().sendControlMessage (kDrumStyleController, style);
}

void sendDrumVolume (int volume)
{
    // While the link is out of step the volume is dropped here, not kept for later. Play and style
    // above have no such condition.
    if (link().synced)
        link().sendControlMessage (kDrumVolumeController, volume);
}

//==============================================================================
void sendCtrlExpChange (ControllAndEXPParam& block, ControllAndEXPParamType type)
{
    // Only the kind of change is passed on, so the block must hold the new value before this call;
    // the global and tuner commands below work the same way.
    block.valueChanged (type);
}

void sendGlobalChange (GlobalParam& global, GlobalParamType type)
{
    global.valueChanged (type);
}

void sendTunerChange (Tuner& tuner, TunerParamType type)
{
    tuner.valueChanged (type);
}

//==============================================================================
void readChainOrder()
{
    // Only sends the request; the answer is not waited for here.
    link().sendRequestDataMsg (addressmap::addressOf (Param::chainOrder));
}

void readSoftwareState()
{
    link().sendRequestDataMsg (addressmap::addressOf (Param::softwareState));
}
} // namespace commands
