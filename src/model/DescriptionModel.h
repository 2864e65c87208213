#pragma once

// The effect descriptions: one list of items per module, read once from the description file of the
// interface language (the translation of "description.xml", under the data folder's "File/"). The
// description of a catalogue entry is the item at the entry's Index in its module's list.
//
// The expected document: a root of any tag; its first "Modules" child (case ignored); module
// elements of any tag whose "Name" is exactly one of the nine module names; their children, any
// tag, one item each with "Name", "description" and "ID". A missing or unreadable file, or one
// without "Modules", gives nine empty lists.

#include <juce_gui_basics/juce_gui_basics.h>

#include "model/Enums.h"

/** One effect description. */
class DescriptionItem : public juce::Component
{
public:
    explicit DescriptionItem (juce::XmlElement* element);
    ~DescriptionItem() override;

    juce::String Name;
    juce::String description;
    /** The module the item is listed under, "FX1" .. "RVB". */
    juce::String moduleName;
    /** The item's element (not owned). */
    juce::XmlElement* source = nullptr;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DescriptionItem)
};

class DescriptionModel : public juce::DeletedAtShutdown
{
public:
    ~DescriptionModel() override;

    /** The descriptions; the first call reads the file. */
    static DescriptionModel* instance();

    /** The list of the module named exactly "FX1" .. "DLY"; any other name gives the RVB list. */
    juce::OwnedArray<DescriptionItem>* getDescriptionsArray (juce::String moduleName);

    /** The item at a position of a module's list, or null when the position is outside it. */
    DescriptionItem* descriptionAt (const juce::String& moduleName, int index);

    /** Replaces the descriptions with the content of a file (empty lists when it cannot be read). */
    void loadDescriptionFile (const juce::File& file);

    std::unique_ptr<juce::XmlElement> document;
    juce::XmlElement* modules = nullptr;
    /** The nine description lists in MODULETYPE order. */
    juce::OwnedArray<DescriptionItem> descriptionLists[kNumModules];

    static DescriptionModel* descriptionManager;

private:
    DescriptionModel() = default;
    void clear();

    JUCE_DECLARE_NON_COPYABLE (DescriptionModel)
};
