/*
 * Converts between patch records and the bytes of a patch file: a header, an index of offsets and
 * sizes, the records, each with an optional IR block behind it, and a two-byte checksum trailer.
 * FileReader and FileWriter offer the same field operations, so the shared record visitors walk
 * the fields in one order for both directions. readPresetFile hands out contents only after every
 * check has passed and otherwise returns just the error. writePresetFile computes the index before
 * the records, so both of its loops must agree on each entry's size.
 */
#include "editor/PresetFile.h"

#include "model/DataManager.h"
#include "model/Enums.h"

namespace
{
// The tags are written low byte first, so this one stands in the file as 54 53 52 50, the reverse
// of the text beside it.
constexpr uint32_t kFileMagic = 0x50525354;   // "PRST"
constexpr uint32_t kTagStandard = 0x5A522D64; // "ZR-d"
constexpr uint32_t kTagQJ = 0x5A52514A;       // "ZRQJ"
constexpr uint32_t kRecordMagic = 0x5041524D; // "PARM"
constexpr uint32_t kIRMagic = 0x55534952;     // "USIR"
// Counts the slot byte, the name and the checksum byte, but not the 8 bytes of magic and size
// before them.
constexpr uint32_t kIRBlockBodySize = 34;
constexpr uint32_t kRecordWithIRSize = kPresetFileRecordSize + kPresetFileIRBlockSize; // 509
// Header 32, one index entry 8 and one plain record 467 make 507. A file of exactly this size, or
// of the one below, is read without a trailer check.
constexpr size_t kSingleSizeWithoutTrailer = 507;
// The same sum for 99 patches: 32 + 99 * 8 + 99 * 467 = 47057.
constexpr size_t kAllSizeWithoutTrailer = 47057;
constexpr int kOldRecordFillerBytes = 10;
constexpr uint16_t kQuickKnobOffByOneVersion = 256;
constexpr int kOptionFlags = 3;

uint8_t byteSum (const uint8_t* data, size_t size)
{
    unsigned sum = 0;
    for (size_t i = 0; i < size; ++i)
        sum += data[i];
    return uint8_t (sum);
}

bool isUserIRCode (uint16_t code)
{
    return intFromRecordWide (code) >= kPresetFileUserIRFirstCode;
}

//==============================================================================
struct FileWriter
{
    std::vector<uint8_t>& out;

    void byte (uint8_t b) { out.push_back (b); }
    void wide (uint16_t v)
    {
        byte (uint8_t (v));
        byte (uint8_t (v >> 8));
    }
    void u32 (uint32_t v)
    {
        for (int shift = 0; shift < 32; shift += 8)
            byte (uint8_t (v >> shift));
    }
    void tempo (uint32_t t) { u32 (t); }
    // Puts the low byte second, unlike wide: position 5 becomes 00 05. Only values up to 255
    // survive.
    void chain (uint16_t c)
    {
        byte (0);
        byte (uint8_t (c));
    }
    void zeros (size_t n) { out.insert (out.end(), n, 0); }
};

/** Reads forward inside [0, end); a read past the end yields 0 and clears `ok`. */
struct FileReader
{
    const uint8_t* data;
    size_t end;
    size_t pos = 0;
    // Once cleared it stays cleared and later reads yield 0, so a caller can read a whole group of
    // fields and test once at the end.
    bool ok = true;

