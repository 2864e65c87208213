#pragma once

#include "device/ChunkedTransfer.h"
#include "device/DeviceTestSupport.h"
#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "model/PresetRecordConverters.h"
#include "sim/DownloadOwner.h"
#include "sim/SimDownload.h"

namespace device_test
{
/** A connected simulated unit that serves the download, with the shipped data folder. */
class DownloadFixture : public LinkFixture
{
protected:
    DownloadFixture()
    {
        MIDIManager::dumpTraffic = false;
        // Long enough for a sanitizer build, short enough that a lost answer costs little.
        chunked::timeoutMs = 300;
        tick();
        // Loaded before the clock runs: the first lookups read the data files.
        DataManager::instance();
        PresetManager::instance();
    }
    ~DownloadFixture() override { chunked::timeoutMs = 5000; }

    /** For tests that count the exact traffic: no time-out fires on a slow (sanitizer) build. */
    static void noTimeOuts() { chunked::timeoutMs = 60000; }

    /** The unit holds the shipped patches, each named after its slot, so a patch stored in the
        wrong place or not at all shows. */
    void fillUnit()
    {
        PresetManager source (testing_support::builtDataFolder().getChildFile ("File/preset.xml"));
        for (int bank = 0; bank < 2; ++bank)
        {
            auto& patches = bank == 0 ? source.factoryPresets : source.userPresets;
            for (int i = 0; i < PresetManager::patchesPerBank; ++i)
            {
                patches[i]->name = (bank == 0 ? "F" : "U") + juce::String (i);
                patches[i]->volume = (i * 7 + bank * 3) % 100;
            }
        }
        simDownload.fillFrom (source, 1, 7);
        for (int bank = 0; bank < 2; ++bank)
            for (int i = 0; i < PresetManager::patchesPerBank; ++i)
                expected.push_back (wireRecord (*source.bankOf (PresetsType (bank))[i], bank, i));
        expectedEditBuffer = wireRecord (*source.userPresets[7], 1, 7);
    }

    static PatchRecordBytes wireRecord (const PresetModel& patch, int bank, int index)
    {
        auto record = recordFromPreset (patch);
        record.bank = juce::uint8 (bank);
        record.index = juce::uint8 (index);
        return encodePatchRecord (record);
    }

    /** Runs the whole download; false when it did not end. */
    bool runDownload (int timeoutMs = 20000)
    {
        owner.start();
        return sim::runMessageLoopUntil ([this] { return owner.ended(); }, timeoutMs);
    }

    /** Every stored patch and the edit buffer as records of the model now. */
    void expectLibraryMatchesUnit()
    {
        auto* library = PresetManager::instance();
        for (int bank = 0; bank < 2; ++bank)
            for (int i = 0; i < PresetManager::patchesPerBank; ++i)
                ASSERT_EQ (wireRecord (*library->bankOf (PresetsType (bank))[i], bank, i),
                           expected[size_t (bank * PresetManager::patchesPerBank + i)])
                    << "bank " << bank << " patch " << i;
        EXPECT_EQ (wireRecord (*library->currentPreset, 1, 7), expectedEditBuffer);
        EXPECT_EQ (library->currentPreset->presetsType, PRESETS_USER);
        EXPECT_EQ (library->currentPreset->ID, 7);
    }

    testing_support::ScopedDataFolder data{testing_support::builtDataFolder()};
    sim::SimDownload simDownload{unit};
    sim::DownloadOwner owner;
    std::vector<PatchRecordBytes> expected;
    PatchRecordBytes expectedEditBuffer{};
};
} // namespace device_test
