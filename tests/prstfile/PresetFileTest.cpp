/*
 * Exercises the preset file format in both directions: writePresetFile turns one record or a bank
 * of 99 into bytes, and readPresetFile turns bytes back into records or a refusal. The writing
 * tests compare exact bytes. The reading tests mostly take a written file, change chosen fields
 * and give it a matching trailer, so that the check under test is the one that answers. asRead
 * states what the reader is expected to alter in a record. The last tests send the shipped factory
 * patches and the cabinet catalogue through the same path.
 */
#include "editor/PresetFile.h"

#include "model/DataManager.h"
#include "model/Enums.h"
#include "model/PresetManager.h"
#include "model/PresetRecordConverters.h"
#include "records/RecordSamples.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace
{
using Bytes = std::vector<uint8_t>;

// Passed to readPresetFile as the slot number. A single-patch file takes it in place of its stored
// number, while an all-patches file keeps its own numbers.
constexpr uint8_t kTarget = 11;

// Low byte first and without a bounds check, so at + 3 has to lie inside b.
uint32_t u32At (const Bytes& b, size_t at)
{
    return uint32_t (b[at]) | uint32_t (b[at + 1]) << 8 | uint32_t (b[at + 2]) << 16 | uint32_t (b[at + 3]) << 24;
}

void putU32 (Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + size_t (i)] = uint8_t (v >> (8 * i));
}

void putU16 (Bytes& b, size_t at, uint16_t v)
{
    b[at] = uint8_t (v);
    b[at + 1] = uint8_t (v >> 8);
}

/** Recomputes the trailer, so a test reaches the checks behind it. */
void reseal (Bytes& b)
{
    // The last two bytes stay out of the sum. Only the low byte of the sum counts, split into two
    // nibbles: 0x1A7 gives 0x0A and 0x07. Writing i + 2 < size() avoids the wrap of size() - 2 in
    // the loop, but the two stores below still need at least two bytes.
    unsigned sum = 0;
    for (size_t i = 0; i + 2 < b.size(); ++i)
        sum += b[i];
    b[b.size() - 2] = uint8_t ((sum & 0xFF) >> 4);
    b[b.size() - 1] = uint8_t (sum & 0x0F);
}

Upload_Preset plainRecord (uint8_t number = 0)
{
    Upload_Preset r;
    r.bank = 1;
    r.index = number;
    encodeRecordName ("Clean", r.name.data(), r.name.size());
    for (int k = 0; k < kRecordModules; ++k)
        r.chainOrder[size_t (k)] = uint16_t (k);
    return r;
}

// Codes from 144 up mean a user IR and make the writer add a block. The block's slot is the code
// minus 144, so 147 gives slot 3.
Upload_Preset withUserIR (Upload_Preset r, int cabCode)
{
    r.modules[MODULE_CAB].code = uint16_t (cabCode);
    return r;
}

// A name and checksum that depend on the code let a test tell which code was looked up. The
// checksum needs more than one byte, so 1147 (0x47B) shows that the file keeps just 0x7B.
PresetFileIRInfo fakeIR (int code)
{
    return {"IR " + juce::String (code), code + 1000};
}

Bytes singleFile (const Upload_Preset& r = plainRecord())
{
    return writePresetFile ({r}, fakeIR);
}

std::vector<Upload_Preset> userBank (std::function<Upload_Preset (uint8_t)> make)
{
    std::vector<Upload_Preset> bank;
    for (int i = 0; i < kPresetFileAllCount; ++i)
        bank.push_back (make (uint8_t (i)));
    return bank;
}

Bytes allFile (std::function<Upload_Preset (uint8_t)> make = plainRecord)
{
    return writePresetFile (userBank (make), fakeIR);
}

PresetFileReadResult read (const Bytes& b)
{
    return readPresetFile (b.data(), b.size(), kTarget);
}

/** A record as a reader hands it on: the reading rules applied. */
Upload_Preset asRead (Upload_Preset r, bool single)
{
    r.bank = 1;
    r.deleted = 0;
    if (single)
        r.index = kTarget;
    // A flag byte of 1 stays, 2 or more becomes 0. Just the first three unitBytes are treated as
    // flags, so {2, 1, 0xFF, 9} becomes {0, 1, 0, 9}.
    auto flag = [] (uint8_t& b)
    {
        if (b >= 2)
            b = 0;
    };
    flag (r.ctrlState);
    flag (r.unitByte);
    for (int i = 0; i < 3; ++i)
        flag (r.unitBytes[size_t (i)]);
    return r;
}

