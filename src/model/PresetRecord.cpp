/*
 * Compares patch records, turns them into the unit's bytes and back, and decodes the unit's global
 * block. Encoding and decoding hand a writer or a reader to the same visitRecord walk, so both
 * follow one field order. The global block is read separately, by position, from pairs of nibbles.
 */
#include "model/PresetRecord.h"

#include <cmath>

bool Upload_Preset::EXPItem::operator== (const EXPItem& o) const
{
    return moduleID == o.moduleID && effectIndex == o.effectIndex && targetIndex == o.targetIndex &&
           minValue == o.minValue && maxValue == o.maxValue && curve == o.curve;
}

bool Upload_Preset::Module::operator== (const Module& o) const
{
    return switchOn == o.switchOn && code == o.code && params == o.params;
}

bool Upload_Preset::QuickKnob::operator== (const QuickKnob& o) const
{
    return target == o.target && effectCode == o.effectCode && paramIndex == o.paramIndex;
}

// A field added to the record must be added here as well, or two records that differ only in it
// compare equal.
bool Upload_Preset::operator== (const Upload_Preset& o) const
{
    return bank == o.bank && index == o.index && deleted == o.deleted && volume == o.volume && name == o.name &&
           ctrlState == o.ctrlState && exp1 == o.exp1 && ctrlTarget == o.ctrlTarget && ctrlMode == o.ctrlMode &&
           volumeMin == o.volumeMin && volumeMax == o.volumeMax && volumeCurve == o.volumeCurve &&
           expItems == o.expItems && modules == o.modules && tempo == o.tempo && quickKnobs == o.quickKnobs &&
           unitByte == o.unitByte && chainOrder == o.chainOrder && unitBytes == o.unitBytes;
}

namespace
{
// The unit's spelling: wide values as 7-bit halves, most significant first; tempo big-endian.
struct UnitWriter
{
    uint8_t* out;
    size_t pos = 0;

    // Has no bounds check: the output must be as long as the whole walk writes, which
    // encodePatchRecord asserts only afterwards.
    void byte (uint8_t b) { out[pos++] = b; }
    void wide (uint16_t v)
    {
        // Unset is spelled 00 FF. An ordinary low half never exceeds 7F, so no other value
        // produces this pair.
        if (v == kRecordUnsetWide)
        {
            byte (0x00);
            byte (0xFF);
            return;
        }
        // 300 is written as 02 2C: 300 >> 7 is 2, and the remaining 44 is 2C.
        byte (uint8_t (v >> 7));
        byte (uint8_t (v & 0x7F));
    }
    void tempo (uint32_t t)
    {
        // Highest byte first: 120 becomes 00 00 00 78.
        for (int shift = 24; shift >= 0; shift -= 8)
            byte (uint8_t (t >> shift));
    }
    void chain (uint16_t c)
    {
        // Only the low byte of the entry is kept, behind a zero byte that the reader skips.
        byte (0);
        byte (uint8_t (c));
    }
};

struct UnitReader
{
    const uint8_t* in;
    size_t size;
    size_t pos = 0;

    // Reading past the end gives zeros, so a short record decodes with its missing tail as 0.
    uint8_t next() { return pos < size ? in[pos++] : uint8_t (0); }
    void byte (uint8_t& b) { b = next(); }
    void wide (uint16_t& v)
    {
        const uint8_t high = next();
        const uint8_t low = next();
        // The unset pair is tested first, since the sum would make it 255. For 02 2C the sum is 2
        // * 128 + 44 = 300.
        v = (high == 0x00 && low == 0xFF) ? kRecordUnsetWide : uint16_t ((high << 7) + low);
    }
    void tempo (uint32_t& t)
    {
        t = 0;
        for (int i = 0; i < 4; ++i)
            t = (t << 8) | next();
    }
    void chain (uint16_t& c)
    {
        next();
        c = next();
    }
};
} // namespace

PatchRecordBytes encodePatchRecord (const Upload_Preset& record)
{
    PatchRecordBytes bytes{};
    UnitWriter writer{bytes.data()};
    visitRecord (record, writer);
    jassert (writer.pos == bytes.size());
    return bytes;
}

