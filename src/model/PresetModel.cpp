/*
 * Creates, copies and reads patches while keeping nine module slots and a CTRL/EXP block in each.
 * The other constructors start from the default one, so a null source still leaves a complete
 * patch. Copying and reading both rebuild the slot list and finish with completeSlots.
 */
#include "model/PresetModel.h"

#include "model/DataFileAttributes.h"
#include "model/ParamId.h"

#include <algorithm>
#include <iterator>

PresetModel::PresetModel()
    : ctrlAndExp (std::make_unique<ControllAndEXPParam>())
{
    completeSlots();
}

PresetModel::PresetModel (const juce::XmlElement* element, PresetsType type)
    : PresetModel()
{
    presetsType = type;
    setup (element);
}

PresetModel::PresetModel (const PresetModel* other)
    : PresetModel()
{
    if (other == nullptr)
        return;

    // The bank is copied here and not in copyContentFrom, because assignment shares that function
    // and must keep the target's bank.
    presetsType = other->presetsType;
    copyContentFrom (*other);
}

PresetModel& PresetModel::operator= (const PresetModel& other)
{
    // Without this test, self-assignment would clear the slots and then copy from the emptied
    // list.
    if (&other != this)
        copyContentFrom (other);
    return *this;
}

void PresetModel::copyContentFrom (const PresetModel& other)
{
    deleted = other.deleted;
    modified = other.modified;
    name = other.name;
    volume = other.volume;
    ID = other.ID;
    tempo = other.tempo;

    // The old slots are deleted here and the old block below, so pointers to them must not be kept
    // across an assignment.
    effects.clear();
    effects.ensureStorageAllocated (kNumModules);
    for (const auto* slot : other.effects)
        effects.add (new PresetEffect (slot));
    completeSlots();

    ctrlAndExp = std::make_unique<ControllAndEXPParam> (other.ctrlAndExp.get());
    std::copy (std::begin (other.chainOrder), std::end (other.chainOrder), std::begin (chainOrder));
    std::copy (std::begin (other.unitBytes), std::end (other.unitBytes), std::begin (unitBytes));
}

void PresetModel::completeSlots()
{
    if (effects.size() > kNumModules)
        effects.removeRange (kNumModules, effects.size() - kNumModules);
    while (effects.size() < kNumModules)
        effects.add (new PresetEffect (juce::String (kModuleNames[effects.size()])));
}

void PresetModel::setup (const juce::XmlElement* element)
{
    // A null element is read as one without attributes or children, so a single path serves both
    // cases.
    const juce::XmlElement none ("Preset");
    const auto& preset = element != nullptr ? *element : none;

    modified = false;
    deleted = dataFile::readFlag (preset, "delteted"); // the file's own spelling
    name = dataFile::readText (preset, "Name");
    volume = dataFile::readInt (preset, "volume");
    ID = dataFile::readInt (preset, "ID");
    getProperties().set (IDENT_PARAM_ID, ID);

    effects.clear();
    ctrlAndExp = std::make_unique<ControllAndEXPParam>();
    for (const auto* child : dataFile::childElements (preset))
    {
        // A later block replaces an earlier one; every other child is a module slot.
        if (dataFile::readText (*child, "Module") == "ControlAndEXP")
            ctrlAndExp = std::make_unique<ControllAndEXPParam> (*child);
        else
            effects.add (new PresetEffect (*child));
    }
    completeSlots();
}
