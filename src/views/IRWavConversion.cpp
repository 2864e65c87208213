#include "views/IRWavConversion.h"

#include "platform/FileChoosers.h"
#include "platform/Resampler.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace
{
// Rates outside this range are no real recording; far below it the resampler's output for one
// block runs into hundreds of megabytes, far above it the conversion takes seconds.
constexpr int kMinSourceRate = 1000;
constexpr int kMaxSourceRate = 1000000;
// The framework's WAV reader numbers channels beyond a layout's speakers from 128 in a type that
// ends at 255, and copies frames through a 5760-byte block, never ending on larger frames; 128
// channels of 4 bytes keep clear of both.
constexpr int kMaxChannels = 128;
constexpr juce::uint32 kMinFormatSize = 16;
// The framework's reader looks at no more of a format chunk than this (the extensible layout).
constexpr juce::uint32 kMaxFormatSizeUsed = 40;

/** Where the samples of a checked WAV file are and how they are laid out. */
struct WavLayout
{
    juce::MemoryBlock format; // the start of the "fmt " chunk, as the reader needs it
    int formatTag = 0;
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    int frameBytes = 0;
    juce::int64 dataStart = 0;
    juce::int64 dataSize = 0;
};

juce::uint32 readChunkId (juce::InputStream& in)
{
    return (juce::uint32)in.readInt();
}

constexpr juce::uint32 chunkId (const char (&name)[5])
{
    return (juce::uint32) (juce::uint8)name[0] | ((juce::uint32) (juce::uint8)name[1] << 8) |
           ((juce::uint32) (juce::uint8)name[2] << 16) | ((juce::uint32) (juce::uint8)name[3] << 24);
}

bool readFormat (juce::InputStream& in, juce::uint32 size, WavLayout& layout)
{
    if (size < kMinFormatSize)
        return false;

    const auto used = (size_t)juce::jmin (size, kMaxFormatSizeUsed);
    layout.format.setSize (used);
    if (in.read (layout.format.getData(), (int)used) != (int)used)
        return false;

    juce::MemoryInputStream fields (layout.format, false);
    const int tag = (juce::uint16)fields.readShort(); // the reader decides what it decodes
    const int channels = (juce::uint16)fields.readShort();
    const int rate = fields.readInt();
    fields.skipNextBytes (6); // byte rate and block align: the reader ignores them
    const int bits = (juce::uint16)fields.readShort();

    if (rate < kMinSourceRate || rate > kMaxSourceRate || channels == 0 || channels > kMaxChannels)
        return false;
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;

    layout.formatTag = tag;
    layout.sampleRate = rate;
    layout.channels = channels;
    layout.bitsPerSample = bits;
    layout.frameBytes = channels * bits / 8;
    return true;
}

// Streaming writers cannot go back to fill in a size: they leave one of these in its place.
bool isUnknownSize (juce::uint32 size)
{
    return size == 0 || size == 0xFFFFFFFFu;
}

/** Walks the RIFF form without trusting any size: every chunk, with its pad byte, must lie inside
    the form and the form inside the stream. Writers of other programs leave three things that are
    taken as they mean: a form of unknown size runs to the end of the stream, and so does a "data"
    chunk in it whose size is unknown or runs past the end; the last chunk of the form may lack its
    pad byte. */
std::optional<WavLayout> inspectWav (juce::InputStream& in)
{
    const auto total = in.getTotalLength();
    if (total < 12 || !in.setPosition (0) || readChunkId (in) != chunkId ("RIFF"))
        return {};

    const auto formSize = (juce::uint32)in.readInt();
    const bool streamed = isUnknownSize (formSize);
    const juce::int64 formEnd = streamed ? total : 8 + (juce::int64)formSize;
    if (readChunkId (in) != chunkId ("WAVE") || formEnd < 12 || formEnd > total)
        return {};

    WavLayout layout;
    bool haveFormat = false, haveData = false;

    for (juce::int64 position = 12; position < formEnd;)
    {
        if (formEnd - position < 8 || !in.setPosition (position))
            return {};

        const auto id = readChunkId (in);
        auto size = (juce::int64) (juce::uint32)in.readInt();
        const auto bodyStart = position + 8;
        if (streamed && id == chunkId ("data") && (size == 0xFFFFFFFFu || bodyStart + size > formEnd))
            size = formEnd - bodyStart;

        auto next = bodyStart + size + (size & 1);
        if (next == formEnd + 1)
            next = formEnd; // the last chunk without its pad byte
        if (next > formEnd)
            return {};

        if (id == chunkId ("fmt ") && !haveFormat)
        {
            if (!readFormat (in, (juce::uint32)size, layout))
                return {};
            haveFormat = true;
        }
        else if (id == chunkId ("data") && size > 0 && !haveData)
        {
            layout.dataStart = bodyStart;
            layout.dataSize = size;
            haveData = true;
        }
        position = next;
    }

    if (!haveFormat)
        return {};
    return layout;
}

void writeChunk (juce::MemoryOutputStream& out, const char (&name)[5], const void* data, size_t size)
{
    out.writeInt ((int)chunkId (name));
    out.writeInt ((int)size);
    out.write (data, size);
    if ((size & 1) != 0)
        out.writeByte (0);
}

/** Reads the first channel of the first frames of the data chunk, scaled to -1..+1. The framework's
    reader decodes them from a copy that holds only the format and those frames, so it never sees the
    rest of the file. */
std::optional<std::vector<double>> readFirstChannel (juce::InputStream& in, const WavLayout& layout, int frames)
{
    juce::MemoryBlock samples;
    const auto bytes = (size_t)frames * (size_t)layout.frameBytes;
    if (!in.setPosition (layout.dataStart) || in.readIntoMemoryBlock (samples, (ssize_t)bytes) != bytes)
        return {};

    juce::MemoryOutputStream body;
    body.writeInt ((int)chunkId ("WAVE"));
    writeChunk (body, "fmt ", layout.format.getData(), layout.format.getSize());
    writeChunk (body, "data", samples.getData(), samples.getSize());
    juce::MemoryOutputStream form;
    writeChunk (form, "RIFF", body.getData(), body.getDataSize());

    std::unique_ptr<juce::AudioFormatReader> reader (juce::WavAudioFormat().createReaderFor (
        new juce::MemoryInputStream (form.getData(), form.getDataSize(), false), true));
    if (reader == nullptr || reader->lengthInSamples != frames)
        return {};

    std::vector<int> raw ((size_t)frames);
    int* channels[] = {raw.data()};
    if (frames > 0 && !reader->read (channels, 1, 0, frames, false))
        return {};

    std::vector<double> result ((size_t)frames);
    for (size_t i = 0; i < raw.size(); ++i)
    {
        if (reader->usesFloatingPointData)
        {
            float value;
            std::memcpy (&value, &raw[i], sizeof (value));
            // Keep the filter finite: no NaN, and infinities at full scale.
            if (std::isfinite (value))
                result[i] = value;
            else
                result[i] = std::isnan (value) ? 0.0 : (value > 0 ? 1.0 : -1.0);
        }
        else
        {
            result[i] = raw[i] / 2147483648.0; // left-justified 32-bit
        }
    }
    return result;
}

/** Samples at 44100 Hz for a source of that many frames, at most what the unit keeps. */
int outputLengthFor (juce::int64 frames, int sourceRate)
{
    return (int)juce::jmin ((juce::int64)kIRMaxSamples, frames * kIRSampleRate / sourceRate);
}

std::vector<double> resample (platform::Resampler& resampler, const std::vector<double>& input, int length)
{
    std::vector<double> output;
    output.reserve ((size_t)length);

    const auto append = [&] (const double* samples, int count)
    { output.insert (output.end(), samples, samples + juce::jmin (count, length - (int)output.size())); };
    double* block = nullptr;
    const int converted = resampler.process (input.data(), (int)input.size(), block);
    append (block, converted);
    if ((int)output.size() < length)
    {
        const int tail = resampler.flush (block);
        append (block, tail);
    }

    output.resize ((size_t)length, 0.0); // a rounding shortfall of the stream's last sample
    return output;
}

bool writeIR (const std::vector<double>& samples, juce::MemoryBlock& destination)
{
    std::vector<int> pcm (samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
    {
        const auto level = juce::jlimit (-8388608.0, 8388607.0, std::round (samples[i] * 8388608.0));
        pcm[i] = (int)level * 256; // the writer takes left-justified 32-bit samples
    }

    juce::MemoryBlock result;
    auto stream = std::make_unique<juce::MemoryOutputStream> (result, false);
    std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
        stream.get(), kIRSampleRate, juce::AudioChannelSet::mono(), kIRBitsPerSample, {}, 0));
    if (writer == nullptr)
        return false;
    stream.release(); // the writer owns it now

    const int* channels[] = {pcm.data(), nullptr};
    const bool written = writer->write (channels, (int)pcm.size());
    writer.reset(); // completes the header and the stream
    if (!written)
        return false;

    destination = std::move (result);
    return true;
}
} // namespace

