// The editor screen between its views and the unit: what it shows of each report (read back from
// the views) with nothing sent back, and what each user action changes in the patch, sends (exact
// bytes) and shows.
#include "EditorTestSupport.h"

#include "editor/MainView.h"
#include "editor/SecondaryWindows.h"
#include "sim/HeadlessDisplay.h"
#include "views/ParameterEdits.h"

using editor_test::Bytes;
using editor_test::control;
using editor_test::data;
using editor_test::EditorFixture;
using editor_test::FakePicker;
using editor_test::FakeTile;

namespace
{
/** The screen on the shipped catalogue (every kind of page), user patch 2 current. */
class ScreenRouting : public EditorFixture
{
protected:
    // The catalogue is loaded and the patch selected before the view is built, so the view starts
    // out from both.
    ScreenRouting()
    {
        sim::ensureDisplay(); // the windows lay themselves out on the display
        catalogue().loadAlgorithmFile (DataManager::algorithmFile());
        // Counts from 1: 3 selects the patch with index 2.
        library().setCurrentPreset (PRESETS_USER, 3);
        view = std::make_unique<MainView>();
        view->windowsOnDesktop = false;
        view->setSize (1000, 572);
    }

    // The view is destroyed before the base fixture takes down the library and the unit it works
    // with.
    ~ScreenRouting() override { view.reset(); }

    /** What reached the unit from a message of the unit, once every notification it caused has
        been delivered. */
    std::vector<Bytes> sentAfterReport (const Bytes& message)
    {
        // Delivers what earlier steps left pending before the log is cleared, so their frames are
        // not counted against this message.
        settle();
        unit.clearLog();
        unit.sendToEditor (device_test::messageOf (message));
        settle();
        // Settling once covers what is already queued. Pumping and settling again gives work that
        // starts later a chance to run, so a delayed echo to the unit is caught as well.
        testing_support::pumpFor (20);
        settle();
        return sent();
    }

    /** The knob of the generic page for parameter `index` (0-based), or null. */
    ZKKnob* knobOf (int index) const
    {
        // Page parameters are numbered from 1, patch parameters from 0, hence the index + 1.
        // Without a page model, or without a matching knob, the search falls through to null.
        if (auto* entry = view->normalView->getAlgorithmModel())
            for (auto* knob : entry->knobs)
                if (parameter_edits::paramIdOf (*knob) == index + 1)
                    return knob;
        return nullptr;
    }

    std::unique_ptr<MainView> view;
};
} // namespace

