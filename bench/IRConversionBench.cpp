// Converting a long IR file: time, peak memory and how much of the file is read.
#include "views/IRWavConversion.h"

#include <benchmark/benchmark.h>
#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <sys/resource.h>

namespace
{
/** A 10 s 48 kHz stereo 16-bit file, written once. */
const juce::File& tenSecondStereoFile()
{
    // Static, so the file outlives every call and is deleted only when the process exits.
    static const juce::TemporaryFile file (".wav");
    // The lambda runs on the first call only. Its writer is destroyed on return, which completes
    // the WAV header before anyone opens the file.
    static const bool written = []
    {
        constexpr int rate = 48000, frames = rate * 10;
        juce::AudioBuffer<float> audio (2, frames);
        for (int i = 0; i < frames; ++i)
        {
            // Falls by a factor of e every 4800 frames (0.1 s). At frame 48000 it is e^-10, about
            // 0.00005, near one 16-bit step, so nearly all of the file after the first second is
            // silence.
            const auto decay = std::exp (-i / 4800.0f);
            audio.setSample (0, i, decay * std::sin (i * 0.05f));
            audio.setSample (1, i, decay * std::sin (i * 0.031f));
        }
        std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
            new juce::FileOutputStream (file.getFile()), rate, juce::AudioChannelSet::stereo(), 16, {}, 0));
        return writer != nullptr && writer->writeFromAudioSampleBuffer (audio, 0, frames);
    }();
    juce::ignoreUnused (written);
    return file.getFile();
}

/** Bytes this process has read from files so far (Linux). */
double bytesReadSoFar()
{
    // rchar counts what read calls return, page cache hits included, so a file already cached
    // still shows its full cost.
    const auto io = juce::File ("/proc/self/io").loadFileAsString();
    return io.fromFirstOccurrenceOf ("rchar:", false, false).getLargeIntValue();
}

double peakResidentKb()
{
    rusage usage{};
    getrusage (RUSAGE_SELF, &usage);
    // Kilobytes on Linux, and a high-water mark of the whole process: it never falls, so writing
    // the source file counts too.
    return (double)usage.ru_maxrss;
}
} // namespace

static void BM_ConvertTenSecondStereo48k (benchmark::State& state)
{
    const auto& source = tenSecondStereoFile();
    double read = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        const auto before = bytesReadSoFar();
        state.ResumeTiming();

        juce::MemoryBlock converted;
        if (!startRecordingWithOutput (source, converted))
            state.SkipWithError ("conversion failed");
        benchmark::DoNotOptimize (converted.getData());
        state.PauseTiming();
        read += bytesReadSoFar() - before;
        state.ResumeTiming();
    }
    state.counters["file_bytes"] = (double)source.getSize();
    // Divides the sum by the iterations, giving bytes per conversion to set against file_bytes
    // (480000 frames of 4 bytes, 1,920,000 plus the header).
    state.counters["bytes_read"] = benchmark::Counter (read, benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_kb"] = peakResidentKb();
}
BENCHMARK (BM_ConvertTenSecondStereo48k)->Unit (benchmark::kMillisecond);
