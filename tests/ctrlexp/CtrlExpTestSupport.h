#pragma once

// The CTRL/EXP dialog against the simulated unit: the shipped data folder and catalogue, a fresh
// edit buffer with a known effect in every slot, the link in step, and the user's gestures.

#include "ctrlexp/ControlAndEXP.h"
#include "model/SizeDefine.h"
#include "support/Gestures.h"
#include "support/UnitLinkTest.h"
#include "widgets/DocumentWindowLook.h"

#include <gtest/gtest.h>

#include <vector>

namespace ctrlexp_test
{
using testing_support::Bytes;
using testing_support::frame;
using testing_support::payload;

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

/** A block that exercises every way a stored value can be awkward for the pages: targets unset,
    assigned for another effect than the one loaded, with a parameter beyond the loaded effect's
    list and on no module the patch has; ranges above 100 and curves beyond the list; knobs on the
    volume, on a stale code and on a target outside the list. */
void storeAwkwardBlock (ControllAndEXPParam& b);

/** The edit buffer holds the fixture patch. */
class CtrlExpTest : public testing_support::UnitLinkTest
{
protected:
    CtrlExpTest();
    ~CtrlExpTest() override;

    ControllAndEXPParam& block() { return *PresetManager::instance()->currentPreset->ctrlAndExp; }
};

/** The report router of the test that runs now. */
ReportSource& fixtureReports();

// The user's gestures.
/** A choice in a combo box's menu. */
void pick (juce::ComboBox& box, int id);
using testing_support::click;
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