/** The bytes of record body `field` of the single-patch file (body starts at 48). */
constexpr size_t kSingleBody = 48;
} // namespace

//==============================================================================
TEST (PresetFileWriting, SinglePatchFileHasTheHeaderIndexAndRecordLayout)
{
    const auto file = singleFile();
    // 32 header bytes, 8 for the index entry, 8 for the record head, 459 for the body and 2 for
    // the trailer add up to 509.
    ASSERT_EQ (file.size(), 509u);
    const Bytes head (file.begin(), file.begin() + 16);
    // The size at byte 4 is 0x01F3 = 499, the file less 10 bytes. The tag is at 8, the version
    // 0x0123 = 291 at 12 and the count at 14; later tests overwrite these places.
    EXPECT_EQ (head, (Bytes{0x54, 0x53, 0x52, 0x50, 0xF3, 0x01, 0, 0, 0x64, 0x2D, 0x52, 0x5A, 0x23, 0x01, 0x01, 0}));
    EXPECT_EQ (Bytes (file.begin() + 16, file.begin() + 32), Bytes (16, 0));
    const Bytes index (file.begin() + 32, file.begin() + 48);
    // The entry holds the offset 0x28 = 40 and the size 0x01D3 = 467. That size takes in the
    // 8-byte record head, whose own length 0x01CB = 459 covers the body alone.
    EXPECT_EQ (index, (Bytes{0x28, 0, 0, 0, 0xD3, 0x01, 0, 0, 0x4D, 0x52, 0x41, 0x50, 0xCB, 0x01, 0, 0}));
}

TEST (PresetFileWriting, TrailerIsTheByteSumInTwoNibbles)
{
    for (const auto& file : {singleFile(), singleFile (Upload_Preset{}), allFile()})
    {
        unsigned sum = 0;
        for (size_t i = 0; i + 2 < file.size(); ++i)
            sum += file[i];
        EXPECT_EQ (file[file.size() - 2], (sum & 0xFF) >> 4);
        EXPECT_EQ (file[file.size() - 1], sum & 0x0F);
    }
}

// The body is the unit's record walk with 16-bit little-endian wide values and tempo.
TEST (PresetFileWriting, BodySpellsWideValuesAndTempoLittleEndian)
{
    auto r = plainRecord (5);
    r.bank = 0;
    r.expItems[1] = {2, 300, 0xFF, 0, 100, 0};
    r.expItems[2].effectIndex = recordWide (-1);
    r.modules[MODULE_AMP].code = 300;
    r.modules[MODULE_AMP].params[0] = recordWideFromValue (37.9f);
    r.modules[MODULE_AMP].params[1] = recordWideFromValue (-1.0f);
    r.tempo = 120;
    r.quickKnobs[1] = {5, 0x1234, 3};
    // The high byte of a chain position is not stored: 0x0102 comes out as 0 and 2.
    r.chainOrder[8] = 0x0102;
    const auto file = singleFile (r);
    const size_t body = kSingleBody;
    struct Case
    {
        size_t offset;
        Bytes expected;
        const char* what;
    };
    // Offsets count from the body start. EXP items take 7 bytes each from 39 and modules 33 each
    // from 95: a switch byte, a 2-byte code, then 2-byte parameters. 300 is 0x012C and is stored
    // as 2C 01; 37.9 loses its fraction, and -1 becomes FF FF.
    const Case cases[] = {
        {0, {0, 5}, "kind factory, number"},
        {4, {'C', 'l', 'e', 'a', 'n', 0}, "name"},
        {39 + 7, {2, 0x2C, 0x01, 0xFF, 0, 100}, "EXP target 2: index 300, parameter unset"},
        {39 + 14 + 1, {0xFF, 0xFF}, "EXP target 3 effect index unset"},
        {95 + 33 * 2, {0, 0x2C, 0x01, 37, 0, 0xFF, 0xFF}, "AMP: code 300, parameters 37.9 and -1"},
        {392, {120, 0, 0, 0}, "tempo"},
        {396 + 4, {5, 0x34, 0x12, 3}, "quick knob 2"},
        {409 + 16, {0, 0x02}, "chain position 9: a 0 byte, then the low byte"},
    };
    for (const auto& c : cases)
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ (file[body + c.offset + i], c.expected[i]) << c.what << ", body byte " << c.offset + i;
}

