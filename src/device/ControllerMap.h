#pragma once

// The control changes and program changes of the unit's MIDI dialogue that the editor takes part
// in: what each number means, whether the editor sends it on a user's gesture, sends it as its
// answer when the unit reads the value, and follows it when the unit sends it. The device link's
// senders and its controller dispatch use these numbers; the MIDI mapping document (tools/docgen)
// is written from the table, and tests/device/MappingTableTest.cpp holds each row's directions to
// what the editor really does. Numbers the editor neither sends nor follows (the unit's tuner and
// tap-tempo controllers reach no view) have no row.

#include <array>

namespace midimap
{
enum class Kind
{
    controlChange,
    programChange,
};

struct Row
{
    Kind kind;
    /** Controller numbers first..last (a program change row: the programs). */
    int first;
    int last;
    /** Sent when the user changes the control on screen. */
    bool sent;
    /** Sent as the answer to the unit's read of the value (a parameter read, command 0x11). */
    bool answered;
    /** Followed when the unit sends it: the editor's state or screen changes. */
    bool received;
    /** English texts, translated by the document: what the number does, and its values. */
    const char* function;
    const char* values;
};

constexpr int kBankSelect = 0;
constexpr int kPatchVolume = 7;
constexpr int kExp1 = 13;
constexpr int kFirstQuickKnobHalf = 16; // knob 1 high, knob 1 low, ... knob 3 low
constexpr int kBankDown = 22;
constexpr int kBankUp = 23;
constexpr int kPatchDown = 24;
constexpr int kPatchUp = 25;
constexpr int kFirstModuleSwitch = 48; // + MODULETYPE
constexpr int kTuner = 57;
constexpr int kDrumOn = 58;
constexpr int kDrumPlay = 59;
constexpr int kDrumStyle = 60;
constexpr int kDrumVolume = 61;
constexpr int kCtrlState = 72;
constexpr int kTempoHigh = 73;
constexpr int kTempoLow = 74;
constexpr int kTapTempo = 75;
constexpr int kScreenLock = 76;
constexpr int kLastPatchProgram = 98;

constexpr auto cc = Kind::controlChange;

// clang-format off
constexpr std::array<Row, 20> kRows{{
    {cc, kBankSelect, kBankSelect, true, false, true, "Bank select", "0 factory bank, 1 user bank"},
    {cc, kPatchVolume, kPatchVolume, true, false, true, "Patch Volume", "0-99"},
    {cc, kExp1, kExp1, false, false, true, "EXP 1 on/off", "0-63 on, 64-127 off"},
    {cc, kFirstQuickKnobHalf, kFirstQuickKnobHalf + 1, false, false, true, "Quick knob 1 value", "high 7 bits, then low 7 bits"},
    {cc, kFirstQuickKnobHalf + 2, kFirstQuickKnobHalf + 3, false, false, true, "Quick knob 2 value", "high 7 bits, then low 7 bits"},
    {cc, kFirstQuickKnobHalf + 4, kFirstQuickKnobHalf + 5, false, false, true, "Quick knob 3 value", "high 7 bits, then low 7 bits"},
    {cc, kBankDown, kBankDown, false, false, true, "Bank down", "any value"},
    {cc, kBankUp, kBankUp, false, false, true, "Bank up", "any value"},
    {cc, kPatchDown, kPatchDown, false, false, true, "Patch down", "any value"},
    {cc, kPatchUp, kPatchUp, false, false, true, "Patch up", "any value"},
    {cc, kFirstModuleSwitch, kFirstModuleSwitch + 8, true, true, true, "Module on/off: FX1, FX2, AMP, NR, CAB, EQ, FX3, DLY, RVB", "sent: 127 on, 0 off; received: 64-127 on"},
    {cc, kDrumOn, kDrumOn, false, true, true, "Drum machine on/off", "127 on, 0 off; received: 64-127 on"},
    {cc, kDrumPlay, kDrumPlay, true, true, true, "Drum machine play/stop", "127 play, 0 stop; received: 64-127 play"},
    {cc, kDrumStyle, kDrumStyle, true, true, true, "Drum style", "0-99"},
    {cc, kDrumVolume, kDrumVolume, true, true, true, "Drum volume", "0-99"},
    {cc, kCtrlState, kCtrlState, false, true, true, "CTRL footswitch state", "sent: 1 on, 0 off; received: 64-127 on"},
    {cc, kTempoHigh, kTempoHigh, true, false, true, "Tempo, high 7 bits: sent for the patch tempo, received as the global tempo", "BPM / 128"},
    {cc, kTempoLow, kTempoLow, true, false, true, "Tempo, low 7 bits: sent for the patch tempo, received as the global tempo", "BPM mod 128"},
    {cc, kScreenLock, kScreenLock, false, false, true, "Screen lock", "64-127 on"},
    {Kind::programChange, 0, kLastPatchProgram, true, false, true, "Patch select in the current bank", "0-98: patch 1-99"},
}};
// clang-format on

/** The row of a controller number (or a program), or null when the dialogue has none. */
constexpr const Row* rowOf (Kind kind, int number)
{
    for (const auto& row : kRows)
        if (row.kind == kind && number >= row.first && number <= row.last)
            return &row;
    return nullptr;
}
} // namespace midimap
