#pragma once

// Where the device link finds model values: the int fields of the global settings by change kind,
// and the controller numbers and offsets that the unit's messages use for model fields.

#include "model/GlobalParam.h"

/** The int field a global change kind names; null for the kinds that are not a plain int (the flags,
    the CAB isolate setting) and for those that name nothing. */
int GlobalParam::*globalIntField (int type);

static constexpr int kBankSelectController = 0;
static constexpr int kPatchVolumeController = 7;
static constexpr int kFirstModuleSwitchController = 48; // + MODULETYPE
static constexpr int kExp1Controller = 13;
static constexpr int kDrumOnController = 58;
static constexpr int kDrumPlayController = 59;
static constexpr int kDrumStyleController = 60;
static constexpr int kDrumVolumeController = 61;
static constexpr int kCtrlStateController = 72;
static constexpr int kTempoHighController = 73;
static constexpr int kTempoLowController = 74;
static constexpr int kScreenLockController = 76;
/** The unit's reference-pitch byte is the tuner's refPitch plus this. */
static constexpr int kTunerPitchOffset = 77;
