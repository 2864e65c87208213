#pragma once

// The whole editor against the simulated unit, as a user meets it: the connection controller (the
// main window's content, at the window's reference size) on the in-process ports, the watch of the
// device link ticking on its own timer, and a unit that serves the download, takes uploads of
// patches and IRs, holds patches of its own that differ from slot to slot, and keeps in its patch
// memory what the editor saves, names and uploads. Message boxes,
// file choosers, popup menus and links are recorded and answered by the test, as a user would.
//
// Every scenario ends with expectUnitMatchesEditor: what the unit holds against what the editor
// shows, byte for byte.

#include "Driver.h"

#include "app/MainComponent.h"
#include "device/MIDIManager.h"
#include "model/PresetRecord.h"
#include "platform/FileChoosers.h"
#include "platform/MessageBoxes.h"
#include "platform/Opener.h"
#include "platform/PopupMenus.h"
#include "sim/SimDownload.h"
#include "sim/SimIRUpload.h"
#include "sim/SimPatchMemory.h"
#include "sim/SimUpload.h"
#include "sim/SimulatedUnit.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

class SelectIRFile;

namespace acceptance
{
/** Numbers as text ("3 1 2"), for comparisons a failure prints readably. */
template <typename Number> std::string textOf (const juce::Array<Number>& numbers)
{
    juce::StringArray texts;
    for (const auto n : numbers)
        texts.add (juce::String ((int)n));
    return texts.joinIntoString (" ").toStdString();
}

/** What the unit holds, as the download serves it: 99 factory and 99 user patches, the edit
    buffer (loaded from user patch 7), the global block (firmware 3.4) and the ten IR names. */
struct UnitContent
{
    static constexpr int kPatches = 2 * 99;
    std::array<PatchRecordBytes, kPatches> records{};
    PatchRecordBytes editBuffer{};
    std::array<juce::uint8, kGlobalBlockBytes> global{};
    std::array<juce::String, 10> irNames;

    /** Patches from the shipped factory set, each named and levelled after its slot, so a patch
        read into the wrong slot, or not at all, shows; a global block of settings away from
        their defaults; IR names after their slots. */
    static UnitContent distinct();
};

/** A stored release table in which this editor supports the ZR30's firmware 3.4, for sessions
    with a ZR30: written to the settings before the editor starts. */
void storeReleaseTableSupportingTheZR30();

class EditorSession : public ::testing::Test
{
protected:
    explicit EditorSession (sim::SimulatedUnit::Options options = sim::SimulatedUnit::defaultOptions());
    ~EditorSession() override;

    /** The main window's content is created and listens to the device link. */
    void startEditor();
    /** startEditor, then waits until the unit has been read and the editor screen is shown. */
    void connectAndRead();
    /** Whether the editor screen is shown with no read running. */
    bool editorShown() const;

    /** The user at the main window. */
    Driver user() const { return Driver (*controller); }

    /** Unplugs the unit and waits for the disconnected screen. */
    void unplugAndWaitForDisconnectedScreen();
    /** Plugs the unit in again; its next download serves what its patch memory holds now. */
    void plugIn();

    /** The unit holds this content from now on: its patch memory and what its download serves. */
    void serve (const UnitContent& served);

    /** The unit's messages so far, handled and delivered, and the editor's answers to them. */
    void settle();

    /** A click on a module's tile of the editor screen's strip; waits until the tile is selected. */
    void selectModule (const juce::String& module);
    /** The CAB tile, then the screen's Load IR button: the " Load IR" window opens (off the desktop),
        the WAV file is chosen through its browse button and the slot (0-9) in its slot box. The
        dialog, or null (and a failure). */
    SelectIRFile* openIRLoader (const juce::File& wav, int slot);

    /** The player picks a patch on the unit itself (bank 0 factory, 1 user; index 0-98): the unit's
        edit buffer takes it and the unit tells the editor (bank select, then the program change). */
    void unitSelects (int bank, int index);

    /** The end of every scenario: every patch of both banks, the IR names and the firmware version
        as the editor holds them against what the unit holds, byte for byte; and every value the
        editor wrote to the unit read back from the editor by the unit, byte for byte against what
        the unit took; and the last value of every drum controller the editor sent against its
        answer when the unit reads that drum setting. */
    void expectUnitMatchesEditor();

    /** The unit's user-IR slot holds an IR of this name with the samples the editor makes of the
        WAV file, sample for sample. */
    void expectUnitHoldsIR (int slot, const juce::String& name, const juce::File& wav) const;

    /** The unit's record of a patch: what it served, or what a save, a name or an upload made of
        it since. */
    PatchRecordBytes unitRecord (int bank, int index) const;

    testing_support::ScopedDataFolder data{testing_support::builtDataFolder()};
    platform::RecordingMessageBoxes boxes;
    platform::RecordingFileChoosers choosers;
    platform::RecordingPopupMenus menus;
    platform::RecordingLauncher launcher;
    platform::ScopedLauncher scopedLauncher{launcher};
    sim::SimulatedUnit unit;
    UnitContent content = UnitContent::distinct();
    sim::SimDownload download{unit};
    sim::SimUpload upload{unit};
    sim::SimIRUpload irUpload{unit};
    sim::SimPatchMemory memory{unit, upload};
    MIDIManager* manager = nullptr;
    std::unique_ptr<MainComponent> controller;
};
} // namespace acceptance
