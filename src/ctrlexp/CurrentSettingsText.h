#pragma once

// The summary of a patch's CTRL/EXP assignments shown on the "Current Settings" page: thirteen lines
// joined by CR LF.
//
//   CTRL/EXP Function:<function>
//   CTRL/EXP Target:
//   <each CTRL target module, padded: "FX1     ", "FX2   ", ..., "NR     ", "EQ     ", ...>
//
//   EXP 1 Target: <items 1-4: "FX2/<effect>/<parameter>", each but the fourth followed by two
//                  spaces; "OFF" when none is shown>
//
//   EXP 2 Target: <the same>
//
//   Quick Access Knob1:<target>[/<effect>/<parameter> for a module target]
//
//   Quick Access Knob2:...
//
//   Quick Access Knob3:...      (no line break at the end)
//
// An EXP item is shown when its module is one of the nine and the effect it was assigned for is in
// that module's catalogue. Effect and parameter are those of the effect loaded in the module now;
// a parameter index outside that effect's list shows "None", as does a knob target outside the list
// of twelve. Nothing here writes the patch.

#include "ctrlexp/CtrlExpCatalogue.h"

namespace ctrlexp
{
juce::String currentSettingsText (const PresetModel& patch, const Catalogue& catalogue);
} // namespace ctrlexp
