/*
 * Runs platform::Resampler over noise, impulses and constant signals, and compares what comes out
 * in length, timing, level and sample values. The tests get their output from convertInBlocks,
 * which builds a new converter for each call, so no filter state passes from one conversion to the
 * next. Inside it the order is fixed: the listed blocks, then the rest of the input, then the
 * flush that ends the stream.
 */
#include "platform/Resampler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace
{
// The fixed seed makes every run of a build use the same samples, so a sample index in a failure
// message can be reproduced.
std::vector<double> noise (size_t count, unsigned seed)
{
    std::mt19937 random (seed);
    std::uniform_real_distribution<double> value (-0.5, 0.5);
    std::vector<double> samples (count);
    for (auto& s : samples)
        s = value (random);
    return samples;
}

/** Feeds the input in blocks of the given sizes (the rest in one block), then flushes. */
std::vector<double> convertInBlocks (double from, double to, const std::vector<double>& input,
                                     const std::vector<int>& blocks = {}, bool flush = true)
{
    platform::Resampler resampler (from, to, 4096);
    std::vector<double> output;
    // Starts null because process and flush set it; the n samples it then points to are copied at
    // once, before another call can move it.
    double* out = nullptr;
    size_t fed = 0;
    const auto feed = [&] (int count)
    {
        const int n = resampler.process (input.data() + fed, count, out);
        output.insert (output.end(), out, out + n);
        fed += (size_t)count;
    };
    for (auto size : blocks)
        feed (size);
    // The block sizes must not add up to more than the input, or this unsigned subtraction wraps.
    // When they cover it exactly, the last call feeds 0 samples.
    feed ((int)(input.size() - fed));
    if (flush)
    {
        const int n = resampler.flush (out);
        output.insert (output.end(), out, out + n);
    }
    return output;
}

struct RatePair
{
    double from, to;
};
const RatePair kRatePairs[] = {{48000, 44100}, {22050, 44100}, {96000, 44100},  {8000, 44100},
                               {44101, 44100}, {1000, 44100},  {1000000, 44100}};
} // namespace

TEST (Resampler, EqualRatesPassTheSamplesUnchanged)
{
    const auto input = noise (3000, 1);
    EXPECT_EQ (convertInBlocks (44100, 44100, input, {0, 1, 999}), input);
}

// One continuous stream whatever the blocks, including empty and one-sample calls before any output.
TEST (Resampler, BlockSizesDoNotChangeTheStream)
{
    const auto input = noise (5000, 2);
    // Of the 5000 samples, {7, 100, 0, 1000} leaves 3893 for the final call and {4999} leaves a
    // single one.
    const std::vector<std::vector<int>> patterns{{0}, {1, 0, 1}, {7, 100, 0, 1000}, {4999}};
    for (const auto& rates : {RatePair{48000, 44100}, RatePair{22050, 44100}})
    {
        const auto whole = convertInBlocks (rates.from, rates.to, input);
        for (const auto& blocks : patterns)
        {
            const auto pieces = convertInBlocks (rates.from, rates.to, input, blocks);
            // Must stop the test on a mismatch, because the loop below indexes pieces by the
            // length of whole.
            ASSERT_EQ (pieces.size(), whole.size());
            for (size_t i = 0; i < whole.size(); ++i)
                ASSERT_NEAR (pieces[i], whole[i], 1e-12) << rates.from << " Hz, sample " << i;
        }
    }
}

TEST (Resampler, FlushGivesTheWholeTail)
{
    for (const auto& rates : kRatePairs)
    {
        // A tenth of a second: 4800 samples at 48000 Hz should give 4410, and 100 samples at 1000
        // Hz should give 4410 too.
        const size_t length = (size_t)(rates.from / 10);
        const auto output = convertInBlocks (rates.from, rates.to, noise (length, 3));
        EXPECT_NEAR ((double)output.size(), length * rates.to / rates.from, 1.0) << rates.from << " Hz";
    }
}

// The filter delay is removed: an impulse comes out at its own time.
TEST (Resampler, ImpulseStaysAtItsTime)
{
    struct Case
    {
        double from;
        int index;
    };
    const Case cases[] = {{48000, 480}, {48000, 100}, {88200, 200}, {96000, 320},
                          {22050, 100}, {8000, 80},   {44101, 300}};
    for (const auto& c : cases)
    {
        // A twentieth of a second, 2400 samples at 48000 Hz, which leaves room after each listed
        // index.
        std::vector<double> input ((size_t)c.from / 20, 0.0);
        input[(size_t)c.index] = 1.0;
        const auto output = convertInBlocks (c.from, 44100, input);

        size_t peak = 0;
        for (size_t i = 0; i < output.size(); ++i)
            if (std::abs (output[i]) > std::abs (output[peak]))
                peak = i;
        // Half a sample means the nearest output index: input index 100 at 48000 Hz belongs at
        // 91.875, so only 92 passes.
        EXPECT_NEAR ((double)peak, c.index * 44100.0 / c.from, 0.5) << c.from << " Hz";
    }
}

TEST (Resampler, DcGainIsOne)
{
    for (const auto& rates : kRatePairs)
    {
        // 4000 samples at the lower rate, so the middle half is far from the steps at both ends.
        const auto length = (size_t)(4000 * rates.from / std::min (rates.from, rates.to));
        const auto output = convertInBlocks (rates.from, rates.to, std::vector<double> (length, 0.5));
        for (size_t i = output.size() / 4; i < output.size() * 3 / 4; ++i)
            ASSERT_NEAR (output[i], 0.5, 1e-6) << rates.from << " Hz, sample " << i;
    }
}

// Feeding only inputLengthFor (n) samples and flushing gives the first n outputs of the long input.
TEST (Resampler, InputLengthForCoversTheFilter)
{
    for (const auto& rates : kRatePairs)
    {
        const auto input = noise ((size_t)(rates.from / 44100.0 * 3000) + 10000, 4);
        // Left without a flush, so these outputs depend on real input alone and can serve as the
        // reference.
        const auto full = convertInBlocks (rates.from, rates.to, input, {}, false);

        // This instance only answers the length question; no samples pass through it.
        const int needed = platform::Resampler (rates.from, rates.to, 0).inputLengthFor (1024);
        ASSERT_LT ((size_t)needed, input.size());
        const auto part =
            convertInBlocks (rates.from, rates.to, std::vector<double> (input.begin(), input.begin() + needed));
        ASSERT_GE (full.size(), 1024u);
        ASSERT_GE (part.size(), 1024u);
        // If the count were too small, the flush would stand in for input that is still needed,
        // and outputs near the end of the 1024 would differ.
        for (size_t i = 0; i < 1024; ++i)
            ASSERT_NEAR (part[i], full[i], 1e-9) << rates.from << " Hz, sample " << i;
    }
}