TEST (PresetFileWriting, UserIRGetsItsBlock)
{
    // The block adds 42 bytes, so the file grows from 509 to 551 and the entry size from 467 to
    // 509. The number 509 is thus both a plain file's length and the size of an entry with a
    // block.
    const auto file = singleFile (withUserIR (plainRecord(), 147));
    ASSERT_EQ (file.size(), 551u);
    EXPECT_EQ (u32At (file, 36), 509u);
    // The block follows the body at 48 + 459 = 507: a 4-byte magic, the length 34 (42 less the
    // first 8 bytes), the slot 147 - 144 = 3, 32 bytes for the name, and the checksum's low byte
    // at 41.
    const size_t block = kSingleBody + kPatchRecordSize;
    EXPECT_EQ (Bytes (file.begin() + long (block), file.begin() + long (block) + 9),
               (Bytes{0x52, 0x49, 0x53, 0x55, 34, 0, 0, 0, 3}));
    EXPECT_EQ (std::string (file.begin() + long (block) + 9, file.begin() + long (block) + 15), "IR 147");
    EXPECT_EQ (file[block + 15], 0);
    EXPECT_EQ (file[block + 40], 0);
    EXPECT_EQ (file[block + 41], uint8_t (1147));
    EXPECT_EQ (u32At (file, 4), 551u - 10u);
}

TEST (PresetFileWriting, AllPatchesFileChainsItsOffsets)
{
    const auto plain = allFile();
    // Header and index take 32 + 99 * 8 = 824 bytes, and 99 * 467 more make 47057; the trailer
    // comes on top.
    ASSERT_EQ (plain.size(), 47057u + 2u);
    for (uint32_t i = 0; i < 99; ++i)
    {
        EXPECT_EQ (u32At (plain, 32 + 8 * i), 824 + 467 * i);
        EXPECT_EQ (u32At (plain, 36 + 8 * i), 467u);
    }

    // Entry 7 keeps its offset but grows by its block, so the offsets from entry 8 on move by 42.
    // The block starts where entry 8 would otherwise begin, at 824 + 467 * 8, with its slot byte 8
    // further on.
    const auto seventh =
        allFile ([] (uint8_t i) { return i == 7 ? withUserIR (plainRecord (i), 145) : plainRecord (i); });
    ASSERT_EQ (seventh.size(), 47057u + 42u + 2u);
    EXPECT_EQ (u32At (seventh, 36 + 8 * 7), 509u);
    EXPECT_EQ (u32At (seventh, 32 + 8 * 8), 824u + 467u * 8u + 42u);
    EXPECT_EQ (u32At (seventh, 32 + 8 * 98), 824u + 467u * 98u + 42u);
    EXPECT_EQ (seventh[824 + 467 * 8 + 8], 1); // the IR block's slot
    EXPECT_EQ (u32At (seventh, 4), uint32_t (seventh.size() - 10));
}

//==============================================================================
TEST (PresetFileReading, WrittenRecordsReadBack)
{
    for (unsigned seed = 1; seed <= 20; ++seed)
    {
        const auto record = record_samples::randomRecord (seed);
        const auto result = read (singleFile (record));
        ASSERT_TRUE (result.ok()) << seed;
        ASSERT_EQ (result.contents.entries.size(), 1u);
        EXPECT_EQ (result.contents.entries[0].record, asRead (record, true)) << seed;
    }

    const auto bank = userBank ([] (uint8_t i) { return record_samples::randomRecord (100u + i); });
    const auto result = read (writePresetFile (bank, fakeIR));
    ASSERT_TRUE (result.ok());
    ASSERT_EQ (result.contents.entries.size(), 99u);
    for (size_t i = 0; i < bank.size(); ++i)
        EXPECT_EQ (result.contents.entries[i].record, asRead (bank[i], false)) << i;
    // Whether a random bank holds a user IR is not known beforehand, so the expected flag is
    // worked out from the bank with the same limit of 144.
    EXPECT_EQ (result.contents.holdsUserIRs,
               std::any_of (bank.begin(), bank.end(),
                            [] (const Upload_Preset& r)
                            { return intFromRecordWide (r.modules[MODULE_CAB].code) >= 144; }));
}

