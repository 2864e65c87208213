#pragma once

// Order statistics of a benchmark's samples.

#include <algorithm>
#include <cmath>
#include <vector>

namespace bench
{
/** The value below which `share` (0 to 1) of the samples lie, by the nearest rank; 0 for none. */
inline double percentile (std::vector<double> samples, double share)
{
    if (samples.empty())
        return 0.0;
    std::sort (samples.begin(), samples.end());
    const auto rank = (size_t)std::ceil (share * (double)samples.size());
    return samples[std::clamp<size_t> (rank, 1, samples.size()) - 1];
}

/** The middle sample (the mean of the middle two for an even count); 0 for none. */
inline double median (std::vector<double> samples)
{
    if (samples.empty())
        return 0.0;
    std::sort (samples.begin(), samples.end());
    const auto n = samples.size();
    return n % 2 == 1 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2.0;
}

inline double maximum (const std::vector<double>& samples)
{
    return samples.empty() ? 0.0 : *std::max_element (samples.begin(), samples.end());
}
} // namespace bench
