/*
 * Applies what the unit sends to the editor's model and tells the listeners. Channel messages
 * enter through channelMessageDeal and parameter frames through sysExSendDeal, which finds the
 * address in the map, checks the payload length and then decodes by the row's parameter. Plain
 * global settings are decoded from a table, the other rows in a switch, with module switches and
 * effects passed on to two small methods. Both entry points write to the same current patch and
 * global settings, so a value that arrives by either route ends up in the same field.
 */
#include "device/AddressMap.h"
#include "device/MIDIManager.h"
#include "model/DataManager.h"
#include "model/EffectSlots.h"
#include "model/PresetManager.h"
#include "model/ConstVar.h"
#include "model/UserIR.h"

#include "device/ModelFields.h"

#include <cstdio>
#include <string>

// The decoding tables of what the unit sends: its control and program changes, its reports and its
// reads. Each report is looked up in the address map; a row that the unit may not write (no U) and
// an address the map does not know are ignored. Model writes come first, then the listener calls,
// so a listener that re-reads the model sees the new value. A report whose index names nothing
// (a patch, bank or IR slot out of range) changes nothing, tells nobody and leaves a log line.

namespace
{
using addressmap::Param;
using uint8 = juce::uint8;

/** Payload bytes of one frame from the unit, counted from 1; 0 past the end. */
struct Payload
{
    explicit Payload (const juce::MidiMessage& m)
        : message (m)
    {
    }

    int operator[] (int n) const { return MIDIHelper::payloadByte (message, n); }
    int size() const { return MIDIHelper::payloadSize (message); }

