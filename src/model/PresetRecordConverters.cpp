/*
 * Translates between the fixed-width record the unit exchanges and the patch objects the editor
 * works on. Going out, getDataArrayForPresetModel fills a record through recordFromPreset and
 * returns its encoded bytes. Coming in, updatePresetWithStruct picks the patch and
 * applyRecordToPreset overwrites it, with rebuildSlot turning each module's effect code and raw
 * values into named parameters by means of the catalogue. An unset -1 of the model travels as all
 * one bits, so the casts of the two directions must stay a matching pair.
 */
#include "model/PresetRecordConverters.h"

#include "model/DataManager.h"
#include "model/EffectSlots.h"
#include "model/PresetManager.h"
#include "model/PresetModel.h"
#include "model/TrafficDump.h"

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

/** 0xFF is how an unset index (-1) travels in a byte field. */
int indexFromByte (uint8_t b)
{
    return b == 0xFF ? -1 : int (b);
}

/** A catalogue default as the integer the unit takes: truncated toward zero, safely. */
int truncatedValue (double value)
{
    // Converting NaN or a number beyond the range of int is undefined behaviour, hence the test
    // and the clamp before the cast.
    if (std::isnan (value))
        return 0;
    return int (
        juce::jlimit (double (std::numeric_limits<int>::min()), double (std::numeric_limits<int>::max()), value));
}

// The code matters only for EQ, where 4 gives 0 and any other code, an unset -1 included, gives 2.
int editorKindOf (int module, int code)
{
    if (module == MODULE_CAB)
        return 1;
    if (module == MODULE_EQ)
        return code == 4 ? 0 : 2;
    return 0;
}

/** The first control of `controls` named `name` (ignoring case) replaces a value outside its
    limits by its default; the other controls of the list are not looked at. */
template <typename Controls, typename Limits>
void holdAgainst (const Controls& controls, const juce::String& name, int& value, Limits limitsOf)
{
    for (const auto* control : controls)
    {
        if (!control->Name.equalsIgnoreCase (name))
            continue;
        const auto [low, high] = limitsOf (*control);
        // An outside value is not moved to the nearest limit: with limits 0 to 100 and default 50,
        // both 130 and an unset -1 become 50.
        if (double (value) > high || double (value) < low)
            value = truncatedValue (control->DefaultValue);
        return;
    }
}

/** The catalogue's test of one received value, list by list; each list sees the value as the
    previous one left it. */
int checkedValue (const AlgorithmModel& entry, const juce::String& name, int value)
{
    auto ownRange = [] (const auto& c) { return std::pair<double, double> (c.Min, c.Max); };
    holdAgainst (entry.knobs, name, value, ownRange);
    holdAgainst (entry.switches, name, value, [] (const auto&) { return std::pair<double, double> (0.0, 1.0); });
    holdAgainst (entry.textEditors, name, value, ownRange);
    holdAgainst (entry.comboxes, name, value,
                 [] (const auto& c) { return std::pair<double, double> (0.0, double (c.items.size() - 1)); });
    holdAgainst (entry.sliders, name, value, ownRange);
    return value;
}

// Refills one slot from its record module. The code is stored even when the catalogue has no entry
// for it; the module's first entry then lends its parameter names and, when values are checked,
// its limits.
void rebuildSlot (const Upload_Preset::Module& source, int module, PresetEffect& slot, RecordValueCheck check)
{
    slot.moduleName = kModuleNames[module];
    slot.code = intFromRecordWide (source.code);
    slot.type = editorKindOf (module, slot.code);
    slot.switchOn = source.switchOn != 0;

    auto& catalogue = *DataManager::instance();
    const AlgorithmModel* entry = catalogue.entryOf (module, slot.code);
    if (entry != nullptr)
        slot.effectName = entry->Name;
    else
        entry =
            catalogue.effectLists[module].getFirst(); // parameter names of the module's first effect; the name stays

    // Reached when the code is unknown and the module's list has no first entry either. Without
    // names no parameter can be built, so the old ones are dropped rather than left beside the new
    // code.
    if (entry == nullptr)
    {
        slot.params.clear();
        return;
    }

    // One parameter per name of the entry, so position and parameter index always agree. The record
    // has no value for a position past its fifteenth.
    rebuildParameters (slot, *entry,
                       [&] (int i, const juce::String& name) -> std::optional<float>
                       {
                           // A position past the fifteenth starts as 0 and still goes through the
                           // check, so under a minimum of 1 it ends at the control's default.
                           int value = i < kRecordParams ? intFromRecordWide (source.params[size_t (i)]) : 0;
                           if (check == RecordValueCheck::againstControls)
                               value = checkedValue (*entry, name, value);
                           return float (value);
                       });
}

juce::String diagnosticLabel (const char* utf8)
{
    return juce::String::fromUTF8 (utf8);
}
} // namespace

