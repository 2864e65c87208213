/*
 * Writes the current patch or the whole user bank to a patch file chosen by the user. The menu
 * leads to a confirmation, then to a file chooser, whose answer sets exportPath and starts one of
 * the two exports. Both copy the patches into a Snapshot first and hand its bytes to
 * writeReplacing, which fills a temporary file and renames it over the target. One patch is
 * written directly in the call; the bank is written by a thread with a progress window, which
 * reports its end to the owner by a posted command.
 */
#include "editor/PatchExport.h"

#include "model/PresetManager.h"
#include "model/PresetRecordConverters.h"
#include "model/CommandIds.h"
#include "platform/FileChoosers.h"
#include "platform/MessageBoxes.h"
#include "platform/PopupMenus.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace patch_export
{
// Works from the snapshot alone, so the export thread can call it without reading the library. A
// code that has no stored IR information gets a default PresetFileIRInfo.
std::vector<uint8_t> Snapshot::fileBytes() const
{
    return writePresetFile (records,
                            [this] (int code)
                            {
                                const auto found = userIRs.find (code);
                                return found != userIRs.end() ? found->second : PresetFileIRInfo{};
                            });
}

// Each patch pointer is dereferenced and must not be null. IR information is looked up here, once
// per code even if several patches share it, and only for CAB codes from
// kPresetFileUserIRFirstCode up.
Snapshot snapshotOf (const std::vector<const PresetModel*>& patches, const PresetFileIRLookup& irLookup)
{
    Snapshot snapshot;
    for (const auto* patch : patches)
    {
        auto record = recordFromPreset (*patch);
        const int code = intFromRecordWide (record.modules[MODULE_CAB].code);
        if (code >= kPresetFileUserIRFirstCode && irLookup != nullptr && snapshot.userIRs.count (code) == 0)
            snapshot.userIRs[code] = irLookup (code);
        snapshot.records.push_back (record);
    }
    return snapshot;
}

// Returns an empty string on success, otherwise the reason to show. The target is not touched
// before the rename, so a failure or a stop during writing leaves an existing file as it was.
juce::String writeReplacing (const juce::File& target, const std::vector<uint8_t>& bytes,
                             const std::vector<size_t>& pieceEnds, const WriteProgress& progress)
{
    if (target.isDirectory())
        return juce::translate ("A folder of that name exists.");
    const auto folder = target.getParentDirectory();
    if (!folder.isDirectory())
        return juce::translate ("The folder does not exist.");

    // Beside the target, so the rename stays on one file system and replaces it in one step.
    const auto temporary = folder.getNonexistentChildFile ("." + target.getFileName(), ".part", false);
    juce::String failure;
    {
        // The stream lives only in this block, so the file is closed before it is renamed or
        // deleted.
        juce::FileOutputStream out (temporary);
        if (!out.openedOk())
            return out.getStatus().getErrorMessage();

        size_t written = 0;
        auto writeTo = [&] (size_t end)
        {
            // Ends count from the start of the file. With 400 bytes and ends 100 and 250, the
            // writes are 100, 150 and a final 150 bytes. An end past the data is capped, and one
            // already reached is skipped without a progress call.
            end = juce::jmin (end, bytes.size());
            if (end <= written)
                return true;
            if (!out.write (bytes.data() + written, end - written))
                return false;
            written = end;
            return progress == nullptr || progress (written);
        };
        bool ok = true;
        for (auto end : pieceEnds)
            if (ok)
                ok = writeTo (end);
        // Writes what lies behind the last piece end; without any piece ends, this is the whole
        // file in one write.
        if (ok)
            ok = writeTo (bytes.size());
        if (ok)
        {
            // The stream buffers its data, so a write error such as a full disk may show only
            // after the flush.
            out.flush();
            ok = out.getStatus().wasOk();
        }
        // When progress asks to stop, the stream itself has no error, which tells a stop from a
        // failed write.
        if (!ok)
            failure = out.getStatus().failed() ? out.getStatus().getErrorMessage()
                                               : juce::translate ("The export was stopped.");
    }

    if (failure.isEmpty() &&
        std::rename (temporary.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) != 0)
        failure = juce::String (std::strerror (errno));
    if (failure.isNotEmpty())
        temporary.deleteFile();
    return failure;
}

juce::String failureNotice (const juce::File& target, const juce::String& reason)
{
    return juce::translate ("The patch file could not be written. An existing file keeps its contents.") + "\n\n" +
           target.getFullPathName() + "\n" + reason;
}
} // namespace patch_export

//==============================================================================
ExportAllPresetsBackgroundThread::ExportAllPresetsBackgroundThread (juce::Component* ownerToTell,
                                                                    const juce::File& file,
                                                                    patch_export::Snapshot taken)
    : juce::ThreadWithProgressWindow (juce::translate ("Exporting..."), true, false, 10000, {}, nullptr)
    , owner (ownerToTell)
    , destination (file)
    , snapshot (std::move (taken))
{
}

ExportAllPresetsBackgroundThread::~ExportAllPresetsBackgroundThread()
{
    // run() uses this class's members, so the thread has to end before they are destroyed.
    stopThread (10000);
}