    // Held by reference, so a Payload must not outlive the message it was made from.
    const juce::MidiMessage& message;
};

// Does nothing unless traffic dumping is on. The flush makes each line appear at once, even when
// stdout is buffered.
void writeOut (const std::string& text)
{
    if (MIDIManager::dumpTraffic)
    {
        std::fwrite (text.data(), 1, text.size(), stdout);
        std::fflush (stdout);
    }
}

// Returns void so that a decoder can log and leave in one statement, `return logIgnored (...)`.
void logIgnored (juce::uint32 address, const char* what, int value)
{
    writeOut ("ignored report " + juce::String::toHexString ((int)address).toStdString() + ": " + what + " " +
              std::to_string (value) + "\n");
}

/** Every byte of the message as " %d", then a newline. */
void printBytes (const juce::MidiMessage& message)
{
    std::string text;
    for (int i = 0; i < message.getRawDataSize(); ++i)
        text += " " + std::to_string ((int)message.getRawData()[i]);
    writeOut (text + "\n");
}

/** A report of 0x20700 of this size or more is the IR names block, a shorter one an upload answer. */
constexpr int kIRBlockMinSize = 19;

/** A name from the payload bytes from `first` on, up to the end or, when `stopAtZero`, a 0 byte;
    characters outside 0x20-0x7D are skipped. */
juce::String nameFrom (const Payload& p, int first, bool stopAtZero = true)
{
    juce::String name;
    // A byte outside the range is left out without ending the name. From 65, 0, 66 the result is
    // "A" when `stopAtZero` is set and "AB" when it is not.
    for (int n = first; n <= p.size() && !(stopAtZero && p[n] == 0); ++n)
        if (p[n] >= 0x20 && p[n] <= 0x7D)
            name += (juce::juce_wchar)p[n];
    return name;
}

/** The payload bytes a row reads; a shorter report of it is ignored. The rows handed on whole and
    the software state (whose short forms mean something) need none. */
int bytesRead (Param param)
{
    if (param == Param::softwareState || addressmap::handedOnWhole (param))
        return 0;
    // Each number is the highest payload position that the row's decoder reads: patchTempo uses
    // bytes 3 and 4, so it needs 4. A decoder that starts to read a further byte needs a higher
    // number here, or a short report would be decoded with a 0 in its place.
    switch (param)
    {
        case Param::globalTempo:
        case Param::currentPatch:
        case Param::savePatch:
        case Param::cabIsolate:
        case Param::patchUnitBytes:
        case Param::patchName:
        case Param::moduleEffect:
            return 2;
        case Param::linkSync:
            return 3;
        case Param::exp1Target:
        case Param::exp2Target:
        case Param::quickKnob:
        case Param::patchTempo:
            return 4;
        case Param::moduleParam:
            return 5;
        case Param::chainOrder:
            return kNumModules;
        default:
            return 1;
    }
}

/** The global settings that a report writes as one plain int field: the change kind of element k
    and the operation that reports it. Input and output levels report 0, the others the value. */
struct GlobalRow
{
    // Element k of the row stands for the change kind firstType + k and for operations[k]. The
    // kinds therefore have to be consecutive and in the order of the operations, and the list has
    // to cover each index the address map can give for the row.
    Param param;
    int firstType;
    std::vector<void (MIDIListener::*) (juce::uint8)> operations;
    // Concerns the call only: the model still gets the reported value, so a listener of such a row
    // has to read it from there.
    bool reportsZero;
};

const std::vector<GlobalRow>& globalRows()
{
    using L = MIDIListener;
    // Built once, at the first call. As an example, index 3 of the footswitch row writes the field
    // of GLOBAL_FS1_TAP + 3 and calls globalFS2Hold.
    static const std::vector<GlobalRow> table = {
        {Param::inputLevel, GLOBAL_INPUT_LEVEL, {&L::globalInput}, true},
        {Param::outputs,
         GLOBAL_UNBALANCED_OUTPUT_LEVEL,
         {&L::globalOutputUnbal, &L::globalOutputBal, &L::globalOutputMode},
         true},
        {Param::footswitches,
         GLOBAL_FS1_TAP,
         {&L::globalFS1Tap, &L::globalFS1Hold, &L::globalFS2Tap, &L::globalFS2Hold, &L::globalFS3Tap, &L::globalFS3Hold,
          &L::globalFS4Tap, &L::globalFS4Hold},
         false},
        {Param::footswitchPairs, GLOBAL_FS12, {&L::globalFS1_2, &L::globalFS2_3, &L::globalFS3_4}, false},
        {Param::externFootswitch,
         GLOBAL_EXT_FS_LEFT_TAP,
         {&L::globalExternFSLeftTap, &L::globalExternFSLeftHold, &L::globalExternFSRightTap,
          &L::globalExternFSRightHold, &L::globalExternFSLeftAndRightTap},
         false},
        {Param::looperSync, GLOBAL_LOOPER_SYNC, {&L::globalDreamLooperSync}, false},
        {Param::nameNumSelect, GLOBAL_NAME_NUMBER_SELECT, {&L::globalNameNumSel}, false},
        {Param::usbOutGain, GLOBAL_USB_OUTPUT_GAIN, {&L::globalUSBOutGain}, false},
        {Param::display, GLOBAL_BRIGHTNESS, {&L::globalBrightness, &L::globalContrast, &L::globalMIDI_Channel}, false},
        {Param::usbAudio, GLOBAL_USB_AUDIO_LEFT, {&L::globalUSBAudioLeft, &L::globalUSBAudioRight}, false},
        {Param::bankPreselect, GLOBAL_BANK_PRESELECT, {&L::globalBankPreSeleFlagChanged}, false},
        {Param::exp2Type, GLOBAL_EXP2_TYPE, {&L::globalEXP2ConnectTypeChanged}, false},
        {Param::usbGain, GLOBAL_USB_GAIN, {&L::globalUSBGain}, false},
    };
    return table;
}

// The reverse of cabIsolateBytes: the first byte stands for CAB_ISOLATE_FIRST, the second for
// CAB_ISOLATE_SECOND, and both set for CAB_ISOLATE_BOTH.
CABIsolate_Type cabIsolateOf (int first, int second)
{
    if (first == 0 && second == 0)
        return CAB_ISOLATE_NONE;
    if (first == 0 && second == 1)
        return CAB_ISOLATE_SECOND;
    if (first == 1 && second == 0)
        return CAB_ISOLATE_FIRST;
    if (first == 1 && second == 1)
        return CAB_ISOLATE_BOTH;
    // A byte other than 0 or 1 in either place counts as no isolation.
    return CAB_ISOLATE_NONE;
}

// Follows the library's pointer at each call, so a patch must be current. A reference kept from
// before a patch selection may still name the previous patch.
PresetModel& current()
{
    return *PresetManager::instance()->currentPreset;
}

ControllAndEXPParam& block()
{
    return *current().ctrlAndExp;
}

/** 0x501: the link's sync state, then the unit's current bank and patch number (1-99). */
void applyLinkSync (MIDIManager& link, const Payload& p, juce::uint32 address)
{
    // Checked before anything is written, so a report with a bad patch number leaves the sync flag
    // as it was too.
    if (p[3] < 1 || p[3] > PresetManager::patchesPerBank)
        return logIgnored (address, "patch number", p[3]);
    const bool inStep = p[1] != 0;
    link.synced = inStep;
    // This call comes before the bank and patch are stored, so its listeners still see the
    // previous numbers. selectPatchChanged follows once both are in place.
    link.listeners.call (&MIDIListener::handleSynSoft, inStep);
    auto& global = PresetManager::instance()->globalParam;
    global.currentBank = p[2];
    // The report counts patches from 1 and the model from 0, so 99 is stored as 98. Only the
    // numbers are set here; the current preset is not switched.
    global.currentPatch = p[3] - 1;
    link.listeners.call (&MIDIListener::selectPatchChanged);
}

/** 0x20620 (rename) and 0x20621 (delete): the name of user IR slot v, kept in the catalogue. */
void applyUserIRName (MIDIManager& link, const Payload& p, juce::uint32 address, bool rename)
{
    const int slot = p[1];
    // The slot is checked before the catalogue is asked for it, and a bad one ends the report
    // before any listener hears of it.
    if (!userIR::isSlot (slot))
        return logIgnored (address, "IR slot", slot);
    const auto name = rename ? nameFrom (p, 2) : juce::String();
    // A slot without a catalogue entry has no name to store, but the listeners are still told. A
    // delete stores an empty name.
    if (auto* entry = DataManager::instance()->userIREntry (slot))
        entry->Name = name;
    if (rename)
        link.listeners.call (&MIDIListener::irRename, name, slot);
    else
        link.listeners.call (&MIDIListener::irDelete, slot);
}
} // namespace

