/*
 * Reads the effect descriptions of the interface language into one list per module and hands them
 * out by position. Loading first empties the lists, so a file that can't be used leaves them empty
 * without any message. Each item points into the parsed document, which the model therefore keeps
 * as long as the items.
 */
#include "model/DescriptionModel.h"

#include "model/DataAttributes.h"
#include "model/DataFileAttributes.h"
#include "platform/DataFolder.h"
#include "model/ParamId.h"

using namespace data_attributes;
using dataFile::readText;

DescriptionModel* DescriptionModel::descriptionManager = nullptr;

DescriptionItem::DescriptionItem (juce::XmlElement* element)
    : source (element)
{
    // A null element leaves the texts empty and sets no ID property.
    if (element == nullptr)
        return;
    Name = readText (*element, "Name");
    description = readText (*element, "description");
    getProperties().set (IDENT_PARAM_ID, readInt (*element, "ID"));
}

DescriptionItem::~DescriptionItem() = default;

DescriptionModel* DescriptionModel::instance()
{
    if (descriptionManager == nullptr)
    {
        descriptionManager = new DescriptionModel();
        // The file name is itself a translation key, so the language must be installed before the
        // first call; without a translation the name stays "description.xml".
        descriptionManager->loadDescriptionFile (
            juce::File (getApplicationUserFilesPath() + "File/" + juce::translate ("description.xml")));
    }
    return descriptionManager;
}

DescriptionModel::~DescriptionModel()
{
    descriptionManager = nullptr;
    clear();
}

void DescriptionModel::clear()
{
    // The items' source pointers refer to elements of the document, so the items go first.
    for (int m = kNumModules; --m >= 0;)
        descriptionLists[m].clear();
    modules = nullptr;
    document.reset();
}

void DescriptionModel::loadDescriptionFile (const juce::File& file)
{
    clear();
    if (!file.existsAsFile())
        return;
    document = juce::XmlDocument::parse (file);
    if (document == nullptr)
        return;
    modules = firstChildTagged (*document, "Modules");
    if (modules == nullptr)
        return;

    for (auto* moduleElement : modules->getChildIterator())
    {
        if (moduleElement->isTextElement())
            continue;
        const int m = exactModuleIndex (moduleElement->getStringAttribute ("Name"));
        if (m < 0)
            continue;
        for (auto* itemElement : moduleElement->getChildIterator())
        {
            if (itemElement->isTextElement())
                continue;
            auto* item = new DescriptionItem (itemElement);
            item->moduleName = kModuleNames[m];
            // Text nodes were skipped above, so they don't shift positions. The order of elements
            // in the file is the lookup key, and inserting one moves all later items of that
            // module.
            descriptionLists[m].add (item);
        }
    }
}

juce::OwnedArray<DescriptionItem>* DescriptionModel::getDescriptionsArray (juce::String moduleName)
{
    return &descriptionLists[moduleListIndex (moduleName)];
}

DescriptionItem* DescriptionModel::descriptionAt (const juce::String& moduleName, int index)
{
    auto* list = getDescriptionsArray (moduleName);
    // The list keeps ownership, so the pointer is valid only until the next load or clear.
    return juce::isPositiveAndBelow (index, list->size()) ? list->getUnchecked (index) : nullptr;
}
