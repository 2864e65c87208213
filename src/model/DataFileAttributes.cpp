/*
 * Turns attribute text into integers, flags, decimals and strings without reporting errors. The
 * readers fetch the attribute, which is empty when missing, and the parsers give 0 or false for
 * text they cannot use.
 */
#include "model/DataFileAttributes.h"

#include <cmath>
#include <limits>

namespace dataFile
{
int leadingInteger (juce::StringRef text)
{
    auto p = text.text.findEndOfWhitespace();
    bool negative = false;
    if (*p == '-' || *p == '+')
        negative = (p.getAndAdvance() == '-');

    // Accumulate as a negative number so INT_MIN is reachable without overflow.
    constexpr int lowest = std::numeric_limits<int>::min();
    int value = 0;
    for (; juce::CharacterFunctions::isDigit (*p); ++p)
    {
        const int digit = (int)(*p - '0');
        // Tested before multiplying, since signed overflow is undefined. At -214748364 a digit 8
        // passes, as (lowest + 8) / 10 is also -214748364, and reaches lowest exactly; a digit 9
        // gives the bound -214748363 and saturates.
        if (value < (lowest + digit) / 10)
        {
            value = lowest;
            break;
        }
        value = value * 10 - digit;
    }

    if (negative)
        return value;
    // Negating lowest would overflow, so "2147483648" gives 2147483647.
    return value == lowest ? std::numeric_limits<int>::max() : -value;
}

bool leadingFlag (juce::StringRef text)
{
    // Only the first non-blank character counts: "true" and "10" are true, "on" is false.
    const auto first = *text.text.findEndOfWhitespace();
    return first == '1' || first == 't' || first == 'T' || first == 'y' || first == 'Y';
}

float toFloat (double value)
{
    constexpr double largest = (double)std::numeric_limits<float>::max();
    // A finite value beyond float's range is clamped before the cast; infinities and NaN pass
    // unchanged.
    if (std::isfinite (value))
        value = juce::jlimit (-largest, largest, value);
    return (float)value;
}

juce::String readText (const juce::XmlElement& element, juce::StringRef attribute)
{
    return element.getStringAttribute (attribute);
}

int readInt (const juce::XmlElement& element, juce::StringRef attribute)
{
    return leadingInteger (element.getStringAttribute (attribute));
}

bool readFlag (const juce::XmlElement& element, juce::StringRef attribute)
{
    return leadingFlag (element.getStringAttribute (attribute));
}

double readDecimal (const juce::XmlElement& element, juce::StringRef attribute)
{
    return element.getStringAttribute (attribute).getDoubleValue();
}

juce::Array<const juce::XmlElement*> childElements (const juce::XmlElement& element)
{
    // The pointers stay owned by element.
    juce::Array<const juce::XmlElement*> children;
    for (const auto* child : element.getChildIterator())
        if (!child->isTextElement())
            children.add (child);
    return children;
}
} // namespace dataFile