void ExportAllPresetsBackgroundThread::run()
{
    // A negative progress shows a bar without a percentage.
    setProgress (-1.0);
    if (threadShouldExit())
    {
        failure = juce::translate ("The export was stopped.");
        return;
    }

    const auto bytes = snapshot.fileBytes();
    // One piece for the header and index, then one per patch, found through the index.
    std::vector<size_t> pieceEnds;
    const auto count = snapshot.records.size();
    for (size_t i = 0; i < count; ++i)
    {
        // Index entry i starts with its patch's offset, lowest byte first: 10 02 00 00 in hex is
        // 0x210, or 528. A patch's start is the end of the piece before it, so the first value
        // closes header and index, and the last patch is left to writeReplacing's final write.
        const size_t at = size_t (kPresetFileHeaderSize) + i * size_t (kPresetFileIndexEntrySize);
        pieceEnds.push_back (size_t (bytes[at]) | size_t (bytes[at + 1]) << 8 | size_t (bytes[at + 2]) << 16 |
                             size_t (bytes[at + 3]) << 24);
    }
    size_t piece = 0;
    failure = patch_export::writeReplacing (destination, bytes, pieceEnds,
                                            [&] (size_t)
                                            {
                                                // Called after each piece, the header and index
                                                // being piece 0. With four patches the five calls
                                                // set -1, 0, 0.25, 0.5 and 0.75, and the last then
                                                // goes back to -1 while the file is flushed and
                                                // renamed.
                                                setProgress (piece > 0 ? double (piece - 1) / double (count) : -1.0);
                                                ++piece;
                                                if (piece > count)
                                                    setProgress (-1.0);
                                                // A cancel takes effect at the next piece boundary.
                                                // Even after the last piece it still prevents the
                                                // rename.
                                                return !threadShouldExit();
                                            });
}

void ExportAllPresetsBackgroundThread::threadComplete (bool userPressedCancel)
{
    // A cancel that stopped the writing also shows this notice, with the stop as its reason.
    if (failure.isNotEmpty())
        platform::messageBoxes().notify (platform::NoticeIcon::warning,
                                         patch_export::failureNotice (destination, failure));
    if (auto* component = owner.getComponent())
        component->postCommandMessage (userPressedCancel ? CommandIds::progressCancelled : CommandIds::progressClosed);
    // The object was created with new and ends its own life here, so no member may be used after
    // this line.
    delete this;
}

//==============================================================================
namespace
{
constexpr const char* kConfirmation = "All exported patches will be stored as a \".prst\" file. Click \"OK\" to enter "
                                      "a file name and select an export directory.";

/** The export menu's callback; does nothing once the export flow has gone. */
void ExportMenuItemChosenCallback (int result, PatchExport* exporter, const std::weak_ptr<bool>& alive)
{
    // The pointer cannot tell that its object has gone; the expired token can, so it must be
    // tested before the call.
    if (exporter != nullptr && !alive.expired())
        exporter->menuItemChosen (result);
}
} // namespace

PatchExport::PatchExport (Shell& screen, PresetManager& patches, PresetFileIRLookup lookup)
    : shell (screen)
    , library (patches)
    , irLookup (std::move (lookup))
{
}

PatchExport::~PatchExport() = default;

void PatchExport::showMenu()
{
    juce::PopupMenu menu;
    menu.setLookAndFeel (&menuLook);
    menu.addColouredItem (kExportOne, juce::translate ("Export One Patch"), juce::Colour (kMenuItemColour));
    menu.addSeparator();
    menu.addColouredItem (kExportAll, juce::translate ("Export All Patches"), juce::Colour (kMenuItemColour));
    platform::popupMenus().show (menu, juce::PopupMenu::Options(),
                                 [this, alive = std::weak_ptr<bool> (alive)] (int result)
                                 { ExportMenuItemChosenCallback (result, this, alive); });
}

void PatchExport::menuItemChosen (int result)
{
    // Dismissing the menu without a choice gives 0 and ends the flow here.
    if (result != kExportOne && result != kExportAll)
        return;
    platform::QuestionBox box;
    box.icon = juce::MessageBoxIconType::InfoIcon;
    box.message = juce::translate (kConfirmation);
    box.firstButton = juce::translate ("OK");
    box.secondButton = juce::translate ("Cancel");
    if (platform::messageBoxes().askModal (box, &shell.exportOwner()) != 1)
        return;

    platform::fileChoosers().chooseFileToSave (
        {{}, juce::File::getSpecialLocation (juce::File::userHomeDirectory), "*.prst"},
        [this, result, alive = std::weak_ptr<bool> (alive)] (const juce::File& chosen)
        {
            // The chooser may answer after this object has gone, so the token is tested before any
            // member is used. An empty file means that nothing was chosen.
            if (alive.expired() || chosen == juce::File())
                return;
            exportPath = chosen;
            if (result == kExportOne)
                exportOnePreset();
            else
                exportAllPresets();
        });
}

// Asks nothing and writes to the exportPath already set, also when MainView calls it directly.
// currentPreset must not be null.
bool PatchExport::exportOnePreset()
{
    const auto snapshot = patch_export::snapshotOf ({library.currentPreset.get()}, irLookup);
    const auto failure = patch_export::writeReplacing (exportPath, snapshot.fileBytes());
    if (failure.isEmpty())
        return true;
    platform::messageBoxes().notify (platform::NoticeIcon::warning, patch_export::failureNotice (exportPath, failure));
    return false;
}

void PatchExport::exportAllPresets()
{
    std::vector<const PresetModel*> patches;
    for (int i = 0; i < PresetManager::patchesPerBank; ++i)
        patches.push_back (library.userPresets[i]);
    // The snapshot is taken before the thread starts, so later edits do not reach the file. The
    // thread object deletes itself in threadComplete and must not be deleted here.
    auto* thread = new ExportAllPresetsBackgroundThread (&shell.exportOwner(), exportPath,
                                                         patch_export::snapshotOf (patches, irLookup));
    thread->launchThread (juce::Thread::Priority::normal);
    shell.exportAllStarted();
}
