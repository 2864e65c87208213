/*
 * Fills the two patch banks from an XML file, tops them up with blanks and keeps a separate edit
 * buffer beside them. Selecting a patch copies it from its bank into a new edit buffer, and
 * storing copies the buffer back into a user slot. Edits to the buffer therefore leave the banks
 * alone until it is stored.
 */
#include "model/PresetManager.h"

#include "model/DataFileAttributes.h"
#include "model/ProcessWideInstance.h"
#include "platform/DataFolder.h"

std::atomic<PresetManager*> PresetManager::presetManager{nullptr};

PresetManager::PresetManager()
    : PresetManager (juce::File (getApplicationUserFilesPath() + "File/preset.xml"))
{
}

PresetManager::PresetManager (const juce::File& presetFile)
{
    // The order matters: loading may leave a bank short or empty, and completing both banks
    // afterwards guarantees that getFirst finds a patch for the edit buffer.
    loadPresets (presetFile);
    completeBank (factoryPresets, PRESETS_FACTORY);
    completeBank (userPresets, PRESETS_USER);
    editBuffer = std::make_shared<PresetModel> (factoryPresets.getFirst());
}

PresetManager::~PresetManager()
{
    auto* self = this;
    // Clears the singleton only if it points at this object, so destroying a library built
    // directly from a file leaves the shared one in place.
    presetManager.compare_exchange_strong (self, nullptr);
}

PresetManager* PresetManager::instance()
{
    return processWideInstance (presetManager, [] { return new PresetManager(); });
}

juce::OwnedArray<PresetModel>& PresetManager::bankOf (PresetsType type)
{
    return type != PRESETS_FACTORY ? userPresets : factoryPresets;
}

bool PresetManager::setCurrentPreset (PresetsType type, int number)
{
    const auto& bank = bankOf (type);
    // The unit's current-patch report can carry any byte: an index outside the bank would leave
    // no usable edit buffer.
    if (number < 1 || number > bank.size())
        return false;

    // Set before the buffer is replaced, so observers already find the new selection. Number 28 of
    // the user bank gives currentPatch 27 and currentBank 1.
    globalParam.currentPatch = number - 1;
    globalParam.currentBank = type != PRESETS_FACTORY ? 1 : 0;
    // The copy has no listeners. Whoever listened to the old buffer has to register again, and
    // editBufferReplaced is the cue.
    replaceEditBuffer (std::make_shared<PresetModel> (bank[number - 1]));
    return true;
}

bool PresetManager::storeCurrentPreset (int slot)
{
    // The array gives null for a negative or too large index. The second test is still needed
    // because the user bank can hold more than 99 patches.
    auto* target = userPresets[slot];
    if (target == nullptr || slot >= patchesPerBank)
        return false;
    auto& current = *editBuffer;
    // These are set on the buffer before the copy, so the user patch receives them too, and
    // listeners are told only once both agree.
    current.ID = slot;
    current.deleted = false;
    current.modified = false;
    *target = current;
    tellPresetListeners (current.listeners);
    return true;
}

void PresetManager::replaceEditBuffer (std::shared_ptr<PresetModel> patch)
{
    // currentPreset is a reference to this member, so it follows the move by itself.
    editBuffer = std::move (patch);
    editBufferObservers.call ([] (EditBufferObserver& o) { o.editBufferReplaced(); });
}

ListenerRegistration PresetManager::observeEditBuffer (EditBufferObserver& observer)
{
    return editBufferObservers.join (observer);
}

void PresetManager::loadPresets (const juce::File& presetFile)
{
    // Logs the reason and returns nothing, so "return fail" both reports and leaves. The
    // constructor then fills the banks with blanks.
    const auto fail = [&presetFile] (const juce::String& reason)
    {
        juce::Logger::writeToLog ("Patch library: " + presetFile.getFullPathName() + ": " + reason +
                                  "; the banks hold empty patches.");
    };

    if (!presetFile.existsAsFile())
        return fail ("file not found");

    juce::XmlDocument document (presetFile);
    const auto root = document.getDocumentElement();
    if (root == nullptr)
        return fail ("not well-formed XML (" + document.getLastParseError() + ")");

    const juce::XmlElement* presets = nullptr;
    for (const auto* child : dataFile::childElements (*root))
        if (child->getTagName().equalsIgnoreCase ("Presets"))
        {
            presets = child;
            break;
        }
    if (presets == nullptr)
        return fail ("no Presets element");

    juce::OwnedArray<PresetModel> templates, others;
    for (const auto* group : dataFile::childElements (*presets))
    {
        const bool factory = dataFile::readText (*group, "TypeName") == "Factory Preset";
        for (const auto* element : dataFile::childElements (*group))
            (factory ? templates : others).add (new PresetModel (element, factory ? PRESETS_FACTORY : PRESETS_USER));
    }

    // Templates go first, so their copies take user slots 0 to 98 and the other presets follow
    // from 99. Without any template the others start at slot 0.
    fillFromTemplates (templates);
    if (templates.size() > patchesPerBank)
        juce::Logger::writeToLog ("Patch library: " + presetFile.getFullPathName() + ": only the first " +
                                  juce::String (patchesPerBank) + " factory presets are used.");
    for (auto* preset : others)
        userPresets.add (preset);
    others.clear (false); // now owned by the user bank
}

void PresetManager::fillFromTemplates (const juce::OwnedArray<PresetModel>& templates)
{
    if (templates.isEmpty())
        return;

    // Slot i of each bank is a copy of factory preset i; a shorter list repeats from its start,
    // so a single preset fills all 99 slots of both banks.
    factoryPresets.ensureStorageAllocated (patchesPerBank);
    userPresets.ensureStorageAllocated (patchesPerBank);
    for (int i = 0; i < patchesPerBank; ++i)
    {
        // With two templates, slot 5 takes template 1.
        const auto* source = templates[i % templates.size()];
        for (auto type : {PRESETS_FACTORY, PRESETS_USER})
        {
            // The copy brings the source's bank and ID with it, so both are set again for the new
            // place.
            auto* copy = bankOf (type).add (new PresetModel (source));
            copy->presetsType = type;
            copy->ID = i;
        }
    }
}

void PresetManager::completeBank (juce::OwnedArray<PresetModel>& bank, PresetsType type)
{
    while (bank.size() < patchesPerBank)
    {
        auto* blank = bank.add (new PresetModel());
        blank->presetsType = type;
        // The blank is already in the array, so its index is the size less one: after 40 patches
        // the first blank gets ID 40.
        blank->ID = bank.size() - 1;
    }
}