    // Compares with the bytes left instead of adding n to pos, which could overflow; testing pos
    // first keeps the subtraction from wrapping.
    bool has (size_t n) const { return ok && pos <= end && n <= end - pos; }
    void skip (size_t n)
    {
        if (!has (n))
        {
            ok = false;
            return;
        }
        pos += n;
    }
    uint8_t next()
    {
        if (!has (1))
        {
            ok = false;
            return 0;
        }
        return data[pos++];
    }
    void byte (uint8_t& b) { b = next(); }
    void wide (uint16_t& v)
    {
        // The low byte is fetched in its own statement because the order of two next() calls
        // within one expression is not fixed.
        const uint8_t low = next();
        v = uint16_t (low | (next() << 8));
    }
    uint32_t u32()
    {
        uint32_t v = 0;
        for (int shift = 0; shift < 32; shift += 8)
            v |= uint32_t (next()) << shift;
        return v;
    }
    void tempo (uint32_t& t) { t = u32(); }
    void chain (uint16_t& c)
    {
        next();
        c = next();
    }
};

// Keeps 0 and 1 and turns anything else into 0, so a stray 7 reads as off.
uint8_t zeroUnlessFlag (uint8_t b)
{
    return b >= 2 ? uint8_t (0) : b;
}

/** Reads one record body with the reading rules of its version. */
Upload_Preset readBody (FileReader& reader, uint16_t version)
{
    Upload_Preset record;
    visitRecordHead (record, reader);
    if (version >= kPresetFileFullRecordVersion)
    {
        visitRecordTail (record, reader);
    }
    else
    {
        // Older records hold filler where newer ones have their tail, so no module order can be
        // read and the modules get their natural order 0, 1, 2 and so on.
        reader.skip (kOldRecordFillerBytes);
        for (int k = 0; k < kRecordModules; ++k)
            record.chainOrder[size_t (k)] = uint16_t (k);
    }

    // Bank and deleted mark are set here whatever the file says.
    record.bank = 1;
    record.deleted = 0;
    record.ctrlState = zeroUnlessFlag (record.ctrlState);
    record.unitByte = zeroUnlessFlag (record.unitByte);
    for (int i = 0; i < kOptionFlags; ++i)
        record.unitBytes[size_t (i)] = zeroUnlessFlag (record.unitBytes[size_t (i)]);
    // Files of exactly this version hold these codes one too low: 4 becomes 5, while 0 stays 0.
    if (version == kQuickKnobOffByOneVersion)
        for (auto& knob : record.quickKnobs)
            if (knob.effectCode != 0)
                ++knob.effectCode;
    return record;
}

// Must be called right behind a record body. It consumes the block in the order writePresetFile
// writes it: slot, name, checksum.
PresetFileUserIR readUserIR (FileReader& reader)
{
    // The block's magic and size are not tested: only its content matters to the import.
    PresetFileUserIR ir;
    reader.skip (8);
    ir.slot = reader.next();
    for (auto& b : ir.name)
        b = reader.next();
    ir.checksum = reader.next();
    return ir;
}

PresetFileReadResult refuse (PresetFileError error)
{
    return {error, {}};
}
} // namespace

//==============================================================================
PresetFileReadResult readPresetFile (const uint8_t* data, size_t size, uint8_t singlePatchTarget)
{
    // This minimum also keeps the later size - 2 from wrapping below zero.
    if (data == nullptr || size < size_t (kPresetFileHeaderSize))
        return refuse (PresetFileError::tooShort);

    FileReader header{data, size};
    const uint32_t magic = header.u32();
    header.u32(); // length: not tested
    const uint32_t tag = header.u32();
    PresetFileContents contents;
    header.wide (contents.version);
    header.wide (contents.count);

    if (magic != kFileMagic)
        return refuse (PresetFileError::badMagic);
    // The age test sits in the standard branch and concerns all-patches files only; an old
    // single-patch file is still read.
    if (tag == kTagQJ)
        contents.edition = PresetFileEdition::qj;
    else if (tag != kTagStandard)
        return refuse (PresetFileError::unknownTag);
    else if (contents.version <= kPresetFileFullRecordVersion && contents.count == kPresetFileAllCount)
        return refuse (PresetFileError::tooOld);

    size_t dataEnd = size;
    if (size != kSingleSizeWithoutTrailer && size != kAllSizeWithoutTrailer)
    {
        dataEnd = size - 2;
        const uint8_t sum = byteSum (data, dataEnd);
        // The trailer holds the byte sum in two halves, high half first: a sum of 0xA7 is stored
        // as 0A 07. Later reads stop at dataEnd, before these bytes.
        if (data[dataEnd] != (sum >> 4) || data[dataEnd + 1] != (sum & 0x0F))
            return refuse (PresetFileError::badTrailer);
    }

    const bool single = contents.isSinglePatch();
    // Tested before the index is allocated, so the file cannot choose an arbitrary table size.
    if (!single && contents.count != kPresetFileAllCount)
        return refuse (PresetFileError::badCount);

    FileReader reader{data, dataEnd, size_t (kPresetFileHeaderSize)};
    std::vector<std::pair<uint32_t, uint32_t>> index (contents.count);
    for (auto& [offset, entrySize] : index)
    {
        offset = reader.u32();
        entrySize = reader.u32();
        if (!single && entrySize > uint32_t (kPresetFileRecordSize))
        {
            // In an all-patches file an entry larger than a plain record can only be a record with
            // its IR block, 509 bytes.
            if (entrySize != kRecordWithIRSize)
                return refuse (PresetFileError::badIndex);
            contents.holdsUserIRs = true;
        }
    }
    if (!reader.ok)
        return refuse (PresetFileError::truncated);

    const bool fullRecords = contents.version >= kPresetFileFullRecordVersion;
    const size_t firstRecord = reader.pos;
    for (const auto& [offset, entrySize] : index)
    {
        // Records are read one after another; the index must say where they are.
        const bool offsetInside = offset >= firstRecord && size_t (offset) <= dataEnd;
        // Full records must start exactly where the previous entry ended. For older versions the
        // offset only has to lie inside the data; reading is still sequential.
        if (!offsetInside || (fullRecords && offset != reader.pos))
            return refuse (PresetFileError::badIndex);

        // A read past the end yields 0, which also fails this comparison, so `ok` tells a short
        // file from a wrong magic.
        if (reader.u32() != kRecordMagic)
            return refuse (reader.ok ? PresetFileError::badRecordMagic : PresetFileError::truncated);
        const uint32_t bodySize = reader.u32();

        PresetFileEntry entry;
        entry.entrySize = entrySize;
        entry.record = readBody (reader, contents.version);
        if (single)
        {
            entry.record.index = singlePatchTarget;
            // The 8 bytes are the record's magic and size: with a body of 459, an entry of 509 has
            // a block and one of 467 has none. The sum is taken in 64 bits because a huge body
            // size would wrap in 32.
            const bool hasBlock = uint64_t (entrySize) > uint64_t (bodySize) + 8;
            if (isUserIRCode (entry.record.modules[MODULE_CAB].code) &&
                contents.version > kPresetFileFullRecordVersion && hasBlock)
                entry.userIR = readUserIR (reader);
        }
        else if (fullRecords && entrySize > uint32_t (kPresetFileRecordSize))
        {
            // Stepping over the block brings the reader to the next record, where the offset test
            // expects it.
            reader.skip (size_t (kPresetFileIRBlockSize));
        }
        if (!reader.ok)
            return refuse (PresetFileError::truncated);
        contents.entries.push_back (std::move (entry));
    }
    return {PresetFileError::none, std::move (contents)};
}

