/*
 * Feeds the link manager one hand-built frame at a time and turns the listener calls that follow
 * into text a test can compare. The path runs from report() or unitFrame() through
 * ReportsFixture::feed() into handleUnitMessage(), and back through CallLog, which sits on the
 * manager's listener list. The short accessors reach the shared PresetManager, so a test can also
 * check what a frame changed in the model. The log is emptied at the start of each feed(), so its
 * contents must be read before the next message goes in.
 */
#pragma once

#include "DeviceTestSupport.h"

#include "device/MIDIHelper.h"
#include "model/PresetManager.h"
#include "platform/MessageBoxes.h"

#include <string>
#include <vector>

namespace reports_test
{
using device_test::Bytes;

/** A parameter frame as the unit sends it (ZR300 header), written out without the frame builder. */
inline Bytes unitFrame (int command, juce::uint32 address, const Bytes& payload)
{
    // The fixed 0 settles the header; callers choose only the command, the address and the
    // payload.
    return testing_support::unitFrame (0, command, address, payload);
}

// 0x12 is the command that carries a value, the same one the simulated unit uses when it answers a
// read.
inline Bytes report (juce::uint32 address, const Bytes& payload)
{
    return unitFrame (0x12, address, payload);
}

// Looks the manager up on each call and hands out the object itself, not a copy, so a change made
// through it outlasts the calling line. The pointer is not checked, so an instance must exist.
inline PresetManager& library()
{
    return *PresetManager::instance();
}

// Follows currentPreset afresh on each call. A reference kept across a fed message may still name
// the patch that was current before it, so call this again after a patch change. currentPreset
// must be set.
inline PresetModel& current()
{
    return *library().currentPreset;
}

// Goes through current(), so it belongs to whichever patch is current at the time of the call.
inline ControllAndEXPParam& block()
{
    return *current().ctrlAndExp;
}

// Belongs to the library and not to a patch, so a patch change does not lead to a different object
// here.
inline GlobalParam& global()
{
    return library().globalParam;
}

/** Names every stored patch after its bank and index: "F0" ... "F98", "U0" ... "U98". */
inline void nameStoredPatches()
{
    // One index serves both banks, so each must hold at least patchesPerBank patches. Because the
    // names are unique, a test can tell from the name alone which bank and slot a patch came from.
    for (int i = 0; i < PresetManager::patchesPerBank; ++i)
    {
        library().factoryPresets[i]->name = "F" + juce::String (i);
        library().userPresets[i]->name = "U" + juce::String (i);
    }
}

/** Every listener call a report can cause, as text: "name(arg,arg)"; raw messages as their size. */
class CallLog : public MIDIListener
{
public:
    // Each override logs its own name, typed by hand, and tests compare that text, so a renamed
    // method needs its string changed too. The override keyword makes the build fail when a
    // signature drifts from MIDIListener.
    void skipConnectedView() override { add ("skipConnectedView"); }
    void selectPatchChanged() override { add ("selectPatchChanged"); }
    void patchNameChanged (uint8 i) override { add ("patchNameChanged", i); }
    void currentVolumeChanged (int v) override { add ("currentVolumeChanged", v); }
    void quickKnob1MSB (uint8 v) override { add ("quickKnob1MSB", v); }
    void quickKnob1LSB (uint8 v) override { add ("quickKnob1LSB", v); }
    void quickKnob2MSB (uint8 v) override { add ("quickKnob2MSB", v); }
    void quickKnob2LSB (uint8 v) override { add ("quickKnob2LSB", v); }
    void quickKnob3MSB (uint8 v) override { add ("quickKnob3MSB", v); }
    void quickKnob3LSB (uint8 v) override { add ("quickKnob3LSB", v); }
    void tempoMSB (uint8 v) override { add ("tempoMSB", v); }
    void tempoLSB (uint8 v) override { add ("tempoLSB", v); }
    void Exp1OnOrOff (bool on) override { add ("Exp1OnOrOff", on); }
    void CTRLOnOrOff (bool on) override { add ("CTRLOnOrOff", on); }
    // The enum is logged as its number: type 1 with value 64 gives "CTRLValueChanged(1,64)".
    void CTRLValueChanged (ControllAndEXPParamType t, int v) override { add ("CTRLValueChanged", t, v); }
    void moduleFX1OnOrOff (bool on) override { add ("moduleFX1OnOrOff", on); }
    void moduleFX2OnOrOff (bool on) override { add ("moduleFX2OnOrOff", on); }
    void moduleFX3OnOrOff (bool on) override { add ("moduleFX3OnOrOff", on); }
    void moduleAMPOnOrOff (bool on) override { add ("moduleAMPOnOrOff", on); }
    void moduleNROnOrOff (bool on) override { add ("moduleNROnOrOff", on); }
    void moduleCABOnOrOff (bool on) override { add ("moduleCABOnOrOff", on); }
    void moduleEQOnOrOff (bool on) override { add ("moduleEQOnOrOff", on); }
    void moduleDLYOnOrOff (bool on) override { add ("moduleDLYOnOrOff", on); }
    void moduleRVBOnOrOff (bool on) override { add ("moduleRVBOnOrOff", on); }
    void screenLockOnOrOff (bool on) override { add ("screenLockOnOrOff", on); }
    void tunerOnOrOff (bool on) override { add ("tunerOnOrOff", on); }
    void tunerRefPitch (int v) override { add ("tunerRefPitch", v); }
    void tunerMode (int v) override { add ("tunerMode", v); }
    void drumOnOrOff (bool on) override { add ("drumOnOrOff", on); }
    void drumPlayOrStop (bool on) override { add ("drumPlayOrStop", on); }
    void drumStyle (uint8 v) override { add ("drumStyle", v); }
    void drumVolume (uint8 v) override { add ("drumVolume", v); }
    void tapTempo (uint8 v) override { add ("tapTempo", v); }
    void DrumScreenState (bool on) override { add ("DrumScreenState", on); }
    void CtrlState (bool on) override { add ("CtrlState", on); }
    void globalInput (uint8 v) override { add ("globalInput", v); }
    void globalOutputUnbal (uint8 v) override { add ("globalOutputUnbal", v); }
    void globalOutputBal (uint8 v) override { add ("globalOutputBal", v); }
    void globalOutputMode (uint8 v) override { add ("globalOutputMode", v); }
    void globalTempo (uint8 v) override { add ("globalTempo", v); }
    void globalUSBAudioLeft (uint8 v) override { add ("globalUSBAudioLeft", v); }
    void globalUSBAudioRight (uint8 v) override { add ("globalUSBAudioRight", v); }
    void globalFS1Tap (uint8 v) override { add ("globalFS1Tap", v); }
    void globalFS1Hold (uint8 v) override { add ("globalFS1Hold", v); }
    void globalFS2Tap (uint8 v) override { add ("globalFS2Tap", v); }
    void globalFS2Hold (uint8 v) override { add ("globalFS2Hold", v); }
    void globalFS3Tap (uint8 v) override { add ("globalFS3Tap", v); }
    void globalFS3Hold (uint8 v) override { add ("globalFS3Hold", v); }
    void globalFS4Tap (uint8 v) override { add ("globalFS4Tap", v); }
    void globalFS4Hold (uint8 v) override { add ("globalFS4Hold", v); }
    void globalNoCabState (uint8 v) override { add ("globalNoCabState", v); }
    void globalFS1_2 (uint8 v) override { add ("globalFS1_2", v); }
    void globalFS2_3 (uint8 v) override { add ("globalFS2_3", v); }
    void globalFS3_4 (uint8 v) override { add ("globalFS3_4", v); }
    void globalBrightness (uint8 v) override { add ("globalBrightness", v); }
    void globalContrast (uint8 v) override { add ("globalContrast", v); }
    void globalMIDI_Channel (uint8 v) override { add ("globalMIDI_Channel", v); }
    void quickKnob1ValueChanged() override { add ("quickKnob1ValueChanged"); }
    void quickKnob2ValueChanged() override { add ("quickKnob2ValueChanged"); }
    void quickKnob3ValueChanged() override { add ("quickKnob3ValueChanged"); }
    void loadPresetNext (uint8 v) override { add ("loadPresetNext", v); }
    void moduleStateChanged (MODULETYPE m, bool on) override { add ("moduleStateChanged", m, on); }
    void moduleEffectType (MODULETYPE m, uint8 v) override { add ("moduleEffectType", m, v); }
    void moduleParamValue (MODULETYPE m, int c, int i, int v) override { add ("moduleParamValue", m, c, i, v); }
    void handleSoftState (int v) override { add ("handleSoftState", v); }
    void handleSynSoft (bool on) override { add ("handleSynSoft", on); }
    void handleMessage (const juce::MidiMessage& m) override { raw ("handleMessage", m); }
    void handleLargeMessage (const juce::MidiMessage& m) override { raw ("handleLargeMessage", m); }
    void handleIRLoadMessage (const juce::MidiMessage& m) override { raw ("handleIRLoadMessage", m); }
    void saveCurrentPreset (uint8 i) override { add ("saveCurrentPreset", i); }
    void presetTempoChanged (int t) override { add ("presetTempoChanged", t); }
    void startResetFactory (uint8 v) override { add ("startResetFactory", v); }
    void presetTransferACK (const juce::MidiMessage& m) override { raw ("presetTransferACK", m); }
    void currentAlgorSequence() override { add ("currentAlgorSequence"); }
    void globalCABIsolateChanged (CABIsolate_Type v) override { add ("globalCABIsolateChanged", v); }
    void globalBankPreSeleFlagChanged (uint8 v) override { add ("globalBankPreSeleFlagChanged", v); }
    void globalEXP2ConnectTypeChanged (uint8 v) override { add ("globalEXP2ConnectTypeChanged", v); }
    void globalExternFSLeftTap (uint8 v) override { add ("globalExternFSLeftTap", v); }
    void globalExternFSLeftHold (uint8 v) override { add ("globalExternFSLeftHold", v); }
    void globalExternFSRightTap (uint8 v) override { add ("globalExternFSRightTap", v); }
    void globalExternFSRightHold (uint8 v) override { add ("globalExternFSRightHold", v); }
    void globalExternFSLeftAndRightTap (uint8 v) override { add ("globalExternFSLeftAndRightTap", v); }
    void globalUSBGain (uint8 v) override { add ("globalUSBGain", v); }
    void globalDreamLooperSync (uint8 v) override { add ("globalDreamLooperSync", v); }
    void globalNameNumSel (uint8 v) override { add ("globalNameNumSel", v); }
    void globalUSBOutGain (uint8 v) override { add ("globalUSBOutGain", v); }
    // Converting to std::string selects the plain-text overload of text(); the template there
    // takes only values that can be cast to an integer.
    void irRename (juce::String name, int slot) override { add ("irRename", name.toStdString(), slot); }
    void irDelete (int slot) override { add ("irDelete", slot); }

