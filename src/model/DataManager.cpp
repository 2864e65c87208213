/*
 * Holds the process-wide effect catalogue and answers lookups by module and effect code. The first
 * call of instance() installs the interface language, then loads the XML file into one list per
 * module. A load either fills every list or clears them all and returns a reason, which instance()
 * passes on to a message box that ends the application. Lookups by code share one linear search.
 */
#include "model/DataManager.h"

#include "model/DataAttributes.h"
#include "model/Language.h"
#include "platform/DataFolder.h"
#include "model/UserIR.h"
#include "platform/MessageBoxes.h"

namespace
{
/** The position of the first entry with the code; -1 when there is none. */
int positionOf (const juce::OwnedArray<AlgorithmModel>& list, int code)
{
    // The first match wins, so an entry that repeats an earlier code in its module can't be
    // reached by code.
    for (int i = 0; i < list.size(); ++i)
        if (list.getUnchecked (i)->effectCode() == code)
            return i;
    return -1;
}
} // namespace

DataManager* DataManager::manager = nullptr;

DataManager* DataManager::instance()
{
    // The pointer is set before the language and the file are handled, so a nested call during
    // loading gets this same object instead of building a second one.
    if (manager != nullptr)
        return manager;

    manager = new DataManager();
    // The translation must be in place before the load, because the failure message is translated.
    manager->english = language::decideAndInstall();
    manager->englishAtStart = manager->english;

    const auto file = algorithmFile();
    const auto problem = manager->loadAlgorithmFile (file);
    if (problem.isNotEmpty())
        manager->reportUnreadableCatalogue (problem);
    return manager;
}

DataManager::~DataManager()
{
    // Without this reset, a call after shutdown would get a dangling pointer.
    manager = nullptr;
    clearCatalogue();
}

juce::File DataManager::algorithmFile()
{
    return juce::File (getApplicationUserFilesPath() + "File/algorithm.xml");
}

void DataManager::clearCatalogue()
{
    // Entries are built from elements of the document, so they are deleted before it.
    for (int m = kNumModules; --m >= 0;)
        effectLists[m].clear();
    modules = nullptr;
    document.reset();
}

juce::String DataManager::loadAlgorithmFile (const juce::File& file)
{
    clearCatalogue();
    if (!file.existsAsFile())
        return "The file does not exist.";

    juce::XmlDocument parser (file);
    parser.setEmptyTextElementsIgnored (true);
    document = parser.getDocumentElement();
    if (document == nullptr)
    {
        const auto error = parser.getLastParseError();
        return error.isNotEmpty() ? error : juce::String ("The file holds no XML element.");
    }

    modules = data_attributes::firstChildTagged (*document, "Modules");
    if (modules == nullptr)
    {
        // Drops the parsed document too, so a failed load leaves nothing half filled.
        clearCatalogue();
        return "The file has no \"Modules\" element.";
    }

    for (auto* moduleElement : modules->getChildIterator())
    {
        if (moduleElement->isTextElement())
            continue;
        const int m = data_attributes::exactModuleIndex (moduleElement->getStringAttribute ("Name"));
        if (m < 0)
            continue;
        // Two module elements with the same name add to the same list, the later one's entries at
        // the end.
        for (auto* algorithm : moduleElement->getChildIterator())
            if (!algorithm->isTextElement())
                effectLists[m].add (new AlgorithmModel (algorithm));
    }

    juce::StringArray empty;
    // A single empty module rejects the whole file. With NR and EQ empty the result reads "No
    // effects for the modules NR, EQ."
    for (int m = 0; m < kNumModules; ++m)
        if (effectLists[m].isEmpty())
            empty.add (kModuleNames[m]);
    if (!empty.isEmpty())
    {
        clearCatalogue();
        return "No effects for the module" + juce::String (empty.size() > 1 ? "s " : " ") +
               empty.joinIntoString (", ") + ".";
    }
    return {};
}

bool DataManager::isComplete() const
{
    for (auto& list : effectLists)
        if (list.isEmpty())
            return false;
    return true;
}

void DataManager::reportUnreadableCatalogue (const juce::String& problem)
{
    const auto text = juce::translate ("The effect catalogue could not be read. The editor will close.") + "\n\n" +
                      algorithmFile().getFullPathName() + "\n" + problem;
    juce::Logger::outputDebugString (text);

    // The editor stops once the user has read why; until then every list is empty.
    platform::messageBoxes().notify (platform::NoticeIcon::warning, text,
                                     []
                                     {
                                         // Null when no JUCE application object is running, in
                                         // which case closing the box ends nothing. Otherwise the
                                         // process exits with code 1.
                                         if (auto* application = juce::JUCEApplicationBase::getInstance())
                                         {
                                             application->setApplicationReturnValue (1);
                                             juce::JUCEApplicationBase::quit();
                                         }
                                     });
}

juce::OwnedArray<AlgorithmModel>& DataManager::getEffectsArray (juce::String moduleName)
{
    return effectLists[data_attributes::moduleListIndex (moduleName)];
}

int DataManager::AlgorithmIndex (juce::String moduleName, int code)
{
    // Both names must be caught before the list lookup, which would treat them as unknown and
    // search the RVB list. A result of -1 can therefore mean "None" or a code that was not found.
    if (moduleName == "None")
        return -1;
    if (moduleName == "OFF")
        return -2;

    return positionOf (getEffectsArray (moduleName), code);
}

AlgorithmModel* DataManager::entryOf (int module, int code)
{
    if (!juce::isPositiveAndBelow (module, kNumModules))
        return nullptr;
    auto& list = effectLists[module];
    // A position of -1 is fine here, since OwnedArray's operator[] returns null outside its range.
    return list[positionOf (list, code)];
}

AlgorithmModel* DataManager::userIREntry (int slot)
{
    // Slot 3, for example, looks up code 147 in the CAB list.
    return userIR::isSlot (slot) ? entryOf (MODULE_CAB, userIR::codeOfSlot (slot)) : nullptr;
}

juce::String DataManager::getCABUserIRName (int code)
{
    const auto* entry = entryOf (MODULE_CAB, code);
    return entry != nullptr ? entry->Name : juce::String();
}
