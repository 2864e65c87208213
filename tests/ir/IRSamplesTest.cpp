// The samples the IR loader sends: a file already in the unit's format as it stands, any other
// through the conversion; nothing from a file that yields no whole sample.
#include "views/IRWavConversion.h"

#include "FifoFile.h"
#include "WavBytes.h"

#include <gtest/gtest.h>

using namespace wavbytes;

namespace
{
// Gives the loader's result as plain bytes. A block without data becomes an empty vector, which is
// how the tests below recognise a file that yields nothing.
Bytes samplesOf (const Bytes& wav)
{
    juce::MemoryInputStream in (wav.data(), wav.size(), false);
    const auto result = irSamplesOf (in);
    return Bytes (static_cast<const std::uint8_t*> (result.getData()),
                  static_cast<const std::uint8_t*> (result.getData()) + result.getSize());
}

// Values rising by `step` around zero: 700 values with step 11987 run from -350 * 11987 = -4195450
// to 349 * 11987 = 4183463, which fits 24 bits.
std::vector<std::int64_t> ramp (int count, std::int64_t step)
{
    std::vector<std::int64_t> values;
    for (int i = 0; i < count; ++i)
        values.push_back ((i - count / 2) * step);
    return values;
}

/** 24-bit little-endian bytes of the samples a converted file holds. */
Bytes bytesOfConversion (const Bytes& wav)
{
    // Encodes the converted samples again so that they compare byte for byte with what the loader
    // returns. A refused file gives no bytes, the same as a file without samples, so callers have
    // to rule that out themselves.
    juce::MemoryInputStream in (wav.data(), wav.size(), false);
    juce::MemoryBlock converted;
    if (!startRecordingWithOutput (in, converted))
        return {};
    std::vector<std::int64_t> samples;
    for (auto s : readBack (converted).samples)
        samples.push_back (s);
    return pcmData (24, samples);
}
} // namespace

TEST (IRSamples, FileInTheUnitsFormatIsTakenAsItStands)
{
    // 700 samples stay below the limit of 1024, so the whole data chunk is expected back.
    const auto values = ramp (700, 11987);
    const auto data = pcmData (24, values);
    auto withExtension = formatBody (kPcm, 1, 44100, 24);
    withExtension.insert (withExtension.end(), {0, 0}); // an 18-byte format chunk
    const struct
    {
        const char* what;
        Bytes wav;
    } cases[] = {
        {"plain", pcmWav (44100, 1, 24, values)},
        {"format extension and chunks around the data",
         form ({chunk ("LIST", {1, 2, 3}), chunk ("fmt ", withExtension), chunk ("data", {}), chunk ("data", data),
                chunk ("cue ", {9, 9})})},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EXPECT_EQ (samplesOf (c.wav), data);
        // Taking the bytes directly is a shortcut that must not change the result, so both paths
        // are compared.
        EXPECT_EQ (samplesOf (c.wav), bytesOfConversion (c.wav)) << "the conversion would give the same";
    }

    // The 1500 samples take 4500 bytes; the first 1024 of them, at 3 bytes each, are the 3072
    // expected here.
    const auto longer = pcmData (24, ramp (1500, 3));
    EXPECT_EQ (samplesOf (pcmWav (44100, 1, 24, ramp (1500, 3))), Bytes (longer.begin(), longer.begin() + 3072))
        << "at most 1024 samples";
}

TEST (IRSamples, OtherFilesGiveTheirConversion)
{
    // The first four differ from the unit's format in rate, channels, sample width or sample type.
    // The last has the right rate, channel count and width but an extensible format chunk.
    for (const auto& wav :
         {pcmWav (48000, 2, 16, ramp (4000, 7)), pcmWav (44100, 1, 16, ramp (300, 50)),
          pcmWav (44100, 2, 24, ramp (600, 1000)), floatWav (44100, 1, {0.5f, -0.25f}),
          form ({chunk ("fmt ", extensibleFormatBody (1, 44100, 24, 4)), chunk ("data", pcmData (24, ramp (50, 99)))})})
    {
        const auto expected = bytesOfConversion (wav);
        // Without this, a conversion that fails and a loader that returns nothing would pass as
        // equal.
        ASSERT_FALSE (expected.empty());
        EXPECT_EQ (samplesOf (wav), expected);
    }
}

TEST (IRSamples, NothingFromFilesWithoutAWholeSample)
{
    const auto fmt24 = chunk ("fmt ", formatBody (kPcm, 1, 44100, 24));
    // An empty result covers two kinds of file: malformed ones, and well-formed ones with too
    // little data. Two bytes, for example, are less than one 24-bit sample of three.
    const struct
    {
        const char* what;
        Bytes wav;
    } cases[] = {
        {"empty data chunk", form ({fmt24, chunk ("data", {})})},
        {"no data chunk", form ({fmt24})},
        {"two bytes of data", form ({fmt24, chunk ("data", {1, 2})})},
        {"data size beyond the file", form ({fmt24, chunk ("data", pcmData (24, {1, 2}), 0x7FFFFFF0)})},
        {"format size beyond the file", form ({chunk ("fmt ", formatBody (kPcm, 1, 44100, 24), 0x7FFFFFF0)})},
        {"form size beyond the file", form ({fmt24, chunk ("data", pcmData (24, {1, 2}))}, 0x7FFFFFF0)},
        {"format chunk too short", form ({chunk ("fmt ", Bytes (14, 1)), chunk ("data", pcmData (24, {1, 2}))})},
        {"compressed samples", form ({chunk ("fmt ", formatBody (2, 1, 44100, 24)), chunk ("data", Bytes (30, 1))})},
        {"converted to no sample", pcmWav (48000, 1, 16, {1})}, // trunc (44100 / 48000) = 0
        {"not a WAV file", Bytes{'h', 'e', 'l', 'l', 'o'}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE (samplesOf (c.wav).empty()) << c.what;

    // The overload taking a file must also answer with an empty block when there is nothing to
    // open.
    EXPECT_TRUE (irSamplesOf (juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("missing.wav"))
                     .isEmpty());
}

// A FIFO (or a device) named *.wav is no file to read: opening it would wait for a writer.
TEST (IRSamples, NothingFromAFifoAndNoWaitForItsWriter)
{
    // createTempFile only picks an unused name, so the folder has to be made before the FIFO can
    // be put in it.
    const auto folder = juce::File::createTempFile ("ir-fifo");
    ASSERT_TRUE (folder.createDirectory());
    fifo_test::ScopedFifo fifo (folder.getChildFile ("pipe.wav"));
    ASSERT_TRUE (fifo.isMade());

    // Both blocks and the flag start with the opposite of the expected outcome, so an empty block
    // and a false flag can only come from the calls.
    juce::MemoryBlock samples ("kept", 4), converted ("kept", 4);
    bool convertedOk = true;
    EXPECT_TRUE (fifo.opensWithoutBlocking ([&] { samples = irSamplesOf (fifo.file); }));
    EXPECT_TRUE (fifo.opensWithoutBlocking ([&] { convertedOk = startRecordingWithOutput (fifo.file, converted); }));
    EXPECT_TRUE (samples.isEmpty());
    EXPECT_FALSE (convertedOk);
    folder.deleteRecursively();
}
