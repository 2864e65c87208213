#pragma once

// Where the device link finds model values: the int fields of the global settings by change kind,
// and the controller numbers and offsets that the unit's messages use for model fields.

#include "device/ControllerMap.h"
#include "model/GlobalParam.h"

/** The int field a global change kind names; null for the kinds that are not a plain int (the flags,
    the CAB isolate setting) and for those that name nothing. */
int GlobalParam::*globalIntField (int type);

static constexpr int kBankSelectController = midimap::kBankSelect;
static constexpr int kPatchVolumeController = midimap::kPatchVolume;
static constexpr int kFirstModuleSwitchController = midimap::kFirstModuleSwitch;
static constexpr int kExp1Controller = midimap::kExp1;
static constexpr int kDrumOnController = midimap::kDrumOn;
static constexpr int kDrumPlayController = midimap::kDrumPlay;
static constexpr int kDrumStyleController = midimap::kDrumStyle;
static constexpr int kDrumVolumeController = midimap::kDrumVolume;
static constexpr int kCtrlStateController = midimap::kCtrlState;
static constexpr int kTempoHighController = midimap::kTempoHigh;
static constexpr int kTempoLowController = midimap::kTempoLow;
static constexpr int kScreenLockController = midimap::kScreenLock;
/** The unit's reference-pitch byte is the tuner's refPitch plus this. */
static constexpr int kTunerPitchOffset = 77;
