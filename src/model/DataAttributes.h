#pragma once

// How the data files' attributes are read: names are exact, integers are their leading decimal
// integer, decimals use the framework's conversion, a missing attribute gives the caller's default.
// Tags that select a kind of element are compared ignoring case.

#include <juce_core/juce_core.h>

namespace data_attributes
{
/** The leading decimal integer of a text: leading white space, an optional sign, the digits up to the
    first other character; no digits give 0. Values beyond the int range saturate. */
int leadingInt (const juce::String& text);

/** An integer attribute; a missing one gives defaultValue. */
int readInt (const juce::XmlElement& element, const juce::String& name, int defaultValue = 0);

/** A decimal attribute; a missing one gives defaultValue, text that is no number gives 0. */
double readDouble (const juce::XmlElement& element, const juce::String& name, double defaultValue = 0.0);

/** A text attribute; a missing one gives the empty string. */
juce::String readText (const juce::XmlElement& element, const juce::String& name);

/** True when the element's tag equals the name ignoring case. */
bool tagIs (const juce::XmlElement& element, const juce::String& name);

/** The first child whose tag equals the name ignoring case, or null. */
juce::XmlElement* firstChildTagged (const juce::XmlElement& parent, const juce::String& name);

/** The element children only (text nodes are not counted). */
int numElementChildren (const juce::XmlElement& element);

/** The MODULETYPE of a module name compared exactly, or -1. */
int exactModuleIndex (const juce::String& moduleName);

/** The list a lookup by module name uses: one of FX1 .. DLY by exact name, RVB for any other name. */
int moduleListIndex (const juce::String& moduleName);

/** A float or double truncated toward zero, saturating at the int range; NaN gives 0. */
int truncToInt (double value);
} // namespace data_attributes
