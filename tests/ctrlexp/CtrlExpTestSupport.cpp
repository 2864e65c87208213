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
