#pragma once

// What the IR loader's tests share: the simulated unit with its IR slots on a MIDIManager, the
// shipped catalogue loaded afresh for each test, and WAV files written into a folder of their own.

#include "device/DeviceTestSupport.h"
#include "ir/WavBytes.h"

#include "device/ChunkedTransfer.h"
#include "device/IRUploadPackets.h"
#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "platform/MessageBoxes.h"
#include "sim/HeadlessDisplay.h"
#include "sim/SimIRUpload.h"
#include "views/IRWavConversion.h"

#include <memory>
#include <vector>

namespace irload_test
{
/** Collects the command ids posted to it. */
struct Owner : juce::Component
{
    void handleCommandMessage (int id) override { ids.push_back (id); }
    std::vector<int> ids;
};

inline AlgorithmModel* userIREntry (int slot)
{
    return DataManager::instance()->userIREntry (slot);
}

/** The 24-bit samples of 24-bit little-endian bytes. */
inline std::vector<juce::int32> samplesOf (const juce::MemoryBlock& bytes)
{
    std::vector<juce::int32> samples;
    const auto* b = static_cast<const juce::uint8*> (bytes.getData());
    for (size_t i = 0; i + 3 <= bytes.getSize(); i += 3)
        samples.push_back (
            (juce::int32) ((juce::uint32)b[i] << 8 | (juce::uint32)b[i + 1] << 16 | (juce::uint32)b[i + 2] << 24) >> 8);
    samples.resize (irupload::kMaxSamples, 0);
    return samples;
}

inline std::vector<std::int64_t> ramp (int count, std::int64_t step)
{
    std::vector<std::int64_t> values;
    for (int i = 0; i < count; ++i)
        values.push_back ((i % 200 - 100) * step);
    return values;
}

class IRLoadFixture : public device_test::LinkFixture
{
protected:
    IRLoadFixture()
        : data (testing_support::builtDataFolder())
        , simIR (unit)
        , folder (juce::File::createTempFile ("irload"))
    {
        sim::ensureDisplay();
        MIDIManager::dumpTraffic = false;
        DataManager::instance()->loadAlgorithmFile (DataManager::algorithmFile());
        PresetManager::instance()->setCurrentPreset (PRESETS_USER, 1); // a fresh copy to change
        folder.createDirectory();
        tick(); // opens the unit's ports
    }

    ~IRLoadFixture() override
    {
        chunked::timeoutMs = 5000;
        DataManager::instance()->loadAlgorithmFile (DataManager::algorithmFile());
        folder.deleteRecursively();
    }

    juce::File writeWav (const juce::String& name, const wavbytes::Bytes& bytes)
    {
        auto file = folder.getChildFile (name);
        file.replaceWithData (bytes.data(), bytes.size());
        return file;
    }

    /** The IR packets that reached the unit, in order. */
    std::vector<irupload::Packet> packetsSent() const
    {
        std::vector<irupload::Packet> packets;
        for (const auto& message : unit.log())
            if (auto packet = irupload::packetOf (message))
                packets.push_back (*packet);
        return packets;
    }

    /** Whether anything reached the unit at the packets' address. */
    bool anythingSentToIRAddress() const
    {
        for (const auto& message : unit.log())
            if (MIDIHelper::isParameterFrame (message) && MIDIHelper::addressOf (message) == irupload::address())
                return true;
        return false;
    }

    testing_support::ScopedDataFolder data;
    sim::SimIRUpload simIR;
    platform::RecordingMessageBoxes boxes;
    juce::File folder;
};
} // namespace irload_test
