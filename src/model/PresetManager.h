#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <memory>

#include "model/Drum.h"
#include "model/GlobalParam.h"
#include "model/ListenerRegistration.h"
#include "model/PresetModel.h"
#include "model/PresetRecord.h"
#include "model/Tuner.h"

/** The editor's picture of the unit besides the effect catalogue: the factory and user banks, the
    edit buffer (the patch loaded on the unit now), the global, tuner and drum state and the
    firmware version.

    At creation both banks are filled from "File/preset.xml" of the data folder: slot i of the
    factory bank and of the user bank is a copy of preset i of the groups whose TypeName is
    "Factory Preset" (a shorter list repeats from its start, so one preset fills all 99 slots;
    presets past the 99th are not used); the presets of any other group follow in the user bank. A
    bank left with fewer than 99 patches (missing or broken file) is completed with empty patches,
    so there are always at least 99 in each. The patch-list download later overwrites everything
    with the unit's own.

    The edit buffer has shared ownership: whoever keeps the pointer keeps that patch alive after a
    new selection replaces it, and a replaced buffer nobody holds is freed. Only setCurrentPreset
    replaces it, and every replacement tells the edit-buffer observers. */
class PresetManager : public juce::DeletedAtShutdown
{
public:
    static constexpr int patchesPerBank = 99;

    /** Told whenever the edit buffer is replaced, after currentPreset points at the new patch. */
    class EditBufferObserver
    {
    public:
        virtual ~EditBufferObserver() = default;
        virtual void editBufferReplaced() = 0;
    };

    /** Reads "File/preset.xml" of the data folder. */
    PresetManager();
    /** Reads the given file; for tests and benchmarks, which build their own library. */
    explicit PresetManager (const juce::File& presetFile);
    ~PresetManager() override;

    /** The process-wide library, created on first use. */
    static PresetManager* instance();

    /** Makes a copy of patch number `number` (the patch index + 1) of a bank the edit buffer: the
        user bank for any non-zero type, else the factory bank. A number outside the bank is refused:
        nothing changes and false is returned. Nothing is sent and no listener is told. */
    bool setCurrentPreset (PresetsType type, int number);

    /** The edit buffer is stored as user patch `slot` (0-98): it takes that number, is neither deleted
        nor modified, the user patch becomes a copy of it (keeping its bank and listeners), and the
        edit buffer's listeners are told. False, and nothing changed, for a slot outside the bank.
        Nothing is sent. */
    bool storeCurrentPreset (int slot);

    /** Adds an observer of the edit buffer until the result goes. Message thread. */
    [[nodiscard]] ListenerRegistration observeEditBuffer (EditBufferObserver& observer);

    /** The bank a type names: user for any non-zero value. */
    juce::OwnedArray<PresetModel>& bankOf (PresetsType type);

    // Record conversions (model/PresetRecordConverters.cpp).
    /** The unit's 459-byte record of a patch, byte 0 always 1. The type changes nothing; the index
        only selects diagnostic output. */
    juce::Array<juce::uint8> getDataArrayForPresetModel (PresetModel* patch, PresetsType type, int index);
    /** Rebuilds patch (index % 99) of the bank the record names, its values held against the
        catalogue's controls. Nothing is told or sent. */
    void updatePresetWithStruct (Upload_Preset& record);
    /** Stores the unit's global block. Nothing is told. */
    void updateGlobalParamWithStruct (Upload_Global& block);

    Tuner tuner;
    GlobalParam globalParam;
    Drum drum;
    /** major + "." + minor; empty until the unit's global block is read. */
    juce::String firmwareVersion;

private:
    std::shared_ptr<PresetModel> editBuffer;

public:
    /** The edit buffer; never null. Read-only here: setCurrentPreset replaces it. */
    const std::shared_ptr<PresetModel>& currentPreset = editBuffer;
    /** Patch index = position. */
    juce::OwnedArray<PresetModel> factoryPresets;
    juce::OwnedArray<PresetModel> userPresets;

    /** The singleton, null before first use and after shutdown. */
    static std::atomic<PresetManager*> presetManager;

private:
    void replaceEditBuffer (std::shared_ptr<PresetModel> patch);
    void loadPresets (const juce::File& presetFile);
    void fillFromTemplates (const juce::OwnedArray<PresetModel>& templates);
    void completeBank (juce::OwnedArray<PresetModel>& bank, PresetsType type);

    RegisteredListeners<EditBufferObserver> editBufferObservers;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetManager)
};
