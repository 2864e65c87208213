#pragma once

// The enumerations that name modules, patch banks and every kind of model change. Their values are
// part of several contracts at once (encoders, listener operations, command ids computed from them),
// so each value is fixed.

/** The nine module slots of a patch, in the order used everywhere. */
enum MODULETYPE : int
{
    MODULE_FX1 = 0,
    MODULE_FX2 = 1,
    MODULE_AMP = 2,
    MODULE_NR = 3,
    MODULE_CAB = 4,
    MODULE_EQ = 5,
    MODULE_FX3 = 6,
    MODULE_DLY = 7,
    MODULE_RVB = 8,
};

static constexpr int kNumModules = 9;

/** The module names the data files and the catalogue use as keys, indexed by MODULETYPE. */
static constexpr const char* kModuleNames[kNumModules] = {"FX1", "FX2", "AMP", "NR", "CAB", "EQ", "FX3", "DLY", "RVB"};

/** The bank of a patch. */
enum PresetsType : int
{
    PRESETS_FACTORY = 0,
    PRESETS_USER = 1,
};

/** The kind of edit of the current patch passed to PresetModel::valueChanged. */
enum PresetParamChangedType : int
{
    // 0-8: on/off switch of module (value)
    CHANGE_SWITCH_FX1 = 0,
    CHANGE_SWITCH_FX2,
    CHANGE_SWITCH_AMP,
    CHANGE_SWITCH_NR,
    CHANGE_SWITCH_CAB,
    CHANGE_SWITCH_EQ,
    CHANGE_SWITCH_FX3,
    CHANGE_SWITCH_DLY,
    CHANGE_SWITCH_RVB,
    // 9-17: effect type of module (value - 9)
    CHANGE_EFFECT_FX1 = 9,
    CHANGE_EFFECT_FX2,
    CHANGE_EFFECT_AMP,
    CHANGE_EFFECT_NR,
    CHANGE_EFFECT_CAB,
    CHANGE_EFFECT_EQ,
    CHANGE_EFFECT_FX3,
    CHANGE_EFFECT_DLY,
    CHANGE_EFFECT_RVB,
    // 18-26: one parameter of the effect in module (value - 18)
    CHANGE_PARAM_FX1 = 18,
    CHANGE_PARAM_FX2,
    CHANGE_PARAM_AMP,
    CHANGE_PARAM_NR,
    CHANGE_PARAM_CAB,
    CHANGE_PARAM_EQ,
    CHANGE_PARAM_FX3,
    CHANGE_PARAM_DLY,
    CHANGE_PARAM_RVB,
    CHANGE_CHAIN_ORDER = 27,
};

constexpr PresetParamChangedType switchChangeOf (int module)
{
    return PresetParamChangedType (CHANGE_SWITCH_FX1 + module);
}
constexpr PresetParamChangedType effectChangeOf (int module)
{
    return PresetParamChangedType (CHANGE_EFFECT_FX1 + module);
}
constexpr PresetParamChangedType paramChangeOf (int module)
{
    return PresetParamChangedType (CHANGE_PARAM_FX1 + module);
}

/** One field of a patch's CTRL/EXP block. EXP items are numbered 1-8: 1-4 belong to pedal 1,
    5-8 to pedal 2. */
