// The effect picker: layout, filling, the search, which gestures pick (only a real change of effect),
// the user-IR menu of the CAB list, and the unit's IR reports.
#include "EffectPickerTestSupport.h"
#include "PeerWindow.h"

#include "model/ConstVar.h"
#include "platform/PopupMenus.h"

using namespace picker_test;

namespace
{
/** FX1-like list of a few effects; codes as the catalogue would give them. */
std::unique_ptr<Catalogue> comps()
{
    // Codes differ from positions (Chorus is index 3, code 17), so a test notices when a row, a
    // catalogue index and a code are mixed up. Three of the names share "o" and "c" in different
    // places, which the searches rely on.
    return std::make_unique<Catalogue> (
        "FX1", std::vector<Effect>{{"Black Comp", 1}, {"Tube", 2}, {"Red Comp", 3}, {"Chorus", 17}, {"Octave", 33}});
}

// One size of the picker and the bounds expected for its three parts.
struct Place
{
    float scale;
    int width, height;
    juce::Rectangle<int> label, search, list;
    int rowHeight;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter in its
// output, in place of a dump of bytes.
void PrintTo (const Place& c, std::ostream* os)
{
    *os << c.width << " x " << c.height << " at " << c.scale;
}

class ModuleViewLayout : public ::testing::TestWithParam<Place>
{
};
} // namespace

// Setting the size is all the test does to lay the picker out, so the scale has to be in place
// before the view is made and sized.
TEST_P (ModuleViewLayout, CaptionSearchAndListStackUpWithAStripLeftAtTheBottom)
{
    const auto c = GetParam();
    ConstVar::getInstance()->scale = c.scale;
    FakeReports reports;
    ModuleView view (reports);
    view.setSize (c.width, c.height);

    EXPECT_EQ (view.titleLabel.getBounds(), c.label);
    EXPECT_EQ (view.searchBar.getBounds(), c.search);
    EXPECT_EQ (view.listBox.getBounds(), c.list);
    EXPECT_EQ (view.listBox.getRowHeight(), c.rowHeight);
    EXPECT_FLOAT_EQ (view.titleLabel.getFont().getHeight(), 12.0f * c.scale);
}

// The caption takes 25 * scale and the search a band of 30 * scale less a fixed margin of 4 on
// each side: 22 high at 1.0, 60 - 8 = 52 at 2.0. The list starts at 55 * scale and leaves 5 *
// scale free below: 266 - 55 - 5 = 206. In the 6 wide case the margins exceed the width, so the
// search gets width 0 rather than -2.
INSTANTIATE_TEST_SUITE_P (
    Sizes, ModuleViewLayout,
    ::testing::Values (Place{1.0f, 200, 400, {0, 0, 200, 25}, {4, 29, 192, 22}, {0, 55, 200, 340}, 21},
                       // Where the editor screen puts it, at 1.0 and 2.0.
                       Place{1.0f, 150, 266, {0, 0, 150, 25}, {4, 29, 142, 22}, {0, 55, 150, 206}, 21},
                       Place{2.0f, 300, 532, {0, 0, 300, 50}, {4, 54, 292, 52}, {0, 110, 300, 412}, 42},
                       // Too low for everything: the caption takes what there is, nothing is negative.
                       Place{1.0f, 100, 10, {0, 0, 100, 10}, {4, 14, 92, 0}, {0, 10, 100, 0}, 21},
                       Place{1.0f, 6, 40, {0, 0, 6, 25}, {4, 29, 0, 7}, {0, 40, 6, 0}, 21}));

//==============================================================================
namespace
{
// selectedIndex counts in the whole catalogue, marked in the rows left by the search; they differ
// as soon as a row above is filtered out.
struct FilterCase
{
    const char* search;
    int selectedIndex;
    const char* rows;
    int marked;
};

void PrintTo (const FilterCase& c, std::ostream* os)
{
    *os << "search \"" << c.search << "\", selected " << c.selectedIndex;
}

class ModuleViewFilter : public ::testing::TestWithParam<FilterCase>
{
};
} // namespace

TEST_P (ModuleViewFilter, ReturnKeepsTheMatchingRowsInCatalogueOrderAndMarksTheSelectedOneIfShown)
{
    const auto c = GetParam();
    auto catalogue = comps();
    PickerFixture f;
    f.view.updateData (catalogue->list, c.selectedIndex);
    // Taken before the search, to prove afterwards that filtering left the selection alone.
    const int code = f.view.selectedCode();

    search (f.view, c.search);

    EXPECT_EQ (f.view.rowNames().joinIntoString (","), c.rows);
    EXPECT_EQ (markedRow (f.view), c.marked);
    // A search never changes what is selected, and tells nobody.
    EXPECT_EQ (f.view.selectedCode(), code);
    EXPECT_EQ (f.log.text(), "");
}

// Matching ignores case and finds the text anywhere in the name. With "o" only Tube drops out, so
// Octave moves from index 4 to row 3; with "COMP" Red Comp moves from index 2 to row 1.
INSTANTIATE_TEST_SUITE_P (Searches, ModuleViewFilter,
                          ::testing::Values (FilterCase{"", 1, "Black Comp,Tube,Red Comp,Chorus,Octave", 1},
                                             FilterCase{"ac", 0, "Black Comp", 0},
                                             FilterCase{"COMP", 2, "Black Comp,Red Comp", 1},
                                             FilterCase{"o", 4, "Black Comp,Red Comp,Chorus,Octave", 3},
                                             // The selected effect hidden: no row is marked.
                                             FilterCase{"comp", 1, "Black Comp,Red Comp", -1},
                                             FilterCase{"xyz", 0, "", -1}));

TEST (ModuleView, TypingAloneDoesNotFilterAndClearingTheSearchMarksTheSelectedEffectAgain)
{
    auto catalogue = comps();
    PickerFixture f;
    f.view.updateData (catalogue->list, 1);

    // The text is set with a change notification but without Return, and the message loop runs
    // briefly, so a filter hooked to typing would show up in the row count.
    f.view.searchBar.editor.setText ("comp", true);
    testing_support::pumpFor (5);
    EXPECT_EQ (f.view.rowNames().size(), 5);

    search (f.view, "comp");
    // Tube is in use but does not match. The mark goes while the selection stays, which is why
    // clearing the search can bring the mark back to row 1.
    EXPECT_EQ (markedRow (f.view), -1);
    search (f.view, "");
    EXPECT_EQ (f.view.rowNames().size(), 5);
    EXPECT_EQ (markedRow (f.view), 1);
    EXPECT_EQ (f.view.selectedCode(), 2);
    EXPECT_EQ (f.log.text(), "");
}

//==============================================================================
namespace
{
// index is what is passed to the fill; code, selectedName and marked are what the picker must hold
// afterwards.
struct FillCase
{
    const char* name;
    int index;
    int code;
    const char* selectedName;
    int marked;
};

void PrintTo (const FillCase& c, std::ostream* os)
{
    *os << c.name;
}

class ModuleViewFill : public ::testing::TestWithParam<FillCase>
{
};
} // namespace

TEST_P (ModuleViewFill, AnIndexOutsideTheCatalogueClearsTheSelection)
{
    const auto c = GetParam();
    auto catalogue = comps();
    auto other = std::make_unique<Catalogue> ("FX2", std::vector<Effect>{{"Flanger", 2}, {"Phaser", 3}});
    PickerFixture f;
    // FX1's Tube has code 2, as FX2's Flanger has: a kept code would mark Flanger.
    f.view.updateData (catalogue->list, 1);
    // Matches Tube but neither Flanger nor Phaser, so a search kept across the fill would leave
    // the new list empty.
    search (f.view, "be");

    f.view.updateData (other->list, c.index);

    EXPECT_EQ (f.view.pickerModuleName(), "FX2");
    EXPECT_EQ (f.view.selectedCode(), c.code);
    EXPECT_EQ (f.view.selectedEffectName(), c.selectedName);
    EXPECT_EQ (markedRow (f.view), c.marked);
    // Filling clears the search.
    EXPECT_EQ (f.view.searchBar.editor.getText(), "");
    EXPECT_EQ (f.view.rowNames().joinIntoString (","), "Flanger,Phaser");
    EXPECT_EQ (f.log.text(), "");
}

// The second catalogue has two entries, so 2 is the first index past its end. It and both negative
// indexes must give the same cleared state: code -1, no name, no mark.
INSTANTIATE_TEST_SUITE_P (Indexes, ModuleViewFill,
                          ::testing::Values (FillCase{"first", 0, 2, "Flanger", 0}, FillCase{"last", 1, 3, "Phaser", 1},
                                             FillCase{"unknownCode", -1, -1, "", -1}, FillCase{"off", -2, -1, "", -1},
                                             FillCase{"pastTheEnd", 2, -1, "", -1}),
                          [] (const auto& param) { return std::string (param.param.name); });

// A pick is told only when the code changes, so a code left over from the previous module could
// swallow the user's first click.
TEST (ModuleView, AfterAnUnknownIndexTheFirstRealPickOfTheOverlappingCodeIsReported)
{
    auto catalogue = comps();
    auto other = std::make_unique<Catalogue> ("FX2", std::vector<Effect>{{"Flanger", 2}, {"Phaser", 3}});
    PickerFixture f;
    f.view.updateData (catalogue->list, 1);
    // Index -1 has to clear code 2 held from FX1's Tube. If it stayed, the click on Flanger, also
    // code 2, would look like no change.
    f.view.updateData (other->list, -1);

    leftClick (f.view, 0);

    EXPECT_EQ (f.log.text(), "pick FX2 2");
    EXPECT_EQ (f.view.selectedEffectName(), "Flanger");
}

TEST (ModuleView, EmptyListsAndAnUnsetSelectionBreakNothing)
{
    juce::OwnedArray<AlgorithmModel> empty;
    PickerFixture f;
    // Before any module: nothing selected.
    EXPECT_EQ (f.view.selectedCode(), -1);
    EXPECT_EQ (f.view.codeOfRow (0), -1);
    // Keys, search and queries must all cope with a picker that has never been filled.
    for (auto key : {juce::KeyPress::upKey, juce::KeyPress::downKey, juce::KeyPress::homeKey})
        pressKey (f.view, juce::KeyPress (key));
    search (f.view, "x");

    // Index 0 is already outside an empty list, so nothing gets selected, and with no entry to
    // read it from the module name is empty too.
    f.view.updateData (empty, 0);
    EXPECT_EQ (f.view.pickerModuleName(), "");
    EXPECT_EQ (f.view.selectedCode(), -1);
    EXPECT_EQ (f.view.getNumRows(), 0);
    for (auto key : {juce::KeyPress::upKey, juce::KeyPress::downKey, juce::KeyPress::endKey})
        pressKey (f.view, juce::KeyPress (key));
    search (f.view, "x");
    // A report about user IRs may arrive when there are no rows to rename; the pump lets any
    // deferred update run.
    f.reports.report ([] (ReportListener& l) { l.userIRChanged (0); });
    testing_support::pumpFor (5);
    // Forces a paint of the empty picker, so the drawing code is exercised as well.
    f.view.createComponentSnapshot (f.view.getLocalBounds());

    EXPECT_EQ (f.log.text(), "");
    EXPECT_EQ (markedRow (f.view), -1);
}

// Up and Down from the keyboard, as the window hands them to the list that has the focus: the
// list's own key handling would move its mark and pick nothing.
TEST (ModuleView, ArrowKeysFromTheWindowPickTheNextAndThePreviousEffect)
{
    auto catalogue = comps();
    PickerFixture f;
    f.view.updateData (catalogue->list, 2);
    // Keyboard focus needs a component that is on a real window, so the picker is put into one
    // before the list grabs the focus.
    views_test::PeerWindow window (f.view);
    f.view.listBox.grabKeyboardFocus(); // as a click on a row gives it
    ASSERT_TRUE (f.view.listBox.hasKeyboardFocus (true));

    EXPECT_TRUE (window.press (juce::KeyPress (juce::KeyPress::downKey)));
    EXPECT_TRUE (window.press (juce::KeyPress (juce::KeyPress::upKey)));
    EXPECT_TRUE (window.press (juce::KeyPress (juce::KeyPress::upKey)));

    // From Red Comp in row 2: down to Chorus (17), up to Red Comp (3), up to Tube (2). Each key is
    // one pick, told in order.
    EXPECT_EQ (f.log.text(), "pick FX1 17 | pick FX1 3 | pick FX1 2");
    EXPECT_EQ (f.view.selectedCode(), 2);
    EXPECT_EQ (markedRow (f.view), 1);
}

//==============================================================================
namespace
{
// How the parameterised test performs a case; for key, rowOrKey holds a key code instead of a row.
enum class Gesture
{
    leftClick,
    rightClick,
    middleClick,
    key,
};

struct GestureCase
{
    const char* name;
    const char* search; // applied before the gesture
    int selectedIndex;  // in the catalogue
    Gesture gesture;
    int rowOrKey; // the row clicked, or the key code
    const char* picks;
    int marked; // afterwards
};

void PrintTo (const GestureCase& c, std::ostream* os)
{
    *os << c.name;
}

class ModuleViewGestures : public ::testing::TestWithParam<GestureCase>
{
};
} // namespace

TEST_P (ModuleViewGestures, OnlyARealChangeOfEffectIsAPick)
{
    const auto c = GetParam();
    auto catalogue = comps();
    PickerFixture f;
    f.view.updateData (catalogue->list, c.selectedIndex);
    // The filter goes on after the fill, since filling would clear it. The row of a case therefore
    // counts in the filtered list.
    if (*c.search != 0)
        search (f.view, c.search);

    switch (c.gesture)
    {
        case Gesture::leftClick:
            leftClick (f.view, c.rowOrKey);
            break;
        case Gesture::rightClick:
            rightClick (f.view, c.rowOrKey);
            break;
        case Gesture::middleClick:
            clickRow (f.view, c.rowOrKey, juce::ModifierKeys::middleButtonModifier);
            break;
        case Gesture::key:
            pressKey (f.view, juce::KeyPress (c.rowOrKey));
            break;
    }

    EXPECT_EQ (f.log.text(), c.picks);
    // Checked apart from the picks, because the list box can move its own mark without anything
    // being picked.
    EXPECT_EQ (markedRow (f.view), c.marked);
    // The marked row always shows the selected effect.
    if (c.marked >= 0)
    {
        EXPECT_EQ (f.view.codeOfRow (c.marked), f.view.selectedCode());
    }
}

// With "comp" shown, row 1 is Red Comp, so a click there picks code 3. When the search hides the
// selected Tube, Down starts at the first row shown (code 1) and Up does nothing. Page Down, End
// and Home must be taken by the picker's key listener: pressKey hands an unclaimed key to the list
// box, which would move the mark away from the selected effect.
INSTANTIATE_TEST_SUITE_P (
    Gestures, ModuleViewGestures,
    ::testing::Values (
        GestureCase{"leftClickAnotherRow", "", 1, Gesture::leftClick, 3, "pick FX1 17", 3},
        GestureCase{"leftClickTheSelectedRow", "", 1, Gesture::leftClick, 1, "", 1},
        GestureCase{"rightClickTheSelectedRow", "", 1, Gesture::rightClick, 1, "", 1},
        GestureCase{"rightClickAnotherRow", "", 1, Gesture::rightClick, 4, "pick FX1 33", 4},
        GestureCase{"middleClick", "", 1, Gesture::middleClick, 4, "", 1},
        GestureCase{"leftClickInAFilteredList", "comp", 0, Gesture::leftClick, 1, "pick FX1 3", 1},
        GestureCase{"upFromTheMiddle", "", 2, Gesture::key, juce::KeyPress::upKey, "pick FX1 2", 1},
        GestureCase{"downFromTheMiddle", "", 2, Gesture::key, juce::KeyPress::downKey, "pick FX1 17", 3},
        GestureCase{"upOnTheFirstRow", "", 0, Gesture::key, juce::KeyPress::upKey, "", 0},
        GestureCase{"downOnTheLastRow", "", 4, Gesture::key, juce::KeyPress::downKey, "", 4},
        GestureCase{"downInAFilteredList", "comp", 0, Gesture::key, juce::KeyPress::downKey, "pick FX1 3", 1},
        GestureCase{"downWithNoRowMarked", "comp", 1, Gesture::key, juce::KeyPress::downKey, "pick FX1 1", 0},
        GestureCase{"upWithNoRowMarked", "comp", 1, Gesture::key, juce::KeyPress::upKey, "", -1},
        GestureCase{"strayLetter", "", 2, Gesture::key, 'a', "", 2},
        GestureCase{"strayReturn", "", 2, Gesture::key, juce::KeyPress::returnKey, "", 2},
        GestureCase{"pageDownKeepsTheMark", "", 0, Gesture::key, juce::KeyPress::pageDownKey, "", 0},
        GestureCase{"endKeepsTheMark", "", 0, Gesture::key, juce::KeyPress::endKey, "", 0},
        GestureCase{"homeKeepsTheMark", "", 4, Gesture::key, juce::KeyPress::homeKey, "", 4}),
    [] (const auto& param) { return std::string (param.param.name); });

// A listener may destroy the picker while being told of a pick, so the picker must touch neither
// itself nor its remaining listeners after that call.
TEST (ModuleView, APickerDeletedByAListenerStopsTellingTheOthers)
{
    auto catalogue = comps();
    FakeReports reports;
    auto view = std::make_unique<ModuleView> (reports);
    view->setSize (150, 266);
    view->updateData (catalogue->list, 0);

    PickLog first;
    // Holds a reference to the test's own pointer, so resetting it destroys the picker in the
    // middle of its notification.
    struct Deleter : EffectSelectListener
    {
        void effectSelected (juce::Component*) override { owner.reset(); }
        void effectMenuSelected (juce::Component*, int, int) override {}
        std::unique_ptr<ModuleView>& owner;
        explicit Deleter (std::unique_ptr<ModuleView>& o)
            : owner (o)
        {
        }
    } deleter (view);
    auto firstJoined = view->joinEffectSelect (first);
    // Joined last but told first: the log's emptiness below depends on listeners being called from
    // the newest to the oldest. Both registrations also outlive the picker and must be able to go
    // after it.
    auto lastJoined = view->joinEffectSelect (deleter);

    // The key listener has to report the key as handled even though the picker is gone by then;
    // otherwise pressKey would go on to use the list box of the destroyed view.
    pressKey (*view, juce::KeyPress (juce::KeyPress::downKey));

    EXPECT_EQ (view, nullptr);
    EXPECT_EQ (first.text(), "");
}

TEST (ModuleView, AListenerWhoseRegistrationWentHearsNothing)
{
    auto catalogue = comps();
    PickerFixture f;
    f.view.updateData (catalogue->list, 0);
    // Giving up the registration is all it takes to stop listening. The click still selects row 2,
    // code 3, since the selection does not depend on anyone hearing it.
    f.registration.reset();
    leftClick (f.view, 2);
    EXPECT_EQ (f.log.text(), "");
    EXPECT_EQ (f.view.selectedCode(), 3);
}

//==============================================================================
namespace
{
// One right click on the CAB list, and what is chosen if a menu opens. choice has no effect in the
// cases where menu is false.
struct MenuCase
{
    const char* name;
    const char* search;
    int row;         // right-clicked, in the list as shown
    bool menu;       // whether the IR menu opens
    int choice;      // the item chosen, 0 to dismiss
    const char* log; // picks and menu choices
};

void PrintTo (const MenuCase& c, std::ostream* os)
{
    *os << c.name;
}

class ModuleViewIRMenu : public ::testing::TestWithParam<MenuCase>
{
};
} // namespace

TEST_P (ModuleViewIRMenu, OpensOnlyOnCabRowsFrom70OfTheListAsShown)
{
    const auto c = GetParam();
    // Made before the click, so that the menu is recorded here and the test can answer it later
    // with choose().
    platform::RecordingPopupMenus menus;
    // Slot 0 named "My IR", slot 3 "Cab IR" (it matches a search for cabinets), the others empty.
    auto catalogue = Catalogue::cab ({"My IR", "", "", "Cab IR"});
    PickerFixture f;
    f.view.updateData (catalogue->list, 4); // Cab 5 in use
    if (*c.search != 0)
        search (f.view, c.search);

    // The click picks the row first and opens the menu afterwards, so the pick comes before the
    // menu choice in the expected logs.
    rightClick (f.view, c.row);

    ASSERT_EQ (menus.shown.size(), c.menu ? 1u : 0u);
    if (c.menu)
    {
        EXPECT_EQ (menus.shown[0].items.joinIntoString (","), "1 Rename,2 Delete");
        // Choosing 0 dismisses the menu and must tell the listeners nothing, which leaves only the
        // pick in the log.
        menus.choose (0, c.choice);
    }
    EXPECT_EQ (f.log.text(), c.log);
}

// Unfiltered, slot n sits in row 70 + n with code 144 + n, so row 79 is code 153. A search for
// "cab" keeps all 70 cabinets and slot 3, which lands in row 70. A search for "ir" puts slot 0 in
// row 0: it is picked, but gets no menu because the rule goes by the row shown. Empty slots such
// as row 75 have the menu too.
INSTANTIATE_TEST_SUITE_P (
    Rows, ModuleViewIRMenu,
    ::testing::Values (MenuCase{"lastCabinet", "", 69, false, 0, "pick CAB 70"},
                       MenuCase{"firstUserIR", "", 70, true, 2, "pick CAB 144 | menu row 70 code 144 item 2"},
                       MenuCase{"lastUserIR", "", 79, true, 1, "pick CAB 153 | menu row 79 code 153 item 1"},
                       MenuCase{"dismissed", "", 75, true, 0, "pick CAB 149"},
                       // Filtered: row 70 of the list as shown is slot 3.
                       MenuCase{"filteredRow70", "cab", 70, true, 1, "pick CAB 147 | menu row 70 code 147 item 1"},
                       MenuCase{"filteredRowBelow70", "ir", 0, false, 0, "pick CAB 144"},
                       MenuCase{"selectedCabinetRow", "", 4, false, 0, ""}),
    [] (const auto& param) { return std::string (param.param.name); });

TEST (ModuleView, RightClickOnTheUserIRInUseOpensTheMenuWithoutAPick)
{
    platform::RecordingPopupMenus menus;
    auto catalogue = Catalogue::cab ({"My IR"});
    PickerFixture f;
    // Index 70 is slot 0, code 144, so the right click meets the effect already in use and there
    // is no pick to tell.
    f.view.updateData (catalogue->list, 70);

    rightClick (f.view, 70);
    ASSERT_EQ (menus.shown.size(), 1u);
    menus.choose (0, irMenuRename);

    EXPECT_EQ (f.log.text(), "menu row 70 code 144 item 1");
}

TEST (ModuleView, NoIRMenuOutsideTheCabList)
{
    platform::RecordingPopupMenus menus;
    auto cab = Catalogue::cab ({});
    // The same entries listed under another module.
    std::vector<Effect> effects;
    for (auto* entry : cab->list)
        effects.push_back ({entry->Name, entry->effectCode()});
    // Same names and codes as the CAB list; only the module differs, so the missing menu is due to
    // the module. Row 75 is still code 149 and is picked as usual.
    Catalogue amp ("AMP", effects);
    PickerFixture f;
    f.view.updateData (amp.list, 0);

    rightClick (f.view, 75);

    EXPECT_TRUE (menus.shown.empty());
    EXPECT_EQ (f.log.text(), "pick AMP 149");
}

TEST (ModuleView, TheMenuActsOnTheUserIRItWasOpenedOnWhereverItIsShownWhenChosen)
{
    platform::RecordingPopupMenus menus;
    auto catalogue = Catalogue::cab ({"My IR", "", "", "Cab IR"});
    auto fx1 = comps();
    PickerFixture f;
    // Index 73 is slot 3, code 147. With it in use from the start, the right clicks on it add no
    // picks to the log.
    f.view.updateData (catalogue->list, 73);

    // The list is filtered while the menu is open: slot 3 moves from row 73 to row 70.
    rightClick (f.view, 73);
    search (f.view, "cab");
    menus.choose (0, irMenuDelete);
    // The menu remembers the entry and not the row it was opened on: the choice is told with row
    // 70, where the entry is now, instead of 73.
    EXPECT_EQ (f.log.text(), "menu row 70 code 147 item 2");
    f.log.lines.clear();

    // Hidden by a search, or another module shown: the choice reaches nobody.
    rightClick (f.view, 70);
    // Leaves only "My IR", so the slot the second menu was opened on has no row to be told with.
    search (f.view, "my");
    menus.choose (1, irMenuDelete);
    search (f.view, "");
    // In the full list row 70 is slot 0, which is not in use, so this click adds the one pick
    // expected below.
    rightClick (f.view, 70);
    f.view.updateData (fx1->list, 0);
    // Menus are numbered in the order they were opened, answered or not, so this answers the
    // third. Its slot is not in the FX1 list now shown.
    menus.choose (2, irMenuRename);
    EXPECT_EQ (f.log.text(), "pick CAB 144");
}

TEST (ModuleView, AMenuChosenAfterThePickerWentDoesNothing)
{
    platform::RecordingPopupMenus menus;
    auto catalogue = Catalogue::cab ({"My IR"});
    FakeReports reports;
    PickLog log;
    {
        // The registration is declared after the view and so goes first at the end of the block;
        // reports and log are declared outside and outlive both.
        ModuleView view (reports);
        view.setSize (150, 266);
        view.updateData (catalogue->list, 70);
        auto joined = view.joinEffectSelect (log);
        rightClick (view, 70);
    }
    ASSERT_EQ (menus.shown.size(), 1u);
    // With the registration gone the log would stay empty in any case; the point is also that the
    // late choice must not reach into the destroyed picker.
    menus.choose (0, irMenuDelete);
    EXPECT_EQ (log.text(), "");
}

//==============================================================================
TEST (ModuleView, AUserIRReportShowsTheCataloguesNewNameKeepingSearchAndSelection)
{
    auto catalogue = Catalogue::cab ({"", "Old"});
    PickerFixture f;
    // Index 71 is slot 1, code 145, the entry that loses its name further down.
    f.view.updateData (catalogue->list, 71);
    search (f.view, "o");

    // The report router has written the unit's name into the catalogue before it reports.
    catalogue->list[70]->Name = "Room";
    catalogue->list[71]->Name = "";
    // The report names slot 0 only, yet the expected rows need slot 1's new name as well: the
    // filter has to run again over the whole list.
    f.reports.report ([] (ReportListener& l) { l.userIRChanged (0); });
    // The picker may refresh later, from the message loop, so the test waits for the new name
    // instead of reading it at once.
    ASSERT_TRUE (testing_support::pumpUntil ([&] { return f.view.rowNames()[0] == "Room"; }));

    EXPECT_EQ (f.view.rowNames().joinIntoString (","), "Room");
    EXPECT_EQ (f.view.searchBar.editor.getText(), "o");
    EXPECT_EQ (f.view.selectedCode(), 145);
    // The selected slot is now nameless and no longer matches "o", so it has no row to mark, but
    // its code is kept.
    EXPECT_EQ (markedRow (f.view), -1);
    search (f.view, "");
    EXPECT_EQ (f.view.rowNames()[70], "Room");
    EXPECT_EQ (f.view.rowNames()[71], "");
    // The mark is found again by the selected entry and not by its name, which is empty now.
    EXPECT_EQ (markedRow (f.view), 71);
    EXPECT_EQ (f.log.text(), "");
}
