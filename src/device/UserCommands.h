#pragma once

// What reaches the unit when the user does something: one function per gesture. Views and the
// editor screen call these and never write an address or build a payload themselves. Addresses
// come from the address-map rows, frames from the frame builder, channel messages go out on the
// channel of the global settings (GlobalParam::sendChannel).
//
//   gesture                          message(s)
//   select a patch                   CC 0 (1 user, 0 factory), then program change ID
//   save the edit buffer as slot s   0x20607 [1, s], then 0x10000000 [1, s, 16 name bytes, 0]
//   rename a patch in the header     0x10000000 [1, index, 16 name bytes]
//   patch volume                     CC 7 volume
//   rename / delete a user IR        0x20620 [slot, 16 name bytes] / 0x20621 [slot]; CAB codes 144-153 only
//   module switch, effect, parameter the patch encoder (types 0-8, 9-17, 18-26; see ModelEncoders.cpp);
//                                    modules 0-8 only
//   chain order                      the patch encoder, type 27: 0x2060D, nine positions
//   patch tempo t                    CC 73 t >> 7, CC 74 t & 0x7F; with looper sync also 0x20020 [t >> 7, t & 0x7F]
//   global (drum) tempo t            0x20020 [t >> 7, t & 0x7F]; with looper sync also CC 73, CC 74
//   drum play, style, volume         CC 59 (127 play, 0 stop), CC 60 style, CC 61 volume (in step only)
//   CTRL/EXP, global, tuner edits    their encoders
//   reads: chain order, soft state   0x2060D, 0x500 (read requests)
//
// Names are the name's first 16 characters, each outside 0x20-0x7D sent as '?', zero padded.
// The encoders send only while the link is in step and tell the patch's listeners first; the other
// messages go out whenever the unit's ports are open. Message thread.

#include "model/Enums.h"

#include <juce_core/juce_core.h>

class ControllAndEXPParam;
class GlobalParam;
class PresetManager;
class PresetModel;
class Tuner;

namespace commands
{
using Bytes = juce::Array<juce::uint8>;

//==============================================================================
// Payloads, shared with the answers to the unit's reads.

/** [code >> 7, code & 0x7F]. */
Bytes effectPayload (int code);
/** [code >> 7, code & 0x7F, index, value >> 7, value & 0x7F], the value held to 0..0x3FFF. */
Bytes parameterPayload (int code, int index, int value);
/** The patch's nine chain positions, in MODULETYPE order. */
Bytes chainOrderPayload (const PresetModel& patch);

/** The two forms of the patch-name frame: the header bar's rename, and the one that follows a save. */
enum class NameFrame
{
    rename, // [1, slot, 16 name bytes]
    save,   // [1, slot, 16 name bytes, 0]
};
Bytes patchNamePayload (int slot, const juce::String& name, NameFrame form);
/** [slot, 16 name bytes]. */
Bytes userIRNamePayload (int slot, const juce::String& name);

static constexpr int kNameBytes = 16;
static constexpr int kMinTempo = 40;
static constexpr int kMaxTempo = 250;

/** A tempo typed by the user: the leading decimal number (blanks and a sign allowed, none gives 0),
    saturating, held to 40..250. */
int tempoFromText (const juce::String& text);
/** A tempo held to 40..250, as it is shown and sent. */
int heldTempo (int bpm);

//==============================================================================
// Patches.

/** Makes the unit play patch `id` (0-98) of a bank: CC 0, then the program change. */
void selectPatch (PresetsType bank, int id);
/** Stores the unit's edit buffer as user patch `slot` and names it. */
void saveEditBuffer (int slot, const juce::String& name);
/** Renames user patch `index` from the header bar. */
void renamePatch (int index, const juce::String& name);
/** The current patch's volume, 0-99. */
void sendPatchVolume (int volume);

/** Renames the user IR of a CAB code; false, and nothing sent, for a code that is no user IR. */
bool renameUserIR (int code, const juce::String& name);
/** Deletes the user IR of a CAB code; false, and nothing sent, for a code that is no user IR. */
bool deleteUserIR (int code);

//==============================================================================
// Module edits of a patch, through its encoder. A module index outside 0-8 sends nothing and tells
// nobody.

void sendModuleSwitch (PresetModel& patch, int module, bool on);
void sendModuleEffect (PresetModel& patch, int module, int code);
void sendParameter (PresetModel& patch, int module, int code, int paramIndex, int value);
/** The patch's chain order as it stands. */
void sendChainOrder (PresetModel& patch);

//==============================================================================
// Tempo: the whole gesture, since what follows the tempo depends on the looper sync.

/** The header bar's tempo: the current patch takes it; with looper sync 1 the global tempo follows,
    and the device link's listeners hear globalTempo. */
void setPatchTempo (PresetManager& library, int bpm);
/** The drum panel's tempo: the global tempo takes it; with looper sync 1 the current patch's tempo
    follows, and the device link's listeners hear presetTempoChanged. */
void setGlobalTempo (PresetManager& library, int bpm);
/** A patch is shown (selected, or reported by the unit): with looper sync 1 the unit's global tempo
    follows the patch's, so the global tempo takes it (held to 40..250) and the device link's
    listeners hear globalTempo. Nothing is sent. */
void followPatchTempo (PresetManager& library, int bpm);

//==============================================================================
// The drum machine.

void sendDrumPlay (bool play);
void sendDrumStyle (int style);
/** Only while the link is in step. */
void sendDrumVolume (int volume);

//==============================================================================
// CTRL/EXP, global and tuner settings, through their encoders.

void sendCtrlExpChange (ControllAndEXPParam& block, ControllAndEXPParamType type);
void sendGlobalChange (GlobalParam& global, GlobalParamType type);
void sendTunerChange (Tuner& tuner, TunerParamType type);

//==============================================================================
// Reads that a user's action asks for; the answers arrive as reports.

/** The current patch's chain order (the chain editor's Cancel). */
void readChainOrder();
/** The unit's software state (the settings window closing). */
void readSoftwareState();
} // namespace commands
