/*
 * Looks up which GlobalParam field a numeric change kind stands for and answers with a pointer to
 * member, so one piece of calling code can read or write many different settings. The lookup keeps
 * no state and touches no GlobalParam object; the caller supplies the object when it applies the
 * result.
 */
#include "device/ModelFields.h"

// The declarator reads as a function that takes an int and returns an int GlobalParam::*. With
// field = globalIntField (GLOBAL_TEMPO), params.*field is the tempo of params. Test the result
// against nullptr first, since applying a null pointer to member is undefined behaviour.
int GlobalParam::*globalIntField (int type)
{
    switch (type)
    {
        case GLOBAL_INPUT_LEVEL:
            return &GlobalParam::input;
        case GLOBAL_UNBALANCED_OUTPUT_LEVEL:
            return &GlobalParam::outputUnbal;
        case GLOBAL_BALANCED_OUTPUT_LEVEL:
            return &GlobalParam::outputBal;
        case GLOBAL_OUTPUT_MODE:
            return &GlobalParam::outputMode;
        case GLOBAL_USB_AUDIO_LEFT:
            return &GlobalParam::usbAudioLeft;
        case GLOBAL_USB_AUDIO_RIGHT:
            return &GlobalParam::usbAudioRight;
        case GLOBAL_TEMPO:
            return &GlobalParam::tempo;
        case GLOBAL_FS1_TAP:
            return &GlobalParam::fs1Tap;
        case GLOBAL_FS1_HOLD:
            return &GlobalParam::fs1Hold;
        case GLOBAL_FS2_TAP:
            return &GlobalParam::fs2Tap;
        case GLOBAL_FS2_HOLD:
            return &GlobalParam::fs2Hold;
        case GLOBAL_FS3_TAP:
            return &GlobalParam::fs3Tap;
        case GLOBAL_FS3_HOLD:
            return &GlobalParam::fs3Hold;
        case GLOBAL_FS4_TAP:
            return &GlobalParam::fs4Tap;
        case GLOBAL_FS4_HOLD:
            return &GlobalParam::fs4Hold;
        case GLOBAL_FS12:
            return &GlobalParam::fs1_2;
        case GLOBAL_FS23:
            return &GlobalParam::fs2_3;
        case GLOBAL_FS34:
            return &GlobalParam::fs3_4;
        case GLOBAL_BRIGHTNESS:
            return &GlobalParam::brightness;
        case GLOBAL_CONTRAST:
            return &GlobalParam::contrast;
        case GLOBAL_MIDI_CHANNEL:
            return &GlobalParam::midiChannel;
        // Two kinds lead to this one field, so a field cannot be turned back into a single kind.
        case GLOBAL_BANK_PRESELECT:
        case GLOBAL_BANK_PRESELECT_2:
            return &GlobalParam::bankPreSelect;
        case GLOBAL_EXP2_TYPE:
        case GLOBAL_EXP2_TYPE_2:
            return &GlobalParam::exp2ConnectType;
        case GLOBAL_USB_GAIN:
            return &GlobalParam::usbGain;
        case GLOBAL_EXT_FS_LEFT_TAP:
            return &GlobalParam::externFSLeftTap;
        case GLOBAL_EXT_FS_LEFT_HOLD:
            return &GlobalParam::externFSLeftHold;
        case GLOBAL_EXT_FS_RIGHT_TAP:
            return &GlobalParam::externFSRightTap;
        case GLOBAL_EXT_FS_RIGHT_HOLD:
            return &GlobalParam::externFSRightHold;
        case GLOBAL_EXT_FS_BOTH_TAP:
            return &GlobalParam::externFSLeftAndRightTap;
        case GLOBAL_LOOPER_SYNC:
            return &GlobalParam::looperSync;
        case GLOBAL_NAME_NUMBER_SELECT:
            return &GlobalParam::nameNumSelect;
        case GLOBAL_USB_OUTPUT_GAIN:
            return &GlobalParam::usbOutGain;
        // The parameter is a plain int, so the compiler cannot point out a kind that lacks a case;
        // it ends here as null.
        default:
            return nullptr;
    }
}