TEST (PresetFileReading, ExtremeValuesReadBack)
{
    Upload_Preset r;
    r.bank = 1;
    r.index = 0xFF;
    r.volume = 0xFF;
    r.name.fill (0xFF);
    // Flags take 1 here, the largest value that the reader leaves alone.
    r.ctrlState = 1;
    r.exp1 = 0xFF;
    r.ctrlTarget.fill (0xFF);
    r.ctrlMode = r.volumeMin = r.volumeMax = r.volumeCurve = 0xFF;
    for (auto& e : r.expItems)
        e = {0xFF, 0xFFFF, 0xFF, 0xFF, 0xFF, 0xFF};
    for (auto& m : r.modules)
    {
        m.switchOn = 0xFF;
        // 0xFFFF would be the unset value -1, so 0xFFFE is the highest code that can still stand
        // for a user IR.
        m.code = 0xFFFE; // a user IR code: the CAB module gets its block
        m.params.fill (0xFFFF);
    }
    r.tempo = 0xFFFFFFFF;
    for (auto& q : r.quickKnobs)
        q = {0xFF, 0xFFFF, 0xFF};
    r.unitByte = 1;
    r.chainOrder.fill (0xFF);
    r.unitBytes.fill (0xFF);
    r.unitBytes[0] = r.unitBytes[1] = r.unitBytes[2] = 1;

    const auto single = read (singleFile (r));
    ASSERT_TRUE (single.ok());
    EXPECT_EQ (single.contents.entries[0].record, asRead (r, true));
    ASSERT_TRUE (single.contents.entries[0].userIR.has_value());
    // 0xFFFE - 144 is 0xFF6E, of which the one-byte slot keeps 0x6E.
    EXPECT_EQ (single.contents.entries[0].userIR->slot, uint8_t (0xFFFE - 144));

    // All 99 records bear the number 0xFF here; the reader neither refuses the repeats nor
    // renumbers them.
    const auto all = read (allFile ([&] (uint8_t) { return r; }));
    ASSERT_TRUE (all.ok());
    EXPECT_EQ (all.contents.entries[98].record, asRead (r, false));
}

// Each row: body bytes as stored, what the reader makes of them.
TEST (PresetFileReading, ReadingRulesOfTheBody)
{
    struct Case
    {
        const char* what;
        uint16_t version;
        std::function<void (Upload_Preset&)> store;
        std::function<void (Upload_Preset&)> expect;
    };
    const Case cases[] = {
        {"kind and deleted flag are replaced", 291, [] (auto& r) { r.bank = 0, r.deleted = 1; }, [] (auto&) {}},
        {"CTRL state 2 becomes 0", 291, [] (auto& r) { r.ctrlState = 2; }, [] (auto& r) { r.ctrlState = 0; }},
        {"CTRL state 1 stays", 291, [] (auto& r) { r.ctrlState = 1; }, [] (auto&) {}},
        {"unit byte 7 becomes 0", 291, [] (auto& r) { r.unitByte = 7; }, [] (auto& r) { r.unitByte = 0; }},
        {"option flags of 2 or more become 0, the extra bytes stay", 291,
         [] (auto& r) {
             r.unitBytes = {2, 1, 0xFF, 9};
         },
         [] (auto& r) {
             r.unitBytes = {0, 1, 0, 9};
         }},
        {"EXP effect index 300 stays whole", 291, [] (auto& r) { r.expItems[3].effectIndex = 300; }, [] (auto&) {}},
        {"version 256 raises quick-knob codes but 0", 256,
         [] (auto& r) { r.quickKnobs[0].effectCode = 5, r.quickKnobs[1].effectCode = 0; },
         [] (auto& r) { r.quickKnobs[0].effectCode = 6; }},
        {"version 273 reads like 291", 273, [] (auto& r) { r.chainOrder[0] = 8, r.chainOrder[8] = 0; }, [] (auto&) {}},
    };
    for (const auto& c : cases)
    {
        auto stored = plainRecord (3);
        c.store (stored);
        auto file = singleFile (stored);
        putU16 (file, 12, c.version);
        reseal (file);

        // The same store step runs on the expected record, then asRead, then the row's expect
        // step. A row with an empty expect therefore claims that asRead alone describes the
        // result.
        auto expected = plainRecord (3);
        c.store (expected);
        expected = asRead (expected, true);
        c.expect (expected);

        const auto result = read (file);
        ASSERT_TRUE (result.ok()) << c.what;
        EXPECT_EQ (result.contents.entries[0].record, expected) << c.what;
    }
}

