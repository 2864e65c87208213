#include "editor/EditRouter.h"

#include "device/UserCommands.h"
#include "model/DataAttributes.h"
#include "model/DataManager.h"
#include "model/EffectSlots.h"
#include "model/UserIR.h"

namespace
{
/** The module a view names: "FX1" ... "DLY" exactly, anything else RVB. */
MODULETYPE moduleNamed (const juce::String& name)
{
    return (MODULETYPE)data_attributes::moduleListIndex (name);
}

/** The slot number of a dialog's decimal text; -1 for anything that names no user patch. */
int slotOfText (const juce::String& text)
{
    if (text.isEmpty() || !text.containsOnly ("0123456789") || text.length() > 2)
        return -1;
    return text.getIntValue();
}
} // namespace

EditRouter::EditRouter (Shell& screen, PresetManager& libraryToEdit, DataManager& catalogueToUse)
    : shell (screen)
    , library (libraryToEdit)
    , catalogue (catalogueToUse)
    , currentPatch (libraryToEdit, *this)
{
}

bool EditRouter::select (PresetsType bank, int id)
{
    const auto type = bank == PRESETS_USER ? PRESETS_USER : PRESETS_FACTORY;
    if (!library.setCurrentPreset (type, id + 1))
        return false;
    current().modified = false;
    commands::selectPatch (type, id);
    shell.showCurrentPatch();
    return true;
}

void EditRouter::volumeChanged (int volume)
{
    // Setting the slider from the patch arrives here with the patch's own value: nothing to send.
    auto& patch = current();
    if (volume == patch.volume)
        return;
    patch.modified = true;
    patch.volume = volume;
    commands::sendPatchVolume (volume);
}

void EditRouter::renameUserPatch (int slot, const juce::String& name)
{
    if (auto* patch = library.userPresets[slot])
        patch->name = name.substring (0, commands::kNameBytes);
    shell.refreshPatchList();
}

//==============================================================================
void EditRouter::itemSelected (juce::Component* tile)
{
    if (tile == nullptr)
        return;
    const auto module = moduleNamed (tile->getName());
    const int code = current().effects[module]->code;
    // The unit is told the module's effect again, so both sides agree on what is being edited.
    commands::sendModuleEffect (current(), module, code);
    shell.showModule (module, catalogue.entryOf (module, code));
}

void EditRouter::itemStateChanged (juce::Component* tile)
{
    const auto* cell = dynamic_cast<const ModuleTile*> (tile);
    if (cell == nullptr)
        return;
    const auto module = moduleNamed (cell->tileModuleName());
    const bool on = cell->tileSwitchOn();
    auto& slot = *current().effects[module];
    if (slot.switchOn != on)
    {
        slot.switchOn = on;
        current().modified = true;
    }
    commands::sendModuleSwitch (current(), module, on);
}

void EditRouter::effectSelected (juce::Component* view)
{
    const auto* picker = dynamic_cast<const EffectPicker*> (view);
    if (picker == nullptr)
        return;
    const auto module = moduleNamed (picker->pickerModuleName());
    const int code = picker->selectedCode();
    const auto* entry = catalogue.entryOf (module, code);
    if (entry == nullptr)
        return; // damaged data: the slot keeps its effect

    auto& patch = current();
    patch.modified = true;
    commands::sendModuleEffect (patch, module, code);
    loadEffect (*patch.effects[module], *entry);
    shell.showEffect (*entry);
}

void EditRouter::effectMenuSelected (juce::Component* view, int row, int itemId)
{
    const auto* picker = dynamic_cast<const EffectPicker*> (view);
    const int code = picker != nullptr && row >= 0 ? picker->codeOfRow (row) : -1;
    // Only a user IR's row has the menu; anything else would send a slot byte that names no slot.
    if (!userIR::isUserIRCode (code))
        return;
    auto* entry = catalogue.userIREntry (userIR::slotOfCode (code));

    if (itemId == irMenuDelete)
    {
        if (entry != nullptr)
            entry->Name = {};
        shell.refreshEffectList();
        commands::deleteUserIR (code);
    }
    else if (itemId == irMenuRename)
    {
        shell.openIRNameDialog (entry != nullptr ? entry->Name : juce::String(), code);
    }
}