//==============================================================================
namespace
{
/** The bank's patch `index` becomes the current patch: the user bank for any bank but 0. */
bool selectPatch (PresetManager& library, int bank, int index)
{
    // Indexes count from 0 here while setCurrentPreset takes a number from 1, so index 0 asks for
    // patch 1. The result tells the caller whether there is a selection to report.
    return library.setCurrentPreset (bank != 0 ? PRESETS_USER : PRESETS_FACTORY, index + 1);
}

/** The operation named after module m of MODULETYPE order (its place in the interface differs). */
void (MIDIListener::*moduleSwitchOperation (int module)) (bool)
{
    using L = MIDIListener;
    // Kept in MODULETYPE order, so module 3 gives moduleNROnOrOff. The index is not checked here;
    // the caller has to pass a value below kNumModules.
    static constexpr void (L::*operations[kNumModules]) (bool) = {
        &L::moduleFX1OnOrOff, &L::moduleFX2OnOrOff, &L::moduleAMPOnOrOff, &L::moduleNROnOrOff,  &L::moduleCABOnOrOff,
        &L::moduleEQOnOrOff,  &L::moduleFX3OnOrOff, &L::moduleDLYOnOrOff, &L::moduleRVBOnOrOff,
    };
    return operations[module];
}

constexpr int kLastPatchIndex = PresetManager::patchesPerBank - 1;
// Stops the build when the patches per bank and the program range of the mapping drift apart.
static_assert (kLastPatchIndex == midimap::kLastPatchProgram, "the mapping document's program range");
} // namespace