bool startRecordingWithOutput (juce::InputStream& source, juce::MemoryBlock& destination)
{
    const auto layout = inspectWav (source);
    if (!layout)
        return false;

    const auto frames = layout->dataSize / layout->frameBytes;
    const int length = outputLengthFor (frames, layout->sampleRate);
    platform::Resampler resampler (layout->sampleRate, kIRSampleRate, kIRMaxSamples);
    if (!resampler.isValid())
        return false;

    const auto needed = resampler.inputLengthFor (length);
    const auto input = readFirstChannel (source, *layout, (int)juce::jmin (frames, (juce::int64)needed));
    return input && writeIR (resample (resampler, *input, length), destination);
}

bool startRecordingWithOutput (const juce::File& source, juce::MemoryBlock& destination)
{
    if (!platform::isRegularFile (source))
        return false;
    juce::FileInputStream stream (source);
    return stream.openedOk() && startRecordingWithOutput (stream, destination);
}

bool startRecordingWithOutput (const juce::File& source, const juce::File& destination)
{
    juce::MemoryBlock converted;
    if (!startRecordingWithOutput (source, converted) || destination.isDirectory())
        return false;

    juce::TemporaryFile temporary (destination);
    return temporary.getFile().replaceWithData (converted.getData(), converted.getSize()) &&
           temporary.overwriteTargetFileWithTemporary();
}

