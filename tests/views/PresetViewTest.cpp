// The patch list: its rows and labels, the name filter, what selects a patch (and what must not:
// a reload throws the current patch's unsaved edits away), stepping, the tabs and the unit's
// reports, and the row menus.
#include "PeerWindow.h"
#include "PresetViewTestSupport.h"
#include "support/Gestures.h"
#include "platform/PopupMenus.h"
#include "views/PresetView.h"

#include <gtest/gtest.h>

using namespace views_test;

namespace
{
class PresetViewTest : public ::testing::Test
{
protected:
    PresetViewTest()
    {
        nameLibrary (library, {{PRESETS_FACTORY, 3, "Lead 1"},
                               {PRESETS_FACTORY, 40, "LEAD"},
                               {PRESETS_FACTORY, 41, "Clean Lead"},
                               {PRESETS_FACTORY, 60, "lEaD Boost"},
                               {PRESETS_USER, 40, "My Lead"}});
        makeCurrent (library, PRESETS_FACTORY, 8);
    }

    PresetView& build()
    {
        view = std::make_unique<PresetView> (library, reports);
        view->setSize (185, 482);
        registration = view->joinSelectListeners (listener);
        return *view;
    }

    /** Types into the search field; `commit` presses Return there afterwards. */
    void search (const juce::String& text, bool commit = true)
    {
        auto& field = view->searchBar.editor;
        field.setText (text, true);
        if (!commit)
            return;
        field.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        // The field reports Return through the message loop.
        testing_support::pumpFor (10);
        ASSERT_TRUE (testing_support::pumpUntil ([&] { return rowsMatch (text); }));
    }

    /** The rows are exactly the shown bank's patches whose names contain the text. */
    bool rowsMatch (const juce::String& text) const
    {
        const auto& bank = library.bankOf (view->shownTab() == 1 ? PRESETS_USER : PRESETS_FACTORY);
        size_t matching = 0;
        for (const auto* patch : bank)
            matching += text.isEmpty() || patch->name.containsIgnoreCase (text) ? 1 : 0;
        return view->shownRows().size() == matching;
    }

    std::vector<int> shownIds() const
    {
        std::vector<int> ids;
        for (const auto& row : view->shownRows())
            ids.push_back (row.id);
        return ids;
    }

    void click (int row, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        const auto e = testing_support::mouseAt (view->listBox, 0.0f, 0.0f, mods);
        view->listBox.selectRow (row); // the list box moves its own selection before it tells the view
        view->listBoxItemClicked (row, e);
    }

    void rightClick (int row) { click (row, juce::ModifierKeys::rightButtonModifier); }

    /** A key as the list box's key listener hears it, once the guard of the previous key is over. */
    bool press (const juce::KeyPress& key)
    {
        EXPECT_TRUE (testing_support::pumpUntil ([&] { return !view->keysGuarded(); }));
        return view->keyPressed (key, &view->listBox);
    }

    SeenPatch selection() const { return {view->selectedPatch().presetsType, view->selectedPatch().ID}; }

    PresetManager& library = *PresetManager::instance();
    FakeReports reports;
    RecordingSelectListener listener;
    std::unique_ptr<PresetView> view;
    ListenerRegistration registration;
    platform::RecordingPopupMenus menus;

    /** The items of the last menu shown; a section header shows as id 0. */
    juce::StringArray lastMenu() const { return menus.shown.empty() ? juce::StringArray() : menus.shown.back().items; }
    void chooseInLastMenu (int itemId) { menus.choose (menus.shown.size() - 1, itemId); }
};

} // namespace

//==============================================================================
TEST_F (PresetViewTest, RowsShowNumberAndLabelOfTheTabsBank)
{
    struct Case
    {
        PresetsType tab;
        int id;
        const char* number;
        const char* label;
    };
    const Case cases[] = {
        {PRESETS_FACTORY, 0, "01", "F01-1"},  {PRESETS_FACTORY, 8, "09", "F03-3"},
        {PRESETS_FACTORY, 9, "10", "F04-1"},  {PRESETS_FACTORY, 26, "27", "F09-3"},
        {PRESETS_FACTORY, 27, "28", "F10-1"}, {PRESETS_FACTORY, 98, "99", "F33-3"},
        {PRESETS_USER, 0, "01", "P01-1"},     {PRESETS_USER, 27, "28", "P10-1"},
        {PRESETS_USER, 98, "99", "P33-3"},
    };
    build();
    for (const auto& c : cases)
    {
        view->setSelectedRow (c.tab, 50);
        const auto texts = view->rowTexts (c.id); // no filter: row = ID
        EXPECT_EQ (texts.number, c.number) << c.id;
        EXPECT_EQ (texts.label, c.label) << c.id;
        EXPECT_EQ (texts.name, library.bankOf (c.tab)[c.id]->name) << c.id;
    }
    EXPECT_EQ (view->rowTexts (99).label, "");
}

