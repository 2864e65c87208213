#include "model/PresetRecordConverters.h"

#include "model/PresetManager.h"
#include "model/PresetModel.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace
{
uint8_t flagByte (bool on)
{
    return on ? 1 : 0;
}

juce::String diagnosticLabel (const char* utf8)
{
    return juce::String::fromUTF8 (utf8);
}
} // namespace

//==============================================================================
Upload_Preset recordFromPreset (const PresetModel& preset)
{
    Upload_Preset r;
    r.bank = flagByte (preset.presetsType != PRESETS_FACTORY);
    r.index = uint8_t (preset.ID);
    r.deleted = flagByte (preset.deleted);
    r.volume = uint8_t (preset.volume);
    encodeRecordName (preset.name, r.name.data(), r.name.size());

    if (const auto* block = preset.ctrlAndExp.get())
    {
        r.ctrlState = flagByte (block->ctrlState);
        r.exp1 = flagByte (block->exp1);
        for (int m = 0; m < kNumModules; ++m)
            r.ctrlTarget[size_t (m)] = flagByte (block->ctrlTarget[m]);
        r.ctrlMode = uint8_t (block->ctrlMode);
        r.volumeMin = uint8_t (block->volumeMin);
        r.volumeMax = uint8_t (block->volumeMax);
        r.volumeCurve = uint8_t (block->volumeCurve);
        for (int k = 0; k < kRecordExpItems; ++k)
        {
            const auto& e = block->expItems[k];
            r.expItems[size_t (k)] = {uint8_t (e.moduleID), recordWide (e.effectIndex), uint8_t (e.targetIndex),
                                      uint8_t (e.minValue), uint8_t (e.maxValue),       uint8_t (e.curve)};
        }
        for (int q = 0; q < kRecordQuickKnobs; ++q)
        {
            const auto& knob = block->quickKnobs[q];
            r.quickKnobs[size_t (q)] = {uint8_t (knob.target), recordWide (knob.effectCode), uint8_t (knob.paramIndex)};
        }
        r.unitByte = uint8_t (block->unitByte);
    }

    for (int m = 0; m < kRecordModules && m < preset.effects.size(); ++m)
    {
        const auto* slot = preset.effects[m];
        auto& out = r.modules[size_t (m)];
        out.switchOn = flagByte (slot->switchOn);
        out.code = recordWide (slot->code);
        for (int p = 0; p < kRecordParams && p < slot->params.size(); ++p)
            out.params[size_t (p)] = recordWideFromValue (slot->params[p]->value);
    }

    r.tempo = uint32_t (preset.tempo);
    for (int k = 0; k < kRecordModules; ++k)
        r.chainOrder[size_t (k)] = uint16_t (preset.chainOrder[k]);
    for (int i = 0; i < kRecordUnitBytes; ++i)
        r.unitBytes[size_t (i)] = preset.unitBytes[i];
    return r;
}

void applyGlobalBlock (const Upload_Global& g, PresetManager& library)
{
    library.tuner.refPitch = g.refPitch;
    library.tuner.mode = g.tunerMode;
    library.drum.playing = g.drumPlaying != 0;
    library.drum.style = g.drumStyle;
    library.drum.volume = g.drumVolume;
    library.firmwareVersion =
        juce::String ((g.firmwareVersion >> 8) & 0xFF) + "." + juce::String (g.firmwareVersion & 0xFF);

    auto& p = library.globalParam;
    p.input = g.input;
    p.outputUnbal = g.outputUnbal;
    p.outputBal = g.outputBal;
    p.outputMode = g.outputMode;
    p.tempo = g.tempo;
    int* footswitches[] = {&p.fs1Tap, &p.fs1Hold, &p.fs2Tap, &p.fs2Hold, &p.fs3Tap, &p.fs3Hold, &p.fs4Tap, &p.fs4Hold};
    for (size_t i = 0; i < g.footswitches.size(); ++i)
        *footswitches[i] = g.footswitches[i];
    p.fs1_2 = g.footswitchPairs[0];
    p.fs2_3 = g.footswitchPairs[1];
    p.fs3_4 = g.footswitchPairs[2];
    p.brightness = g.brightness;
    p.contrast = g.contrast;
    p.midiChannel = g.midiChannel;
    p.usbAudioLeft = g.usbAudioLeft;
    p.usbAudioRight = g.usbAudioRight;
    p.noCab = g.noCab != 0;
    p.cabIsolate = CABIsolate_Type (g.cabIsolate);
    p.bankPreSelect = g.bankPreSelect;
    p.exp2ConnectType = g.exp2ConnectType;
    int* external[] = {&p.externFSLeftTap, &p.externFSLeftHold, &p.externFSRightTap, &p.externFSRightHold,
                       &p.externFSLeftAndRightTap};
    for (size_t i = 0; i < g.externFootswitches.size(); ++i)
        *external[i] = g.externFootswitches[i];
    p.usbGain = g.usbGain;
}

//==============================================================================
juce::Array<juce::uint8> PresetManager::getDataArrayForPresetModel (PresetModel* patch, PresetsType, int index)
{
    juce::Array<juce::uint8> out;
    jassert (patch != nullptr);
    if (patch == nullptr)
        return out;

    auto record = recordFromPreset (*patch);
    record.bank = 1;
    const auto bytes = encodePatchRecord (record);
    out.addArray (bytes.data(), int (bytes.size()));

    // Diagnostic output: each slot's effect code; patch 7 also with its values and every byte.
    static const juce::String chainLabel = diagnosticLabel ("\xe6\x95\x88\xe6\x9e\x9c\xe9\x93\xbe"); // effect chain
    juce::String log;
    for (int m = 0; m < kRecordModules; ++m)
    {
        const auto& slot = record.modules[size_t (m)];
        log << chainLabel << ":" << m << "  code:" << intFromRecordWide (slot.code) << " \n";
        if (index == 7)
            for (auto value : slot.params)
                log << "value:" << int (value) << " ";
        log << "\n";
    }
    if (index == 7)
    {
        for (auto b : bytes)
            log << int (b) << " ";
        log << "\n ";
    }
    std::fputs (log.toRawUTF8(), stdout);
    return out;
}

void PresetManager::updateGlobalParamWithStruct (Upload_Global& block)
{
    applyGlobalBlock (block, *this);
}
