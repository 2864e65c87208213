/*
 * Reads the effect catalogue's XML into two lists, one entry per algorithm and one record per
 * distinct selector picture, and hands out references to both. The first call of either accessor
 * builds the single shared instance, and later calls reuse it. If the file cannot be parsed or has
 * no "Modules" element, a message goes to stderr and both lists stay empty.
 */
#include "Catalogue.h"

#include <juce_core/juce_core.h>

#include <iostream>

namespace assetgen
{
namespace
{
struct Catalogue
{
    std::vector<CatalogueEntry> entries;
    std::vector<SelectorPicture> selectors;

    Catalogue()
    {
        const juce::File file (ORVANE_CATALOGUE_FILE);
        auto root = juce::XmlDocument::parse (file);
        auto* modules = root != nullptr ? root->getChildByName ("Modules") : nullptr;
        if (modules == nullptr)
        {
            std::cerr << "assetgen: cannot read the catalogue " << file.getFullPathName() << "\n";
            return;
        }
        // Paths already taken, across all modules. The first item to name a picture supplies its
        // name and index; later repeats are dropped.
        juce::StringArray seen;
        for (auto* module : modules->getChildIterator())
            for (auto* algorithm : module->getChildIterator())
            {
                CatalogueEntry entry{module->getStringAttribute ("Name"), algorithm->getStringAttribute ("Name"),
                                     algorithm->getStringAttribute ("SubType"),
                                     algorithm->getStringAttribute ("Image")};
                for (auto* control : algorithm->getChildIterator())
                {
                    const auto tag = control->getTagName();
                    if (tag.equalsIgnoreCase ("Knob"))
                        ++entry.knobs;
                    else if (tag.equalsIgnoreCase ("Slider") &&
                             !control->getStringAttribute ("Name").equalsIgnoreCase ("Volume"))
                        ++entry.faders;
                    else if (tag.equalsIgnoreCase ("Combox"))
                    {
                        int index = 0;
                        for (auto* item : control->getChildIterator())
                        {
                            const auto path = item->getStringAttribute ("Image");
                            if (path.isNotEmpty() && !seen.contains (path))
                            {
                                seen.add (path);
                                selectors.push_back ({path, item->getStringAttribute ("Name"), index});
                            }
                            // Counts every child, even one with no picture or a repeated one, so
                            // the index stays the item's position in its box: picture, none,
                            // picture gives 0 and 2.
                            ++index;
                        }
                    }
                }
                entries.push_back (entry);
            }
    }
};

const Catalogue& catalogue()
{
    // Initialised once and kept until the program ends, so the references returned below stay
    // valid.
    static const Catalogue instance;
    return instance;
}
} // namespace

const std::vector<CatalogueEntry>& catalogueEntries()
{
    return catalogue().entries;
}

const std::vector<SelectorPicture>& selectorPictures()
{
    return catalogue().selectors;
}
} // namespace assetgen
