// The global settings of both models as the user changes them: the settings button of the editor
// screen, the General Settings page, a setting turned with the wheel; the unit and the editor
// compared byte for byte.

#include "Session.h"

#include "editor/MainView.h"
#include "settings/SettingsWindow.h"

using acceptance::EditorSession;
using acceptance::waitFor;

namespace
{
struct ModelCase
{
    const char* name;
    int modelIndex;
};

void PrintTo (const ModelCase& c, std::ostream* os)
{
    *os << c.name;
}

sim::SimulatedUnit::Options unitOf (const ModelCase& c)
{
    auto options = sim::SimulatedUnit::defaultOptions();
    options.outputName = options.inputName = juce::String (c.name) + " MIDI 1";
    options.modelIndex = c.modelIndex;
    return options;
}

class GlobalSettings : public EditorSession, public ::testing::WithParamInterface<ModelCase>
{
protected:
    GlobalSettings()
        : EditorSession (unitOf (GetParam()))
    {
        // Done in the constructor, so the table is in the settings before the test body calls
        // connectAndRead and the editor starts.
        if (GetParam().modelIndex == 1)
            acceptance::storeReleaseTableSupportingTheZR30();
    }
};
} // namespace

TEST_P (GlobalSettings, ASettingTurnedOnTheGeneralPageReachesTheUnit)
{
    connectAndRead();
    auto& screen = *controller->mainView;
    // Set before the click, because the click is what opens the window.
    screen.windowsOnDesktop = false;
    ASSERT_TRUE (user().click (screen.setButton));
    auto* window = screen.openWindowOf<SettingsWindow>();
    ASSERT_NE (window, nullptr);
    settle();

    acceptance::Driver inWindow (window->content);
    juce::Slider* setting = nullptr;
    // Takes the first slider the pointer can reach whose range is not empty; one with equal ends
    // could not move, and the check on its value below would fail whatever the wheel did.
    for (auto* slider : inWindow.findAll<juce::Slider>())
        if (inWindow.reachable (*slider) && slider->getMaximum() > slider->getMinimum())
        {
            setting = slider;
            break;
        }
    ASSERT_NE (setting, nullptr) << "no setting to turn on the first page";
    const auto before = setting->getValue();
    const auto sent = unit.log().size();
    // A setting above its minimum is turned down and one at its minimum is turned up, so there is
    // room to move wherever it stands: in a range of 0 to 10, a 10 gets -0.5 and a 0 gets 0.5.
    ASSERT_TRUE (inWindow.wheel (*setting, setting->getValue() > setting->getMinimum() ? -0.5f : 0.5f, 3));
    settle();
    EXPECT_NE (setting->getValue(), before);
    EXPECT_GT (unit.log().size(), sent) << "nothing reached the unit";
    expectUnitMatchesEditor();
}

INSTANTIATE_TEST_SUITE_P (BothModels, GlobalSettings, ::testing::Values (ModelCase{"ZR300", 0}, ModelCase{"ZR30", 1}),
                          [] (const auto& p) { return std::string (p.param.name); });
