#pragma once

// Reading attributes of the data files. Attribute names are matched exactly (case-sensitive); a
// missing attribute reads as empty text, 0 or false.

#include <juce_core/juce_core.h>

namespace dataFile
{
/** The leading decimal integer of a text: leading white space, an optional sign, then digits up to
    the first other character. No digits give 0; values beyond the range of int saturate. */
int leadingInteger (juce::StringRef text);

/** True when the first character after leading white space is '1', 't', 'T', 'y' or 'Y'. */
bool leadingFlag (juce::StringRef text);

/** A double narrowed to float; finite values beyond the float range saturate. */
float toFloat (double value);

int readInt (const juce::XmlElement& element, juce::StringRef attribute);
bool readFlag (const juce::XmlElement& element, juce::StringRef attribute);
/** The attribute read as a double by the framework's conversion; 0 when missing. */
double readDecimal (const juce::XmlElement& element, juce::StringRef attribute);
juce::String readText (const juce::XmlElement& element, juce::StringRef attribute);

/** The child elements of an element in document order, without text nodes. */
juce::Array<const juce::XmlElement*> childElements (const juce::XmlElement& element);
} // namespace dataFile
