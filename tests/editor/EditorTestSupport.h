#pragma once

#include "device/DeviceTestSupport.h"
#include "device/ReportsTestSupport.h"

#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "sim/SimReports.h"
#include "views/EffectSelectListener.h"
#include "views/ItemSelectListener.h"

#include <string>
#include <vector>

namespace editor_test
{
using device_test::Bytes;
using device_test::bytesOf;

/** A data frame as the unit must see it (ZR300 header), written out without the frame builder. */
inline Bytes data (juce::uint32 address, const Bytes& payload)
{
    return reports_test::unitFrame (0x12, address, payload);
}

/** A control change on the editor's channel (the fresh library's setting 3: status 0xB2). */
inline Bytes control (int controller, int value)
{
    return {0xB2, controller, value};
}

/** A name's characters, then zeros up to 16 bytes. */
inline Bytes nameBytes (const std::string& name)
{
    Bytes bytes (name.begin(), name.end());
    bytes.resize (16, 0);
    return bytes;
}

/** The simulated unit on the device link, in step; a fresh patch library from the shipped data and
    the small catalogue of the report tests (codes: FX1 "Boost" 1, "Squeeze" 130; CAB 0, user IRs
    144 "" and 145 "Old IR"; EQ "Para EQ" 4; every other module one effect of code 0). The shipped
    catalogue comes back afterwards. */
/** A module tile as the edit router reads it. */
class FakeTile : public juce::Component, public ModuleTile
{
public:
    FakeTile (const juce::String& module, bool on)
        : juce::Component (module)
        , switchOn (on)
    {
    }
    juce::String tileModuleName() const override { return getName(); }
    bool tileSwitchOn() const override { return switchOn; }
    bool switchOn;
};

/** An effect picker: its module, its selected code and the codes of its rows as shown. */
class FakePicker : public juce::Component, public EffectPicker
{
public:
    FakePicker (const juce::String& module, int selected, std::vector<int> rowCodes = {})
        : moduleName (module)
        , code (selected)
        , rows (std::move (rowCodes))
    {
    }
    juce::String pickerModuleName() const override { return moduleName; }
    int selectedCode() const override { return code; }
    int codeOfRow (int row) const override
    {
        return juce::isPositiveAndBelow (row, (int)rows.size()) ? rows[(size_t)row] : -1;
    }
    juce::String moduleName;
    int code;
    std::vector<int> rows;
};

class EditorFixture : public device_test::LinkFixture
{
protected:
    EditorFixture()
    {
        delete PresetManager::presetManager.load();
        tick();
        manager->synced = true;
        catalogue().loadAlgorithmFile (testing_support::fixture ("reports/data/File/algorithm.xml"));
    }

    ~EditorFixture() override { catalogue().loadAlgorithmFile (DataManager::algorithmFile()); }

    static PresetManager& library() { return *PresetManager::instance(); }
    static PresetModel& current() { return *library().currentPreset; }
    static DataManager& catalogue() { return *DataManager::instance(); }

    /** The unit sends a report; the editor decodes it. */
    void unitReports (juce::uint32 address, std::initializer_list<int> payload)
    {
        sim::sendReport (unit, address, device_test::payloadOf (payload));
        settle();
    }

    /** What reached the unit while `gesture` ran. */
    template <typename Gesture> std::vector<Bytes> sentBy (Gesture&& gesture)
    {
        unit.clearLog();
        gesture();
        settle();
        return sent();
    }
};
} // namespace editor_test
