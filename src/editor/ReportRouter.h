#pragma once

// The editor's one listener of the device link. It turns the link's 93 operations into the few
// notifications of ReportListener, tells the editor screen first (its Shell) and then every view
// that joined, in the reverse order of joining. Before it tells anyone it does the model work that
// is the editor's own:
//
//   MIDIListener operation                         model work here             notification
//   selectPatchChanged, currentPresetChanged       -                           windows closed, patchSelected
//   patchNameChanged (n)                           current name, n is current  patchNameChanged (n)
//   currentVolumeChanged (v)                       current volume := v         patchVolumeChanged
//   presetTempoChanged                             -                           patchTempoChanged
//   saveCurrentPreset (s)                          storeCurrentPreset (s)      patchSaved (s)
//   currentAlgorSequence                           -                           chainOrderChanged
//   module...OnOrOff, moduleStateChanged           -                           moduleSwitched (m)
//   moduleEffectType (m)                           -                           windows closed, moduleEffectChanged (m)
//   moduleParamValue (m, i)                        -                           moduleParamChanged (m, i)
//   quickKnob1MSB ... quickKnob3LSB                applyQuickKnobHalf          moduleParamChanged, when applied
//   CTRLValueChanged, CtrlState, CTRLOnOrOff,      -                           ctrlExpChanged (type)
//     Exp1OnOrOff, quickKnob1-3ValueChanged
//   global... , tempoMSB / LSB, drumOnOrOff,       -                           globalChanged (type)
//     DrumScreenState, screenLockOnOrOff
//   drumPlayOrStop, drumStyle, drumVolume          -                           drumChanged
//   irRename, irDelete (slot)                      -                           userIRChanged (slot)
//
// The connection, the firmware update, the transfers' raw messages, the tuner and the tap tempo
// are not the editor's: MainComponent and the transfers listen to those themselves. Message thread.

#include "device/MIDIListener.h"
#include "device/MIDIListenerList.h"
#include "device/ReportListener.h"
#include "model/PresetManager.h"

#include <optional>

class ReportRouter : private MIDIListener, public ReportSource
{
public:
    /** The editor screen: hears every report before any view, and closes its secondary windows when
        the unit plays another patch or changes a module's effect. */
    class Shell : public ReportListener
    {
    public:
        virtual void closeAllWindows() = 0;
    };

    /** Joins the device link's listeners for its lifetime. */
    ReportRouter (Shell& shell, PresetManager& library, MIDIListenerList& link);

    ListenerRegistration joinReports (ReportListener& listener) override;

private:
    template <typename Notify> void tell (Notify&& notify);
    void global (GlobalParamType type);
    void ctrlExp (ControllAndEXPParamType type);
    void switched (MODULETYPE module);
    void quickKnob (int knob, bool highHalf, uint8 value);

