#pragma once

// Converters between the unit's records (model/PresetRecord.h) and the patch model. The patch
// library's own operations (PresetManager::getDataArrayForPresetModel, updatePresetWithStruct,
// updateGlobalParamWithStruct) are built on these.

#include "model/PresetRecord.h"

class PresetModel;
class PresetManager;

/** A patch's fields as a record: bank 1 for a user patch, 0 for a factory patch. A slot without
    parameters, or past the last one, gives zeros. */
Upload_Preset recordFromPreset (const PresetModel& preset);

/** How received parameter values are held against the catalogue. */
enum class RecordValueCheck
{
    /** A value outside its control's limits becomes the control's default. */
    againstControls,
    /** Values are taken as they come (the edit buffer). */
    none,
};

/** Rebuilds a patch from a record: flags, volume, name, CTRL/EXP block, tempo, chain order, unit
    bytes, and each module slot from the catalogue entry of its effect code (the module's first entry
    when none matches), one parameter per name of the entry. The patch keeps its ID, bank and
    listeners; `modified` is cleared. Nothing is told or sent. */
void applyRecordToPreset (const Upload_Preset& record, PresetModel& preset, RecordValueCheck check);

/** Stores a global block in the library's global, tuner and drum state and firmware version. */
void applyGlobalBlock (const Upload_Global& block, PresetManager& library);