TEST (PresetFileReading, AllPatchesKeepTheirNumbers)
{
    // The numbers run against the file position, so a reader that numbered by position would give
    // the first entry 0 instead of 98.
    const auto result = read (allFile ([] (uint8_t i) { return plainRecord (uint8_t (98 - i)); }));
    ASSERT_TRUE (result.ok());
    EXPECT_EQ (result.contents.entries[0].record.index, 98);
    EXPECT_EQ (result.contents.entries[98].record.index, 0);
}

namespace
{
/** A file laid out as before version 272: 10 filler bytes after the unit byte, no IR blocks. */
Bytes oldFile (uint16_t version, uint32_t tag, const std::vector<Upload_Preset>& records)
{
    // Starts from a current file and repacks it. Header and index are copied, then each entry gets
    // a new offset and the old size 8 + 409 + 10 = 427.
    const auto modern = writePresetFile (records, fakeIR);
    constexpr size_t kOldRecord = 8 + 409 + 10;
    const size_t first = 32 + 8 * records.size();
    Bytes b (modern.begin(), modern.begin() + long (first));
    putU32 (b, 8, tag);
    putU16 (b, 12, version);
    for (size_t i = 0; i < records.size(); ++i)
    {
        // The source offset comes from the current file's own index, because entries with an IR
        // block are longer and a fixed step would miss the records behind them.
        const size_t from = u32At (modern, 32 + 8 * i);
        putU32 (b, 32 + 8 * i, uint32_t (first + kOldRecord * i));
        putU32 (b, 36 + 8 * i, uint32_t (kOldRecord));
        // Keeps the record head and the body up to and including the unit byte at 408. That leaves
        // out the chain order, the option bytes and any IR block. The filler is not zero, so it
        // would show up if a reader took it for chain positions or flags.
        b.insert (b.end(), modern.begin() + long (from), modern.begin() + long (from + 8 + 409));
        b.insert (b.end(), 10, 0xEE);
    }
    // The trailer is not there yet, so the size less 8 equals the final size less 10, as in
    // current files. Sealing comes last because the sum covers this field too.
    putU32 (b, 4, uint32_t (b.size() - 8));
    b.resize (b.size() + 2);
    reseal (b);
    return b;
}

constexpr uint32_t kTagQJ = 0x5A52514A;
constexpr uint32_t kTagStandard = 0x5A522D64;
} // namespace

TEST (PresetFileReading, OldVersionsGetTheDefaultChainAndNoOptionFlags)
{
    // The reversed chain and the set option flags differ from the defaults, so a reader that took
    // its values from elsewhere would be noticed. The CAB code 150 stays in the record although no
    // IR comes with it.
    auto r = withUserIR (plainRecord (4), 150);
    r.chainOrder = {8, 7, 6, 5, 4, 3, 2, 1, 0};
    r.unitBytes = {1, 1, 1, 5};
    auto expected = asRead (r, true);
    expected.chainOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    expected.unitBytes = {};

    const auto single = read (oldFile (200, kTagStandard, {r}));
    ASSERT_TRUE (single.ok());
    EXPECT_TRUE (single.contents.needsVersionQuestion());
    EXPECT_EQ (single.contents.entries[0].record, expected);
    EXPECT_FALSE (single.contents.entries[0].userIR.has_value());

    // Only the edition's all-patches files may be this old.
    const auto all = read (oldFile (200, kTagQJ, userBank ([&] (uint8_t) { return r; })));
    ASSERT_TRUE (all.ok());
    EXPECT_TRUE (all.contents.needsEditionQuestion());
    EXPECT_FALSE (all.contents.needsVersionQuestion());
    // expected was made for a single-patch file, where the number became 11; in the all-patches
    // file the stored 4 stays.
    expected.index = r.index;
    EXPECT_EQ (all.contents.entries[98].record, expected);
}

