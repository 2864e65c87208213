/*
 * Builds WAV files in memory, passes them through startRecordingWithOutput and reads the result
 * back to check its format, length and samples. The helpers split this path: one convert overload
 * reports success and fills a block, the other reads that block back into samples. Some tests
 * expect exact values, others compare two conversions or a separate run of the resampler.
 * Malformed input has to be refused with the destination unchanged, while unusual but usable
 * layouts have to give the samples of a plain file. The last test repeats the success and failure
 * cases with files on disk.
 */
#include "views/IRWavConversion.h"

#include "WavBytes.h"
#include "platform/Resampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace wavbytes;

namespace
{
// Hands back the success flag and leaves `result` to the caller, so a test can fill it beforehand
// and see whether a refused file changed it. The stream reads `wav` in place without copying it.
bool convert (const Bytes& wav, juce::MemoryBlock& result)
{
    juce::MemoryInputStream in (wav.data(), wav.size(), false);
    return startRecordingWithOutput (in, result);
}

// For tests that need only the samples. A refused file gives a default ReadBack, so check `ok`
// before reading anything into an empty sample list.
ReadBack convert (const Bytes& wav)
{
    juce::MemoryBlock result;
    if (!convert (wav, result))
        return {};
    return readBack (result);
}

// Covers the full signed range of the width: 16 bits give -32768 to 32767. The limit is computed
// in 64 bits because 1 << 31, needed for 32-bit samples, does not fit an int. A fixed seed repeats
// the same values from run to run, but the distribution may differ between standard libraries, so
// no test should expect particular numbers.
std::vector<std::int64_t> randomSamples (size_t count, int bits, unsigned seed)
{
    std::mt19937 random (seed);
    const auto limit = (std::int64_t)1 << (bits - 1);
    std::uniform_int_distribution<std::int64_t> value (-limit, limit - 1);
    std::vector<std::int64_t> samples (count);
    for (auto& s : samples)
        s = value (random);
    return samples;
}

/** Frame-interleaved stereo from two channels. */
std::vector<std::int64_t> interleave (const std::vector<std::int64_t>& left, const std::vector<std::int64_t>& right)
{
    // The left channel sets the number of frames, so the right one must be at least as long.
    std::vector<std::int64_t> frames;
    for (size_t i = 0; i < left.size(); ++i)
    {
        frames.push_back (left[i]);
        frames.push_back (right[i]);
    }
    return frames;
}

/** Counts the bytes taken from a stream. */
class CountingStream : public juce::InputStream
{
public:
    // Keeps a reference only, so the source stream must outlive this one.
    explicit CountingStream (juce::InputStream& sourceToUse)
        : source (sourceToUse)
    {
    }
    juce::int64 getTotalLength() override { return source.getTotalLength(); }
    bool isExhausted() override { return source.isExhausted(); }
    juce::int64 getPosition() override { return source.getPosition(); }
    // Moving the position is not counted, so jumping over data through this call costs nothing in
    // the total.
    bool setPosition (juce::int64 position) override { return source.setPosition (position); }
    int read (void* destination, int size) override
    {
        const auto got = source.read (destination, size);
        // Adds what the source delivered, not what was asked for, so a short read at the end does
        // not inflate the count.
        bytesRead += got;
        return got;
    }

    juce::int64 bytesRead = 0;

private:
    juce::InputStream& source;
};
} // namespace