Upload_Preset decodePatchRecord (const uint8_t* bytes, size_t size, RequestPresetType type)
{
    Upload_Preset record;
    // Null bytes count as an empty record, so the reader never touches the pointer.
    UnitReader reader{bytes, bytes != nullptr ? size : 0};
    visitRecord (record, reader);
    record.deleted = 0;
    if (type == REQUEST_EDIT_BUFFER)
        record.ctrlState = record.unitByte;
    return record;
}

uint16_t recordWideFromValue (float value)
{
    // NaN fails every comparison, so it would slip through the clamp below and reach the integer
    // cast.
    if (std::isnan (value))
        return 0;
    // Clamped first: converting a float outside the int range is undefined.
    const float clamped = juce::jlimit (-1.0f, 65535.0f, value);
    // The cast drops the fraction: 12.9 reaches recordWide as 12, and -7 as -1.
    return recordWide (static_cast<int> (clamped));
}

void encodeRecordName (const juce::String& name, uint8_t* out, size_t size)
{
    auto chars = name.getCharPointer();
    // A short name is padded with zeros and a long one cut at size, with no terminator added.
    // Testing for the end first keeps the pointer from running past it.
    for (size_t i = 0; i < size; ++i)
        out[i] = chars.isEmpty() ? uint8_t (0) : uint8_t (chars.getAndAdvance());
}

juce::String decodeRecordName (const uint8_t* bytes, size_t size)
{
    juce::String name;
    // Bytes outside the range are skipped and do not end the name, so zero padding disappears.
    for (size_t i = 0; i < size; ++i)
        if (bytes[i] >= 0x20 && bytes[i] <= 0x7D)
            name += juce::String::charToString (juce::juce_wchar (bytes[i]));
    return name;
}

//==============================================================================
uint8_t nibblePair (const uint8_t* bytes, size_t size, size_t first)
{
    if (bytes == nullptr)
        size = 0;
    const auto at = [&] (size_t i) { return i < size ? bytes[i] : uint8_t (0); };
    // The first byte supplies the high half: 04 0D gives 4D, which is 77.
    return uint8_t ((at (first) << 4) | at (first + 1));
}

Upload_Global decodeGlobalBlockMessage (const uint8_t* message, size_t size)
{
    // Value j starts 2 * j bytes after the first nibble, and values beyond the message read as 0.
    auto data = [&] (int j) { return nibblePair (message, size, size_t (kGlobalBlockFirstNibble + 2 * j)); };

    Upload_Global g;
    // The pitch is sent with 77 added: 80 means 3 and 70 means -7.
    g.refPitch = int16_t (data (0) - 77);
    g.tunerMode = data (1);
    g.drumPlaying = data (2);
    g.drumStyle = data (3);
    g.drumVolume = data (4);
    g.firmwareVersion = (uint32_t (data (6)) << 8) | data (7);
    g.input = data (9);
    g.outputUnbal = data (10);
    g.outputBal = data (11);
    g.outputMode = data (12);
    // High byte first: 1 and 44 give 300.
    g.tempo = uint16_t ((data (13) << 8) | data (14));
    for (int i = 0; i < 8; ++i)
        g.footswitches[size_t (i)] = data (15 + i);
    for (int i = 0; i < 3; ++i)
        g.footswitchPairs[size_t (i)] = data (23 + i);
    g.afterFootswitchPairs = data (26);
    g.brightness = data (27);
    g.contrast = data (28);
    g.midiChannel = data (29);
    g.zeroField = 0;
    g.usbAudioLeft = data (32);
    g.usbAudioRight = data (33);
    g.noCab = data (34);

    // An answer this short ends with the no-cab flag; what the unit did not send takes defaults.
    static constexpr size_t kFullAnswerSize = 87;
    // Without this early return, the missing values would read as 0 and bankPreSelect would become
    // 0 instead of 1.
    if (size < kFullAnswerSize)
    {
        g.bankPreSelect = 1;
        return g;
    }
    // Packs two flags into one value: both on gives 0x11, the first alone 0x10. Anything other
    // than 1 counts as off.
    g.cabIsolate = uint16_t ((data (35) == 1 ? 0x10 : 0) | (data (36) == 1 ? 0x01 : 0));
    g.bankPreSelect = data (37);
    g.exp2ConnectType = data (38);
    for (int i = 0; i < 5; ++i)
        g.externFootswitches[size_t (i)] = data (39 + i);
    g.usbGain = data (44);
    for (int i = 0; i < 3; ++i)
        g.afterUsbGain[size_t (i)] = data (45 + i);
    return g;
}
