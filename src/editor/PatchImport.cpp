/*
 * Carries a patch file from the user's choice to the unit and settles the library once the upload
 * ends. A chosen file enters through start and importFile, a stream the caller already holds
 * through importOne; both pass checkedRead and then apply, which leads to uploadSingle or
 * importAll. What must outlive that call waits in pending until singleUploadEnded or
 * bulkUploadEnded consumes it. A single import leaves the library alone until the unit
 * acknowledges the patch, while a bulk import changes the library first and restores from copies
 * what the unit did not store.
 */
#include "editor/PatchImport.h"

#include "model/PatchLabels.h"
#include "model/PatchNames.h"
#include "model/PresetManager.h"
#include "model/PresetRecordConverters.h"
#include "platform/FileChoosers.h"
#include "platform/MessageBoxes.h"

namespace
{
constexpr const char* kPrompt = "Please select a patch file (with a \".prst\" suffix).";
constexpr const char* kEditionQuestion =
    "This preset file is kind of Orvane(QJ),I would like to ask whether to continue?";
constexpr const char* kVersionQuestion =
    "Different versions of the preset may lead to different timbre,I would like to ask whether to continue?";
constexpr const char* kUserIRQuestion = "This default file contains user-defined IR, which may be different from "
                                        "your custom IR. Do you need to use the system default CAB algorithm?";
constexpr const char* kWrongFile = "Wrong patch file. Please check the patch file type (single/all) or make sure "
                                   "this file is compatible with your device.";
constexpr const char* kTooOld = "The preset file version is too low. ";
constexpr const char* kNotTakenOne = "The unit did not take user patch %1. The editor shows its earlier patch.";
constexpr const char* kNotTakenRange =
    "The unit did not take user patches %1 to %2. The editor shows their earlier patches.";

/** The system's first cabinet and its first five values, for a patch whose user IR is not used. */
constexpr uint16_t kSystemCabCode = 0;
// useSystemCab overwrites only these five parameters; any further cabinet parameter keeps the
// value from the file's record.
constexpr uint16_t kSystemCabValues[] = {1, 50, 30, 15, 60};

/** A modal question of the import; true for its first button. */
bool ask (juce::Component& owner, const char* text, const char* yes, const char* no)
{
    platform::QuestionBox box;
    box.icon = juce::MessageBoxIconType::InfoIcon;
    box.message = juce::translate (text);
    box.firstButton = juce::translate (yes);
    box.secondButton = juce::translate (no);
    // Any result other than 1 counts as false, which for askUserIR means that the user IR stays.
    return platform::messageBoxes().askModal (box, &owner) == 1;
}

bool namesUserIR (const Upload_Preset& record)
{
    return intFromRecordWide (record.modules[MODULE_CAB].code) >= kPresetFileUserIRFirstCode;
}

void useSystemCab (Upload_Preset& record)
{
    auto& cab = record.modules[MODULE_CAB];
    cab.code = kSystemCabCode;
    for (size_t i = 0; i < std::size (kSystemCabValues); ++i)
        cab.params[i] = kSystemCabValues[i];
}

/** The IR name an IR block carries: its bytes up to the first zero, keeping what a name may hold. */
juce::String fileIRName (const PresetFileUserIR& ir)
{
    juce::String name;
    for (auto byte : ir.name)
    {
        if (byte == 0)
            break;
        // A byte that a name may not hold is left out without ending the name. A name that fills
        // the whole array needs no closing zero.
        if (patch_names::isNameCharacter (byte))
            name += juce::String::charToString ((juce::juce_wchar)byte);
    }
    return name;
}

std::unique_ptr<PresetModel> copyOf (const PresetModel* patch)
{
    return std::make_unique<PresetModel> (patch);
}
} // namespace

