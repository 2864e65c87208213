#pragma once

#include <juce_core/juce_core.h>

#include <vector>

struct soxr;

namespace platform
{
/** Sample-rate converter for one channel of double samples, on libsoxr (very high quality, linear
    phase, double precision).

    Consecutive process() calls give consecutive stretches of one output stream. The stream is
    aligned in time with the input: the filter delay is removed, so an impulse at input time t comes
    out at output time t. To do that the converter holds output back until it has seen enough input
    past it, so early calls can return fewer samples than the rate ratio suggests, even none; flush()
    then pushes out the tail as if the input ended there. When both rates are equal the samples pass
    unchanged. */
class Resampler
{
public:
    /** Both rates must be above 0. maxInputLength sizes the buffers; longer calls still work. */
    Resampler (double sourceRate, double destinationRate, int maxInputLength);
    ~Resampler();

    /** False when the converter could not be set up; process() and flush() then give nothing. */
    bool isValid() const noexcept { return passThrough || converter != nullptr; }

    /** Takes length input samples, points output at this object's own buffer (valid until the next
        call) and returns how many output samples it holds. */
    int process (const double* input, int length, double*& output);

    /** Ends the input and returns the rest of the output stream, like process(). */
    int flush (double*& output);

    /** How many input samples determine the first outputLength output samples: feeding that many
        (or the whole input, when shorter) and flushing gives those outputs as a longer input would. */
    int inputLengthFor (int outputLength) const noexcept;

private:
    void run (const double* input, size_t length);

    const double ratio;
    const bool passThrough;
    soxr* converter = nullptr;
    bool flushed = false;
    std::vector<double> buffer;

    JUCE_DECLARE_NON_COPYABLE (Resampler)
};
} // namespace platform
