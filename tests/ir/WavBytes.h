#pragma once

// Builds WAV files byte by byte, so tests can state well-formed and hostile files in a few lines.

#include <juce_audio_formats/juce_audio_formats.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace wavbytes
{
using Bytes = std::vector<std::uint8_t>;

inline void put16 (Bytes& out, std::uint32_t value)
{
    out.push_back ((std::uint8_t)value);
    out.push_back ((std::uint8_t) (value >> 8));
}

inline void put32 (Bytes& out, std::uint32_t value)
{
    put16 (out, value & 0xFFFF);
    put16 (out, value >> 16);
}

inline void putId (Bytes& out, const char* id)
{
    out.insert (out.end(), id, id + 4);
}

enum : std::uint16_t
{
    kPcm = 1,
    kFloat = 3,
    kExtensible = 0xFFFE
};

/** The 16-byte body of a "fmt " chunk; byte rate and block align follow from the other fields. */
inline Bytes formatBody (int tag, int channels, int rate, int bits)
{
    Bytes body;
    put16 (body, (std::uint32_t)tag);
    put16 (body, (std::uint32_t)channels);
    put32 (body, (std::uint32_t)rate);
    put32 (body, (std::uint32_t) (rate * channels * (bits / 8)));
    put16 (body, (std::uint32_t) (channels * (bits / 8)));
    put16 (body, (std::uint32_t)bits);
    return body;
}

/** The 40-byte body of a WAVE_FORMAT_EXTENSIBLE "fmt " chunk with integer PCM samples (or, with
    `subFormat` kFloat, 32-bit float ones). */
inline Bytes extensibleFormatBody (int channels, int rate, int bits, std::uint32_t channelMask,
                                   std::uint8_t subFormat = kPcm)
{
    auto body = formatBody (kExtensible, channels, rate, bits);
    put16 (body, 22);
    put16 (body, (std::uint32_t)bits);
    put32 (body, channelMask);
    const std::uint8_t guid[] = {subFormat, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
    body.insert (body.end(), std::begin (guid), std::end (guid));
    return body;
}

/** A 32-bit little-endian value as bytes, such as the body of a "fact" chunk (the frame count). */
inline Bytes le32 (std::uint32_t value)
{
    Bytes out;
    put32 (out, value);
    return out;
}

/** A chunk with its size field (the body's length unless given) and a pad byte after an odd body. */
inline Bytes chunk (const char* id, const Bytes& body, std::int64_t sizeField = -1, bool pad = true)
{
    Bytes out;
    putId (out, id);
    put32 (out, (std::uint32_t) (sizeField >= 0 ? sizeField : (std::int64_t)body.size()));
    out.insert (out.end(), body.begin(), body.end());
    if (pad && (body.size() & 1) != 0)
        out.push_back (0);
    return out;
}

/** A "LIST" chunk of type "INFO" with one text entry. */
inline Bytes infoList (const char* id, const std::string& text)
{
    Bytes body;
    putId (body, "INFO");
    Bytes entry (text.begin(), text.end());
    entry.push_back (0);
    const auto sub = chunk (id, entry);
    body.insert (body.end(), sub.begin(), sub.end());
    return chunk ("LIST", body);
}

/** A RIFF form around the chunks; its size field is the true one unless given. */
inline Bytes form (const std::vector<Bytes>& chunks, std::int64_t sizeField = -1, const char* riff = "RIFF",
                   const char* type = "WAVE")
{
    Bytes body;
    putId (body, type);
    for (const auto& c : chunks)
        body.insert (body.end(), c.begin(), c.end());

    Bytes out;
    putId (out, riff);
    put32 (out, (std::uint32_t) (sizeField >= 0 ? sizeField : (std::int64_t)body.size()));
    out.insert (out.end(), body.begin(), body.end());
    return out;
}

/** Interleaved integer samples, each in the range of its bit depth (8-bit ones signed here). */
inline Bytes pcmData (int bits, const std::vector<std::int64_t>& samples)
{
    Bytes out;
    for (auto value : samples)
    {
        const auto stored = (std::uint32_t) (bits == 8 ? value + 128 : value);
        for (int b = 0; b < bits / 8; ++b)
            out.push_back ((std::uint8_t) (stored >> (8 * b)));
    }
    return out;
}

inline Bytes floatData (const std::vector<float>& samples)
{
    Bytes out;
    for (auto value : samples)
    {
        std::uint32_t bitsOf;
        std::memcpy (&bitsOf, &value, sizeof (bitsOf));
        put32 (out, bitsOf);
    }
    return out;
}

inline Bytes pcmWav (int rate, int channels, int bits, const std::vector<std::int64_t>& samples)
{
    return form ({chunk ("fmt ", formatBody (kPcm, channels, rate, bits)), chunk ("data", pcmData (bits, samples))});
}

inline Bytes floatWav (int rate, int channels, const std::vector<float>& samples)
{
    return form ({chunk ("fmt ", formatBody (kFloat, channels, rate, 32)), chunk ("data", floatData (samples))});
}

/** What a converted IR holds, as the framework's reader sees it. */
struct ReadBack
{
    bool ok = false;
    double sampleRate = 0;
    int channels = 0;
    int bits = 0;
    std::vector<int> samples; // 24-bit values
};

inline ReadBack readBack (const juce::MemoryBlock& wav)
{
    ReadBack result;
    std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (new juce::MemoryInputStream (wav, false), true));
    if (reader == nullptr)
        return result;

    result.ok = !reader->usesFloatingPointData;
    result.sampleRate = reader->sampleRate;
    result.channels = (int)reader->numChannels;
    result.bits = (int)reader->bitsPerSample;
    std::vector<int> raw ((size_t)reader->lengthInSamples);
    int* channels[] = {raw.data()};
    reader->read (channels, 1, 0, (int)raw.size(), false);
    for (auto value : raw)
        result.samples.push_back (value / 256);
    return result;
}
} // namespace wavbytes