/** An import waiting for its upload's end. */
struct PatchImport::Pending
{
    // Tells the two end handlers apart: each returns at once when the pending import is of the
    // other kind and leaves it waiting.
    bool bulk = false;
    /** Single: the slot the patch goes to, and the patch as the library will hold it there. */
    int slot = 0;
    std::unique_ptr<PresetModel> imported;
    /** Bulk: all user patches as they were before the import. */
    std::vector<std::unique_ptr<PresetModel>> userPatches;
};

PatchImport::PatchImport (Shell& screen, PresetManager& patches, PresetFileIRLookup lookup)
    : shell (screen)
    , library (patches)
    , irLookup (std::move (lookup))
{
}

// Defined here because destroying the unique_ptr needs the complete type Pending, which the header
// only declares.
PatchImport::~PatchImport() = default;

juce::String PatchImport::refusalText (PresetFileError error)
{
    switch (error)
    {
        case PresetFileError::none:
            return {};
        case PresetFileError::tooShort:
        case PresetFileError::badMagic:
            return juce::translate ("The file is not a patch file.");
        case PresetFileError::unknownTag:
            return juce::translate ("The file was made for another device.");
        // Translated with its trailing space, the same key that checkedRead uses, and trimmed only
        // afterwards.
        case PresetFileError::tooOld:
            return juce::translate (kTooOld).trim();
        case PresetFileError::badTrailer:
            return juce::translate ("The file is damaged: its checksum does not match its contents.");
        case PresetFileError::badCount:
            return juce::translate ("The file holds neither one patch nor all 99 user patches.");
        // These three leave the switch for the shared text below it.
        case PresetFileError::badIndex:
        case PresetFileError::badRecordMagic:
        case PresetFileError::truncated:
            break;
    }
    return juce::translate ("The file is damaged or incomplete: its patches are not where its index says.");
}

// Expects `reason` to be translated already; an empty one shows the general text alone.
void PatchImport::showWrongFile (const juce::String& reason)
{
    const auto text = juce::translate (kWrongFile);
    platform::messageBoxes().notify (platform::NoticeIcon::information,
                                     reason.isEmpty() ? text : text + "\n\n" + reason);
}

void PatchImport::start()
{
    if (shell.askToWaitForUpload())
        return;
    if (!ask (shell.importOwner(), kPrompt, "OK", "Cancel"))
        return;
    platform::fileChoosers().chooseFileToOpen (
        {{}, juce::File::getSpecialLocation (juce::File::userHomeDirectory), "*.prst"},
        [this, alive = std::weak_ptr<bool> (alive)] (const juce::File& file)
        {
            // The chooser may answer after this object is gone, so the weak token is tested before
            // `this` is used. An empty File starts nothing.
            if (!alive.expired() && file != juce::File())
                importFile (file);
        });
}

bool PatchImport::importFile (const juce::File& file)
{
    // Asked again although start has asked, because an upload may have begun while the chooser was
    // open.
    if (shell.askToWaitForUpload())
        return false;
    // Settles an older import before a new one can overwrite pending; otherwise the copies for
    // restoring its slots would be lost. This happens even if the new file is then refused.
    dropLostPending();

    // A file far larger than any patch file is refused before it is read.
    if (file.existsAsFile() && file.getSize() > kMaxFileSize)
    {
        showWrongFile (refusalText (PresetFileError::badMagic));
        return false;
    }
    juce::MemoryBlock data;
    // An empty file skips the load and goes on without bytes, so that readPresetFile refuses it as
    // too short rather than unreadable.
    if (!file.existsAsFile() || (file.getSize() > 0 && !file.loadFileAsData (data)))
    {
        showWrongFile (juce::translate ("The file cannot be read."));
        return false;
    }

    auto read = checkedRead (data);
    if (!read || !askQuestions (read->contents))
        return false;
    apply (std::move (read->contents));
    return true;
}

