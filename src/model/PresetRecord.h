#pragma once

// The binary patch record and global block the unit exchanges, and the codec every user of them
// calls: the download, the uploads and the patch file. Nobody else knows an offset.
//
// The patch record, 459 bytes (b = byte, w = wide value, 2 bytes):
//
//   0 b bank (the editor writes 1)   1 b patch index   2 b deleted   3 b volume
//   4 20 b name (code points cut to 8 bits, zero-filled)
//   24 b CTRL state   25 b EXP 1 flag   26 9 b CTRL targets FX1..RVB   35 b CTRL mode
//   36 37 38 b EXP 1 volume minimum, maximum, curve
//   39 + 7k, k = 0..7   EXP item: b module, w effect index, b parameter, b min, b max, b curve
//   95 + 33m, m = 0..8  module slot: b switch, w effect code, 15 w parameter values
//   392 tempo, 4 bytes
//   396 + 4q, q = 0..2  quick knob: b target, w effect code, b parameter
//   408 b the CTRL/EXP block's unit byte
//   409 + 2k, k = 0..8  chain position: a 0 byte, then the chain entry's low byte
//   427 32 b unit bytes (427..429 the option flags, then 29 bytes carried unchanged)
//
// On the unit's wire a wide value v is the pair v >> 7, v & 0x7F and the unset value -1 the pair
// 00 FF; the tempo is big-endian. The patch file spells the same walk with little-endian uint16
// wide values and a little-endian tempo (editor/PresetFile.h).
//
// Every 16-bit field of Upload_Preset holds 0xFFFF for the model's unset value -1, so an
// unassigned EXP target or parameter survives every round trip.

#include <juce_core/juce_core.h>

#include <array>
#include <cstddef>
#include <cstdint>

/** Which of the unit's patches a record came from: a stored patch or the edit buffer. */
enum RequestPresetType : int
{
    REQUEST_STORED_PRESET = 0,
    REQUEST_EDIT_BUFFER = 1,
};

static constexpr int kPatchRecordSize = 459;
static constexpr int kRecordNameBytes = 20;
static constexpr int kRecordCtrlTargets = 9;
static constexpr int kRecordExpItems = 8;
static constexpr int kRecordModules = 9;
static constexpr int kRecordParams = 15;
static constexpr int kRecordQuickKnobs = 3;
static constexpr int kRecordUnitBytes = 32;
static constexpr uint16_t kRecordUnsetWide = 0xFFFF;

/** One patch as the unit's record carries it, field for field in record order. */
struct Upload_Preset
{
    struct EXPItem
    {
        uint8_t moduleID = 0;
        uint16_t effectIndex = 0;
        uint8_t targetIndex = 0;
        uint8_t minValue = 0;
        uint8_t maxValue = 0;
        uint8_t curve = 0;
        bool operator== (const EXPItem&) const;
    };

    struct Module
    {
        uint8_t switchOn = 0;
        uint16_t code = 0;
        std::array<uint16_t, kRecordParams> params{};
        bool operator== (const Module&) const;
    };

    struct QuickKnob
    {
        uint8_t target = 0;
        uint16_t effectCode = 0;
        uint8_t paramIndex = 0;
        bool operator== (const QuickKnob&) const;
    };

    uint8_t bank = 0;  // 0 factory, anything else user
    uint8_t index = 0; // taken modulo 99
    uint8_t deleted = 0;
    uint8_t volume = 0;
    std::array<uint8_t, kRecordNameBytes> name{};
    uint8_t ctrlState = 0;
    uint8_t exp1 = 0;
    std::array<uint8_t, kRecordCtrlTargets> ctrlTarget{};
    uint8_t ctrlMode = 0;
    uint8_t volumeMin = 0;
    uint8_t volumeMax = 0;
    uint8_t volumeCurve = 0;
    std::array<EXPItem, kRecordExpItems> expItems{};
    std::array<Module, kRecordModules> modules{};
    uint32_t tempo = 0;
    std::array<QuickKnob, kRecordQuickKnobs> quickKnobs{};
    uint8_t unitByte = 0;
    std::array<uint16_t, kRecordModules> chainOrder{};
    std::array<uint8_t, kRecordUnitBytes> unitBytes{};

    bool operator== (const Upload_Preset&) const;
    bool operator!= (const Upload_Preset& other) const { return !(*this == other); }
};

/** Walks the record from byte 0 to the unit byte (408) in record order. The visitor gets one call
    per field: byte (uint8_t&) for 1 byte, wide (uint16_t&) for 2, tempo (uint32_t&) for 4. */
template <typename Record, typename Visitor> void visitRecordHead (Record& r, Visitor& v)
{
    v.byte (r.bank);
    v.byte (r.index);
    v.byte (r.deleted);
    v.byte (r.volume);
    for (auto& c : r.name)
        v.byte (c);
    v.byte (r.ctrlState);
    v.byte (r.exp1);
    for (auto& t : r.ctrlTarget)
        v.byte (t);
    v.byte (r.ctrlMode);
    v.byte (r.volumeMin);
    v.byte (r.volumeMax);
    v.byte (r.volumeCurve);
    for (auto& e : r.expItems)
    {
        v.byte (e.moduleID);
        v.wide (e.effectIndex);
        v.byte (e.targetIndex);
        v.byte (e.minValue);
        v.byte (e.maxValue);
        v.byte (e.curve);
    }
    for (auto& m : r.modules)
    {
        v.byte (m.switchOn);
        v.wide (m.code);
        for (auto& p : m.params)
            v.wide (p);
    }
    v.tempo (r.tempo);
    for (auto& q : r.quickKnobs)
    {
        v.byte (q.target);
        v.wide (q.effectCode);
        v.byte (q.paramIndex);
    }
    v.byte (r.unitByte);
}

