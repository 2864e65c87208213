#pragma once

// The one callback interface through which the device link reports what the unit did.

#include <juce_audio_basics/juce_audio_basics.h>

#include "model/Enums.h"

/** Receives the unit's state changes, the connection changes and the raw messages a transfer has to
    see. Every operation has an empty body, so a listener overrides only what it shows. A listener
    adds itself to MIDIManager::listeners and removes itself first thing in its destructor.

    Every call arrives on the message thread, after the report has been written into the model.
    The declaration order is fixed: it is the order of the virtual table. */
class MIDIListener
{
public:
    using uint8 = juce::uint8;

    virtual ~MIDIListener() = default;

    virtual void skipConnectedView() {}
    virtual void selectPatchChanged() {}
    virtual void patchNameChanged (uint8 index) {}
    virtual void currentVolumeChanged (int volume) {}
    virtual void quickKnob1MSB (uint8 value) {}
    virtual void quickKnob1LSB (uint8 value) {}
    virtual void quickKnob2MSB (uint8 value) {}
    virtual void quickKnob2LSB (uint8 value) {}
    virtual void quickKnob3MSB (uint8 value) {}
    virtual void quickKnob3LSB (uint8 value) {}
    virtual void tempoMSB (uint8 value) {}
    virtual void tempoLSB (uint8 value) {}
    virtual void Exp1OnOrOff (bool on) {}
    virtual void CTRLOnOrOff (bool on) {}
    virtual void CTRLValueChanged (ControllAndEXPParamType type, int value) {}
    // The module switches reported by control change; FX3 sits before AMP here.
    virtual void moduleFX1OnOrOff (bool on) {}
    virtual void moduleFX2OnOrOff (bool on) {}
    virtual void moduleFX3OnOrOff (bool on) {}
    virtual void moduleAMPOnOrOff (bool on) {}
    virtual void moduleNROnOrOff (bool on) {}
    virtual void moduleCABOnOrOff (bool on) {}
    virtual void moduleEQOnOrOff (bool on) {}
    virtual void moduleDLYOnOrOff (bool on) {}
    virtual void moduleRVBOnOrOff (bool on) {}
    virtual void screenLockOnOrOff (bool on) {}
    virtual void tunerOnOrOff (bool on) {}
    virtual void tunerRefPitch (int value) {}
    virtual void tunerMode (int value) {}
    virtual void drumOnOrOff (bool on) {}
    virtual void drumPlayOrStop (bool play) {}
    virtual void drumStyle (uint8 style) {}
    virtual void drumVolume (uint8 volume) {}
    virtual void tapTempo (uint8 value) {}
    virtual void DrumScreenState (bool on) {}
    virtual void CtrlState (bool on) {}
    virtual void globalInput (uint8 value) {}
    virtual void globalOutputUnbal (uint8 value) {}
    virtual void globalOutputBal (uint8 value) {}
    virtual void globalOutputMode (uint8 value) {}
    virtual void globalTempo (uint8 value) {}
    virtual void globalUSBAudioLeft (uint8 value) {}
    virtual void globalUSBAudioRight (uint8 value) {}
    virtual void globalFS1Tap (uint8 value) {}
    virtual void globalFS1Hold (uint8 value) {}
    virtual void globalFS2Tap (uint8 value) {}
    virtual void globalFS2Hold (uint8 value) {}
    virtual void globalFS3Tap (uint8 value) {}
    virtual void globalFS3Hold (uint8 value) {}
    virtual void globalFS4Tap (uint8 value) {}
    virtual void globalFS4Hold (uint8 value) {}
    virtual void globalNoCabState (uint8 value) {}
    virtual void globalFS1_2 (uint8 value) {}
    virtual void globalFS2_3 (uint8 value) {}
    virtual void globalFS3_4 (uint8 value) {}
    virtual void globalBrightness (uint8 value) {}
    virtual void globalContrast (uint8 value) {}
    virtual void globalMIDI_Channel (uint8 value) {}
    virtual void quickKnob1ValueChanged() {}
    virtual void quickKnob2ValueChanged() {}
    virtual void quickKnob3ValueChanged() {}
    virtual void tempo (uint8 value) {}
    virtual void loadPresetNext (uint8 value) {}
    virtual void moduleStateChanged (MODULETYPE module, bool on) {}
    virtual void moduleEffectType (MODULETYPE module, uint8 value) {}
    virtual void moduleParamValue (MODULETYPE module, int effectCode, int paramIndex, int value) {}
    virtual void recivedIRData (juce::Array<uint8> data, int a, int b) {}
    virtual void deviceConnected() {}
    virtual void deviceDisconnected() {}
    virtual void handleSoftState (int state) {}
    virtual void handleSynSoft (bool synced) {}
    /** Every system exclusive message F0 7E 48 ..., the patch-transfer packets and a few reports.
        The message is valid only during the call. */
    virtual void handleMessage (const juce::MidiMessage& message) {}
    /** Bulk answers: the global block and the IR names. */
    virtual void handleLargeMessage (const juce::MidiMessage& message) {}
    virtual void handleIRLoadMessage (const juce::MidiMessage& message) {}
    virtual void saveCurrentPreset (uint8 index) {}
    virtual void presetTempoChanged (int tempo) {}
    virtual void currentPresetChanged() {}
    virtual void startResetFactory (uint8 value) {}
    virtual void presetTransferACK (const juce::MidiMessage& message) {}
    virtual void currentAlgorSequence() {}
    virtual void globalCABIsolateChanged (CABIsolate_Type value) {}
    virtual void globalBankPreSeleFlagChanged (uint8 value) {}
    virtual void globalEXP2ConnectTypeChanged (uint8 value) {}
    virtual void globalExternFSLeftTap (uint8 value) {}
    virtual void globalExternFSLeftHold (uint8 value) {}
    virtual void globalExternFSRightTap (uint8 value) {}
    virtual void globalExternFSRightHold (uint8 value) {}
    virtual void globalExternFSLeftAndRightTap (uint8 value) {}
    virtual void globalUSBGain (uint8 value) {}
    virtual void globalDreamLooperSync (uint8 value) {}
    virtual void globalNameNumSel (uint8 value) {}
    virtual void globalUSBOutGain (uint8 value) {}
    virtual void irRename (juce::String name, int slot) {}
    virtual void irDelete (int slot) {}
};
