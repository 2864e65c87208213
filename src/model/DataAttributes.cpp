/*
 * Reads attributes with a caller's default, finds child elements by tag, maps module names to
 * indices and narrows doubles to int. The integer reader leaves the parsing to
 * dataFile::leadingInteger, so both sets of readers accept the same number text.
 */
#include "model/DataAttributes.h"

#include "model/DataFileAttributes.h"
#include "model/Enums.h"

#include <cmath>
#include <limits>

namespace data_attributes
{
int readInt (const juce::XmlElement& element, const juce::String& name, int defaultValue)
{
    // The default serves only a missing attribute; one that is present but empty gives 0.
    return element.hasAttribute (name) ? dataFile::leadingInteger (element.getStringAttribute (name)) : defaultValue;
}

double readDouble (const juce::XmlElement& element, const juce::String& name, double defaultValue)
{
    return element.hasAttribute (name) ? element.getStringAttribute (name).getDoubleValue() : defaultValue;
}

bool tagIs (const juce::XmlElement& element, const juce::String& name)
{
    return element.getTagName().equalsIgnoreCase (name);
}

juce::XmlElement* firstChildTagged (const juce::XmlElement& parent, const juce::String& name)
{
    for (auto* child : parent.getChildIterator())
        if (child->isTextElement() == false && tagIs (*child, name))
            return child;
    return nullptr;
}

int numElementChildren (const juce::XmlElement& element)
{
    int count = 0;
    for (auto* child : element.getChildIterator())
        if (!child->isTextElement())
            ++count;
    return count;
}

int exactModuleIndex (const juce::String& moduleName)
{
    // Case matters here, unlike in tagIs().
    for (int m = 0; m < kNumModules; ++m)
        if (moduleName == kModuleNames[m])
            return m;
    return -1;
}

int moduleListIndex (const juce::String& moduleName)
{
    const int m = exactModuleIndex (moduleName);
    return m >= 0 ? m : MODULE_RVB;
}

int truncToInt (double value)
{
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan (value))
        return 0;
    if (value >= (double)std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value <= (double)std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    // Only values inside the int range get here; -2.7 gives -2.
    return (int)value;
}
} // namespace data_attributes