TEST (PresetFileReading, SinglePatchIRBlockIsReadOnlyWhenTheRulesAllowIt)
{
    struct Case
    {
        const char* what;
        int cabCode;
        uint16_t version;
        uint32_t entrySize;
        bool expectBlock;
    };
    const Case cases[] = {
        {"user IR, version 291", 150, 291, 509, true},
        {"version 273", 150, 273, 509, true},
        {"version 272 has no block to read", 150, 272, 509, false},
        {"entry size says no block", 150, 291, 467, false},
        {"stock cabinet", 143, 291, 509, false},
    };
    for (const auto& c : cases)
    {
        // The file is written with a block for code 150 in each row, and then the code, version
        // and entry size are overwritten. The block's bytes are thus present even where they must
        // be ignored, and the read still succeeds. The code lies one byte into the CAB module,
        // after the switch.
        auto file = singleFile (withUserIR (plainRecord(), 150));
        putU16 (file, kSingleBody + 95 + 33 * MODULE_CAB + 1, uint16_t (c.cabCode));
        putU16 (file, 12, c.version);
        putU32 (file, 36, c.entrySize);
        reseal (file);
        const auto result = read (file);
        ASSERT_TRUE (result.ok()) << c.what;
        const auto& ir = result.contents.entries[0].userIR;
        ASSERT_EQ (ir.has_value(), c.expectBlock) << c.what;
        if (!ir)
            continue;
        EXPECT_EQ (ir->slot, 6);
        EXPECT_EQ (decodeRecordName (ir->name.data(), ir->name.size()), "IR 150");
        EXPECT_EQ (ir->checksum, uint8_t (1150));
    }
}

TEST (PresetFileReading, VersionAndEditionQuestions)
{
    struct Case
    {
        uint32_t tag;
        uint16_t version;
        bool edition, version_;
    };
    // The QJ tag raises the edition question at version 291 too. The version question goes with
    // the standard tag and comes for numbers below and above 291; a file of version 300 is still
    // read.
    const Case cases[] = {
        {kTagStandard, 291, false, false}, {kTagStandard, 273, false, true}, {kTagStandard, 300, false, true},
        {kTagQJ, 100, true, false},        {kTagQJ, 291, true, false},
    };
    for (const auto& c : cases)
    {
        auto file = singleFile();
        putU32 (file, 8, c.tag);
        putU16 (file, 12, c.version);
        reseal (file);
        const auto result = read (file);
        ASSERT_TRUE (result.ok()) << c.version;
        EXPECT_EQ (result.contents.needsEditionQuestion(), c.edition) << c.version;
        EXPECT_EQ (result.contents.needsVersionQuestion(), c.version_) << c.version;
    }
}

TEST (PresetFileReading, SizesWithoutTrailerAreReadWithoutIt)
{
    auto single = singleFile();
    // 507 and 47057 are the lengths of the two plain layouts without their trailer. 508 is no such
    // length, so a trailer is expected again and the cut one does not match.
    single.resize (507);
    EXPECT_TRUE (read (single).ok());

    auto all = allFile();
    all.resize (47057);
    EXPECT_TRUE (read (all).ok());

    single = singleFile();
    single.resize (508);
    EXPECT_EQ (read (single).error, PresetFileError::badTrailer);
}