// The cases build on each other and must run in this order: the second name case expects the name
// set by the first, and the quick knob cases rely on the effect that an earlier case put in the EQ
// slot.
TEST_F (ScreenRouting, EveryReportIsShownAndNothingIsSentBack)
{
    auto& screen = *view;
    const struct
    {
        const char* what;
        // Optional preparation. It runs before the log is cleared, so anything it sends itself
        // does not count as an answer to the report.
        std::function<void()> before;
        Bytes message;
        // Checks the views after delivery. An ASSERT in here leaves only this lambda, and the loop
        // goes on with the next case.
        std::function<void()> shown;
    } cases[] = {
        {"the unit plays user patch 7", [] { library().userPresets[7]->volume = 23; }, data (0x20604, {1, 8}),
         [&]
         {
             // The report counts from 1, so {1, 8} selects index 7.
             EXPECT_EQ (current().ID, 7);
             // The label groups patches in threes, both parts counted from 1: 7 / 3 = 2 gives P03,
             // and 7 % 3 = 1 gives -2.
             EXPECT_EQ (screen.presetControllerView->numberLabel.getText(), "P03-2");
             EXPECT_EQ (screen.presetControllerView->nameLabel.getText(), library().userPresets[7]->name);
             EXPECT_EQ (screen.presetView->selectedPatch().ID, 7);
             EXPECT_EQ (screen.presetView->shownTab(), 1);
             EXPECT_EQ (screen.moduleView->pickerModuleName(), "FX1");
             EXPECT_TRUE (screen.normalView->isVisible());
             // The 23 was put into patch 7 before it became current, so the slider can only show
             // it if the patch change refreshed it.
             EXPECT_EQ (screen.volumeSlider.getValue(), 23.0);
         }},
        {"the name of the current patch",
         {},
         data (0x10000000, {1, 7, 'N', 'e', 'w', ' ', 'N', 'a', 'm', 'e'}),
         [&] { EXPECT_EQ (screen.presetControllerView->nameLabel.getText(), "New Name"); }},
        {"the name of another patch",
         {},
         data (0x10000000, {1, 9, 'O', 't', 'h'}),
         [&] { EXPECT_EQ (screen.presetControllerView->nameLabel.getText(), "New Name"); }},
        {"the volume", {}, {0xB2, 7, 42}, [&] { EXPECT_EQ (screen.volumeSlider.getValue(), 42.0); }},
        {"the volume frame", {}, data (0x20603, {57}), [&] { EXPECT_EQ (screen.volumeSlider.getValue(), 57.0); }},
        {"an effect of DLY",
         {},
         data (0x10080001, {0, 2}), // Analog Delay
         [&]
         {
             // The picker stood on FX1 after the patch change. A reported effect moves it to the
             // module concerned, and the tile selection has to follow, FX1 losing it.
             EXPECT_EQ (screen.moduleView->pickerModuleName(), "DLY");
             EXPECT_EQ (screen.moduleView->selectedCode(), 2);
             EXPECT_TRUE (screen.normalView->isVisible());
             EXPECT_EQ (screen.normalView->getAlgorithmModel()->Name, "Analog Delay");
             EXPECT_FALSE (screen.loadIRButton.isVisible());
             const auto& tiles = screen.scrollView->collectionView->cells;
             EXPECT_TRUE (tiles[MODULE_DLY]->selected);
             EXPECT_FALSE (tiles[MODULE_FX1]->selected);
             EXPECT_EQ (tiles[MODULE_DLY]->caption, "Analog Delay");
         }},
        {"an effect of CAB",
         {},
         data (0x10050001, {0, 1}),
         [&]
         {
             EXPECT_EQ (screen.moduleView->pickerModuleName(), "CAB");
             EXPECT_TRUE (screen.cabView->isVisible());
             // The button belongs to the CAB page. The next case checks that it disappears again
             // when the screen moves on to EQ.
             EXPECT_TRUE (screen.loadIRButton.isVisible());
             EXPECT_FALSE (screen.normalView->isVisible());
         }},
        {"an EQ effect with its own page",
         {},
         data (0x10060001, {0, 1}), // Band EQ 5
         [&]
         {
             EXPECT_TRUE (screen.eqView->isVisible());
             EXPECT_FALSE (screen.loadIRButton.isVisible());
         }},
        {"a quick knob moving a fader of the EQ page",
         []
         {
             // Assigned straight in the model. The effect code must be the 1 that the previous
             // case loaded, or the knob would be ignored.
             auto& knob = current().ctrlAndExp->quickKnobs[1];
             knob.target = QuickAccessKnob::targetOfModule (MODULE_EQ);
             knob.effectCode = 1;
             knob.paramIndex = 0;
         },
         {0xB2, 19, 20}, // knob 2, low half
         [&]
         {
             // The low half replaces the lower 7 bits; the result is exactly 20 because the high
             // part is 0.
             EXPECT_EQ (current().effects[MODULE_EQ]->params[0]->value, 20.0f);
             ASSERT_NE (screen.eqView->getAlgorithmModel(), nullptr);
             // The stored value is shifted by 12 for display: 20 - 12 = 8.
             EXPECT_EQ (screen.eqView->getAlgorithmModel()->sliders[0]->getValue(), 8.0); // shown -12..12
         }},
        {"Para EQ, on the generic page",
         {},
         data (0x10060001, {0, 4}),
         [&]
         {
             // Two effects of the same module can use different pages, so the EQ page shown until
             // now has to give way.
             EXPECT_TRUE (screen.normalView->isVisible());
             EXPECT_FALSE (screen.eqView->isVisible());
             EXPECT_EQ (screen.normalView->getAlgorithmModel()->Name, "Para EQ");
         }},
        {"a parameter of the page shown",
         {},
         data (0x10060002, {0, 4, 1, 0, 70}), // Mid Freq
         [&]
         {
             // The payload is the effect code {0, 4}, the parameter index 1, then the value in two
             // halves: 0 * 128 + 70.
             EXPECT_EQ (current().effects[MODULE_EQ]->params[1]->value, 70.0f);
             ASSERT_NE (knobOf (1), nullptr);
             EXPECT_EQ (knobOf (1)->getValue(), 70.0);
         }},
        {"a quick knob on that parameter",
         []
         {
             auto& knob = current().ctrlAndExp->quickKnobs[0];
             knob.target = QuickAccessKnob::targetOfModule (MODULE_EQ);
             // Matches the Para EQ loaded two cases earlier; the Band EQ code of the first knob
             // case would no longer fit the slot.
             knob.effectCode = 4;
             knob.paramIndex = 1;
         },
         {0xB2, 17, 33}, // knob 1, low half
         [&]
         {
             // The 70 set before has a high part of 0, so a low half of 33 gives 33. The knob on
             // the page has to move along with the model.
             EXPECT_EQ (current().effects[MODULE_EQ]->params[1]->value, 33.0f);
             EXPECT_EQ (knobOf (1)->getValue(), 33.0);
         }},
        {"a module switched",
         {},
         {0xB2, 48 + MODULE_DLY, 0},
         [&]
         {
             EXPECT_FALSE (current().effects[MODULE_DLY]->switchOn);
             EXPECT_FALSE (screen.scrollView->collectionView->cells[MODULE_DLY]->tileSwitchOn());
         }},
        {"the chain order while the chain editor is shown", [&] { screen.showChainEditor(); },
         data (0x2060D, {8, 0, 1, 2, 3, 4, 5, 6, 7}), // FX1 last
         [&]
         {
             // Byte i of the message is the position of module i: FX1 gets 8, and the others 0 to
             // 7. The toolbar's ids are module + 1, listed in chain order, so FX1's id 1 comes
             // last.
             EXPECT_EQ (screen.toolbarComp->itemIds(), (juce::Array<int>{2, 3, 4, 5, 6, 7, 8, 9, 1}));
             const auto& tiles = screen.scrollView->collectionView->cells;
             // The tiles have to be laid out again too: FX1 now stands to the right of RVB.
             EXPECT_GT (tiles[MODULE_FX1]->getX(), tiles[MODULE_RVB]->getX());
         }},
        {"a save on the unit", [] { current().modified = true; }, data (0x20607, {1, 8}),
         [&]
         {
             // The save goes to patch 7, which is the current one, so the mark set through the
             // modified flag must vanish from its row.
             EXPECT_FALSE (current().modified);
             EXPECT_EQ (screen.presetView->rowTexts (screen.presetView->selectedRowIndex()).mark, "");
         }},
    };
    for (const auto& c : cases)
    {
        if (c.before)
            c.before();
        EXPECT_TRUE (sentAfterReport (c.message).empty()) << c.what << ": nothing is sent back";
        SCOPED_TRACE (c.what);
        c.shown();
    }
}

