#pragma once

#include "device/DeviceTestSupport.h"

#include "model/PresetManager.h"
#include "sim/SimReports.h"

namespace editor_test
{
using device_test::Bytes;
using device_test::bytesOf;

/** The simulated unit on the device link, the link in step, the library's edit buffer a fresh copy
    of user patch 0 whatever an earlier test left. */
class EditorFixture : public device_test::LinkFixture
{
protected:
    EditorFixture()
    {
        tick();
        manager->synced = true;
        library().setCurrentPreset (PRESETS_USER, 1);
    }

    static PresetManager& library() { return *PresetManager::instance(); }

    /** The unit sends a report; the editor decodes it. */
    void unitReports (juce::uint32 address, std::initializer_list<int> payload)
    {
        sim::sendReport (unit, address, device_test::payloadOf (payload));
        settle();
    }
};
} // namespace editor_test
