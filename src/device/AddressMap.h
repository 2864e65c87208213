#pragma once

// The unit's parameter address space, as one table. The encoders find the address of a model change
// here, the dispatchers find what an incoming address means, the transfers find their addresses.
//
// Each row covers `count` addresses first, first + stride, ...; its element i is the i-th of them.
// A row with a patch family carries P (1 user, 2 factory) in the address's top nibble and the module
// in its second byte (see MIDIHelper.h): element i is module i, and the row's `first` holds only the
// field N.
//
// Directions: E the editor sends data when the model changes, U the unit sends data and the editor
// applies it, R the unit reads and the editor answers, Q the editor reads and the unit answers.
//
// Payload conventions: payload byte 1 is message byte 13. A value wider than 7 bits travels as two
// bytes, high 7 bits first. A one-byte value of an int field is toDataByte(field).

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

namespace addressmap
{
using juce::uint32;
using juce::uint8;

enum Direction : uint8
{
    E = 1,
    U = 2,
    R = 4,
    Q = 8,
};

/** The encoder that sends a row's E frames, and whose change-kind enumeration numbers its elements. */
enum class Encoder : uint8
{
    none,
    patch,   // PresetParamChangedType
    ctrlExp, // ControllAndEXPParamType
    global,  // GlobalParamType
    tuner,   // TunerParamType
};

/** What a row holds. Elements are given where a row has several. */
enum class Param : uint8
{
    ctrlTarget,       // 0x0-0x8: CE ctrlTarget[k]
    ctrlState,        // 0x9: CE ctrlState
    exp1Target,       // 0x100 + 3i: CE expItems 1-4 module, effect index, target index
    exp1Range,        // 0x200-0x20B: CE expItems 1-4 min, max, curve
    exp1Volume,       // 0x20C-0x20E: CE volumeMin, volumeMax, volumeCurve
    exp2Target,       // 0x300 + 3i: CE expItems 5-8
    exp2Range,        // 0x400-0x40B: CE expItems 5-8 min, max, curve
    softwareState,    // 0x500
    linkSync,         // 0x501
    updateEnd,        // 0x502
    updateInfo,       // 0x503, 0x504
    tunerPitch,       // 0x10000: reference pitch + 77
    tunerMode,        // 0x10001
    drumOn,           // 0x10100
    drumPlay,         // 0x10101
    drumStyle,        // 0x10102
    drumVolume,       // 0x10103
    inputLevel,       // 0x20000
    outputs,          // 0x20010-0x20012: unbalanced, balanced, mode
    globalTempo,      // 0x20020
    footswitches,     // 0x20100-0x20107: FS1 tap, FS1 hold ... FS4 hold
    footswitchPairs,  // 0x20108-0x2010A: FS1+2, FS2+3, FS3+4
    externFootswitch, // 0x2010B-0x2010F: left tap, left hold, right tap, right hold, left+right tap
    looperSync,       // 0x20110
    nameNumSelect,    // 0x20111
    usbOutGain,       // 0x20112
    quickKnob,        // 0x20200, 0x20300, 0x20400: CE quickKnobs 1-3
    display,          // 0x20600-0x20602: brightness, contrast, MIDI channel
    patchVolume,      // 0x20603
    currentPatch,     // 0x20604
    patchTempo,       // 0x20605
    ctrlMode,         // 0x20606
    savePatch,        // 0x20607
    factoryReset,     // 0x20608
    unitByte,         // 0x20609: CE unitByte
    usbAudio,         // 0x2060A, 0x2060B: left, right
    noCab,            // 0x2060C
    chainOrder,       // 0x2060D
    cabIsolate,       // 0x2060E
    bankPreselect,    // 0x2060F
    exp2Type,         // 0x20610
    usbGain,          // 0x20611
    irRename,         // 0x20620
    irDelete,         // 0x20621
    patchUnitByte,    // 0x20623: current patch unitBytes[0]
    patchUnitBytes,   // 0x20624: current patch unitBytes[1 + i]
    irBlock,          // 0x20700: IR names block, IR-upload packets
    storedPatchRead,  // 0x20800
    globalBlock,      // 0x20900
    editBufferRead,   // 0x20A00
    loadNext,         // 0x20B00
    patchPacket,      // 0x20C00 + 0x200i: head, data, tail of a stored patch (i 0-2), of the edit buffer (3-5)
    patchAck,         // 0x20D00 + 0x200i: their acknowledgements
    patchName,        // 0x10000000
    moduleSwitch,     // P MM 0000
    moduleEffect,     // P MM 0001
    moduleParam,      // P MM 0002
};

struct Row
{
    Param param;
    uint32 first;
    int count;
    uint32 stride;
    bool patchFamily;
    /** Payload bytes of the editor's frame at this row (E, or the answer to R); 0 when none. */
    int editorBytes;
    uint8 directions;
    Encoder encoder;
    /** The change kind of element 0; element i is firstType + i. -1 when no encoder sends the row. */
    int firstType;
    /** A second change kind naming element 0 of a one-element row; -1 when none. */
    int aliasType;

    bool has (Direction d) const { return (directions & d) != 0; }
};

/** The whole table, ordered by address; patch-module rows last. */
const std::vector<Row>& rows();

/** The row of a param. */
const Row& rowOf (Param param);

/** Whether the dispatcher hands a row's messages on whole, to the transfers and the firmware update:
    the update's frames at 0x502-0x504, the IR block, the stored-patch and global blocks, the patch
    packets and their acknowledgements. */
bool handedOnWhole (Param param);

/** An address found in the table. */
struct Match
{
    const Row* row;
    int index;  // element of the row
    int family; // 1 user, 2 factory for patch-module rows; 0 otherwise
};

/** The row and element of an incoming address; none when the map does not know it. */
std::optional<Match> find (uint32 address);

/** The row and element an encoder sends a change kind to; none when the kind has no frame. */
std::optional<Match> findChange (Encoder encoder, int type);

/** Address of element index of a row; family only for patch-module rows. */
uint32 addressOf (const Row& row, int index, int family = 0);

/** Address of element index of a param's row: addressOf (rowOf (param), index, family). */
uint32 addressOf (Param param, int index = 0, int family = 0);
} // namespace addressmap
