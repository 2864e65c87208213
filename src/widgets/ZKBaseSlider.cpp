/*
 * Converts a control's display values linearly to its unit range, and repairs data ranges before
 * the framework receives them.
 */
#include "widgets/ZKBaseSlider.h"

#include <cmath>

double mapDisplayToUnit (double value, double displayMin, double displayMax, double min, double max)
{
    if (displayMin == min && displayMax == max)
        return value;
    const double span = displayMax - displayMin;
    if (span == 0.0 || !std::isfinite (span))
        return min;
    // Not clamped: 0..10 onto 0..1 turns 5 into 0.5 and 12 into 1.2.
    return (max - min) * (value - displayMin) / span + min;
}

ZKBaseSlider::ZKBaseSlider() = default;
ZKBaseSlider::~ZKBaseSlider() = default;

void ZKBaseSlider::setDataRange (double min, double max, double interval)
{
    if (!std::isfinite (min))
        min = 0.0;
    // min is repaired first because this fallback builds on it.
    if (!std::isfinite (max) || !(max > min))
        max = min + 1.0;
    if (!(interval >= 0.0) || !std::isfinite (interval))
        interval = 0.0;
    setRange (min, max, interval);
}

double ZKBaseSlider::unitValueOf (double displayValue) const
{
    return mapDisplayToUnit (displayValue, DisplayMin, DisplayMax, Min, Max);
}