namespace
{
/** The start of the data chunk as the unit takes it: whole 24-bit samples, at most 1024. */
juce::MemoryBlock irSampleBytesOf (juce::InputStream& in, const WavLayout& layout)
{
    constexpr juce::int64 sampleBytes = kIRBitsPerSample / 8;
    const auto available = juce::jmin (layout.dataSize, (juce::int64)kIRMaxSamples * sampleBytes);
    const auto whole = (size_t)(available - available % sampleBytes);
    juce::MemoryBlock bytes;
    if (whole == 0 || !in.setPosition (layout.dataStart) || in.readIntoMemoryBlock (bytes, (ssize_t)whole) != whole)
        return {};
    return bytes;
}

/** Plain integer PCM at the unit's rate, depth and channel count: its bytes are the unit's samples. */
bool isInIRFormat (const WavLayout& layout)
{
    constexpr int pcmTag = 1;
    return layout.formatTag == pcmTag && layout.sampleRate == kIRSampleRate && layout.channels == 1 &&
           layout.bitsPerSample == kIRBitsPerSample;
}
} // namespace

juce::MemoryBlock irSamplesOf (juce::InputStream& source)
{
    if (const auto layout = inspectWav (source); layout && isInIRFormat (*layout))
        return irSampleBytesOf (source, *layout);

    juce::MemoryBlock converted;
    if (!startRecordingWithOutput (source, converted))
        return {};
    juce::MemoryInputStream wav (converted, false);
    const auto layout = inspectWav (wav);
    return layout ? irSampleBytesOf (wav, *layout) : juce::MemoryBlock();
}

juce::MemoryBlock irSamplesOf (const juce::File& source)
{
    if (!platform::isRegularFile (source))
        return {};
    juce::FileInputStream stream (source);
    return stream.openedOk() ? irSamplesOf (stream) : juce::MemoryBlock();
}