// The expected length is the smaller of 1024 and trunc (frames * 44100 / rate). 2048 frames at
// 96000 Hz give 940.8 and so 940; 100 frames at 8000 Hz give 551.25 and so 551.
TEST (IRWavConversion, GivesMono24Bit44100AtTheRateRatioUpTo1024Samples)
{
    struct Case
    {
        int rate, channels, bits, frames, expected;
    };
    const Case cases[] = {
        {48000, 2, 16, 1000, 918},  // trunc (1000 * 44100 / 48000)
        {48000, 2, 16, 2048, 1024}, // 1881 before the unit's limit
        {88200, 1, 24, 2000, 1000}, // halves
        {96000, 2, 32, 2048, 940},  {22050, 1, 16, 300, 600},
        {8000, 1, 8, 100, 551},     {44100, 1, 16, 700, 700}, // keeps its length
        {44100, 2, 24, 5000, 1024},                           // cut to what the unit keeps
        {44100, 1, 24, 1, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.rate) + " Hz, " + juce::String (c.channels) + " ch, " + juce::String (c.bits) +
                      " bit, " + juce::String (c.frames) + " frames");
        // The sample count is frames times channels: the first case needs 2000 values for its 1000
        // stereo frames.
        const auto ir =
            convert (pcmWav (c.rate, c.channels, c.bits, randomSamples ((size_t)(c.frames * c.channels), c.bits, 1)));
        // The later checks mean nothing for a refused file, so the test stops here.
        ASSERT_TRUE (ir.ok);
        EXPECT_EQ (ir.sampleRate, 44100.0);
        EXPECT_EQ (ir.channels, 1);
        EXPECT_EQ (ir.bits, 24);
        EXPECT_EQ ((int)ir.samples.size(), c.expected);
    }
}

