#pragma once

// Checks a data folder against the conventions the editor relies on: the effect catalogue, the
// descriptions, the factory patches, the language files and the pictures they name. It reads
// the files with its own small XML reading, independent of the editor's readers.

#include <juce_graphics/juce_graphics.h>

namespace data_validation
{
struct Folders
{
    juce::File files;    // holds algorithm.xml, description files, preset.xml, *.lng
    juce::File pictures; // the data folder the picture paths are relative to
    juce::File sources;  // scanned for translate("...") and TRANS("...") literals
};

/** Every problem found, one line each; empty when the folder is valid. */
juce::StringArray validate (const Folders& folders);

/** The literals passed to translate() or TRANS() in the C++ files under a folder, unescaped. */
juce::StringArray translatedLiterals (const juce::File& sources);
} // namespace data_validation