// Handles program changes first, then the range of module switches, then the single controllers.
// Controllers without a case still teach the channel but change nothing else.
void MIDIManager::channelMessageDeal (const juce::MidiMessage& message)
{
    // Both the channel byte and the first data byte are read below, so a shorter message is left
    // alone.
    if (message.getRawDataSize() < 2)
        return;
    const auto* bytes = message.getRawData();
    auto& library = *PresetManager::instance();
    auto& global = library.globalParam;
    // The unit's channel is learned from every channel message, kept apart from its channel setting.
    global.learnedMidiChannel = bytes[0] & 0x0F;

    if (message.isProgramChange())
    {
        const int program = bytes[1];
        // The program number is already an index from 0 and selects within the bank stored last.
        // Programs above the last index have no effect beyond the learned channel.
        if (program <= kLastPatchIndex && selectPatch (library, global.currentBank, program))
            listeners.call (&MIDIListener::selectPatchChanged);
        return;
    }
    if (!message.isController() || message.getRawDataSize() < 3)
        return;

    const int controller = bytes[1];
    const int v = bytes[2];
    // Switch controllers follow the MIDI convention: 0-63 is off, 64-127 is on. Cases that carry a
    // value use `v` itself.
    const bool on = v >= 64;
    // Taken after program changes are done with. The stepping cases below select another patch but
    // do not use this reference afterwards.
    auto& patch = current();
    const auto tellSelected = [this] (bool selected)
    {
        if (selected)
            listeners.call (&MIDIListener::selectPatchChanged);
    };

    // The switches occupy kNumModules consecutive controllers, so one subtraction gives the
    // module, and this test keeps both the effects array and the operation table within range.
    if (controller >= kFirstModuleSwitchController && controller < kFirstModuleSwitchController + kNumModules)
    {
        const int module = controller - kFirstModuleSwitchController;
        patch.effects[module]->switchOn = on;
        listeners.call (moduleSwitchOperation (module), on);
        return;
    }

    using L = MIDIListener;
    switch (controller)
    {
        case kBankSelectController:
            // Only the number is stored. A program change that follows selects its patch from this
            // bank.
            global.currentBank = v;
            listeners.call (&L::selectPatchChanged);
            break;
        case kPatchVolumeController:
            patch.volume = v;
            listeners.call (&L::currentVolumeChanged, v);
            break;
        case kExp1Controller:
            // The sense is reversed against the other switches: 0-63 sets exp1 and 64-127 clears
            // it.
            patch.ctrlAndExp->exp1 = v < 64;
            listeners.call (&L::Exp1OnOrOff, v < 64);
            break;
        // The six quick knob halves go to the listeners one by one. They are neither joined nor
        // written to the model here.
        case midimap::kFirstQuickKnobHalf:
            listeners.call (&L::quickKnob1MSB, (uint8)v);
            break;
        case midimap::kFirstQuickKnobHalf + 1:
            listeners.call (&L::quickKnob1LSB, (uint8)v);
            break;
        case midimap::kFirstQuickKnobHalf + 2:
            listeners.call (&L::quickKnob2MSB, (uint8)v);
            break;
        case midimap::kFirstQuickKnobHalf + 3:
            listeners.call (&L::quickKnob2LSB, (uint8)v);
            break;
        case midimap::kFirstQuickKnobHalf + 4:
            listeners.call (&L::quickKnob3MSB, (uint8)v);
            break;
        case midimap::kFirstQuickKnobHalf + 5:
            listeners.call (&L::quickKnob3LSB, (uint8)v);
            break;
        case midimap::kBankDown:
            // The test comes before the &&, so at the lowest bank no selection is tried and no
            // listener is called. The patch index is kept across the step.
            tellSelected (global.currentBank > 0 && selectPatch (library, global.currentBank - 1, global.currentPatch));
            break;
        case midimap::kBankUp:
            // Steps up only from bank 0, to the user bank; from any higher bank the controller
            // does nothing.
            tellSelected (global.currentBank <= 0 &&
                          selectPatch (library, global.currentBank + 1, global.currentPatch));
            break;
        case midimap::kPatchDown:
            // No step wraps round: patch down does nothing at index 0, and patch up goes from 97
            // to 98 and then stops.
            tellSelected (global.currentPatch >= 1 &&
                          selectPatch (library, global.currentBank, global.currentPatch - 1));
            break;
        case midimap::kPatchUp:
            tellSelected (global.currentPatch <= kLastPatchIndex - 1 &&
                          selectPatch (library, global.currentBank, global.currentPatch + 1));
            break;
        case midimap::kTuner:
            listeners.call (&L::tunerOnOrOff, on);
            break;
        case kDrumOnController:
            global.drumOn = on;
            listeners.call (&L::drumOnOrOff, on);
            break;
        case kDrumPlayController:
            library.drum.playing = on;
            listeners.call (&L::drumPlayOrStop, on);
            break;
        case kDrumStyleController:
            library.drum.style = v;
            listeners.call (&L::drumStyle, (uint8)v);
            break;
        case kDrumVolumeController:
            library.drum.volume = v;
            listeners.call (&L::drumVolume, (uint8)v);
            break;
        case kCtrlStateController:
            patch.ctrlAndExp->ctrlState = on;
            listeners.call (&L::CTRLOnOrOff, on);
            break;
        case kTempoHighController:
            // Each half replaces its own part and keeps the other. From a tempo of 120, a high
            // half of 1 gives 1 * 128 + 120 = 248, and a low half of 12 then gives 248 / 128 * 128
            // + 12 = 140. The listener called between the two sees the 248.
            global.tempo = v * 128 + global.tempo % 128;
            listeners.call (&L::tempoMSB, (uint8)v);
            break;
        case kTempoLowController:
            global.tempo = global.tempo / 128 * 128 + v;
            listeners.call (&L::tempoLSB, (uint8)v);
            break;
        case midimap::kTapTempo:
            listeners.call (&L::tapTempo, (uint8)v);
            break;
        case kScreenLockController:
            global.screenLock = on;
            listeners.call (&L::screenLockOnOrOff, on);
            break;
        default:
            break;
    }
}

