#pragma once

// Export of ".prst" files (editor/PresetFile.h): the patch shown in the editor, or the 99 user
// patches behind an "Exporting..." progress window.
//
//   export menu ──1 "Export One Patch" / 2 "Export All Patches"──▶ confirmation ──▶ save chooser
//     1: snapshot of the current patch, written at once on the message thread
//     2: snapshot of the user patches on the message thread, written by ExportAllPresetsBackgroundThread;
//        the screen is told (exportAllStarted) and its owner gets 229 / 230 when the window ends
//
// Every write goes to a temporary file beside the destination, which takes the destination's
// place in one rename only once the whole file is written and flushed: a failed export leaves an
// old file as it was, removes its temporary file and shows an error. Nothing is sent to the unit.

#include "editor/PresetFile.h"
#include "widgets/NoBordsLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <map>
#include <vector>

class PresetManager;
class PresetModel;

namespace patch_export
{
/** What an export writes, taken on the message thread: the patches' records and the user IRs
    their CAB modules name. */
struct Snapshot
{
    std::vector<Upload_Preset> records;
    /** Name and checksum by CAB code, for the IR blocks. */
    std::map<int, PresetFileIRInfo> userIRs;

    /** The file's bytes (a single-patch file for one record). */
    std::vector<uint8_t> fileBytes() const;
};

/** Records of the patches and the IR information they need, looked up now. */
Snapshot snapshotOf (const std::vector<const PresetModel*>& patches, const PresetFileIRLookup& irLookup);

/** Called after each piece written with the bytes written so far; false stops the write. */
using WriteProgress = std::function<bool (size_t written)>;

/** Writes `bytes` to a temporary file beside `target`, flushes it and renames it onto `target`.
    Pieces end at `pieceEnds` (ascending offsets; the rest is one piece). Returns an empty text on
    success, else the reason; then the temporary file is gone and `target` is untouched. */
juce::String writeReplacing (const juce::File& target, const std::vector<uint8_t>& bytes,
                             const std::vector<size_t>& pieceEnds = {}, const WriteProgress& progress = {});

/** The notice of a failed export, translated. */
juce::String failureNotice (const juce::File& target, const juce::String& reason);
} // namespace patch_export

/** Writes an all-patches file from a snapshot on its own thread, behind "Exporting..." (an
    indefinite bar, then the share of patches written, then indefinite again while the file is
    put in place). When it ends it shows the error of a failed write, posts 229 (or 230 when
    cancelled) to its owner and deletes itself. */
class ExportAllPresetsBackgroundThread : public juce::ThreadWithProgressWindow
{
public:
    ExportAllPresetsBackgroundThread (juce::Component* owner, const juce::File& destination,
                                      patch_export::Snapshot snapshot);
    ~ExportAllPresetsBackgroundThread() override;

    void run() override;
    void threadComplete (bool userPressedCancel) override;

    /** Receives 229 or 230; not owned. */
    juce::Component::SafePointer<juce::Component> owner;
    const juce::File destination;

private:
    const patch_export::Snapshot snapshot;
    /** Set by the worker: empty when the file was written. */
    juce::String failure;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ExportAllPresetsBackgroundThread)
};

/** The export flow of the editor screen. Message thread only. */
class PatchExport
{
public:
    /** What the export needs of the editor screen. */
    class Shell
    {
    public:
        virtual ~Shell() = default;
        /** The component questions attach to and the export-all window reports to (229 / 230). */
        virtual juce::Component& exportOwner() = 0;
        /** The export-all window has opened: the screen is busy until 229 or 230. */
        virtual void exportAllStarted() = 0;
    };

    static constexpr int kExportOne = 1;
    static constexpr int kExportAll = 2;

    PatchExport (Shell& shell, PresetManager& library, PresetFileIRLookup irLookup = presetFileIRFromCatalogue);
    ~PatchExport();

    /** The colour the export menu's items are added in. */
    static constexpr juce::uint32 kMenuItemColour = 0xff42bfaf;

    /** Shows the export menu (its two items in kMenuItemColour with a separator between them, in the
        flat menu look); a choice goes on to menuItemChosen. */
    void showMenu();
    /** A menu result: 1 one patch, 2 all user patches; anything else does nothing. Asks for
        confirmation and a destination, then exports. */
    void menuItemChosen (int result);

    /** Writes the current patch to the last destination; false, and the error shown, on failure. */
    bool exportOnePreset();
    /** Starts writing all user patches to the last destination behind the progress window. */
    void exportAllPresets();

    /** The destination chosen last; empty before the first. */
    juce::File exportPath;

private:
    Shell& shell;
    PresetManager& library;
    PresetFileIRLookup irLookup;
    NoBordsLookAndFeel menuLook;
    std::shared_ptr<bool> alive = std::make_shared<bool> (true);

    JUCE_DECLARE_NON_COPYABLE (PatchExport)
};
