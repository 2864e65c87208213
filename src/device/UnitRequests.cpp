// The unit's reads of the editor's values (parameter frames with command 0x11). Most are answered
// by the encoder that sends the same value when the user edits it, so the answer follows that
// encoder's rules (nothing while the link is out of step, nothing for a muted patch). The drum
// machine's play flag, style and volume and the patch tempo go out directly whenever both ports
// are open; its on flag is a global setting and waits for the link like the others. A read
// at the global-block address carries the unit's block, which is taken when its byte sum is right.
// An address without a read row gets no answer.

#include "device/AddressMap.h"
#include "device/ChunkedTransfer.h"
#include "device/MIDIManager.h"
#include "device/ModelFields.h"
#include "device/UserCommands.h"
#include "model/DataAttributes.h"
#include "model/PresetManager.h"

namespace
{
using addressmap::Param;
} // namespace

void MIDIManager::sysExRequestDeal (const juce::MidiMessage& message)
{
    const auto match = addressmap::find (MIDIHelper::addressOf (message));
    if (!match || !match->row->has (addressmap::R))
        return;

    auto& library = *PresetManager::instance();
    auto& global = library.globalParam;
    auto& patch = *library.currentPreset;
    auto& block = *patch.ctrlAndExp;
    const int k = match->index;
    const auto ce = [&block] (int type) { block.valueChanged ((ControllAndEXPParamType)type); };
    const auto gp = [&global] (int type) { global.valueChanged ((GlobalParamType)type); };

    switch (match->row->param)
    {
        case Param::ctrlTarget:
            return ce (CTRL_TARGET_FX1 + k);
        case Param::ctrlState:
            return ce (CTRL_STATE_CC);
        case Param::exp1Target:
            return ce (EXP_ITEM1 + k);
        case Param::exp2Target:
            return ce (EXP_ITEM5 + k);
        case Param::exp1Range:
            return ce (EXP_ITEM1_MIN + k);
        case Param::exp1Volume:
            return ce (EXP1_VOLUME_MIN + k);
        case Param::exp2Range:
            return ce (EXP_ITEM5_MIN + k);
        case Param::tunerPitch:
            return library.tuner.valueChanged (TUNER_REFERENCE_PITCH);
        case Param::tunerMode:
            return library.tuner.valueChanged (TUNER_MODE);
        // The drum machine has no frame of its own that the editor writes: its controllers answer.
        // The drum-on flag is a global setting and answers through its encoder, in step only.
        case Param::drumOn:
            return gp (GLOBAL_DRUM_ON);
        case Param::drumPlay:
            return sendControlMessage (kDrumPlayController, library.drum.playing ? 127 : 0);
        case Param::drumStyle:
            return sendControlMessage (kDrumStyleController, library.drum.style);
        case Param::drumVolume:
            return sendControlMessage (kDrumVolumeController, library.drum.volume);
        case Param::inputLevel:
            return gp (GLOBAL_INPUT_LEVEL);
        case Param::outputs:
            return gp (GLOBAL_UNBALANCED_OUTPUT_LEVEL + k);
        case Param::globalTempo:
            return gp (GLOBAL_TEMPO);
        case Param::footswitches:
            return gp (GLOBAL_FS1_TAP + k);
        case Param::footswitchPairs:
            return gp (GLOBAL_FS12 + k);
        case Param::quickKnob:
            return ce (QUICK_KNOB1 + k);
        case Param::display:
            return gp (GLOBAL_BRIGHTNESS + k);
        case Param::patchTempo:
            return sendDataMsg (match->row->first,
                                {MIDIHelper::toDataByte (patch.tempo >> 7), MIDIHelper::toDataByte (patch.tempo)}, 2);
        case Param::ctrlMode:
            return ce (CTRL_MODE);
        case Param::unitByte:
            return ce (CTRL_UNIT);
        case Param::usbAudio:
            return gp (GLOBAL_USB_AUDIO_LEFT + k);
        case Param::noCab:
            return gp (GLOBAL_NO_CAB);
        case Param::chainOrder:
            return commands::sendChainOrder (patch);
        case Param::globalBlock:
        {
            if (!chunked::answerSumOf (message).intact())
                return;
            auto received = decodeGlobalBlockMessage (message.getRawData(), (size_t)message.getRawDataSize());
            received.firmwareVersion = 0;
            // The read carries no firmware version: the one the unit reported is kept.
            const auto firmware = library.firmwareVersion;
            library.updateGlobalParamWithStruct (received);
            library.firmwareVersion = firmware;
            return;
        }
        case Param::moduleSwitch:
            return commands::sendModuleSwitch (patch, k, patch.effects[k]->switchOn);
        case Param::moduleEffect:
            return commands::sendModuleEffect (patch, k, patch.effects[k]->code);
        case Param::moduleParam:
        {
            // One frame per parameter, each in the form the unit reports it.
            const auto& slot = *patch.effects[k];
            for (int i = 0; i < slot.params.size(); ++i)
                commands::sendParameter (patch, k, slot.code, i, data_attributes::truncToInt (slot.params[i]->value));
            return;
        }
        default:
            return;
    }
}