TEST_F (PresetViewTest, FilterKeepsNamesContainingTheTextInAnyCaseOnReturnOrFocusLoss)
{
    struct Case
    {
        const char* text;
        std::vector<int> ids; // empty with all = every patch
        bool all;
    };
    const Case cases[] = {
        {"", {}, true},     {"lead", {3, 40, 41, 60}, false}, {"LEAD", {3, 40, 41, 60}, false}, {"Clean", {41}, false},
        {"F01", {}, false}, // labels and numbers are not searched
        {"09", {}, false},
    };
    build();
    for (const auto& c : cases)
    {
        search (c.text);
        if (c.all)
            EXPECT_EQ ((int)view->shownRows().size(), PresetManager::patchesPerBank) << c.text;
        else
            EXPECT_EQ (shownIds(), c.ids) << c.text;
    }

    // Typing alone filters nothing; leaving the field does.
    search ("", true);
    search ("lead", false);
    testing_support::pumpFor (20);
    EXPECT_EQ ((int)view->shownRows().size(), PresetManager::patchesPerBank);
    view->searchBar.editor.focusLost (juce::Component::focusChangedDirectly);
    ASSERT_TRUE (testing_support::pumpUntil ([&] { return view->shownRows().size() == 4; }));
    EXPECT_TRUE (listener.selections.empty());
}

TEST_F (PresetViewTest, ClicksSelectAnotherPatchOnlyAndNeverReloadTheSelectedOne)
{
    build();
    ASSERT_EQ (view->selectedRowIndex(), 8);

    click (8);
    EXPECT_TRUE (listener.selections.empty()) << "a click on the selected patch reloads it";

    rightClick (12);
    EXPECT_TRUE (listener.selections.empty());
    EXPECT_EQ (selection(), (SeenPatch{PRESETS_FACTORY, 8}));

    click (12);
    EXPECT_EQ (listener.selections, (std::vector<SeenPatch>{{PRESETS_FACTORY, 12}}));
    EXPECT_EQ (view->selectedRowIndex(), 12);
    EXPECT_TRUE (view->rowTexts (12).selected);
    EXPECT_FALSE (view->rowTexts (8).selected);
}

