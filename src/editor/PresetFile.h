#pragma once

// The ".prst" patch file: one patch, or the 99 user patches. Little-endian throughout.
//
//   header, 32 bytes:  0 u32 magic "PRST" (file bytes 54 53 52 50)
//                      4 u32 length = file size - 10 (bytes from offset 8, trailer not counted)
//                      8 u32 device tag "ZR-d" (file bytes 64 2D 52 5A); readers also know "ZRQJ"
//                     12 u16 version (291 written)   14 u16 count (1 or 99)   16 16 zero bytes
//   index at 32, one 8-byte entry per patch: u32 offset of the record, u32 entry size
//                      (467, or 509 when the record is followed by an IR block)
//   record:            u32 magic "PARM" (4D 52 41 50), u32 body size 459, then the body: the
//                      unit's record walk (model/PresetRecord.h) with every wide value a u16 and
//                      the tempo a u32
//   IR block, 42 bytes, after a body whose CAB effect code is a user IR (144 or more):
//                      u32 magic "USIR" (52 49 53 55), u32 34, slot = code - 144, 32 name bytes,
//                      the IR checksum's low byte
//   trailer, 2 bytes:  S = byte sum of everything before it, mod 256, as S >> 4 and S & 0x0F
//
// A single-patch file is 509 bytes (551 with an IR block); an all-patches file 47059 plus 42 per
// user IR, its records from 824 on. Files of exactly 507 or 47057 bytes carry no trailer.
//
// Files before version 272 end each body after the unit byte with 10 bytes of no meaning: such a
// record is 427 bytes, has no IR block and gives the default chain order and zero option flags.

#include "model/PresetRecord.h"
#include "model/UserIR.h"

#include <functional>
#include <optional>
#include <vector>

static constexpr uint16_t kPresetFileVersion = 291;
/** The first version whose records carry the chain order and the unit bytes. */
static constexpr uint16_t kPresetFileFullRecordVersion = 272;
static constexpr uint16_t kPresetFileSingleCount = 1;
static constexpr uint16_t kPresetFileAllCount = 99;
static constexpr int kPresetFileHeaderSize = 32;
static constexpr int kPresetFileIndexEntrySize = 8;
static constexpr int kPresetFileRecordSize = 8 + kPatchRecordSize; // 467
static constexpr int kPresetFileIRBlockSize = 42;
static constexpr int kPresetFileIRNameBytes = 32;
/** Any CAB code from the first user-IR code on carries an IR block (slot = code - 144, one byte). */
static constexpr int kPresetFileUserIRFirstCode = userIR::kFirstCode;

enum class PresetFileEdition
{
    standard, // "ZR-d"
    qj,       // "ZRQJ"
};

/** Why a file was refused. Every reason but tooOld is a wrong file to the user. */
enum class PresetFileError
{
    none,
    tooShort,       // shorter than its header
    badMagic,       // not a patch file
    unknownTag,     // a device tag other than "ZR-d" and "ZRQJ"
    tooOld,         // a "ZR-d" all-patches file of version 272 or lower
    badTrailer,     // the byte sum does not match
    badCount,       // a patch count other than 1 and 99
    badIndex,       // an entry size above 467 other than 509, or an offset not at its record
    badRecordMagic, // a record that does not start with "PARM"
    truncated,      // a record or IR block runs past the end of the data
};

/** A user IR named by a record's CAB effect code, as the IR block carries it. */
struct PresetFileUserIR
{
    uint8_t slot = 0;
    std::array<uint8_t, kPresetFileIRNameBytes> name{};
    uint8_t checksum = 0;
};

/** One record of a file as read. */
struct PresetFileEntry
{
    Upload_Preset record;
    uint32_t entrySize = 0;
    /** The IR block of a single-patch file, read when the rules allow it; all-patches files skip
        their blocks. */
    std::optional<PresetFileUserIR> userIR;
};

struct PresetFileContents
{
    PresetFileEdition edition = PresetFileEdition::standard;
    uint16_t version = 0;
    uint16_t count = 0;
    std::vector<PresetFileEntry> entries; // 1 or 99
    /** An all-patches file announces user IRs by an entry size above 467. */
    bool holdsUserIRs = false;

    bool isSinglePatch() const { return count == kPresetFileSingleCount; }
    /** A "ZRQJ" file: the user is asked before it is applied, and no version question follows. */
    bool needsEditionQuestion() const { return edition == PresetFileEdition::qj; }
    /** A "ZR-d" file of another version than the one written: the user is asked first. */
    bool needsVersionQuestion() const
    {
        return edition == PresetFileEdition::standard && version != kPresetFileVersion;
    }
};

struct PresetFileReadResult
{
    PresetFileError error = PresetFileError::none;
    PresetFileContents contents; // empty unless error is none

    bool ok() const { return error == PresetFileError::none; }
    bool isWrongFile() const { return !ok() && error != PresetFileError::tooOld; }
};

/** Reads a whole file. Nothing is returned unless every check passes and every record lies inside
    the data, so a caller never applies part of a bad file. The reading rules are applied: bank 1,
    deleted 0, CTRL state, unit byte and option flags of 2 or more become 0, version 256 quick-knob
    codes are raised by 1; a single-patch record's index becomes `singlePatchTarget`, the number of
    the user patch it is to replace. */
PresetFileReadResult readPresetFile (const uint8_t* data, size_t size, uint8_t singlePatchTarget);

/** Name and checksum of the user IR a CAB effect code names. */
struct PresetFileIRInfo
{
    juce::String name;
    int checksum = 0;
};
using PresetFileIRLookup = std::function<PresetFileIRInfo (int cabCode)>;

/** The catalogue's knowledge of a user IR: the name and checksum of the CAB entry with the code
    (an empty name and 0 when there is none). */
PresetFileIRInfo presetFileIRFromCatalogue (int cabCode);

/** The bytes of a file holding `records`: a single-patch file for one record, an all-patches file
    otherwise (the export writes the 99 user patches). A record whose CAB effect code is a user IR
    gets an IR block from `irLookup`. Version 291, tag "ZR-d". */
std::vector<uint8_t> writePresetFile (const std::vector<Upload_Preset>& records, const PresetFileIRLookup& irLookup);
