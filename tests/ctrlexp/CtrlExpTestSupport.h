#pragma once

// The CTRL/EXP dialog against the simulated unit: the shipped data folder and catalogue, a fresh
// edit buffer with a known effect in every slot, the link in step, and the user's gestures.

#include "ctrlexp/ControlAndEXP.h"
#include "device/MIDIManager.h"
#include "editor/ReportRouter.h"
#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "model/SizeDefine.h"
#include "sim/SimReports.h"
#include "sim/SimulatedUnit.h"
#include "support/TestSupport.h"
#include "widgets/DefaultLookAndFeel.h"
#include "widgets/DocumentWindowLook.h"

#include <gtest/gtest.h>

#include <vector>

namespace ctrlexp_test
{
using Bytes = std::vector<int>;

/** A data frame as the unit must see it from the editor (ZR300 header), written out by hand. */
inline Bytes frame (juce::uint32 address, const Bytes& payload)
{
    Bytes bytes{0xF0, 0x21, 0x25, 0x7F, 0x5A, 0x52, 0x2D, 0x64, 0x12};
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back ((int)(address >> shift) & 0xFF);
    bytes.insert (bytes.end(), payload.begin(), payload.end());
    bytes.push_back (0xF7);
    return bytes;
}

inline juce::Array<juce::uint8> payload (const Bytes& bytes)
{
    juce::Array<juce::uint8> out;
    for (auto b : bytes)
        out.add ((juce::uint8)b);
    return out;
}

/** The effects of the fixture patch, by module: name and code in the shipped catalogue. AMP's code
    is above 127, so it travels in two halves. */
struct SlotEffect
{
    const char* name;
    int code;
};
inline constexpr SlotEffect fixtureEffects[kNumModules] = {
    {"Studio Comp", 1}, {"Warm Overdrive", 1}, {"High Gain Red", 145}, {"Noise Gate", 1}, {"Vintage 1x8", 1},
    {"Para EQ", 4},     {"Chorus", 1},         {"Analog Delay", 2},    {"Large Hall", 3},
};

/** The shipped catalogue's parameter count of a module's fixture effect. */
int fixtureParamCount (int module);

/** A patch with the fixture effects and a default CTRL/EXP block. */
std::unique_ptr<PresetModel> fixturePatch();
/** Makes the edit buffer a copy of the fixture patch. */
void loadFixturePatch();

class CtrlExpTest : public ::testing::Test
{
protected:
    CtrlExpTest();
    ~CtrlExpTest() override;

public:
    /** Where the pages hear the unit: the editor's report router, on this test's link. */
    ReportSource& reports() { return *router; }

protected:
    ControllAndEXPParam& block() { return *PresetManager::instance()->currentPreset->ctrlAndExp; }

    /** Every message that reached the unit since the last clear, once the link is quiet. */
    std::vector<Bytes> sent();
    /** Runs the message loop long enough for every queued notification of the pages. */
    void settle();
    /** The unit reports a value, and the editor takes it in and shows it. */
    void report (juce::uint32 address, const Bytes& bytes);

    testing_support::ScopedDataFolder data;
    sim::SimulatedUnit unit;
    MIDIManager* manager = nullptr;
    DefaultLookAndFeel look;

private:
    struct QuietScreen : ReportRouter::Shell
    {
        void closeAllWindows() override {}
    } screen;
    std::unique_ptr<ReportRouter> router;
};

/** The report router of the test that runs now. */
ReportSource& fixtureReports();

// The user's gestures.
/** A choice in a combo box's menu. */
void pick (juce::ComboBox& box, int id);
/** A click on a button, delivered as the framework delivers one. */
void click (juce::Button& button);
/** The spin box's "previous" (one down) or "next" (one up) button. */
void clickArrow (CustomTextEditor& box, bool up);
/** Typing a number into the spin box. */
void type (CustomTextEditor& box, int value);

/** The ids of a combo box's items and its shown text. */
juce::String describe (const juce::ComboBox& box);

/** The dialog in the window that holds it: 660 x 440 x scale with the title bar of 30. Not put on
    the desktop, so it can be rendered headless. */
class TestWindow : public juce::DialogWindow
{
public:
    explicit TestWindow (const juce::String& patchName);
    ~TestWindow() override;
    void closeButtonPressed() override {}

    DocumentWindowLook windowLook;
    ControlAndEXP content;
};
} // namespace ctrlexp_test