TEST_F (PresetViewTest, KeysAndStepsMoveAmongTheShownRowsAndReportOnlyARealMove)
{
    enum Gesture
    {
        keyUp,
        keyDown,
        previous,
        next,
        otherKey
    };
    struct Case
    {
        const char* what;
        const char* filter;
        int current;
        Gesture gesture;
        int expected; // -1: no report, the selection stays
    };
    const Case cases[] = {
        {"down", "", 8, keyDown, 9},
        {"up", "", 8, keyUp, 7},
        {"next", "", 8, next, 9},
        {"previous", "", 8, previous, 7},
        {"up on the first row", "", 0, keyUp, -1},
        {"previous on the first row", "", 0, previous, -1},
        {"down on the last row", "", 98, keyDown, -1},
        {"next on the last row", "", 98, next, -1},
        {"any other key", "", 8, otherKey, -1},
        {"next among matches", "lead", 3, next, 40},
        {"down among matches", "lead", 40, keyDown, 41},
        {"previous among matches", "lead", 41, previous, 40},
        {"next on the last match", "lead", 60, next, -1},
        {"next with the selection hidden", "lead", 50, next, 60},
        {"previous with the selection hidden", "lead", 50, previous, 41},
        {"up with the selection hidden", "lead", 50, keyUp, 41},
        {"previous hidden before every match", "lead", 2, previous, -1},
        {"next with no rows", "nothing matches", 8, next, -1},
        {"down with no rows", "nothing matches", 8, keyDown, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        makeCurrent (library, PRESETS_FACTORY, c.current);
        build();
        search (c.filter);
        switch (c.gesture)
        {
            case keyUp:
                EXPECT_TRUE (press (juce::KeyPress (juce::KeyPress::upKey)));
                break;
            case keyDown:
                EXPECT_TRUE (press (juce::KeyPress (juce::KeyPress::downKey)));
                break;
            case otherKey:
                for (const auto key :
                     {juce::KeyPress ('a'), juce::KeyPress (juce::KeyPress::returnKey),
                      juce::KeyPress (juce::KeyPress::spaceKey), juce::KeyPress (juce::KeyPress::F5Key)})
                    EXPECT_FALSE (press (key)); // left to the list box
                break;
            case previous:
                view->selectedPrevious();
                break;
            case next:
                view->selectedNext();
                break;
        }
        if (c.expected < 0)
        {
            EXPECT_TRUE (listener.selections.empty());
            EXPECT_EQ (selection(), (SeenPatch{PRESETS_FACTORY, c.current}));
        }
        else
        {
            EXPECT_EQ (listener.selections, (std::vector<SeenPatch>{{PRESETS_FACTORY, c.expected}}));
            EXPECT_EQ (selection(), (SeenPatch{PRESETS_FACTORY, c.expected}));
            EXPECT_EQ (view->shownRows()[(size_t)view->selectedRowIndex()].id, c.expected);
        }
        listener.selections.clear();
        view.reset();
    }
}

TEST_F (PresetViewTest, KeyGuardIgnoresRepeatsAndItsTimerStopsWhenItEnds)
{
    build();
    EXPECT_FALSE (view->keyGuardTimerRunning());
    EXPECT_TRUE (view->keyPressed (juce::KeyPress (juce::KeyPress::downKey), &view->listBox));
    EXPECT_TRUE (view->keysGuarded());
    // A repeat within the guard is swallowed, so the list box does not move its own selection either.
    EXPECT_TRUE (view->keyPressed (juce::KeyPress (juce::KeyPress::downKey), &view->listBox));
    EXPECT_EQ (listener.selections, (std::vector<SeenPatch>{{PRESETS_FACTORY, 9}}));

    ASSERT_TRUE (testing_support::pumpUntil ([&] { return !view->keysGuarded(); }));
    EXPECT_FALSE (view->keyGuardTimerRunning()) << "an idle guard keeps its timer running";

    EXPECT_TRUE (view->keyPressed (juce::KeyPress (juce::KeyPress::downKey), &view->listBox));
    EXPECT_EQ (listener.selections.back(), (SeenPatch{PRESETS_FACTORY, 10}));
}

// Up and Down from the keyboard, as the window hands them to the list that has the focus: the
// list's own key handling would move its mark and select nothing.
TEST_F (PresetViewTest, ArrowKeysFromTheWindowSelectTheNextAndThePreviousPatch)
{
    PeerWindow window (build());
    view->listBox.grabKeyboardFocus(); // as a click on a row gives it
    ASSERT_TRUE (view->listBox.hasKeyboardFocus (true));

    EXPECT_TRUE (window.press (juce::KeyPress (juce::KeyPress::downKey)));
    ASSERT_TRUE (testing_support::pumpUntil ([&] { return !view->keysGuarded(); }));
    EXPECT_TRUE (window.press (juce::KeyPress (juce::KeyPress::downKey)));
    ASSERT_TRUE (testing_support::pumpUntil ([&] { return !view->keysGuarded(); }));
    EXPECT_TRUE (window.press (juce::KeyPress (juce::KeyPress::upKey)));

    EXPECT_EQ (listener.selections,
               (std::vector<SeenPatch>{{PRESETS_FACTORY, 9}, {PRESETS_FACTORY, 10}, {PRESETS_FACTORY, 9}}));
    EXPECT_EQ (selection(), (SeenPatch{PRESETS_FACTORY, 9}));
    EXPECT_EQ (view->listBox.getSelectedRow(), 9);
}

TEST_F (PresetViewTest, OnlyAClickOnTheOtherTabSelectsAcrossBanks)
{
    build();
    search ("lead");
    EXPECT_EQ (view->shownTab(), 0);

    view->tabButtons[0]->triggerClick();
    testing_support::pumpFor (20);
    EXPECT_TRUE (listener.selections.empty()) << "the tab shown was clicked again";

    // The other tab: the search is cleared and the same number in the user bank is selected.
    view->tabButtons[1]->triggerClick();
    ASSERT_TRUE (testing_support::pumpUntil ([&] { return !listener.selections.empty(); }));
    EXPECT_EQ (listener.selections, (std::vector<SeenPatch>{{PRESETS_USER, 8}}));
    EXPECT_EQ (view->shownTab(), 1);
    EXPECT_EQ (view->searchBar.editor.getText(), "");
    EXPECT_EQ ((int)view->shownRows().size(), PresetManager::patchesPerBank);
    EXPECT_EQ (view->rowTexts (8).label, "P03-3");
    EXPECT_TRUE (view->rowTexts (8).selected);
}

TEST_F (PresetViewTest, RebuildsKeepTheSelectionOfItsBankAndTellNobody)
{
    build();
    // Save and paste select a user patch elsewhere; the list shows it on the user tab.
    view->setSelectedRow (PRESETS_USER, 12);
    EXPECT_EQ (view->shownTab(), 1);
    EXPECT_EQ (selection(), (SeenPatch{PRESETS_USER, 12}));
    EXPECT_EQ (view->selectedRowIndex(), 12);

    // Return in the search field, the editor's refresh and a rename rebuild the user rows only.
    search ("");
    view->updateDatas();
    view->rename ("Renamed", 13);
    reports.tell ([] (ReportListener& l) { l.patchNameChanged (12); });
    EXPECT_TRUE (listener.selections.empty()) << "a rebuild loaded the other bank's patch";
    EXPECT_EQ (selection(), (SeenPatch{PRESETS_USER, 12}));
    EXPECT_EQ (view->rowTexts (12).name, "Renamed");
}

TEST_F (PresetViewTest, UnitReportsShowItsPatchOrNamesWithoutTellingAnybody)
{
    build();
    search ("lead");

    // A name changed on the unit while the unit's bank is not the tab shown: the rows are the tab's.
    library.globalParam.currentBank = 1;
    library.factoryPresets[41]->name = "Clean Lead 2";
    library.userPresets[41]->name = "User Lead";
    reports.tell ([] (ReportListener& l) { l.patchNameChanged (41); });
    EXPECT_EQ (view->shownTab(), 0);
    EXPECT_EQ (shownIds(), (std::vector<int>{3, 40, 41, 60}));
    EXPECT_EQ (view->rowTexts (2).name, "Clean Lead 2");
    EXPECT_EQ (view->rowTexts (2).label, "F14-3");

    // A save on the unit renames a user slot: shown as soon as the user tab is.
    library.userPresets[5]->name = "Saved";
    reports.tell ([] (ReportListener& l) { l.patchSaved (5); });

    // The unit plays user patch 40: its tab is shown, the filter stays, nobody is told.
    makeCurrent (library, PRESETS_USER, 40);
    reports.tell ([] (ReportListener& l) { l.patchSelected(); });
    EXPECT_EQ (view->shownTab(), 1);
    EXPECT_TRUE (view->tabButtons[1]->getToggleState());
    EXPECT_FALSE (view->tabButtons[0]->getToggleState());
    EXPECT_EQ (shownIds(), (std::vector<int>{40, 41}));
    EXPECT_EQ (selection(), (SeenPatch{PRESETS_USER, 40}));
    EXPECT_EQ (view->selectedRowIndex(), 0);
    EXPECT_TRUE (listener.selections.empty());

    search ("Saved");
    EXPECT_EQ (shownIds(), (std::vector<int>{5}));
}

TEST_F (PresetViewTest, ModifiedMarkFollowsTheSelectedPatchOnly)
{
    build();
    view->showModifiedMark (true);
    EXPECT_EQ (view->rowTexts (8).mark, "*");
    EXPECT_EQ (view->rowTexts (9).mark, "");

    // Hidden by the filter: no row is gold and none shows the mark.
    search ("lead");
    for (int row = 0; row < (int)view->shownRows().size(); ++row)
        EXPECT_FALSE (view->rowTexts (row).selected || view->rowTexts (row).mark.isNotEmpty()) << row;

    search ("");
    click (9);
    EXPECT_EQ (view->rowTexts (9).mark, "") << "a newly selected patch has no unsaved edits";
}

TEST_F (PresetViewTest, RenameNamesTheUserPatchWhateverTabIsShown)
{
    build();
    view->rename ("Twenty Characters!!!", 5);
    EXPECT_EQ (library.userPresets[4]->name, "Twenty Character");
    EXPECT_EQ (library.factoryPresets[4]->name, "Factory 5");
    EXPECT_EQ (view->rowTexts (4).name, "Factory 5");
    view->rename ("Out of range", 100);
    view->rename ("Out of range", 0);
    EXPECT_EQ (library.userPresets[98]->name, "User 99");
}

TEST_F (PresetViewTest, RowMenusPerTabAndPasteOnlyAfterACopy)
{
    const juce::StringArray factoryMenu{"2 Export", "4 Copy"};
    const juce::StringArray userBeforeCopy{"1 Import", "2 Export", "3 Rename", "4 Copy", "0 Paste"};
    const juce::StringArray userAfterCopy{"1 Import", "2 Export", "3 Rename", "4 Copy", "5 Paste"};
    build();
    rightClick (5);
    EXPECT_EQ (lastMenu(), factoryMenu);

    view->tabButtons[1]->triggerClick();
    ASSERT_TRUE (testing_support::pumpUntil ([&] { return view->shownTab() == 1; }));
    rightClick (5);
    EXPECT_EQ (lastMenu(), userBeforeCopy) << "Paste is a heading before any Copy";
    chooseInLastMenu (0); // dismissed
    EXPECT_TRUE (listener.menuChoices.empty());

    // Copy in the factory menu enables Paste in every later user menu.
    view->setSelectedRow (PRESETS_FACTORY, 8);
    rightClick (5);
    chooseInLastMenu (presetMenuCopy);
    EXPECT_TRUE (view->hasCopiedPreset());
    view->setSelectedRow (PRESETS_USER, 8);
    for (int i = 0; i < 2; ++i)
    {
        rightClick (7);
        EXPECT_EQ (lastMenu(), userAfterCopy);
    }
}

TEST_F (PresetViewTest, MenuChoiceGoesToTheListenersWithTheRightClickedRow)
{
    build();
    view->setSelectedRow (PRESETS_USER, 8);
    search ("lead");
    ASSERT_EQ (shownIds(), (std::vector<int>{40}));

    rightClick (0);
    // The rows change while the menu is open: the choice still names the row that was clicked.
    search ("");
    chooseInLastMenu (presetMenuPaste);
    ASSERT_EQ (listener.menuChoices.size(), 1u);
    EXPECT_EQ (listener.menuChoices[0].first, (SeenPatch{PRESETS_USER, 40}));
    EXPECT_EQ (listener.menuChoices[0].second, presetMenuPaste);
    EXPECT_TRUE (listener.selections.empty()) << "a menu changes no selection";

    // The choice of a menu whose list has gone reaches nobody.
    rightClick (3);
    view.reset();
    chooseInLastMenu (presetMenuExport);
    EXPECT_EQ (listener.menuChoices.size(), 1u);
}

TEST_F (PresetViewTest, ListenerThatDeletesTheListStopsTheWalk)
{
    build();
    RecordingSelectListener first;
    auto firstRegistration = view->joinSelectListeners (first);
    // The last joined is told first; it deletes the list.
    RecordingSelectListener deleting;
    deleting.onSelected = [this] { view.reset(); };
    auto deletingRegistration = view->joinSelectListeners (deleting);

    view->selectedNext();
    EXPECT_EQ (deleting.selections.size(), 1u);
    EXPECT_TRUE (first.selections.empty());
    EXPECT_TRUE (listener.selections.empty());
}

TEST_F (PresetViewTest, CurrentPatchNumberOutsideItsBankShowsNoSelection)
{
    library.globalParam.currentPatch = 120;
    build();
    EXPECT_EQ (view->selectedRowIndex(), -1);
    for (int row = 0; row < (int)view->shownRows().size(); ++row)
        EXPECT_FALSE (view->rowTexts (row).selected);
    view->showModifiedMark (true);
    view->selectedPrevious();
    EXPECT_TRUE (listener.selections.empty());
}

TEST_F (PresetViewTest, LayoutAtTheEditorsScales)
{
    struct Case
    {
        float scale;
        int width, height;
        juce::Rectangle<int> factoryTab, userTab, search, list;
        int rowHeight;
    };
    const Case cases[] = {
        {1.0f, 185, 482, {0, 0, 92, 26}, {92, 0, 92, 26}, {4, 30, 177, 22}, {4, 60, 177, 408}, 21},
        {1.6f, 296, 771, {0, 0, 148, 41}, {148, 0, 148, 41}, {4, 45, 288, 40}, {4, 93, 288, 658}, 33},
        {0.8f, 148, 385, {0, 0, 74, 20}, {74, 0, 74, 20}, {4, 24, 140, 16}, {4, 48, 140, 325}, 16},
        {1.0f, 20, 30, {0, 0, 10, 26}, {10, 0, 10, 26}, {4, 30, 12, 0}, {4, 34, 12, 0}, 21},
    };
    for (const auto& c : cases)
    {
        ScopedScale scale (c.scale);
        build().setSize (c.width, c.height);
        EXPECT_EQ (view->tabButtons[0]->getBounds(), c.factoryTab) << c.scale;
        EXPECT_EQ (view->tabButtons[1]->getBounds(), c.userTab) << c.scale;
        EXPECT_EQ (view->searchBar.getBounds(), c.search) << c.scale;
        EXPECT_EQ (view->listBox.getBounds(), c.list) << c.scale;
        EXPECT_EQ (view->listBox.getRowHeight(), c.rowHeight) << c.scale;
    }
}