    // One entry per callback, in the order the callbacks came, so a test can check order as well
    // as content.
    std::vector<std::string> calls;
    /** The raw messages handed on, in order. */
    std::vector<Bytes> messages;

private:
    // Overload choice decides the format: strings stay as they are, an exact bool becomes "true"
    // or "false", and the rest goes to the template. Without the bool version, true would be
    // logged as "1".
    static std::string text (const std::string& s) { return s; }
    static std::string text (bool b) { return b ? "true" : "false"; }
    // The cast lets enums and small integers share one path and keeps a uint8 a number: 65 gives
    // "65", not "A".
    template <typename T> static std::string text (T v) { return std::to_string ((long long)v); }

    // Builds the entry from left to right: "moduleEffectType" with 2 and 5 becomes
    // "moduleEffectType(2,5)". The fold runs over the comma operator, which fixes the order of the
    // arguments.
    template <typename... Args> void add (const std::string& name, Args... args)
    {
        std::string entry = name;
        // A call without arguments is logged as the bare name, so tests expect
        // "selectPatchChanged" with no parentheses.
        if constexpr (sizeof...(args) > 0)
        {
            std::string list;
            ((list += (list.empty() ? "" : ",") + text (args)), ...);
            entry += "(" + list + ")";
        }
        calls.push_back (entry);
    }