//==============================================================================
// Each row: one bad file and the reason it is refused; every mutated file gets a matching trailer
// unless the row is about the trailer.
TEST (PresetFileReading, BadFilesAreRefusedWithTheirReason)
{
    using Mutation = std::function<void (Bytes&)>;
    // Leaves size bytes of content plus two that reseal overwrites: cut (36) makes a 38-byte file
    // whose content ends halfway through the 8-byte index entry. cut (505) would not do, as it
    // makes 507 bytes, the length that is read without a trailer.
    auto cut = [] (size_t size) { return Mutation ([size] (Bytes& b) { b.resize (size + 2); }); };
    struct Case
    {
        const char* what;
        bool all;
        Mutation mutate;
        bool resealed;
        PresetFileError error;
    };
    // The last entry has the block, so shortening the file below cuts into that block. 144 is the
    // lowest user IR code.
    const auto irBank = [] (uint8_t i) { return i == 98 ? withUserIR (plainRecord (i), 144) : plainRecord (i); };
    // The empty row must keep resealed false, because reseal would index size() - 2 of an empty
    // vector. The offset 0xFFFFFFF0 plus 467 wraps to 451 in 32 bits, which lies inside the file,
    // so a range check has to allow for that. Version 272 is too old for an all-patches file with
    // the standard tag, though a single patch of that version is read.
    const Case cases[] = {
        {"empty", false, [] (Bytes& b) { b.clear(); }, false, PresetFileError::tooShort},
        {"header cut at 31 bytes", false, [] (Bytes& b) { b.resize (31); }, false, PresetFileError::tooShort},
        {"bad magic", false, [] (Bytes& b) { b[0] = 'X'; }, true, PresetFileError::badMagic},
        {"unknown tag", false, [] (Bytes& b) { b[8] = 'x'; }, true, PresetFileError::unknownTag},
        {"all patches of version 272", true, [] (Bytes& b) { putU16 (b, 12, 272); }, true, PresetFileError::tooOld},
        {"too old is told before a bad trailer", true, [] (Bytes& b) { putU16 (b, 12, 100); }, false,
         PresetFileError::tooOld},
        {"trailer off by one", false, [] (Bytes& b) { b.back() ^= 1; }, false, PresetFileError::badTrailer},
        {"trailer bytes swapped", false, [] (Bytes& b) { std::swap (b[b.size() - 1], b[b.size() - 2]); }, false,
         PresetFileError::badTrailer},
        {"count 0", false, [] (Bytes& b) { putU16 (b, 14, 0); }, true, PresetFileError::badCount},
        {"count 2", true, [] (Bytes& b) { putU16 (b, 14, 2); }, true, PresetFileError::badCount},
        {"count 100", true, [] (Bytes& b) { putU16 (b, 14, 100); }, true, PresetFileError::badCount},
        {"entry size 468", true, [] (Bytes& b) { putU32 (b, 36 + 8 * 50, 468); }, true, PresetFileError::badIndex},
        {"offset out of the file", true, [] (Bytes& b) { putU32 (b, 32 + 8 * 3, 0xFFFFFFF0); }, true,
         PresetFileError::badIndex},
        {"offset not at its record", false, [] (Bytes& b) { putU32 (b, 32, 41); }, true, PresetFileError::badIndex},
        {"entry says IR block where there is none", true, [] (Bytes& b) { putU32 (b, 36, 509); }, true,
         PresetFileError::badIndex},
        {"single record magic", false, [] (Bytes& b) { b[40] = 0; }, true, PresetFileError::badRecordMagic},
        {"last record magic of all patches", true, [] (Bytes& b) { b[824 + 467 * 98] = 0; }, true,
         PresetFileError::badRecordMagic},
        {"cut after the header", false, cut (32), true, PresetFileError::truncated},
        {"cut inside the index", false, cut (36), true, PresetFileError::truncated},
        {"cut after the index", false, cut (40), true, PresetFileError::truncated},
        {"cut inside the record magic", false, cut (42), true, PresetFileError::truncated},
        {"cut inside the body", false, cut (300), true, PresetFileError::truncated},
        {"cut before the last body byte", false, cut (506), true, PresetFileError::truncated},
        {"cut inside the last record of all", true, cut (47000), true, PresetFileError::truncated},
        {"all-patches index cut", true, cut (400), true, PresetFileError::truncated},
    };
    for (const auto& c : cases)
    {
        auto file = c.all ? allFile() : singleFile();
        c.mutate (file);
        if (c.resealed)
            reseal (file);
        const auto result = read (file);
        EXPECT_EQ (result.error, c.error) << c.what;
        // A refusal hands out no entries, even when the bad record is the last of 99.
        EXPECT_TRUE (result.contents.entries.empty()) << c.what;
    }

    // A single-patch IR block and the last IR block of all patches must be there.
    auto single = singleFile (withUserIR (plainRecord(), 150));
    // 531 bytes are left, two of them the new trailer, so the 42-byte block at 507 is down to 22
    // bytes.
    single.resize (single.size() - 20);
    reseal (single);
    EXPECT_EQ (read (single).error, PresetFileError::truncated);
    auto all = allFile (irBank);
    all.resize (all.size() - 20);
    reseal (all);
    EXPECT_EQ (read (all).error, PresetFileError::truncated);
    EXPECT_TRUE (read (allFile (irBank)).ok());
}

TEST (PresetFileReading, WrongFileAndTooOldAreTold)
{
    // Too old is kept apart from a wrong file, so a caller can give the two different messages.
    const PresetFileReadResult badTrailer{PresetFileError::badTrailer, {}};
    const PresetFileReadResult tooOld{PresetFileError::tooOld, {}};
    EXPECT_TRUE (badTrailer.isWrongFile());
    EXPECT_FALSE (tooOld.isWrongFile());
    EXPECT_FALSE (PresetFileReadResult{}.isWrongFile());
}

