#pragma once

// What the pictures need to know of the effect catalogue. The catalogue is read from the source
// tree's data/File/algorithm.xml, so every entry gets its picture without a second list here.

#include <juce_core/juce_core.h>

#include <vector>

namespace assetgen
{
struct CatalogueEntry
{
    juce::String module;   // "FX1" ... "RVB"
    juce::String name;     // empty for a user IR slot
    juce::String category; // the "SubType" attribute
    juce::String image;    // the "Image" attribute, relative to the data folder
    int knobs = 0;
    int faders = 0; // band faders, "Volume" not counted
};

struct SelectorPicture
{
    juce::String path; // an item's "Image" attribute
    juce::String itemName;
    int itemIndex = 0;
};

/** The entries of algorithm.xml in document order; empty when the file cannot be read. */
const std::vector<CatalogueEntry>& catalogueEntries();

/** Every distinct picture named by a selector item, in document order. */
const std::vector<SelectorPicture>& selectorPictures();
} // namespace assetgen