    // The device link's operations that reach the editor (the table above).
    void selectPatchChanged() override;
    void currentPresetChanged() override;
    void patchNameChanged (uint8 index) override;
    void currentVolumeChanged (int volume) override;
    void presetTempoChanged (int tempo) override;
    void saveCurrentPreset (uint8 slot) override;
    void currentAlgorSequence() override;
    void moduleFX1OnOrOff (bool) override { switched (MODULE_FX1); }
    void moduleFX2OnOrOff (bool) override { switched (MODULE_FX2); }
    void moduleFX3OnOrOff (bool) override { switched (MODULE_FX3); }
    void moduleAMPOnOrOff (bool) override { switched (MODULE_AMP); }
    void moduleNROnOrOff (bool) override { switched (MODULE_NR); }
    void moduleCABOnOrOff (bool) override { switched (MODULE_CAB); }
    void moduleEQOnOrOff (bool) override { switched (MODULE_EQ); }
    void moduleDLYOnOrOff (bool) override { switched (MODULE_DLY); }
    void moduleRVBOnOrOff (bool) override { switched (MODULE_RVB); }
    void moduleStateChanged (MODULETYPE module, bool) override { switched (module); }
    void moduleEffectType (MODULETYPE module, uint8 code) override;
    void moduleParamValue (MODULETYPE module, int effectCode, int paramIndex, int value) override;
    void quickKnob1MSB (uint8 v) override { quickKnob (0, true, v); }
    void quickKnob1LSB (uint8 v) override { quickKnob (0, false, v); }
    void quickKnob2MSB (uint8 v) override { quickKnob (1, true, v); }
    void quickKnob2LSB (uint8 v) override { quickKnob (1, false, v); }
    void quickKnob3MSB (uint8 v) override { quickKnob (2, true, v); }
    void quickKnob3LSB (uint8 v) override { quickKnob (2, false, v); }
    void CTRLValueChanged (ControllAndEXPParamType type, int) override { ctrlExp (type); }
    void CtrlState (bool) override { ctrlExp (CTRL_STATE_DATA); }
    void CTRLOnOrOff (bool) override { ctrlExp (CTRL_STATE_CC); }
    void Exp1OnOrOff (bool) override { ctrlExp (EXP1_FLAG); }
    void quickKnob1ValueChanged() override { ctrlExp (QUICK_KNOB1); }
    void quickKnob2ValueChanged() override { ctrlExp (QUICK_KNOB2); }
    void quickKnob3ValueChanged() override { ctrlExp (QUICK_KNOB3); }
    void tempoMSB (uint8) override { global (GLOBAL_TEMPO); }
    void tempoLSB (uint8) override { global (GLOBAL_TEMPO); }
    void globalTempo (uint8) override { global (GLOBAL_TEMPO); }
    void drumOnOrOff (bool) override { global (GLOBAL_DRUM_ON); }
    void DrumScreenState (bool) override { global (GLOBAL_DRUM_ON); }
    void screenLockOnOrOff (bool) override { global (GLOBAL_SCREEN_LOCK); }
    void globalInput (uint8) override { global (GLOBAL_INPUT_LEVEL); }
    void globalOutputUnbal (uint8) override { global (GLOBAL_UNBALANCED_OUTPUT_LEVEL); }
    void globalOutputBal (uint8) override { global (GLOBAL_BALANCED_OUTPUT_LEVEL); }
    void globalOutputMode (uint8) override { global (GLOBAL_OUTPUT_MODE); }
    void globalUSBAudioLeft (uint8) override { global (GLOBAL_USB_AUDIO_LEFT); }
    void globalUSBAudioRight (uint8) override { global (GLOBAL_USB_AUDIO_RIGHT); }
    void globalFS1Tap (uint8) override { global (GLOBAL_FS1_TAP); }
    void globalFS1Hold (uint8) override { global (GLOBAL_FS1_HOLD); }
    void globalFS2Tap (uint8) override { global (GLOBAL_FS2_TAP); }
    void globalFS2Hold (uint8) override { global (GLOBAL_FS2_HOLD); }
    void globalFS3Tap (uint8) override { global (GLOBAL_FS3_TAP); }
    void globalFS3Hold (uint8) override { global (GLOBAL_FS3_HOLD); }
    void globalFS4Tap (uint8) override { global (GLOBAL_FS4_TAP); }
    void globalFS4Hold (uint8) override { global (GLOBAL_FS4_HOLD); }
    void globalNoCabState (uint8) override { global (GLOBAL_NO_CAB); }
    void globalFS1_2 (uint8) override { global (GLOBAL_FS12); }
    void globalFS2_3 (uint8) override { global (GLOBAL_FS23); }
    void globalFS3_4 (uint8) override { global (GLOBAL_FS34); }
    void globalBrightness (uint8) override { global (GLOBAL_BRIGHTNESS); }
    void globalContrast (uint8) override { global (GLOBAL_CONTRAST); }
    void globalMIDI_Channel (uint8) override { global (GLOBAL_MIDI_CHANNEL); }
    void globalCABIsolateChanged (CABIsolate_Type) override { global (GLOBAL_CAB_ISOLATE); }
    void globalBankPreSeleFlagChanged (uint8) override { global (GLOBAL_BANK_PRESELECT); }
    void globalEXP2ConnectTypeChanged (uint8) override { global (GLOBAL_EXP2_TYPE); }
    void globalExternFSLeftTap (uint8) override { global (GLOBAL_EXT_FS_LEFT_TAP); }
    void globalExternFSLeftHold (uint8) override { global (GLOBAL_EXT_FS_LEFT_HOLD); }
    void globalExternFSRightTap (uint8) override { global (GLOBAL_EXT_FS_RIGHT_TAP); }
    void globalExternFSRightHold (uint8) override { global (GLOBAL_EXT_FS_RIGHT_HOLD); }
    void globalExternFSLeftAndRightTap (uint8) override { global (GLOBAL_EXT_FS_BOTH_TAP); }
    void globalUSBGain (uint8) override { global (GLOBAL_USB_GAIN); }
    void globalDreamLooperSync (uint8) override { global (GLOBAL_LOOPER_SYNC); }
    void globalNameNumSel (uint8) override { global (GLOBAL_NAME_NUMBER_SELECT); }
    void globalUSBOutGain (uint8) override { global (GLOBAL_USB_OUTPUT_GAIN); }
    void drumPlayOrStop (bool) override;
    void drumStyle (uint8) override;
    void drumVolume (uint8) override;
    void irRename (juce::String name, int slot) override;
    void irDelete (int slot) override;

    Shell& shell;
    PresetManager& library;
    RegisteredListeners<ReportListener> views;
    /** Last: goes first. */
    ListenerRegistration linkRegistration;

    JUCE_DECLARE_NON_COPYABLE (ReportRouter)
};

//==============================================================================
// The model work of a quick-knob report, pure: no listener is told, nothing is sent.

/** A parameter of a module slot. */
struct ParameterRef
{
    MODULETYPE module;
    int paramIndex;
};

/** A quick knob moved its parameter on the unit, which reports one 7-bit half of the value at a
    time: the high half replaces value / 128, the low half value % 128 (the other half is kept; the
    value read truncated toward zero). Applied to the patch's slot only when the knob is assigned to a
    module parameter of the effect that slot holds; otherwise nothing changes and none is returned. */
std::optional<ParameterRef> applyQuickKnobHalf (PresetModel& patch, int knob, bool highHalf, int value);