//==============================================================================
std::vector<uint8_t> writePresetFile (const std::vector<Upload_Preset>& records, const PresetFileIRLookup& irLookup)
{
    std::vector<uint8_t> out;
    FileWriter writer{out};
    const auto count = uint16_t (records.size());

    writer.u32 (kFileMagic);
    writer.u32 (0); // length, filled in below
    writer.u32 (kTagStandard);
    writer.wide (kPresetFileVersion);
    writer.wide (count);
    writer.zeros (16);

    auto hasUserIR = [] (const Upload_Preset& r) { return isUserIRCode (r.modules[MODULE_CAB].code); };
    // The first record follows the index: offset 40 for one patch, 824 for 99.
    uint32_t offset = uint32_t (kPresetFileHeaderSize + kPresetFileIndexEntrySize * count);
    for (const auto& record : records)
    {
        const uint32_t entrySize = hasUserIR (record) ? kRecordWithIRSize : uint32_t (kPresetFileRecordSize);
        writer.u32 (offset);
        writer.u32 (entrySize);
        offset += entrySize;
    }

    for (const auto& record : records)
    {
        writer.u32 (kRecordMagic);
        writer.u32 (uint32_t (kPatchRecordSize));
        visitRecord (record, writer);
        if (!hasUserIR (record))
            continue;

        const int code = intFromRecordWide (record.modules[MODULE_CAB].code);
        const PresetFileIRInfo info = irLookup != nullptr ? irLookup (code) : PresetFileIRInfo{};
        writer.u32 (kIRMagic);
        writer.u32 (kIRBlockBodySize);
        // Stored relative to the first user IR code, which the import adds back when it compares.
        writer.byte (uint8_t (code - kPresetFileUserIRFirstCode));
        std::array<uint8_t, kPresetFileIRNameBytes> name{};
        encodeRecordName (info.name, name.data(), name.size());
        for (auto b : name)
            writer.byte (b);
        writer.byte (uint8_t (info.checksum));
    }

    // Counts everything after the length field and before the trailer: 507 bytes so far give 499.
    const uint32_t length = uint32_t (out.size() - 8);
    for (int i = 0; i < 4; ++i)
        out[size_t (4 + i)] = uint8_t (length >> (8 * i));
    // Summed only after the length is filled in, since the reader's sum covers those bytes too.
    const uint8_t sum = byteSum (out.data(), out.size());
    writer.byte (uint8_t (sum >> 4));
    writer.byte (uint8_t (sum & 0x0F));
    return out;
}

PresetFileIRInfo presetFileIRFromCatalogue (int cabCode)
{
    auto* catalogue = DataManager::instance();
    const int index = catalogue->AlgorithmIndex ("CAB", cabCode);
    // A code the catalogue does not know gives default information, so the export still writes a
    // block for it.
    if (index < 0)
        return {};
    return {catalogue->getCABUserIRName (cabCode), catalogue->getEffectsArray ("CAB")[index]->userIRChecksum};
}