// Starts from user patch 2, and later actions see what earlier ones left behind. "Next", for
// example, leads to patch 3 only because nothing before it changed the current patch.
TEST_F (ScreenRouting, EachUserActionChangesThePatchTellsTheUnitAndShowsTheResult)
{
    auto& screen = *view;
    FakePicker eqPicker ("EQ", 1); // Band EQ 5
    // Rows by effect code. 144 is the first user IR, so row 2 with code 145 stands for user IR 1,
    // as 145 - 144 = 1.
    FakePicker cabRows ("CAB", 0, {1, 144, 145});
    const struct
    {
        const char* what;
        std::function<void()> action;
        // All frames the action sends, in order; an additional or missing one fails the
        // comparison.
        std::vector<Bytes> frames;
        std::function<void()> shown;
    } cases[] = {
        {"a click on the DLY tile",
         [&]
         {
             // Put in the slot without telling anyone, so the frame and the page show that the
             // click reads the code from the patch and not from the tile.
             current().effects[MODULE_DLY]->code = 3;
             FakeTile dly ("DLY", true);
             screen.edits().itemSelected (&dly);
         },
         {data (0x10080001, {0, 3})},
         [&]
         {
             EXPECT_EQ (screen.moduleView->pickerModuleName(), "DLY");
             EXPECT_EQ (screen.moduleView->selectedCode(), 3);
             EXPECT_EQ (screen.normalView->getAlgorithmModel()->Name, "Tape Echo");
             // Selecting a tile sends the slot's effect again but edits nothing, so the patch must
             // stay unmodified. The next case picks an effect and does set the flag.
             EXPECT_FALSE (current().modified);
         }},
        {"an EQ effect picked",
         [&] { screen.edits().effectSelected (&eqPicker); },
         {data (0x10060001, {0, 1})},
         [&]
         {
             EXPECT_EQ (current().effects[MODULE_EQ]->code, 1);
             EXPECT_TRUE (screen.eqView->isVisible());
             EXPECT_TRUE (current().modified);
             EXPECT_EQ (screen.presetView->rowTexts (screen.presetView->selectedRowIndex()).mark, "*");
         }},
        {"the volume slider moved",
         [&] { screen.volumeSlider.setValue (42.0, juce::sendNotificationSync); },
         {control (7, 42)},
         [&] { EXPECT_EQ (current().volume, 42); }},
        {"the header's next",
         [&] { screen.edits().nextPresetChoose (nullptr); },
         {control (0, 1), {0xC2, 3}},
         [&]
         {
             // Index 2 is followed by 3. The unit is told with a bank message and then a program
             // change, which carries the index itself.
             EXPECT_EQ (current().ID, 3);
             EXPECT_EQ (screen.presetView->selectedPatch().ID, 3);
             EXPECT_EQ (screen.presetControllerView->numberLabel.getText(), "P02-1");
             EXPECT_EQ (screen.moduleView->pickerModuleName(), "FX1");
             // The star belonged to the edited patch 2; the row now selected must not inherit it.
             EXPECT_EQ (screen.presetView->rowTexts (screen.presetView->selectedRowIndex()).mark, "");
         }},
        {"save as user patch 7",
         [&] { screen.edits().saveItem ("Saved", "7"); },
         {data (0x20607, {1, 7}),
          data (0x10000000,
                []
                {
                    // Bank and patch index come first, then the name bytes and one closing 0. The
                    // lambda is called on the spot, because an initialiser list cannot append one
                    // vector to another.
                    Bytes b{1, 7};
                    const auto n = editor_test::nameBytes ("Saved");
                    b.insert (b.end(), n.begin(), n.end());
                    b.push_back (0);
                    return b;
                }()),
          control (0, 1),
          {0xC2, 7}},
         [&]
         {
             // Saving under another number also moves the selection there, which is why the
             // expected frames end with the bank and program change for patch 7.
             EXPECT_EQ (screen.presetView->selectedPatch().ID, 7);
             EXPECT_EQ (screen.presetView->rowTexts (screen.presetView->selectedRowIndex()).name, "Saved");
             EXPECT_EQ (screen.presetControllerView->nameLabel.getText(), "Saved");
         }},
        {"delete of user IR 1",
         [&]
         {
             // Fills the picker with the CAB effects first, since the check below reads the
             // changed name back from its rows.
             screen.moduleView->updateData (catalogue().getEffectsArray ("CAB"), 0);
             screen.edits().effectMenuSelected (&cabRows, 2, irMenuDelete);
         },
         {data (0x20621, {1})},
         [&]
         {
             // The entry stays in the catalogue with an empty name, and its row stays in the list;
             // it is not removed.
             EXPECT_EQ (catalogue().userIREntry (1)->Name, "");
             EXPECT_TRUE (screen.moduleView->rowNames().contains (""));
         }},
    };
    for (const auto& c : cases)
    {
        // Runs the action and compares before the views are looked at. A mismatch is recorded
        // without stopping, so the later cases, which depend on this one's effects, still run.
        EXPECT_EQ (sentBy (c.action), c.frames) << c.what;
        SCOPED_TRACE (c.what);
        c.shown();
    }
}

