#include "CtrlExpTestSupport.h"

#include "ctrlexp/CtrlExpLayout.h"
#include "sim/HeadlessDisplay.h"

namespace ctrlexp_test
{
namespace
{
AlgorithmModel* fixtureEntry (int module)
{
    auto* catalogue = DataManager::instance();
    auto& list = catalogue->getEffectsArray (kModuleNames[module]);
    return list[catalogue->AlgorithmIndex (kModuleNames[module], fixtureEffects[module].code)];
}

} // namespace

int fixtureParamCount (int module)
{
    auto* entry = fixtureEntry (module);
    return entry != nullptr ? entry->paramNames.size() : -1;
}

std::unique_ptr<PresetModel> fixturePatch()
{
    auto patch = std::make_unique<PresetModel>();
    patch->name = "Fixture";
    for (int m = 0; m < kNumModules; ++m)
    {
        auto* entry = fixtureEntry (m);
        // The shipped catalogue must still hold the fixture's effects under these codes.
        EXPECT_NE (entry, nullptr) << kModuleNames[m];
        EXPECT_EQ (entry != nullptr ? entry->Name : juce::String(), fixtureEffects[m].name);
        auto& slot = *patch->effects[m];
        slot.effectName = fixtureEffects[m].name;
        slot.code = fixtureEffects[m].code;
    }
    return patch;
}

void loadFixturePatch()
{
    *PresetManager::instance()->currentPreset = *fixturePatch();
}

namespace
{
CtrlExpTest* runningTest = nullptr;
}

ReportSource& fixtureReports()
{
    return runningTest->reports();
}

CtrlExpTest::CtrlExpTest()
    : UnitLinkTest (10)
{
    runningTest = this;
    // The fresh edit buffer takes the fixture's content (the model only: nothing is sent).
    loadFixturePatch();
}

CtrlExpTest::~CtrlExpTest()
{
    runningTest = nullptr;
}

void storeAwkwardBlock (ControllAndEXPParam& b)
{
    b.ctrlTarget[MODULE_AMP] = true;
    b.ctrlMode = 1;
    // Target 1 unset (the defaults), target 2 assigned for another effect than the one loaded,
    // target 3 with a parameter beyond the loaded effect's list, target 4 on no module the patch has.
    b.expItems[1].moduleID = 2;
    b.expItems[1].effectIndex = 5;
    b.expItems[1].targetIndex = 2;
    b.expItems[2].moduleID = 8;
    b.expItems[2].effectIndex = 2;
    b.expItems[2].targetIndex = 40;
    b.expItems[3].moduleID = 12;
    b.expItems[3].effectIndex = 1;
    b.expItems[3].targetIndex = -3;
    // Beyond what the spin boxes and curve boxes show.
    b.expItems[0].minValue = 101;
    b.expItems[3].curve = 3;
    b.expItems[5].minValue = 120;
    b.volumeMax = 100;
    b.volumeCurve = 9;
    // Knob 1 on the volume, knob 2 on DLY with a stale code, knob 3 on a target outside the list.
    b.quickKnobs[0].target = QuickAccessKnob::targetVolume;
    b.quickKnobs[1].target = QuickAccessKnob::targetOfModule (MODULE_DLY);
    b.quickKnobs[1].effectCode = 7;
    b.quickKnobs[1].paramIndex = 3;
    b.quickKnobs[2].target = 15;
    b.quickKnobs[2].paramIndex = 2;
}

//==============================================================================
void pick (juce::ComboBox& box, int id)
{
    box.setSelectedId (id, juce::sendNotificationSync);
}

void clickArrow (CustomTextEditor& box, bool up)
{
    for (auto* child : box.getChildren())
        if (auto* button = dynamic_cast<juce::Button*> (child);
            button != nullptr && button->getName() == (up ? "next" : "previous"))
            return click (*button);
    ADD_FAILURE() << "no arrow button";
}

void type (CustomTextEditor& box, int value)
{
    for (auto* child : box.getChildren())
        if (auto* field = dynamic_cast<juce::TextEditor*> (child))
        {
            field->setText (juce::String (value), true);
            return;
        }
    ADD_FAILURE() << "no text field";
}

juce::String describe (const juce::ComboBox& box)
{
    juce::String text;
    for (int i = 0; i < box.getNumItems(); ++i)
        text << box.getItemId (i) << ":" << box.getItemText (i) << " ";
    return text << "-> " << box.getSelectedId() << " \"" << box.getText() << "\"";
}

//==============================================================================
TestWindow::TestWindow (const juce::String& patchName)
    : juce::DialogWindow (juce::translate ("  CTRL/EXP                             ") + patchName,
                          juce::Colour (0xff282b2f), true, false)
    , content (PresetManager::instance()->currentPreset.get(), fixtureReports())
{
    sim::ensureDisplay();
    setContentNonOwned (&content, false);
    setLookAndFeel (&windowLook);
    const auto scale = ConstVar::getInstance()->scale;
    centreWithSize ((int)(660.0f * scale), (int)(440.0f * scale));
    setResizable (false, false);
    setUsingNativeTitleBar (false);
    setTitleBarTextCentred (false);
    setTitleBarHeight (30);
}

TestWindow::~TestWindow()
{
    clearContentComponent();
    setLookAndFeel (nullptr);
}
} // namespace ctrlexp_test