// Decodes a parameter frame that came from the unit. The checks run in a fixed order, address,
// write permission, then length, so that the decoders below can read their payload bytes without
// testing for them.
void MIDIManager::sysExSendDeal (const juce::MidiMessage& message)
{
    const auto address = MIDIHelper::addressOf (message);
    const auto match = addressmap::find (address);
    if (!match || !match->row->has (addressmap::U))
        return;

    const Payload p (message);
    // The first payload byte, used by nearly every row. It is 0 for an empty payload, which rows
    // that need no bytes can have.
    const int v = p[1];
    // The element's position within its row, which the cases below turn into an item, a field, a
    // knob or a module.
    const int k = match->index;
    const auto param = match->row->param;
    if (p.size() < bytesRead (param))
        return logIgnored (address, "payload bytes", p.size());

    auto& library = *PresetManager::instance();
    auto& global = library.globalParam;
    for (const auto& row : globalRows())
    {
        if (row.param != param)
            continue;
        // The field pointer is used without a test, so each kind that the table can produce must
        // have an int field in globalIntField. The return keeps these rows out of the switch.
        global.*globalIntField (row.firstType + k) = v;
        listeners.call (row.operations[(size_t)k], (uint8)(row.reportsZero ? 0 : v));
        return;
    }

    switch (param)
    {
        case Param::softwareState:
        {
            listeners.call (&MIDIListener::handleSoftState, v);
            auto& model = ConstVar::getInstance()->modelIndex;
            // With two or more payload bytes the second names the model, and a value other than 0
            // or 1 leaves the stored one alone. A single byte of 1 means model 0. An empty payload
            // reaches only handleSoftState, with 0.
            if (message.getRawDataSize() >= wire::kFrameOverhead + 2)
            {
                if (p[2] == 0 || p[2] == 1)
                    model = p[2];
                if (v == 1)
                    listeners.call (&MIDIListener::skipConnectedView);
            }
            else if (message.getRawDataSize() == wire::kFrameOverhead + 1 && v == 1)
            {
                model = 0;
                listeners.call (&MIDIListener::skipConnectedView);
            }
            break;
        }
        case Param::linkSync:
            applyLinkSync (*this, p, address);
            break;
        case Param::updateEnd:
        case Param::updateInfo:
        case Param::patchPacket:
            listeners.call (&MIDIListener::handleMessage, message);
            break;
        case Param::patchAck:
            listeners.call (&MIDIListener::presetTransferACK, message);
            break;
        case Param::irBlock:
            // The size compared is that of the whole message, not of its payload.
            if (message.getRawDataSize() >= kIRBlockMinSize)
                listeners.call (&MIDIListener::handleLargeMessage, message);
            else
                listeners.call (&MIDIListener::handleIRLoadMessage, message);
            break;
        case Param::storedPatchRead:
        case Param::globalBlock:
            // Prints only while traffic dumping is on, because writeOut checks the flag.
            printBytes (message);
            listeners.call (&MIDIListener::handleLargeMessage, message);
            break;
        case Param::loadNext:
            listeners.call (&MIDIListener::loadPresetNext, (uint8)v);
            break;
        case Param::patchVolume:
            listeners.call (&MIDIListener::currentVolumeChanged, v);
            break;
        case Param::factoryReset:
            listeners.call (&MIDIListener::startResetFactory, (uint8)v);
            break;
        case Param::savePatch:
            // A first byte other than 1 is not a save and is passed over without a log line. For a
            // save, patch numbers 1-99 reach the listeners as 0-98.
            if (v != 1)
                break;
            if (p[2] < 1 || p[2] > PresetManager::patchesPerBank)
                logIgnored (address, "patch number", p[2]);
            else
                listeners.call (&MIDIListener::saveCurrentPreset, (uint8)(p[2] - 1));
            break;
        case Param::irRename:
        case Param::irDelete:
            applyUserIRName (*this, p, address, match->row->param == Param::irRename);
            break;
        // Model rows.
        case Param::ctrlTarget:
            // Any non-zero byte assigns the module, unlike the switch values below, which count as
            // on from 64. The listener receives the byte unchanged.
            block().ctrlTarget[k] = v != 0;
            listeners.call (&MIDIListener::CTRLValueChanged, (ControllAndEXPParamType)(CTRL_TARGET_FX1 + k), v);
            break;
        case Param::ctrlState:
            block().ctrlState = v >= 64;
            listeners.call (&MIDIListener::CtrlState, v >= 64);
            break;
        case Param::exp1Target:
        case Param::exp2Target:
        {
            // EXP 1 owns items 0-3 and EXP 2 items 4-7, so index 2 of the second row is item 6,
            // reported as EXP_ITEM1 + 6.
            const int item = (param == Param::exp1Target ? 0 : 4) + k;
            auto& target = block().expItems[item];
            target.moduleID = v;
            // Module 0 means no target, so the other fields are cleared whatever the remaining
            // bytes hold; expTargetBytes sends an unset item as four zeros. Otherwise halves of 2
            // and 5 make the effect 2 * 128 + 5 = 261.
            target.effectIndex = v != 0 ? p[2] * 128 + p[3] : 0;
            target.targetIndex = v != 0 ? p[4] : 0;
            listeners.call (&MIDIListener::CTRLValueChanged, (ControllAndEXPParamType)(EXP_ITEM1 + item), 0);
            break;
        }
        case Param::exp1Range:
        case Param::exp2Range:
        {
            const bool second = param == Param::exp2Range;
            // Three consecutive elements make one item: minimum, maximum, curve. Index 4 of the
            // second row is item 4 + 4 / 3 = 5 with field 4 % 3 = 1, its maximum, the same layout
            // sendCtrlExpChange uses.
            auto& item = block().expItems[(second ? 4 : 0) + k / 3];
            (k % 3 == 0 ? item.minValue : k % 3 == 1 ? item.maxValue : item.curve) = v;
            // The kinds of items 1-4 and 5-8 form two separate runs, each in element order, so the
            // start depends on the pedal.
            const int type = (second ? EXP_ITEM5_MIN : EXP_ITEM1_MIN) + k;
            listeners.call (&MIDIListener::CTRLValueChanged, (ControllAndEXPParamType)type, v);
            break;
        }
        case Param::exp1Volume:
        {
            auto& b = block();
            (k == 0 ? b.volumeMin : k == 1 ? b.volumeMax : b.volumeCurve) = v;
            listeners.call (&MIDIListener::CTRLValueChanged, (ControllAndEXPParamType)(EXP1_VOLUME_MIN + k), v);
            break;
        }
        case Param::tunerPitch:
            // The model gets the pitch with the offset removed, while the listener gets the byte
            // as it was sent.
            library.tuner.refPitch = v - kTunerPitchOffset;
            listeners.call (&MIDIListener::tunerRefPitch, v);
            break;
        case Param::tunerMode:
            library.tuner.mode = v;
            listeners.call (&MIDIListener::tunerMode, v);
            break;
        case Param::drumOn:
            global.drumOn = v >= 64;
            listeners.call (&MIDIListener::DrumScreenState, v >= 64);
            break;
        case Param::drumPlay:
            library.drum.playing = v >= 64;
            listeners.call (&MIDIListener::drumPlayOrStop, v >= 64);
            break;
        case Param::drumStyle:
            library.drum.style = v;
            listeners.call (&MIDIListener::drumStyle, (uint8)v);
            break;
        case Param::drumVolume:
            library.drum.volume = v;
            listeners.call (&MIDIListener::drumVolume, (uint8)v);
            break;
        case Param::globalTempo:
            // Bytes 1 and 72 make 200. The listener is passed a plain 0 and has to read the tempo
            // from the model.
            global.tempo = v * 128 + p[2];
            listeners.call (&MIDIListener::globalTempo, (uint8)0);
            break;
        case Param::quickKnob:
        {
            auto& knob = block().quickKnobs[k];
            knob.target = v;
            knob.effectCode = p[2] * 128 + p[3];
            knob.paramIndex = p[4];
            listeners.call (k == 0   ? &MIDIListener::quickKnob1ValueChanged
                            : k == 1 ? &MIDIListener::quickKnob2ValueChanged
                                     : &MIDIListener::quickKnob3ValueChanged);
            break;
        }
        case Param::currentPatch:
            // Compared as a number before the cast, so only the two known banks reach
            // setCurrentPreset. The patch number is passed on unchanged, counted from 1, where
            // selectPatch has to add 1 to its index.
            if (v != PRESETS_FACTORY && v != PRESETS_USER)
                return logIgnored (address, "bank", v);
            if (!library.setCurrentPreset ((PresetsType)v, p[2]))
                return logIgnored (address, "patch number", p[2]);
            listeners.call (&MIDIListener::selectPatchChanged);
            break;
        case Param::patchTempo:
            // The tempo stands in the third and fourth bytes; the first two are not used.
            current().tempo = p[3] * 128 + p[4];
            listeners.call (&MIDIListener::presetTempoChanged, current().tempo);
            break;
        case Param::ctrlMode:
            block().ctrlMode = v;
            listeners.call (&MIDIListener::CTRLValueChanged, CTRL_MODE, v);
            break;
        case Param::unitByte:
            block().unitByte = v;
            break;
        case Param::noCab:
            global.noCab = v != 0;
            listeners.call (&MIDIListener::globalNoCabState, (uint8)v);
            break;
        case Param::chainOrder:
            // The whole order is stored before the single call, so a listener does not see a
            // half-changed chain.
            for (int m = 0; m < kNumModules; ++m)
                current().chainOrder[m] = (juce::int16)p[1 + m];
            listeners.call (&MIDIListener::currentAlgorSequence);
            break;
        case Param::cabIsolate:
        {
            const auto value = cabIsolateOf (v, p[2]);
            global.cabIsolate = value;
            listeners.call (&MIDIListener::globalCABIsolateChanged, value);
            break;
        }
        case Param::patchUnitByte:
            current().unitBytes[0] = (uint8)v;
            break;
        case Param::patchUnitBytes:
            // The first byte chooses between unitBytes[1] and unitBytes[2]. Larger values are
            // dropped, which keeps the write within those two elements.
            if (v <= 1)
                current().unitBytes[1 + v] = (uint8)p[2];
            break;
        case Param::patchName:
        {
            auto& bank = library.bankOf (v == 0 ? PRESETS_FACTORY : PRESETS_USER);
            // The index counts from 0 here and is checked against the bank's real size before it
            // is used.
            if (p[2] >= bank.size())
                return logIgnored (address, "patch index", p[2]);
            // Read to the end of the payload, with zero bytes skipped, so text behind a zero still
            // belongs to the name.
            bank[p[2]]->name = nameFrom (p, 3, false);
            listeners.call (&MIDIListener::patchNameChanged, (uint8)p[2]);
            break;
        }
        case Param::moduleSwitch:
            sysExSendDealModuleState ((MODULETYPE)k, (uint8)v);
            break;
        case Param::moduleEffect:
        {
            const int code = v * 128 + p[2];
            // An effect that is already loaded is not loaded again, and the listeners hear nothing
            // of it.
            if (code != current().effects[k]->code)
                sysExSendDealModuleEffect ((MODULETYPE)k, code);
            break;
        }
        case Param::moduleParam:
        {
            const int code = v * 128 + p[2], index = p[3], value = p[4] * 128 + p[5];
            auto& slot = *current().effects[k];
            // The value is stored only when the slot holds the effect the report speaks of and has
            // such a parameter, so a report about another effect cannot overwrite this one's
            // values. The listeners are told either way and receive the code to compare.
            if (slot.code == code && index < slot.params.size())
                slot.params[index]->value = (float)value;
            listeners.call (&MIDIListener::moduleParamValue, (MODULETYPE)k, code, index, value);
            break;
        }
        default:
            break;
    }
}

void MIDIManager::sysExSendDealModuleState (MODULETYPE module, uint8 value)
{
    // Values from 64 switch the module on, the same threshold as for its control change.
    current().effects[module]->switchOn = value >= 64;
    listeners.call (&MIDIListener::moduleStateChanged, module, value >= 64);
}

void MIDIManager::sysExSendDealModuleEffect (MODULETYPE module, int code)
{
    const auto* entry = DataManager::instance()->entryOf (module, code);
    // A code the catalogue does not list for this module leaves the slot and the listeners
    // untouched.
    if (entry == nullptr)
        return;

    loadEffect (*current().effects[module], *entry);
    // Sent after the load, so the slot already holds the new effect. Only the low eight bits of
    // the code fit the argument, so 300 arrives as 44; the full code has to be read from the
    // model.
    listeners.call (&MIDIListener::moduleEffectType, module, (uint8)(code & 0xFF));
}
