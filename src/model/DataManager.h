#pragma once

// The effect catalogue: for each of the nine modules, every effect type the unit offers, read once
// from "File/algorithm.xml" at the first use of the process-wide DataManager (which first decides
// the interface language and installs its translation). Lookups are by module name and effect code
// (BaseIndex + ChildIndex). The user IR slots 0..9 are the CAB entries with codes 144..153
// (model/UserIR.h); their Name is the slot's IR name (empty for an empty slot).
//
// The expected document: a root of any tag; its first "Modules" child (case ignored); module
// elements of any tag whose "Name" is exactly one of the nine module names (others are skipped);
// their children, any tag, one AlgorithmModel each, in document order.
//
// A catalogue that cannot be read (missing file, not well-formed, no "Modules", a module without
// entries) leaves every list empty and tells the user in a message box; when the user closes it the
// application quits: the editor cannot work without its catalogue.

#include <juce_gui_basics/juce_gui_basics.h>

#include "model/AlgorithmModel.h"
#include "model/Enums.h"

class DataManager : public juce::DeletedAtShutdown
{
public:
    ~DataManager() override;

    /** The catalogue; the first call decides the language and loads "algorithm.xml". */
    static DataManager* instance();

    /** The list of the module named exactly "FX1" .. "DLY"; any other name gives the RVB list. */
    juce::OwnedArray<AlgorithmModel>& getEffectsArray (juce::String moduleName);

    /** -1 for "None", -2 for "OFF"; otherwise the position of the first entry of that module's list
        with the code, or -1. */
    int AlgorithmIndex (juce::String moduleName, int code);

    /** The Name of the CAB entry with the code (a user IR slot's name), or empty when none has it. */
    juce::String getCABUserIRName (int code);

    /** The first entry of module m's list (MODULETYPE order) whose code is `code`; null when the list
        has none, or m names no module. Every lookup of an entry by its code goes through here. */
    AlgorithmModel* entryOf (int module, int code);

    /** The CAB entry of user IR slot 0 to 9 (code 144 + slot); null for another slot or when the
        catalogue lacks it. */
    AlgorithmModel* userIREntry (int slot);

    /** Replaces the catalogue with the content of a file; returns an empty string on success, else
        what is wrong (the lists are then empty). */
    juce::String loadAlgorithmFile (const juce::File& file);

    /** The path of the shipped catalogue. */
    static juce::File algorithmFile();

    /** True when every module has at least one entry. */
    bool isComplete() const;

    std::unique_ptr<juce::XmlElement> document;
    juce::XmlElement* modules = nullptr;
    /** The interface language chosen now: 1 English, 0 Simplified Chinese. */
    int english = 1;
    /** The language whose translation was installed at start. */
    int englishAtStart = 1;
    /** The nine effect lists in MODULETYPE order. */
    juce::OwnedArray<AlgorithmModel> effectLists[kNumModules];

    /** The one instance, null before first use and after shutdown. */
    static DataManager* manager;

private:
    DataManager() = default;
    void clearCatalogue();
    void reportUnreadableCatalogue (const juce::String& problem);

    JUCE_DECLARE_NON_COPYABLE (DataManager)
};