//==============================================================================
Upload_Preset recordFromPreset (const PresetModel& preset)
{
    // The record starts zeroed, so whatever is skipped below, such as an absent CTRL/EXP block or
    // slot, goes out as 0 and not as unset.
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
            // The byte casts keep the low 8 bits: a targetIndex of -1 becomes 0xFF, which
            // indexFromByte later turns back into -1. An effectIndex of -1 becomes 0xFFFF.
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
        // Stops at whichever ends first, the slot's parameters or the record's fifteen. A value of
        // 42.9 is stored as 42; -7 is held to -1 and so stored as unset.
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

// Ignores record.bank and record.index: choosing the patch is the caller's task. An existing
// CTRL/EXP block and existing slots are refilled, not replaced, so pointers to them stay valid.
void applyRecordToPreset (const Upload_Preset& record, PresetModel& preset, RecordValueCheck check)
{
    preset.deleted = record.deleted != 0;
    preset.modified = false;
    preset.volume = record.volume;
    preset.name = decodeRecordName (record.name.data(), record.name.size());

    if (preset.ctrlAndExp == nullptr)
        preset.ctrlAndExp = std::make_unique<ControllAndEXPParam>();
    auto& block = *preset.ctrlAndExp;
    block.ctrlState = record.ctrlState != 0;
    block.exp1 = record.exp1 != 0;
    for (int m = 0; m < kNumModules; ++m)
        block.ctrlTarget[m] = record.ctrlTarget[size_t (m)] != 0;
    block.volumeMin = record.volumeMin;
    block.volumeMax = record.volumeMax;
    block.volumeCurve = record.volumeCurve;
    for (int k = 0; k < kRecordExpItems; ++k)
    {
        const auto& source = record.expItems[size_t (k)];
        auto& item = block.expItems[k];
        item.moduleID = source.moduleID;
        item.effectIndex = intFromRecordWide (source.effectIndex);
        item.targetIndex = indexFromByte (source.targetIndex);
        item.minValue = source.minValue;
        item.maxValue = source.maxValue;
        item.curve = source.curve;
    }
    for (int q = 0; q < kRecordQuickKnobs; ++q)
    {
        const auto& source = record.quickKnobs[size_t (q)];
        auto& knob = block.quickKnobs[q];
        knob.target = source.target;
        knob.effectCode = intFromRecordWide (source.effectCode);
        knob.paramIndex = source.paramIndex;
    }
    block.ctrlMode = record.ctrlMode;
    block.unitByte = record.unitByte;

    // The record's tempo is unsigned; a value above 2147483647 is held at that maximum, since a
    // plain cast could turn it negative.
    preset.tempo = int (std::min<uint32_t> (record.tempo, uint32_t (std::numeric_limits<int>::max())));
    for (int m = 0; m < kRecordModules; ++m)
    {
        // Adds missing slots until effects[m] exists. The size before each addition is the new
        // slot's module index: with three slots present, m = 3 adds the one named kModuleNames[3].
        while (preset.effects.size() <= m)
            preset.effects.add (new PresetEffect (kModuleNames[preset.effects.size()]));
        rebuildSlot (record.modules[size_t (m)], m, *preset.effects[m], check);
    }
    for (int k = 0; k < kRecordModules; ++k)
        preset.chainOrder[k] = juce::int16 (record.chainOrder[size_t (k)]);
    for (int i = 0; i < kRecordUnitBytes; ++i)
        preset.unitBytes[i] = record.unitBytes[size_t (i)];
}

// The block's afterFootswitchPairs, zeroField and afterUsbGain are not stored in the library.
void applyGlobalBlock (const Upload_Global& g, PresetManager& library)
{
    library.tuner.refPitch = g.refPitch;
    library.tuner.mode = g.tunerMode;
    library.drum.playing = g.drumPlaying != 0;
    library.drum.style = g.drumStyle;
    library.drum.volume = g.drumVolume;
    // Both numbers are written without padding: 0x0105 gives 1.5 and 0x010C gives 1.12. Bits above
    // 15 are ignored.
    library.firmwareVersion =
        juce::String ((g.firmwareVersion >> 8) & 0xFF) + "." + juce::String (g.firmwareVersion & 0xFF);

    auto& p = library.globalParam;
    p.input = g.input;
    p.outputUnbal = g.outputUnbal;
    p.outputBal = g.outputBal;
    p.outputMode = g.outputMode;
    p.tempo = g.tempo;
    // The block keeps the footswitches by position, the library by name. The order of this table
    // joins the two, index 2 being FS2 tap, and it needs an entry for each element of the array.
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
    // Replaces the 0 that recordFromPreset gives a factory patch, so the bytes name the user bank
    // whatever the patch's origin.
    record.bank = 1;
    const auto bytes = encodePatchRecord (record);
    out.addArray (bytes.data(), int (bytes.size()));

    // Diagnostic output: each slot's effect code; patch 7 also with its values and every byte.
    if (!diagnostics::dumpTraffic)
        return out;
    static const juce::String chainLabel = diagnosticLabel ("\xe6\x95\x88\xe6\x9e\x9c\xe9\x93\xbe"); // effect chain
    juce::String log;
    for (int m = 0; m < kRecordModules; ++m)
    {
        const auto& slot = record.modules[size_t (m)];
        log << chainLabel << ":" << m << "  code:" << intFromRecordWide (slot.code) << " \n";
        // Values are printed as stored, so an unset one shows as 65535, while an unset code shows
        // as -1.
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

void PresetManager::updatePresetWithStruct (Upload_Preset& record)
{
    // A name that fills all twenty bytes has no terminating zero, so the print is bounded by
    // strnlen.
    const char* name = reinterpret_cast<const char*> (record.name.data());
    if (diagnostics::dumpTraffic)
        std::printf ("bank:%d,patch:%d  name:%.*s\n", record.bank, record.index,
                     int (strnlen (name, record.name.size())), name);

    auto& bank = bankOf (record.bank != 0 ? PRESETS_USER : PRESETS_FACTORY);
    // A too large index wraps round to the start of the bank. If the bank holds no patch at the
    // resulting position, the record is dropped and nothing changes.
    const int index = record.index % patchesPerBank;
    if (index < bank.size())
        applyRecordToPreset (record, *bank[index], RecordValueCheck::againstControls);
}

void PresetManager::updateGlobalParamWithStruct (Upload_Global& block)
{
    applyGlobalBlock (block, *this);
}