bool PatchImport::importOne (juce::InputStream& stream, uint16_t version)
{
    if (shell.askToWaitForUpload())
        return false;
    dropLostPending();

    // The reader checks the whole file, its header included, so it reads the stream from the start.
    juce::MemoryBlock data;
    // Asking for one byte more than the limit reveals an oversized stream: 1048576 bytes pass,
    // while a longer stream returns 1048577 and is refused.
    if (!stream.setPosition (0) || stream.readIntoMemoryBlock (data, kMaxFileSize + 1) > (size_t)kMaxFileSize)
    {
        showWrongFile (juce::translate ("The file cannot be read."));
        return false;
    }
    auto read = checkedRead (data);
    if (!read)
        return false;
    // The caller's questions were about the header it read, and they are not asked again here. A
    // different version means that those answers belong to other contents.
    if (!read->contents.isSinglePatch() || read->contents.version != version)
    {
        showWrongFile ({});
        return false;
    }
    apply (std::move (read->contents));
    return true;
}

std::optional<PresetFileReadResult> PatchImport::checkedRead (const juce::MemoryBlock& data)
{
    // The number becomes an index into library.userPresets in uploadSingle, so it is limited to
    // the slots of one bank.
    const auto target = (uint8_t)juce::jlimit (0, PresetManager::patchesPerBank - 1, library.currentPreset->ID);
    auto read = readPresetFile (static_cast<const uint8_t*> (data.getData()), data.getSize(), target);
    if (read.error == PresetFileError::tooOld)
    {
        platform::messageBoxes().notify (platform::NoticeIcon::warning, juce::translate (kTooOld));
        return std::nullopt;
    }
    if (!read.ok())
    {
        showWrongFile (refusalText (read.error));
        return std::nullopt;
    }
    return read;
}

void PatchImport::apply (PresetFileContents contents)
{
    if (contents.isSinglePatch())
    {
        auto& entry = contents.entries.front();
        // The order of the tests matters: keepsUserIR may open a question, which makes sense only
        // for a patch that names a user IR.
        if (namesUserIR (entry.record) && !keepsUserIR (entry, contents))
            useSystemCab (entry.record);
        uploadSingle (std::move (entry));
    }
    else
    {
        // One answer covers the whole file, and without any user IR block the question is not
        // asked.
        importAll (std::move (contents.entries), contents.holdsUserIRs && askUserIR());
    }
}

bool PatchImport::askQuestions (const PresetFileContents& contents)
{
    auto& owner = shell.importOwner();
    // At most one question appears: a file that calls for both gets only the edition question.
    if (contents.needsEditionQuestion())
        return ask (owner, kEditionQuestion, "Continue", "Cancel");
    if (contents.needsVersionQuestion())
        return ask (owner, kVersionQuestion, "Continue", "Cancel");
    return true;
}

// True means the system cabinet, the opposite sense of keepsUserIR, which therefore negates the
// answer.
bool PatchImport::askUserIR()
{
    return ask (shell.importOwner(), kUserIRQuestion, "Use System First IR", "Use User IR");
}

bool PatchImport::keepsUserIR (const PresetFileEntry& entry, const PresetFileContents& contents)
{
    // readPresetFile takes no IR block from a single file of these versions, so there is nothing
    // to compare and the user decides.
    if (contents.version <= kPresetFileFullRecordVersion)
        return !askUserIR();
    if (!entry.userIR)
        return true;

    // The unit's IR of that slot is the one the file means when slot, name and checksum agree.
    const int code = intFromRecordWide (entry.record.modules[MODULE_CAB].code);
    const auto local = irLookup != nullptr ? irLookup (code) : PresetFileIRInfo{};
    const auto& ir = *entry.userIR;
    // The file holds only the low byte of the checksum, so a local 0x1234 agrees with 0x34. The
    // slot counts from the first user IR code: slot 3 matches that code plus 3.
    const bool same = code == kPresetFileUserIRFirstCode + ir.slot && fileIRName (ir).equalsIgnoreCase (local.name) &&
                      ir.checksum == (local.checksum & 0xFF);
    return same || !askUserIR();
}

