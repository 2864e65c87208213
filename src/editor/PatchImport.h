#pragma once

// Import of ".prst" files (editor/PresetFile.h) into the user patches and onto the unit.
//
//   prompt ──▶ open chooser ──▶ the whole file read and checked ──▶ questions ──▶ applied ──▶ upload
//
// - Nothing changes before the whole file has passed every check and every question has been
//   answered yes; a refused file is explained in words (why it is wrong), not by a code.
// - A single-patch file is uploaded into the user slot with the number of the patch shown (also
//   when a factory patch is shown). Only when the unit acknowledges it does the library's slot take
//   the patch, which the editor then selects, on the unit too. Until then the editor shows and
//   edits what the unit plays; a patch the unit refuses or never acknowledges changes nothing.
// - An all-patches file replaces the 99 user patches, which are uploaded one after another. A run
//   that ends before the last patch, or is cancelled, puts back the slots the unit did not
//   acknowledge and tells the user which.
//
// The screen hands the uploads' ends back through singleUploadEnded / bulkUploadEnded. Message
// thread only.

#include "editor/PresetFile.h"
#include "model/Enums.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <optional>
#include <vector>

class PresetManager;
class PresetModel;

class PatchImport
{
public:
    /** What the import needs of the editor screen. */
    class Shell
    {
    public:
        virtual ~Shell() = default;
        /** The component questions attach to. */
        virtual juce::Component& importOwner() = 0;
        /** Whether an upload of patches is running now. */
        virtual bool uploadRunning() = 0;
        /** Whether an upload of patches is running now; when one is, the user has been asked to
            wait until it has finished. */
        virtual bool askToWaitForUpload() = 0;
        /** User patches 0.. the unit acknowledged in the last bulk upload. */
        virtual int bulkUploadStored() = 0;
        /** Uploads a record into user slot `slot` of the unit; its end comes back through
            singleUploadEnded. */
        virtual void uploadPatch (int slot, const juce::Array<juce::uint8>& record) = 0;
        /** Uploads the 99 user patches; the end comes back through bulkUploadEnded. */
        virtual void uploadAllPatches() = 0;
        /** The patch list again from the library, and the current patch in every view. */
        virtual void showLibrary() = 0;
        /** Makes a library patch the current patch, in the editor and on the unit. */
        virtual void selectPatch (PresetsType bank, int id) = 0;
    };

    PatchImport (Shell& shell, PresetManager& library, PresetFileIRLookup irLookup = presetFileIRFromCatalogue);
    ~PatchImport();

    /** Asks the prompt, then opens the chooser; the chosen file goes on to importFile. While an
        upload runs the user is asked to wait instead. */
    void start();
    /** Reads, checks and asks about a chosen file, then starts its upload (an all-patches file is
        applied at once). False when nothing was started; while an upload runs the user is asked to
        wait. */
    bool importFile (const juce::File& file);

    /** A single-patch file whose header the caller has read, and asked about: `stream` is the file
        (read again from its start, so the whole file is checked) and `version` the header's format
        version. Asks the user-IR question where the file's IR block calls for it and starts the
        upload. False, with the wrong-file notice, for another kind of file or one that changed. */
    bool importOne (juce::InputStream& stream, uint16_t version);

    /** The single upload of an import has ended; `acknowledged` when the unit took the patch. */
    void singleUploadEnded (bool acknowledged);
    /** The bulk upload of an import has ended or was cancelled; the unit acknowledged user
        patches 0 .. stored - 1. */
    void bulkUploadEnded (int stored);

    /** Whether an import waits for its upload's end. */
    bool awaitingUpload() const { return pending != nullptr; }

    /** The largest file read: a valid one is never a tenth of it. */
    static constexpr juce::int64 kMaxFileSize = 1 << 20;

    /** Why a file was refused, in words (translated); empty for none. */
    static juce::String refusalText (PresetFileError error);

private:
    struct Pending;

    bool askQuestions (const PresetFileContents& contents);
    bool keepsUserIR (const PresetFileEntry& entry, const PresetFileContents& contents);
    bool askUserIR();
    /** The file read and checked, or nothing (the user told why). */
    std::optional<PresetFileReadResult> checkedRead (const juce::MemoryBlock& data);
    /** A file read, checked and asked about: its patches go to the unit. */
    void apply (PresetFileContents contents);
    void uploadSingle (PresetFileEntry entry);
    void importAll (std::vector<PresetFileEntry> entries, bool replaceUserIRs);
    /** Puts back what the pending import replaced, when its upload's end was never handed back. */
    void dropLostPending();
    void showWrongFile (const juce::String& reason);

    Shell& shell;
    PresetManager& library;
    PresetFileIRLookup irLookup;
    std::unique_ptr<Pending> pending;
    std::shared_ptr<bool> alive = std::make_shared<bool> (true);

    JUCE_DECLARE_NON_COPYABLE (PatchImport)
};