// With no change of rate only the sample width changes, so exact values can be expected. 8-bit
// values grow by 65536 (127 becomes 8323072), 16-bit values by 256 (-12345 becomes -3160320), and
// 32-bit values lose their lowest byte (-256 becomes -1).
TEST (IRWavConversion, EqualRatesKeepTheSamplesExactly)
{
    struct Case
    {
        const char* name;
        Bytes wav;
        std::vector<int> expected;
    };
    const std::vector<std::int64_t> values8{-128, -1, 0, 1, 127};
    const std::vector<std::int64_t> values16{-32768, -12345, 0, 1, 32767};
    const std::vector<std::int64_t> values24{-8388608, -1, 0, 4660, 8388607};
    // The lowest byte is zero in each of these, so narrowing to 24 bits is exact and the test does
    // not depend on how a remainder is rounded.
    const std::vector<std::int64_t> values32{INT32_MIN, -256, 0, 0x12345600, 0x7FFFFF00};
    // The right channel of the stereo cases is a constant 5, so mixing it in or picking it would
    // show at once. The float case scales by 8388608: -0.5 becomes -4194304, while -2.0 and 1.5
    // stop at the ends of the 24-bit range.
    const Case cases[] = {
        {"8-bit", pcmWav (44100, 1, 8, values8), {-8388608, -65536, 0, 65536, 8323072}},
        {"16-bit", pcmWav (44100, 1, 16, values16), {-8388608, -3160320, 0, 256, 8388352}},
        {"24-bit stereo, left channel",
         pcmWav (44100, 2, 24, interleave (values24, {5, 5, 5, 5, 5})),
         {-8388608, -1, 0, 4660, 8388607}},
        {"32-bit", pcmWav (44100, 1, 32, values32), {-8388608, -1, 0, 0x123456, 0x7FFFFF}},
        {"extensible 24-bit stereo",
         form ({chunk ("fmt ", extensibleFormatBody (2, 44100, 24, 3)),
                chunk ("data", pcmData (24, interleave (values24, {5, 5, 5, 5, 5})))}),
         {-8388608, -1, 0, 4660, 8388607}},
        {"float, clipped at full scale",
         floatWav (44100, 1, {-2.0f, -0.5f, 0.0f, 1.0f / 8388608.0f, 1.5f}),
         {-8388608, -4194304, 0, 1, 8388607}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto ir = convert (c.wav);
        ASSERT_TRUE (ir.ok);
        EXPECT_EQ (ir.samples, c.expected);
    }
}

TEST (IRWavConversion, TakesTheFirstChannelOfAStereoFile)
{
    // Different seeds make the channels unlike each other, so a mix of both could not equal the
    // mono result. The rate differs from 44100 Hz, which covers channel selection on the
    // resampling path.
    const auto left = randomSamples (1500, 16, 2);
    const auto right = randomSamples (1500, 16, 3);

    const auto stereo = convert (pcmWav (48000, 2, 16, interleave (left, right)));
    const auto mono = convert (pcmWav (48000, 1, 16, left));
    ASSERT_TRUE (stereo.ok);
    ASSERT_TRUE (mono.ok);
    EXPECT_EQ (stereo.samples, mono.samples);
}

// A long file is read only as far as the 1024 samples the unit keeps depend on, and gives the same
// samples as converting all of it.
TEST (IRWavConversion, ReadsOnlyWhatTheKeptSamplesNeed)
{
    // Ten seconds of 16-bit stereo are 480000 frames of 4 bytes, or 1920000 bytes of samples.
    constexpr int frames = 48000 * 10;
    const auto left = randomSamples (frames, 14, 4); // stored as 16-bit; quiet enough not to clip
    const auto wav = pcmWav (48000, 2, 16, interleave (left, randomSamples (frames, 16, 5)));

    juce::MemoryInputStream memory (wav.data(), wav.size(), false);
    CountingStream counted (memory);
    juce::MemoryBlock result;
    ASSERT_TRUE (startRecordingWithOutput (counted, result));
    // 1024 samples at 44100 Hz span about 1115 frames at 48000 Hz, roughly 4460 bytes. The bound
    // of 16384 bytes, or 4096 frames, leaves room for the header, the resampler's look-ahead and
    // block-wise reading, yet is far below the whole file.
    EXPECT_LT (counted.bytesRead, 16 * 1024) << "of " << wav.size();

    // Brings the 16-bit values to the range of -1 to 1 and feeds the resampler all frames in one
    // call, as the reference for the shortened conversion.
    std::vector<double> whole (left.begin(), left.end());
    for (auto& s : whole)
        s /= 32768.0;
    platform::Resampler resampler (48000.0, 44100.0, frames);
    double* out = nullptr;
    const int count = resampler.process (whole.data(), frames, out);
    // The comparison below indexes up to 1023 on both sides, so both lengths are settled before
    // it.
    ASSERT_GE (count, 1024);

    const auto ir = readBack (result);
    ASSERT_EQ (ir.samples.size(), 1024u);
    // Multiplying by 8388608 turns the reference into 24-bit steps. A difference of one step is
    // allowed, so the two ways of calculating need not round alike.
    for (int i = 0; i < 1024; ++i)
        ASSERT_NEAR (ir.samples[(size_t)i], std::round (out[i] * 8388608.0), 1.0) << "sample " << i;
}

TEST (IRWavConversion, SourceWithoutSamplesGivesAnEmptyDataChunk)
{
    // Having no samples is not an error: the conversion succeeds with nothing in it. The single
    // byte of the last file is less than the two bytes of a 16-bit mono frame, so it counts as
    // none.
    const auto format = chunk ("fmt ", formatBody (kPcm, 1, 48000, 16));
    for (const auto& wav :
         {form ({format, chunk ("data", {})}), form ({format}), form ({format, chunk ("data", {1})})}) // half a frame
    {
        const auto ir = convert (wav);
        ASSERT_TRUE (ir.ok);
        EXPECT_TRUE (ir.samples.empty());
    }
}

// No chunk size is trusted: each of these is refused without a crash, a hang or a read past the end,
// and the destination keeps what it held.
TEST (IRWavConversion, RefusesMalformedFiles)
{
    const auto fmt16 = chunk ("fmt ", formatBody (kPcm, 1, 48000, 16));
    const auto data16 = chunk ("data", pcmData (16, {1, 2, 3, 4}));
    const auto fmtWith = [] (int tag, int channels, int rate, int bits)
    { return chunk ("fmt ", formatBody (tag, channels, rate, bits)); };
    // Pairs a format chunk with valid data, so that a refusal can only be due to the format.
    const auto withFormat = [&] (const Bytes& format) { return form ({format, data16}); };
    // Takes a copy and shortens it. `drop` must not exceed the size, since the subtraction is
    // unsigned. The form of fmt16 and data16 has 12 + 24 + 16 = 52 bytes, so dropping 40 leaves
    // the 12 bytes of the RIFF header.
    const auto cut = [] (Bytes bytes, size_t drop)
    {
        bytes.resize (bytes.size() - drop);
        return bytes;
    };
    auto hugeDivision = formatBody (kPcm, 1, -1, 72); // the reader divides the byte rate by the rate
    // Bytes 8 to 11 hold the byte rate, lowest byte first, so it becomes 0x80000000, the smallest
    // 32-bit integer. Divided by the rate of -1 this gives 2147483648, which does not fit an int.
    hugeDivision[8] = 0, hugeDivision[9] = 0, hugeDivision[10] = 0, hugeDivision[11] = 0x80;

    struct Case
    {
        const char* name;
        Bytes wav;
    };
    // Some sizes here are wrong only in their surroundings. A data size of 0xFFFFFFFF is refused
    // when the form states its own size, but accepted in TakesTheLayoutsOfOtherWriters, where the
    // form's size is open too. A rule loosened for one test should be checked against the other.
    const Case cases[] = {
        {"empty file", {}},
        {"RIFF header only", cut (form ({fmt16, data16}), 40)},
        {"not RIFF", form ({fmt16, data16}, -1, "RIFX")},
        {"RF64", form ({fmt16, data16}, -1, "RF64")},
        {"not WAVE", form ({fmt16, data16}, -1, "RIFF", "AVI ")},
        {"file ends inside the data", cut (form ({fmt16, data16}), 3)},
        {"form size beyond the file", form ({fmt16, data16}, 0x7FFFFFF0)},
        {"form size too small for its type", form ({fmt16, data16}, 2)},
        {"data size beyond the form", form ({fmt16, chunk ("data", pcmData (16, {1, 2}), 0xFFFFFFF0)})},
        {"format size beyond the form", form ({chunk ("fmt ", formatBody (kPcm, 1, 48000, 16), 0xFFFFFFF0)})},
        {"format chunk too short", withFormat (chunk ("fmt ", Bytes (14, 1)))},
        {"odd chunk without its pad byte", form ({chunk ("junk", {1, 2, 3}, -1, false), fmt16, data16})},
        {"streamed form, format size beyond the file",
         form ({chunk ("fmt ", formatBody (kPcm, 1, 48000, 16), 0xFFFFFFFF), data16}, 0xFFFFFFFF)},
        {"data size unknown in a form of known size", form ({fmt16, chunk ("data", pcmData (16, {1, 2}), 0xFFFFFFFF)})},
        {"partial chunk header at the end", form ({fmt16, data16, Bytes{'L', 'I', 'S', 'T'}})},
        {"no format chunk", form ({data16})},
        {"no channels", withFormat (fmtWith (kPcm, 0, 48000, 16))},
        {"12 bits", withFormat (fmtWith (kPcm, 1, 48000, 12))},
        {"0 bits", withFormat (fmtWith (kPcm, 1, 48000, 0))},
        {"64-bit float", withFormat (fmtWith (kFloat, 1, 48000, 64))},
        {"72 bits at rate -1", withFormat (chunk ("fmt ", hugeDivision))},
        {"rate 0", withFormat (fmtWith (kPcm, 1, 0, 16))},
        {"negative rate", withFormat (fmtWith (kPcm, 1, -44100, 16))},
        {"rate below 1000 Hz", withFormat (fmtWith (kPcm, 1, 999, 16))},
        {"rate above 1 MHz", withFormat (fmtWith (kPcm, 1, 1000001, 16))},
        {"frames larger than the reader's block",
         form ({fmtWith (kPcm, 2000, 48000, 24), chunk ("data", Bytes (2 * 2000 * 3, 0))})},
        {"more channels than the reader can lay out",
         form ({chunk ("fmt ", extensibleFormatBody (129, 48000, 8, 0)), chunk ("data", Bytes (2 * 129, 0))})},
        {"compressed format", withFormat (fmtWith (2, 1, 48000, 16))},
        {"extensible format without its extension", withFormat (fmtWith (kExtensible, 1, 48000, 16))},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Starts with known content, because an empty block could not show whether a refused file
        // had cleared it.
        juce::MemoryBlock result ("kept", 4);
        EXPECT_FALSE (convert (c.wav, result));
        EXPECT_EQ (result, juce::MemoryBlock ("kept", 4));
    }
}

TEST (IRWavConversion, AcceptsChunksAroundTheSamples)
{
    // Odd chunks with their pad bytes, the data before a later format chunk and a trailer after the
    // form are all part of real files.
    const auto samples = randomSamples (600, 24, 6);
    // 600 samples stay below the limit of 1024, so samples added from another chunk would change
    // the length and not be cut off unseen.
    const auto plain = convert (pcmWav (44100, 1, 24, samples));
    // The empty data chunk must not end the search for samples, and the second filled one must not
    // be appended: with its single sample the result would have 601.
    const auto busy = convert (
        form ({chunk ("junk", {1, 2, 3}), chunk ("data", {}), chunk ("fmt ", formatBody (kPcm, 1, 44100, 24)),
               chunk ("LIST", {9}), chunk ("data", pcmData (24, samples)), chunk ("data", pcmData (24, {7}))}));
    ASSERT_TRUE (plain.ok);
    ASSERT_TRUE (busy.ok);
    EXPECT_EQ (busy.samples, plain.samples);

    auto trailed = pcmWav (44100, 1, 24, samples);
    // These bytes lie behind the end that the form's size states, so they are not read as a broken
    // chunk header.
    trailed.insert (trailed.end(), {'x', 'y', 'z'});
    EXPECT_EQ (convert (trailed).samples, plain.samples);
}

// Layouts other programs write and our writer never makes. Each gives the samples of the same
// samples in a plain file, both converted and as the IR loader takes them.
TEST (IRWavConversion, TakesTheLayoutsOfOtherWriters)
{
    const auto odd = randomSamples (301, 24, 8); // 903 bytes of data: odd
    const auto even = randomSamples (300, 24, 9);
    const auto fmt24 = chunk ("fmt ", formatBody (kPcm, 1, 44100, 24));
    const auto data24 = pcmData (24, even);
    const auto fmtFloat = chunk ("fmt ", formatBody (kFloat, 1, 44100, 32));
    const std::vector<float> floats{0.5f, -0.25f, 0.125f, -1.0f, 0.0f};
    const auto plainFloat = floatWav (44100, 1, floats);
    // 99 samples at 8000 Hz become trunc (99 * 44100 / 8000) = 545, so this case also compares a
    // resampled result.
    const auto mono8 = randomSamples (99, 8, 10);

    struct Case
    {
        const char* name;
        Bytes wav;
        Bytes plain; // the same samples as our writer lays them out
    };
    // Each pair carries the same values through the same helpers, so only the layout differs. That
    // also holds for the 16-bit case, which is given 24-bit values: both of its files store them
    // in the same way.
    const Case cases[] = {
        // Python's wave module: no pad byte after odd data, the form's size without it.
        {"24-bit mono, odd data without its pad byte", form ({fmt24, chunk ("data", pcmData (24, odd), -1, false)}),
         pcmWav (44100, 1, 24, odd)},
        {"8-bit mono 8 kHz, odd data without its pad byte",
         form ({chunk ("fmt ", formatBody (kPcm, 1, 8000, 8)), chunk ("data", pcmData (8, mono8), -1, false)}),
         pcmWav (8000, 1, 8, mono8)},
        {"form size 0", form ({fmt24, chunk ("data", data24)}, 0), pcmWav (44100, 1, 24, even)},
        {"form size 0xFFFFFFFF", form ({fmt24, chunk ("data", data24)}, 0xFFFFFFFF), pcmWav (44100, 1, 24, even)},
        {"form and data sizes 0xFFFFFFFF", form ({fmt24, chunk ("data", data24, 0xFFFFFFFF)}, 0xFFFFFFFF),
         pcmWav (44100, 1, 24, even)},
        {"form size 0, data size 0xFFFFFFFF, odd data",
         form ({fmt24, chunk ("data", pcmData (24, odd), 0xFFFFFFFF, false)}, 0), pcmWav (44100, 1, 24, odd)},
        {"form size 0, data size past the end",
         form ({chunk ("fmt ", formatBody (kPcm, 1, 48000, 16)), chunk ("data", pcmData (16, even), 0x7FFFFFF0)}, 0),
         pcmWav (48000, 1, 16, even)},
        {"form size 0xFFFFFFFF, LIST after the data",
         form ({fmt24, chunk ("data", data24), infoList ("ISFT", "Lavf")}, 0xFFFFFFFF), pcmWav (44100, 1, 24, even)},
        {"LIST and fact before the data, LIST after it",
         form ({infoList ("INAM", "Room"), fmtFloat, chunk ("fact", le32 ((std::uint32_t)floats.size())),
                infoList ("ICMT", "cab"), chunk ("data", floatData (floats)), infoList ("ISFT", "editor 2")}),
         plainFloat},
        {"odd data with its pad byte, fact after it",
         form ({fmt24, chunk ("data", pcmData (24, odd)), chunk ("fact", le32 ((std::uint32_t)odd.size()))}),
         pcmWav (44100, 1, 24, odd)},
        {"extensible 24-bit mono",
         form ({chunk ("fmt ", extensibleFormatBody (1, 44100, 24, 4)), chunk ("data", data24)}),
         pcmWav (44100, 1, 24, even)},
        {"extensible float with fact",
         form ({chunk ("fmt ", extensibleFormatBody (1, 44100, 32, 4, kFloat)),
                chunk ("fact", le32 ((std::uint32_t)floats.size())), chunk ("data", floatData (floats))}),
         plainFloat},
    };
    // The loader may take data in the unit's format without converting it, so its own handling of
    // the layouts is tested beside the conversion.
    const auto samplesOf = [] (const Bytes& wav)
    {
        juce::MemoryInputStream in (wav.data(), wav.size(), false);
        return irSamplesOf (in);
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto expected = convert (c.plain);
        ASSERT_TRUE (expected.ok);
        const auto ir = convert (c.wav);
        ASSERT_TRUE (ir.ok);
        EXPECT_EQ (ir.samples, expected.samples);
        // Two empty results would also be equal, so this makes sure the loader found samples.
        EXPECT_FALSE (samplesOf (c.wav).isEmpty());
        EXPECT_EQ (samplesOf (c.wav), samplesOf (c.plain));
    }
}

TEST (IRWavConversion, WritesAFileDestinationWhole)
{
    const auto folder = juce::File::createTempFile ("ir-conversion");
    ASSERT_TRUE (folder.createDirectory());
    const auto source = folder.getChildFile ("source.wav");
    const auto bad = folder.getChildFile ("bad.wav");
    const auto destination = folder.getChildFile ("converted.wav");
    const auto wav = pcmWav (48000, 2, 16, randomSamples (4000, 16, 7));
    ASSERT_TRUE (source.replaceWithData (wav.data(), wav.size()));
    ASSERT_TRUE (bad.replaceWithText ("not a wav file"));
    // The conversion must manage with a source it may only read.
    ASSERT_TRUE (source.setReadOnly (true));

    // The result in memory is the reference for the file written later from the same source.
    juce::MemoryBlock inMemory;
    ASSERT_TRUE (startRecordingWithOutput (source, inMemory));

    // At most 1024 samples of 3 bytes are written, far less than these 100000 bytes, so
    // overwriting in place without cutting the file would leave a tail.
    const juce::MemoryBlock old (100000, true);
    ASSERT_TRUE (destination.replaceWithData (old.getData(), old.getSize()));
    EXPECT_TRUE (startRecordingWithOutput (source, destination));
    const auto contentOf = [] (const juce::File& file)
    {
        juce::MemoryBlock content;
        file.loadFileAsData (content);
        return content;
    };
    EXPECT_EQ (contentOf (destination), inMemory) << "the old, longer content must not remain";

    // Three sources that cannot be converted: text, a missing file and a folder. The destination
    // already holds a good result, so any change to it would show below.
    EXPECT_FALSE (startRecordingWithOutput (bad, destination));
    EXPECT_FALSE (startRecordingWithOutput (folder.getChildFile ("missing.wav"), destination));
    EXPECT_FALSE (startRecordingWithOutput (folder, destination));
    EXPECT_EQ (contentOf (destination), inMemory) << "a failed conversion leaves the destination alone";

    // Here the source is good and the destination is not: first a folder, then a path whose parent
    // folders do not exist.
    EXPECT_FALSE (startRecordingWithOutput (source, folder));
    EXPECT_FALSE (startRecordingWithOutput (source, folder.getChildFile ("no/such/folder.wav")));
    // The three are source.wav, bad.wav and converted.wav.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 3) << "no temporary file is left behind";

    // Made writable again first, because some systems refuse to delete a read-only file.
    source.setReadOnly (false);
    folder.deleteRecursively();
}
