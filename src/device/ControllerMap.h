#pragma once

// The control changes and program changes of the unit's MIDI dialogue: what each number means and
// whether the editor sends it, receives it, or both. The device link's senders and its controller
// dispatch use these numbers; the MIDI mapping document (tools/docgen) is written from the table,
// and the device tests hold the dispatch to it.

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
    bool sent;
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
constexpr std::array<Row, 22> kRows{{
    {cc, kBankSelect, kBankSelect, true, true, "Bank select", "0 factory bank, 1 user bank"},
    {cc, kPatchVolume, kPatchVolume, true, true, "Patch Volume", "0-127"},
    {cc, kExp1, kExp1, true, true, "EXP 1 on/off", "sent: 1 on, 0 off; received: 0-63 on, 64-127 off"},
    {cc, kFirstQuickKnobHalf, kFirstQuickKnobHalf + 1, false, true, "Quick knob 1 value", "high 7 bits, then low 7 bits"},
    {cc, kFirstQuickKnobHalf + 2, kFirstQuickKnobHalf + 3, false, true, "Quick knob 2 value", "high 7 bits, then low 7 bits"},
    {cc, kFirstQuickKnobHalf + 4, kFirstQuickKnobHalf + 5, false, true, "Quick knob 3 value", "high 7 bits, then low 7 bits"},
    {cc, kBankDown, kBankDown, false, true, "Bank down", "any value"},
    {cc, kBankUp, kBankUp, false, true, "Bank up", "any value"},
    {cc, kPatchDown, kPatchDown, false, true, "Patch down", "any value"},
    {cc, kPatchUp, kPatchUp, false, true, "Patch up", "any value"},
    {cc, kFirstModuleSwitch, kFirstModuleSwitch + 8, true, true, "Module on/off: FX1, FX2, AMP, NR, CAB, EQ, FX3, DLY, RVB", "sent: 127 on, 0 off; received: 64-127 on"},
    {cc, kTuner, kTuner, false, true, "Tuner on/off", "64-127 on"},
    {cc, kDrumOn, kDrumOn, true, true, "Drum machine on/off", "127 on, 0 off; received: 64-127 on"},
    {cc, kDrumPlay, kDrumPlay, true, true, "Drum machine play/stop", "127 play, 0 stop; received: 64-127 play"},
    {cc, kDrumStyle, kDrumStyle, true, true, "Drum style", "0-99"},
    {cc, kDrumVolume, kDrumVolume, true, true, "Drum volume", "0-99"},
    {cc, kCtrlState, kCtrlState, true, true, "CTRL footswitch state", "sent: 1 on, 0 off; received: 64-127 on"},
    {cc, kTempoHigh, kTempoHigh, true, true, "Global tempo, high 7 bits", "BPM / 128"},
    {cc, kTempoLow, kTempoLow, true, true, "Global tempo, low 7 bits", "BPM mod 128"},
    {cc, kTapTempo, kTapTempo, false, true, "Tap Tempo", "any value"},
    {cc, kScreenLock, kScreenLock, true, true, "Screen lock", "127 on, 0 off; received: 64-127 on"},
    {Kind::programChange, 0, kLastPatchProgram, true, true, "Patch select in the current bank", "0-98: patch 1-99"},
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