/** Walks the rest of the record, bytes 409 to 458: chain (uint16_t&) for each chain position
    (2 bytes), then byte (uint8_t&) for each unit byte. */
template <typename Record, typename Visitor> void visitRecordTail (Record& r, Visitor& v)
{
    for (auto& c : r.chainOrder)
        v.chain (c);
    for (auto& b : r.unitBytes)
        v.byte (b);
}

template <typename Record, typename Visitor> void visitRecord (Record& r, Visitor& v)
{
    visitRecordHead (r, v);
    visitRecordTail (r, v);
}

using PatchRecordBytes = std::array<uint8_t, kPatchRecordSize>;

/** The unit's 459-byte record of a patch. */
PatchRecordBytes encodePatchRecord (const Upload_Preset& record);

/** Reads a record the unit sent; bytes past `size` read as 0. A stored patch takes its CTRL state
    from byte 24, the edit buffer from byte 408 (the unit fills the two records differently). The
    deleted byte is not taken from the unit: it reads as 0. Wide values are kept whole, the EXP
    effect index too; the pair 00 FF reads as unset. */
Upload_Preset decodePatchRecord (const uint8_t* bytes, size_t size, RequestPresetType type);

/** A wide field from a model integer: its low 16 bits (-1 becomes 0xFFFF). */
inline uint16_t recordWide (int value)
{
    return static_cast<uint16_t> (value);
}
/** A wide field from a parameter value: clamped to -1..65535, truncated toward zero, low 16 bits.
    NaN gives 0. */
uint16_t recordWideFromValue (float value);
/** A model integer from a wide field: 0xFFFF is the unset value -1. */
inline int intFromRecordWide (uint16_t value)
{
    return value == kRecordUnsetWide ? -1 : int (value);
}

/** Writes a name as record bytes: code point i cut to 8 bits, zero after the end, at most `size`. */
void encodeRecordName (const juce::String& name, uint8_t* out, size_t size);
/** A name from record bytes: only bytes 0x20 to 0x7D are kept; every other byte is skipped and the
    scan goes on to the last byte. */
juce::String decodeRecordName (const uint8_t* bytes, size_t size);

//==============================================================================
/** The unit's global block as the editor holds it, field for field in the unit's order. */
struct Upload_Global
{
    int16_t refPitch = 0; // the unit's byte minus 77: can be negative
    uint8_t tunerMode = 0;
    uint8_t drumPlaying = 0;
    uint8_t drumStyle = 0;
    uint8_t drumVolume = 0;
    uint32_t firmwareVersion = 0; // bits 8..15 major, bits 0..7 minor
    uint8_t input = 0;
    uint8_t outputUnbal = 0;
    uint8_t outputBal = 0;
    uint8_t outputMode = 0;
    uint16_t tempo = 0;
    std::array<uint8_t, 8> footswitches{};    // FS1 tap, FS1 hold, ..., FS4 hold
    std::array<uint8_t, 3> footswitchPairs{}; // FS1+2, FS2+3, FS3+4
    uint8_t afterFootswitchPairs = 0;
    uint8_t brightness = 0;
    uint8_t contrast = 0;
    uint8_t midiChannel = 0;
    uint16_t zeroField = 0;
    uint8_t usbAudioLeft = 0;
    uint8_t usbAudioRight = 0;
    uint8_t noCab = 0;
    uint16_t cabIsolate = 0; // a CABIsolate_Type value
    uint8_t bankPreSelect = 0;
    uint8_t exp2ConnectType = 0;
    std::array<uint8_t, 5> externFootswitches{}; // left tap, left hold, right tap, right hold, both tap
    uint8_t usbGain = 0;
    std::array<uint8_t, 3> afterUsbGain{};
};

/** The byte that two nibbles carry, high first: (bytes[first] << 4) | bytes[first + 1], a position at
    or past `size` reading as 0. Every nibble stream of the unit (the patch streams, the global block,
    the IR names) is read with it. */
uint8_t nibblePair (const uint8_t* bytes, size_t size, size_t first);

/** The number of data bytes of the global block. */
static constexpr int kGlobalBlockBytes = 56;
/** The offset of the global block's first nibble in its message. */
static constexpr int kGlobalBlockFirstNibble = 13;

/** Fills the block from a whole message at the global-block address (F0 ... F7): data byte j is
    the nibble pair at 13 + 2j, 14 + 2j, missing bytes reading as 0. A message of fewer than 87
    bytes holds only the first 35 data bytes; then bank pre-select is 1 and everything after the
    no-cab flag 0. The byte sum is the caller's to test. */
Upload_Global decodeGlobalBlockMessage (const uint8_t* message, size_t size);
