#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "model/Enums.h"

/** The unit's global settings, one field per GlobalParamType. Values the unit has not reported yet
    start at the unit's factory defaults or 0. Never shown. */
class GlobalParam : public juce::Component
{
public:
    GlobalParam() = default;

    /** Sends one setting to the unit. See model/ChangeSender.h. */
    void valueChanged (GlobalParamType type);

    /** The channel the editor sends its control and program changes on, as the low four bits of
        the status byte (0 to 15): the channel learned from the unit when there is one, else the
        unit's channel setting; omni (and any setting outside 1 to 16) sends on channel 1. */
    int sendChannel() const;

    int input = 0;
    int outputUnbal = 0;
    int outputBal = 0;
    int outputMode = 0;
    /** Global tempo in BPM. */
    int tempo = 40;
    /** Bank of the unit's current patch: 0 factory, 1 user. */
    int currentBank = 0;
    /** Index of the unit's current patch within its bank, from 0. */
    int currentPatch = 1;
    int fs1Tap = 0;
    int fs1Hold = 0;
    int fs2Tap = 0;
    int fs2Hold = 0;
    int fs3Tap = 1;
    int fs3Hold = 0;
    int fs4Tap = 0;
    int fs4Hold = 0;
    int fs1_2 = 1;
    int fs2_3 = 0;
    int fs3_4 = 0;
    int brightness = 10;
    int contrast = 20;
    /** The unit's MIDI channel setting, as the MIDI page shows it: 0 omni, 1 to 16. */
    int midiChannel = 3;
    /** The channel of the last control or program change the unit sent: the status byte's low four
        bits (0 to 15), -1 before any. Kept apart from the setting, which it never overwrites. */
    int learnedMidiChannel = -1;
    bool drumOn = false;
    bool screenLock = false;
    bool noCab = false;
    int usbAudioLeft = 0;
    int usbAudioRight = 0;
    CABIsolate_Type cabIsolate = CAB_ISOLATE_NONE;
    int bankPreSelect = 1;
    int exp2ConnectType = 1;
    int externFSLeftTap = 0;
    int externFSLeftHold = 0;
    int externFSRightTap = 0;
    int externFSRightHold = 0;
    int externFSLeftAndRightTap = 0;
    /** USB gain as the settings screen shows it plus 20. */
    int usbGain = 0;
    int looperSync = 0;
    int nameNumSelect = 0;
    /** USB output gain as the settings screen shows it plus 20. */
    int usbOutGain = 20;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlobalParam)
};
