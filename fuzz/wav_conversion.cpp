// Feeds arbitrary bytes to the IR conversion as a WAV file; whatever it accepts must come out as a
// WAV file in the unit's format. The IR loader's samples of the same bytes are whole 24-bit samples,
// at most 1024 of them.
#include "views/IRWavConversion.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, size_t size)
{
    juce::MemoryInputStream source (data, size, false);
    const auto samples = irSamplesOf (source);
    if (samples.getSize() % 3 != 0 || samples.getSize() > 3 * (size_t)kIRMaxSamples)
        __builtin_trap();

    juce::MemoryBlock converted;
    if (!startRecordingWithOutput (source, converted))
        return 0;

    std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (new juce::MemoryInputStream (converted, false), true));
    if (reader == nullptr || reader->sampleRate != kIRSampleRate || reader->numChannels != 1 ||
        reader->bitsPerSample != kIRBitsPerSample || reader->lengthInSamples > kIRMaxSamples)
        __builtin_trap();
    return 0;
}