// What a secondary window shows belongs to the current patch: the window closes when the unit plays
// another patch or changes a module's effect, and stays open for every other report.
TEST_F (ScreenRouting, AnOpenCtrlExpWindowClosesOnlyWhenThePatchOrAnEffectChanges)
{
    const struct
    {
        const char* what;
        Bytes message;
        bool closes;
    } cases[] = {
        {"the current patch's name", data (0x10000000, {1, 2, 'A'}), false},
        {"the volume", {0xB2, 7, 10}, false},
        {"a module switched", {0xB2, 48 + MODULE_FX2, 127}, false},
        {"a parameter", data (0x10080002, {0, 1, 0, 0, 5}), false},
        {"the chain order", data (0x2060D, {0, 1, 2, 3, 4, 5, 6, 8, 7}), false},
        {"an effect changed", data (0x10080001, {0, 2}), true},
        {"another patch played", {0xC2, 4}, true},
    };
    for (const auto& c : cases)
    {
        // Called for each case, because a case that closes the window leaves none for the next
        // one.
        view->showCtrlAndEXPWindow();
        // Without this check, a window that never opened would pass as closed in the last two
        // cases.
        ASSERT_NE (view->openWindowOf<CtrlAndEXPsWindow>(), nullptr) << c.what;
        EXPECT_TRUE (sentAfterReport (c.message).empty()) << c.what;
        // The comparison works both ways: a window that stays open when it should close fails just
        // like one that closes for a mere volume report.
        EXPECT_EQ (view->openWindowOf<CtrlAndEXPsWindow>() == nullptr, c.closes) << c.what;
    }
}