enum ControllAndEXPParamType : int
{
    // 0-8: CTRL target flag of module (value)
    CTRL_TARGET_FX1 = 0,
    CTRL_TARGET_FX2,
    CTRL_TARGET_AMP,
    CTRL_TARGET_NR,
    CTRL_TARGET_CAB,
    CTRL_TARGET_EQ,
    CTRL_TARGET_FX3,
    CTRL_TARGET_DLY,
    CTRL_TARGET_RVB,
    CTRL_MODE = 9,
    CTRL_UNIT = 10,
    CTRL_STATE_CC = 11, // sent as a control change
    CTRL_NONE = 12,
    EXP1_FLAG = 13,
    // 14-21: EXP item (value - 13): module, effect index and parameter index together
    EXP_ITEM1 = 14,
    EXP_ITEM2,
    EXP_ITEM3,
    EXP_ITEM4,
    EXP_ITEM5,
    EXP_ITEM6,
    EXP_ITEM7,
    EXP_ITEM8,
    // 22-33: EXP item (value - 22) / 3 + 1: minimum, maximum, curve
    EXP_ITEM1_MIN = 22,
    EXP_ITEM1_MAX,
    EXP_ITEM1_CURVE,
    EXP_ITEM2_MIN,
    EXP_ITEM2_MAX,
    EXP_ITEM2_CURVE,
    EXP_ITEM3_MIN,
    EXP_ITEM3_MAX,
    EXP_ITEM3_CURVE,
    EXP_ITEM4_MIN,
    EXP_ITEM4_MAX,
    EXP_ITEM4_CURVE,
    EXP1_VOLUME_MIN = 34,
    EXP1_VOLUME_MAX = 35,
    EXP1_VOLUME_CURVE = 36,
    // 37-48: EXP item (value - 37) / 3 + 5: minimum, maximum, curve
    EXP_ITEM5_MIN = 37,
    EXP_ITEM5_MAX,
    EXP_ITEM5_CURVE,
    EXP_ITEM6_MIN,
    EXP_ITEM6_MAX,
    EXP_ITEM6_CURVE,
    EXP_ITEM7_MIN,
    EXP_ITEM7_MAX,
    EXP_ITEM7_CURVE,
    EXP_ITEM8_MIN,
    EXP_ITEM8_MAX,
    EXP_ITEM8_CURVE,
    QUICK_KNOB1 = 49,
    QUICK_KNOB2 = 50,
    QUICK_KNOB3 = 51,
    CTRL_STATE_DATA = 52, // the same field as CTRL_STATE_CC, sent as a data message
};

/** One global setting of the unit. */
enum GlobalParamType : int
{
    GLOBAL_INPUT_LEVEL = 0,
    GLOBAL_UNBALANCED_OUTPUT_LEVEL = 1,
    GLOBAL_BALANCED_OUTPUT_LEVEL = 2,
    GLOBAL_OUTPUT_MODE = 3,
    GLOBAL_USB_AUDIO_LEFT = 4,
    GLOBAL_USB_AUDIO_RIGHT = 5,
    GLOBAL_TEMPO = 6,
    GLOBAL_FS1_TAP = 7,
    GLOBAL_FS1_HOLD = 8,
    GLOBAL_FS2_TAP = 9,
    GLOBAL_FS2_HOLD = 10,
    GLOBAL_FS3_TAP = 11,
    GLOBAL_FS3_HOLD = 12,
    GLOBAL_FS4_TAP = 13,
    GLOBAL_FS4_HOLD = 14,
    GLOBAL_FS12 = 15,
    GLOBAL_FS23 = 16,
    GLOBAL_FS34 = 17,
    GLOBAL_NO_CAB = 18,
    GLOBAL_BRIGHTNESS = 19,
    GLOBAL_CONTRAST = 20,
    GLOBAL_MIDI_CHANNEL = 21,
    GLOBAL_NONE_22 = 22,
    GLOBAL_NONE_23 = 23,
    GLOBAL_DRUM_ON = 24,
    GLOBAL_SCREEN_LOCK = 25,
    GLOBAL_CAB_ISOLATE = 26,
    GLOBAL_BANK_PRESELECT = 27,
    GLOBAL_EXP2_TYPE = 28,
    GLOBAL_USB_GAIN = 29,
    GLOBAL_BANK_PRESELECT_2 = 30, // the same setting as 27
    GLOBAL_EXP2_TYPE_2 = 31,      // the same setting as 28
    GLOBAL_EXT_FS_LEFT_TAP = 32,
    GLOBAL_EXT_FS_LEFT_HOLD = 33,
    GLOBAL_EXT_FS_RIGHT_TAP = 34,
    GLOBAL_EXT_FS_RIGHT_HOLD = 35,
    GLOBAL_EXT_FS_BOTH_TAP = 36,
    GLOBAL_LOOPER_SYNC = 37,
    GLOBAL_NAME_NUMBER_SELECT = 38,
    GLOBAL_USB_OUTPUT_GAIN = 39,
};

/** One tuner setting. */
enum TunerParamType : int
{
    TUNER_REFERENCE_PITCH = 0,
    TUNER_MODE = 1,
};

/** The CAB isolate setting: two independent flags in one number. */
enum CABIsolate_Type : int
{
    CAB_ISOLATE_NONE = 0,
    CAB_ISOLATE_SECOND = 0x01,
    CAB_ISOLATE_FIRST = 0x10,
    CAB_ISOLATE_BOTH = 0x11,
};