void EditRouter::renameIR (juce::String name, int effectCode)
{
    if (!userIR::isUserIRCode (effectCode))
        return;
    if (auto* entry = catalogue.userIREntry (userIR::slotOfCode (effectCode)))
        entry->Name = name;
    shell.refreshEffectList();
    commands::renameUserIR (effectCode, name);
    shell.closeAllWindows();
}

void EditRouter::presetSelected (juce::Component* preset)
{
    if (const auto* patch = dynamic_cast<const PresetModel*> (preset))
        select (patch->presetsType, patch->ID);
}

void EditRouter::presetMenuSelected (juce::Component* preset, int itemId)
{
    switch (itemId)
    {
        case presetMenuImport:
            return shell.startImport();
        case presetMenuExport:
            return exportPresetChoose (nullptr);
        case presetMenuRename:
            return renamePresetChoose (nullptr);
        case presetMenuCopy:
            copiedPreset = std::make_unique<PresetModel> (&current());
            return;
        case presetMenuPaste:
        {
            // The menu offers Paste on user rows only, after a Copy.
            const auto* row = dynamic_cast<const PresetModel*> (preset);
            if (copiedPreset != nullptr && row != nullptr && row->presetsType == PRESETS_USER)
                paste (row->ID);
            return;
        }
        default:
            return;
    }
}

void EditRouter::paste (int slot)
{
    if (!juce::isPositiveAndBelow (slot, PresetManager::patchesPerBank))
        return;
    // The copy itself goes to the unit: its edit buffer may hold another patch by now. The list
    // takes the copy only once the unit has stored it, so both always hold the same patch.
    auto pasted = std::make_shared<PresetModel> (copiedPreset.get());
    pasted->ID = slot;
    pasted->deleted = false;
    pasted->modified = false;
    pasted->name = pasted->name.substring (0, commands::kNameBytes);
    const auto record = library.getDataArrayForPresetModel (pasted.get(), PRESETS_USER, slot);
    shell.uploadToUserSlot (slot, record,
                            [this, pasted, slot] (bool stored)
                            {
                                if (stored)
                                    storePasted (*pasted, slot);
                            });
}

void EditRouter::storePasted (const PresetModel& patch, int slot)
{
    auto* target = library.userPresets[slot];
    if (target == nullptr)
        return;
    *target = patch; // keeps the slot's bank and listeners
    renameUserPatch (slot, patch.name);
    shell.closeAllWindows();
    select (PRESETS_USER, slot);
    shell.showListSelection (PRESETS_USER, slot);
}

void EditRouter::presetValueChanged()
{
    shell.showModifiedMark (current().modified);
}

void EditRouter::saveItem (juce::String name, juce::String slotText)
{
    const int slot = slotOfText (slotText);
    if (!juce::isPositiveAndBelow (slot, PresetManager::patchesPerBank) || shell.askToWaitForUpload())
        return;

    // The unit stores its edit buffer, which is the current patch with its unsaved edits.
    current().name = name;
    commands::saveEditBuffer (slot, name);
    library.storeCurrentPreset (slot);
    renameUserPatch (slot, name);
    shell.closeAllWindows();
    select (PRESETS_USER, slot);
    shell.showListSelection (PRESETS_USER, slot);
}

//==============================================================================
void EditRouter::presetNameChanged (juce::Component*, juce::String name)
{
    renameUserPatch (current().ID, name);
}

void EditRouter::previousPresetChoose (juce::Component*)
{
    shell.stepPatchList (-1);
}

void EditRouter::nextPresetChoose (juce::Component*)
{
    shell.stepPatchList (1);
}

void EditRouter::controlPresetChoose (juce::Component*)
{
    shell.openCtrlExpWindow();
}

void EditRouter::renamePresetChoose (juce::Component*)
{
    if (current().presetsType == PRESETS_FACTORY)
        shell.showWarning ("Factory Preset must not be rename!");
    else if (!shell.askToWaitForUpload())
        shell.openPatchNameDialog (NameDialog::rename);
}

void EditRouter::savePresetChoose (juce::Component*)
{
    if (!shell.askToWaitForUpload())
        shell.openPatchNameDialog (NameDialog::save);
}

void EditRouter::importPresetChoose (juce::Component*)
{
    shell.startImport();
}

void EditRouter::exportPresetChoose (juce::Component*)
{
    shell.showExportMenu();
}