//==============================================================================
TEST (PresetFileShippedPatches, FactoryPatchesSurviveAFile)
{
    const auto presetFile = testing_support::builtDataFolder().getChildFile ("File/preset.xml");
    ASSERT_TRUE (presetFile.existsAsFile()) << presetFile.getFullPathName();
    const PresetManager library (presetFile);

    std::vector<Upload_Preset> records;
    for (const auto* patch : library.factoryPresets)
        records.push_back (recordFromPreset (*patch));
    ASSERT_EQ (records.size(), 99u);

    const auto all = read (writePresetFile (records, fakeIR));
    ASSERT_TRUE (all.ok());
    for (size_t i = 0; i < records.size(); ++i)
    {
        EXPECT_EQ (all.contents.entries[i].record, asRead (records[i], false)) << i;
        const auto single = read (singleFile (records[i]));
        ASSERT_TRUE (single.ok()) << i;
        EXPECT_EQ (single.contents.entries[0].record, asRead (records[i], true)) << i;
    }
}

TEST (PresetFileShippedPatches, FactoryPatchesComeBackIntoTheUserBank)
{
    const auto data = testing_support::builtDataFolder();
    ASSERT_TRUE (data.getChildFile ("File/preset.xml").existsAsFile()) << data.getFullPathName();
    // Declared before the library, so the override is in force while the library loads and is
    // lifted after it has gone.
    testing_support::ScopedDataFolder folder (data);
    PresetManager library (data.getChildFile ("File/preset.xml"));

    std::vector<Upload_Preset> records;
    for (int i = 0; i < PresetManager::patchesPerBank; ++i)
    {
        auto* patch = library.factoryPresets[i];
        // Gives the patches values that depend on their number: patch 50 gets tempo 110, last
        // chain position 5 and 50 in byte 30. A dropped field or a patch in the wrong slot then
        // shows. unitBytes[2] is a flag and takes 1, since the reader clears higher values; byte
        // 30 is not and comes back whole.
        patch->tempo = 60 + i;
        patch->chainOrder[8] = juce::int16 (i % 9);
        patch->unitBytes[2] = 1;
        patch->unitBytes[30] = juce::uint8 (i);
        records.push_back (recordFromPreset (*patch));
    }
    auto result = read (writePresetFile (records, presetFileIRFromCatalogue));
    ASSERT_TRUE (result.ok());
    // The reader has set the kind to 1, so records made from factory patches go to the user bank,
    // at the numbers they bring along.
    for (auto& entry : result.contents.entries)
        library.updatePresetWithStruct (entry.record);
    for (int i = 0; i < PresetManager::patchesPerBank; ++i)
        record_samples::expectSameContent (*library.userPresets[i], *library.factoryPresets[i],
                                           "patch " + juce::String (i));
}

TEST (PresetFileUserIR, BlockCarriesTheCatalogueNameAndChecksum)
{
    testing_support::ScopedDataFolder folder (testing_support::fixture ("records"));
    auto& cab = DataManager::instance()->getEffectsArray ("CAB");
    // Changes the shared catalogue entry through its pointer. In this fixture CAB entry 2 is the
    // one found under code 145.
    cab[2]->Name = "My Room";
    cab[2]->userIRChecksum = 0x1A7;

    const auto known = presetFileIRFromCatalogue (145);
    EXPECT_EQ (known.name, "My Room");
    EXPECT_EQ (known.checksum, 0x1A7);
    // A code that the catalogue does not know gives an empty name and checksum 0.
    const auto unknown = presetFileIRFromCatalogue (150);
    EXPECT_TRUE (unknown.name.isEmpty());
    EXPECT_EQ (unknown.checksum, 0);

    const auto file = writePresetFile ({withUserIR (plainRecord(), 145)}, presetFileIRFromCatalogue);
    const auto result = read (file);
    ASSERT_TRUE (result.ok());
    const auto& ir = result.contents.entries[0].userIR;
    ASSERT_TRUE (ir.has_value());
    EXPECT_EQ (ir->slot, 1);
    EXPECT_EQ (decodeRecordName (ir->name.data(), ir->name.size()), "My Room");
    // The catalogue holds 0x1A7 whole, while the file's single byte keeps 0xA7.
    EXPECT_EQ (ir->checksum, 0xA7);
}
