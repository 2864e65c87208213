#include "platform/Resampler.h"

#include <soxr.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform
{
namespace
{
// Input the filter needs past an output sample, in samples at the lower of the two rates. The very
// high quality filter reaches about 140 samples; the rest is margin.
constexpr double kLookaheadAtLowerRate = 512.0;
constexpr size_t kMinFreeOutput = 256;
// Larger calls grow the buffer as they need.
constexpr double kMaxReserve = 65536.0;
} // namespace

Resampler::Resampler (double sourceRate, double destinationRate, int maxInputLength)
    : ratio (destinationRate / sourceRate)
    , passThrough (sourceRate == destinationRate)
{
    jassert (sourceRate > 0.0 && destinationRate > 0.0);
    const auto expected = std::ceil (std::max (maxInputLength, 0) * ratio);
    buffer.reserve ((size_t)std::min (expected, kMaxReserve) + kMinFreeOutput);

    if (passThrough || !(sourceRate > 0.0 && destinationRate > 0.0))
        return;

    const auto io = soxr_io_spec (SOXR_FLOAT64_I, SOXR_FLOAT64_I);
    const auto quality = soxr_quality_spec (SOXR_VHQ, 0);
    soxr_error_t error = nullptr;
    converter = soxr_create (sourceRate, destinationRate, 1, &error, &io, &quality, nullptr);
    if (error != nullptr && converter != nullptr)
    {
        soxr_delete (converter);
        converter = nullptr;
    }
}

Resampler::~Resampler()
{
    if (converter != nullptr)
        soxr_delete (converter);
}

int Resampler::process (const double* input, int length, double*& output)
{
    buffer.clear();
    if (input != nullptr && length > 0 && !flushed)
    {
        if (passThrough)
            buffer.assign (input, input + length);
        else if (converter != nullptr)
            run (input, (size_t)length);
    }
    output = buffer.data();
    return (int)buffer.size();
}

int Resampler::flush (double*& output)
{
    buffer.clear();
    if (converter != nullptr && !flushed)
        run (nullptr, 0);
    flushed = true;
    output = buffer.data();
    return (int)buffer.size();
}

void Resampler::run (const double* input, size_t length)
{
    // A null input tells the converter that the input has ended.
    size_t consumed = 0;
    buffer.resize ((size_t)std::ceil ((double)length * ratio) + kMinFreeOutput);
    size_t produced = 0;

    for (;;)
    {
        if (buffer.size() - produced < kMinFreeOutput)
            buffer.resize (buffer.size() * 2);

        const auto space = buffer.size() - produced;
        size_t taken = 0, given = 0;
        const auto error = soxr_process (converter, input != nullptr ? input + consumed : nullptr, length - consumed,
                                         input != nullptr ? &taken : nullptr, buffer.data() + produced, space, &given);
        consumed += taken;
        produced += given;

        // More output is waiting only when the buffer was filled; input left means another round.
        if (error != nullptr || (given < space && (consumed == length || (taken == 0 && given == 0))))
            break;
    }

    buffer.resize (produced);
}

int Resampler::inputLengthFor (int outputLength) const noexcept
{
    if (outputLength <= 0)
        return 0;
    if (passThrough)
        return outputLength;
    const auto needed =
        std::ceil (outputLength / ratio) + std::ceil (kLookaheadAtLowerRate * std::max (1.0, 1.0 / ratio));
    return (int)std::min (needed, (double)std::numeric_limits<int>::max());
}
} // namespace platform