void PatchImport::uploadSingle (PresetFileEntry entry)
{
    // The library takes the patch once the unit holds it. Until then the editor shows and edits
    // what the unit plays, so an edit made meanwhile reaches the patch it is shown on.
    const int slot = entry.record.index;
    // Set before uploadPatch is called, so that an upload end reported from within that call
    // already finds it.
    pending = std::make_unique<Pending>();
    pending->slot = slot;
    // Starts as a copy of the slot's present patch, so whatever the record does not set stays as
    // the slot had it.
    pending->imported = copyOf (library.userPresets[slot]);
    applyRecordToPreset (entry.record, *pending->imported, RecordValueCheck::againstControls);
    // The bytes sent are built from the converted patch, not taken from the file, so the unit gets
    // the patch the library will hold later.
    shell.uploadPatch (slot, library.getDataArrayForPresetModel (pending->imported.get(), PRESETS_USER, slot));
}

void PatchImport::importAll (std::vector<PresetFileEntry> entries, bool replaceUserIRs)
{
    // The copies must be complete before the loop below changes the library, since bulkUploadEnded
    // restores from them by slot number.
    pending = std::make_unique<Pending>();
    pending->bulk = true;
    for (auto* patch : library.userPresets)
        pending->userPatches.push_back (copyOf (patch));

    for (auto& entry : entries)
    {
        if (replaceUserIRs && namesUserIR (entry.record))
            useSystemCab (entry.record);
        library.updatePresetWithStruct (entry.record);
    }
    shell.showLibrary();
    shell.uploadAllPatches();
}

void PatchImport::singleUploadEnded (bool acknowledged)
{
    if (pending == nullptr || pending->bulk)
        return;
    // Moved out before the screen is called, so awaitingUpload() is already false when selectPatch
    // runs.
    const auto done = std::move (pending);
    // A patch the unit refused or never acknowledged changed nothing.
    if (!acknowledged)
        return;
    // The unit holds the patch in its slot now; it plays it once selected.
    *library.userPresets[done->slot] = *done->imported; // keeps the slot's bank and listeners
    shell.selectPatch (PRESETS_USER, done->slot);
}

void PatchImport::bulkUploadEnded (int stored)
{
    if (pending == nullptr || !pending->bulk)
        return;
    const auto before = std::move (pending);
    // The count of stored patches is also the first slot to restore. With 99 patches, 40 stored
    // restores slots 40 to 98; 99 stored gives first 99 above last 98, and nothing is restored.
    const int first = juce::jlimit (0, PresetManager::patchesPerBank, stored);
    const int last = PresetManager::patchesPerBank - 1;
    if (first > last)
        return;

    // The old contents are assigned into the existing objects, so pointers to the library's
    // patches stay valid.
    for (int slot = first; slot <= last; ++slot)
        *library.userPresets[slot] = *before->userPatches[(size_t)slot];
    shell.showLibrary();
    // The placeholders are filled after translation, so one translated text serves every slot.
    // Exactly one lost patch, as with 98 of 99 stored, takes the singular text.
    const auto text = first == last ? juce::translate (kNotTakenOne).replace ("%1", prefixStringArr[first])
                                    : juce::translate (kNotTakenRange)
                                          .replace ("%1", prefixStringArr[first])
                                          .replace ("%2", prefixStringArr[last]);
    platform::messageBoxes().notify (platform::NoticeIcon::warning, text);
}

void PatchImport::dropLostPending()
{
    // While an upload runs its end is still to come, and pending must stay for it.
    if (pending == nullptr || shell.uploadRunning())
        return;
    // A bulk import restores the slots beyond the last stored count and tells the user; a single
    // one is just discarded, as it had not touched the library.
    if (pending->bulk)
        bulkUploadEnded (shell.bulkUploadStored());
    else
        singleUploadEnded (false);
}
