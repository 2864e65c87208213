#pragma once

// The catalogue and description readers' additions to the data-file rules of DataFileAttributes.h:
// a missing attribute gives the caller's default, tags that select a kind of element are compared
// ignoring case, module names select a list, and float-to-int conversions saturate.

#include <juce_core/juce_core.h>

namespace data_attributes
{
/** An integer attribute (its leading decimal integer); a missing one gives defaultValue. */
int readInt (const juce::XmlElement& element, const juce::String& name, int defaultValue = 0);

/** A decimal attribute; a missing one gives defaultValue, text that is no number gives 0. */
double readDouble (const juce::XmlElement& element, const juce::String& name, double defaultValue = 0.0);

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
