// Editing on the editor screen as a user does: a module's tile clicked, a knob of its page turned
// with the wheel, another effect picked in the list, another patch picked in the patch list. Each
// scenario ends with the unit and the editor compared byte for byte.

#include "Session.h"

#include "editor/MainView.h"
#include "model/PresetManager.h"
#include "views/CabView.h"
#include "views/CollectionView.h"
#include "views/EQView.h"
#include "views/ModuleView.h"
#include "views/NormalView.h"
#include "views/PresetView.h"

using acceptance::EditorSession;
using acceptance::waitFor;

namespace
{
class EditScenario : public EditorSession
{
protected:
    MainView& screen() { return *controller->mainView; }

    /** The parameter page the screen shows, whichever kind it is. */
    juce::Component* shownPage()
    {
        for (juce::Component* page :
             {(juce::Component*)screen().normalView.get(), (juce::Component*)screen().eqView.get(),
              (juce::Component*)screen().cabView.get()})
            if (page != nullptr && page->isVisible())
                return page;
        return nullptr;
    }

    /** The first control of the page the user can reach that turns: a knob or a fader. */
    juce::Slider* firstReachableSlider (juce::Component& page)
    {
        for (auto* slider : acceptance::Driver (page).findAll<juce::Slider>())
            if (user().reachable (*slider) && slider->isEnabled() && slider->getMaximum() > slider->getMinimum())
                return slider;
        return nullptr;
    }

    /** Frames that reached the unit since the log was read last. */
    int framesSent() const { return (int)unit.log().size(); }
};

struct ModuleCase
{
    const char* module;
};

void PrintTo (const ModuleCase& c, std::ostream* os)
{
    *os << c.module;
}

class EditEveryModule : public EditScenario, public ::testing::WithParamInterface<ModuleCase>
{
};
} // namespace

TEST_P (EditEveryModule, TileThenWheelOnAKnobReachesTheUnit)
{
    connectAndRead();
    auto* tile = user().find<CollectionCell> ([] (CollectionCell& c) { return c.moduleName == GetParam().module; });
    ASSERT_NE (tile, nullptr);
    ASSERT_TRUE (user().click (*tile));
    ASSERT_TRUE (waitFor ([&] { return tile->selected; }, "the tile selected"));
    settle();

    auto* page = shownPage();
    ASSERT_NE (page, nullptr) << "no parameter page for " << GetParam().module;
    auto* knob = firstReachableSlider (*page);
    if (knob == nullptr)
        GTEST_SKIP() << GetParam().module << "'s effect has no control to turn";
    const auto before = knob->getValue();
    const auto sentBefore = framesSent();
    ASSERT_TRUE (user().wheel (*knob, 0.5f, 3));
    settle();
    EXPECT_NE (knob->getValue(), before) << "the wheel did not turn the control";
    EXPECT_GT (framesSent(), sentBefore) << "nothing reached the unit";
    EXPECT_TRUE (PresetManager::instance()->currentPreset->modified);
    expectUnitMatchesEditor();
}

INSTANTIATE_TEST_SUITE_P (Modules, EditEveryModule,
                          ::testing::Values (ModuleCase{"FX1"}, ModuleCase{"FX2"}, ModuleCase{"AMP"}, ModuleCase{"NR"},
                                             ModuleCase{"CAB"}, ModuleCase{"EQ"}, ModuleCase{"FX3"}, ModuleCase{"DLY"},
                                             ModuleCase{"RVB"}),
                          [] (const auto& p) { return std::string (p.param.module); });

TEST_F (EditScenario, AnotherEffectPickedInTheListReachesTheUnit)
{
    connectAndRead();
    auto& picker = *screen().moduleView;
    const auto code = PresetManager::instance()->currentPreset->effects[0]->code;
    ASSERT_GT (picker.listBox.getModel()->getNumRows(), 2);
    // The row after the selected one, or the first.
    const int row = picker.listBox.getSelectedRow() == 1 ? 2 : 1;
    ASSERT_TRUE (user().clickRow (picker.listBox, row));
    settle();
    EXPECT_NE (PresetManager::instance()->currentPreset->effects[0]->code, code) << "the effect did not change";
    expectUnitMatchesEditor();
}

TEST_F (EditScenario, PatchPickedInTheListIsPlayedByTheUnit)
{
    connectAndRead();
    auto& list = *screen().presetView;
    const int selected = list.listBox.getSelectedRow();
    const int row = selected == 3 ? 4 : 3;
    const auto sentBefore = framesSent();
    ASSERT_TRUE (user().clickRow (list.listBox, row));
    settle();
    EXPECT_GT (framesSent(), sentBefore) << "the unit was not told";
    EXPECT_NE (list.listBox.getSelectedRow(), selected);
    expectUnitMatchesEditor();
}