    // Splits a raw message over two lists: the size goes into calls, the content into messages.
    // Their indices differ as soon as a callback without a raw message is logged.
    void raw (const std::string& name, const juce::MidiMessage& m)
    {
        // The size counts the whole message, including F0 and F7 of a system exclusive one.
        add (name, m.getRawDataSize());
        messages.push_back (device_test::bytesOf (m));
    }
};

/** A link on the simulated unit, the reports catalogue, a fresh patch library and a call log. */
class ReportsFixture : public device_test::LinkFixture
{
protected:
    ReportsFixture()
    {
        // The tick comes before the log joins, so callbacks from opening the unit's ports are not
        // recorded. The members below are already built when this body runs.
        tick();
        manager->listeners.add (&log);
    }

    /** Decodes one message as if the unit had just sent it; returns the calls it caused. */
    std::vector<std::string> feed (const Bytes& bytes)
    {
        // Both lists are emptied together, so messages still matches the returned calls until the
        // next feed().
        log.calls.clear();
        log.messages.clear();
        // The message is handed over directly instead of travelling through the simulated ports.
        // The returned copy holds what was called before this returns; a call made later lands in
        // log.calls alone.
        manager->handleUnitMessage (device_test::messageOf (bytes));
        return log.calls;
    }

    testing_support::ScopedDataFolder folder{testing_support::fixture ("reports/data")};
    platform::RecordingMessageBoxes boxes;
    CallLog log;
};
} // namespace reports_test
