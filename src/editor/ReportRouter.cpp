/*
 * Handles device-link calls by updating the library's current patch where the call needs it, then
 * passing a small lambda to tell, so listeners read a model that already holds the change. The
 * lambdas carry only a type, module, index or slot, and listeners look up the values themselves.
 * Related calls share a helper or forward to one another.
 */
#include "editor/ReportRouter.h"

#include "model/DataAttributes.h"

// Members initialise in declaration order, so shell, library and views already exist when this
// object joins the link and can be called by it.
ReportRouter::ReportRouter (Shell& screen, PresetManager& libraryToUse, MIDIListenerList& link)
    : shell (screen)
    , library (libraryToUse)
    , linkRegistration (link.join (*this))
{
}

// The shell must not join here as well: tell calls it directly, so it would hear every report
// twice.
ListenerRegistration ReportRouter::joinReports (ReportListener& listener)
{
    return views.join (listener);
}

// notify is used as an lvalue and never forwarded, because it runs first for the shell and then
// again for the views.
template <typename Notify> void ReportRouter::tell (Notify&& notify)
{
    notify (static_cast<ReportListener&> (shell));
    views.call (notify);
}

void ReportRouter::global (GlobalParamType type)
{
    tell ([type] (ReportListener& l) { l.globalChanged (type); });
}

void ReportRouter::ctrlExp (ControllAndEXPParamType type)
{
    tell ([type] (ReportListener& l) { l.ctrlExpChanged (type); });
}

void ReportRouter::switched (MODULETYPE module)
{
    tell ([module] (ReportListener& l) { l.moduleSwitched (module); });
}

void ReportRouter::quickKnob (int knob, bool highHalf, uint8 value)
{
    if (const auto moved = applyQuickKnobHalf (*library.currentPreset, knob, highHalf, value))
        tell ([moved] (ReportListener& l) { l.moduleParamChanged (moved->module, moved->paramIndex); });
}

//==============================================================================
void ReportRouter::selectPatchChanged()
{
    // Whatever a secondary window showed belongs to the patch that was current.
    shell.closeAllWindows();
    // Told after the windows are closed, so no page in one of them reacts to the new patch.
    tell ([] (ReportListener& l) { l.patchSelected(); });
}

void ReportRouter::currentPresetChanged()
{
    selectPatchChanged();
}

void ReportRouter::patchNameChanged (uint8 index)
{
    // The device link stored the name in the bank the frame named; the current patch takes the
    // name of its own bank's patch of that number.
    auto& current = *library.currentPreset;
    // Only the number is compared, so a rename in another bank can match too; the name is then
    // read from the current patch's own bank. An empty place in that bank leaves the current name
    // as it was.
    if (current.ID == index)
        if (const auto* named = library.bankOf (current.presetsType)[index])
            current.name = named->name;
    tell ([index] (ReportListener& l) { l.patchNameChanged (index); });
}

void ReportRouter::currentVolumeChanged (int volume)
{
    // The control change has already been stored; the unit's frame of the same value has not.
    library.currentPreset->volume = volume;
    tell ([] (ReportListener& l) { l.patchVolumeChanged(); });
}

void ReportRouter::presetTempoChanged (int)
{
    tell ([] (ReportListener& l) { l.patchTempoChanged(); });
}

void ReportRouter::saveCurrentPreset (uint8 slot)
{
    // A store that returns false changes nothing for the views, so they are not told.
    if (library.storeCurrentPreset (slot))
        tell ([slot] (ReportListener& l) { l.patchSaved (slot); });
}

void ReportRouter::currentAlgorSequence()
{
    tell ([] (ReportListener& l) { l.chainOrderChanged(); });
}

void ReportRouter::moduleEffectType (MODULETYPE module, uint8)
{
    shell.closeAllWindows();
    tell ([module] (ReportListener& l) { l.moduleEffectChanged (module); });
}

void ReportRouter::moduleParamValue (MODULETYPE module, int, int paramIndex, int)
{
    tell ([module, paramIndex] (ReportListener& l) { l.moduleParamChanged (module, paramIndex); });
}

void ReportRouter::drumPlayOrStop (bool)
{
    tell ([] (ReportListener& l) { l.drumChanged(); });
}

void ReportRouter::drumStyle (uint8)
{
    // The argument is a filler: drumPlayOrStop ignores it and only announces a drum change.
    drumPlayOrStop (false);
}

void ReportRouter::drumVolume (uint8)
{
    drumPlayOrStop (false);
}

void ReportRouter::irRename (juce::String, int slot)
{
    tell ([slot] (ReportListener& l) { l.userIRChanged (slot); });
}

void ReportRouter::irDelete (int slot)
{
    // The empty name is ignored by irRename; listeners get the slot alone and cannot tell a
    // deletion from a rename.
    irRename ({}, slot);
}

//==============================================================================
std::optional<ParameterRef> applyQuickKnobHalf (PresetModel& patch, int knob, bool highHalf, int value)
{
    if (!juce::isPositiveAndBelow (knob, ControllAndEXPParam::numQuickKnobs))
        return std::nullopt;
    const auto& assignment = patch.ctrlAndExp->quickKnobs[knob];
    const int module = QuickAccessKnob::moduleOfTarget (assignment.target);
    if (module < 0)
        return std::nullopt;
    const auto& slot = *patch.effects[module];
    auto* param = slot.params[assignment.paramIndex];
    // The assignment names the effect it was made for. If the slot now holds another effect, the
    // same index would mean a different parameter, so the patch is left alone.
    if (slot.code != assignment.effectCode || param == nullptr)
        return std::nullopt;

    const int old = data_attributes::truncToInt (param->value);
    const int half = value & 0x7F;
    // With an old value of 300 (2 * 128 + 44), a high half of 1 gives 128 + 44 = 172, and a low
    // half of 5 gives 256 + 5 = 261. The mask keeps the new half within 0 to 127, so it cannot
    // spill into the other.
    param->value = (float)(highHalf ? half * 128 + old % 128 : old / 128 * 128 + half);
    return ParameterRef{(MODULETYPE)module, assignment.paramIndex};
}
