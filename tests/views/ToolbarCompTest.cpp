// The signal-chain order editor against the simulated unit: the items for a chain order, dragging
// them, what OK and Cancel report, and, through the completion the editor screen installs
// (ChainOrderCallback), what reaches the unit, the patch and the module tiles.
#include "TilesTestSupport.h"

#include "sim/SimReports.h"

using namespace tiles_test;

namespace
{
using pages_test::Bytes;

// Same header and address bytes 00 02 06 0D as the write frame checked further down, but 0x11
// stands where the write has 0x12 and no data comes before the closing F7.
const Bytes chainOrderRead{0xF0, 0x21, 0x25, 0x7F, 0x5A, 0x52, 0x2D, 0x64, 0x11, 0x00, 0x02, 0x06, 0x0D, 0xF7};

Bytes chainOrderFrame (const Bytes& positions)
{
    return pages_test::frame (0x2060D, positions);
}

// Tile x at scale 1 by place in the chain, 20 + 83 i, so the ninth is 20 + 83 * 8 = 684. With the
// order 0..8 a module's index is also its place.
const std::array<int, kNumModules> standardTiles{20, 103, 186, 269, 352, 435, 518, 601, 684};

class ToolbarCompTest : public pages_test::PagesTest
{
protected:
    // The screen member is built before this body runs, so clearing here also drops whatever its
    // construction sent; the tests can then compare sent() as a whole.
    ToolbarCompTest() { clearSent(); }

    ToolbarComp& editor() { return screen.chainEditor; }
    ZKToolBar& items() { return screen.chainEditor.toolbar; }
    // Cells are indexed by module, not by place, so a reordered chain shows as a changed x for the
    // same index.
    int tileX (int module) { return screen.strip().cells[module]->getX(); }
    // Entry m is the place of module m, not the module at place m: {1, 2, 0, ...} puts module 2,
    // AMP, first. There is no bounds check, so pass at most nine entries.
    void setChain (std::initializer_list<int> entries)
    {
        int m = 0;
        for (const int e : entries)
            patch().chainOrder[m++] = (juce::int16)e;
    }
    juce::Array<int> patchChain()
    {
        juce::Array<int> chain;
        for (const auto e : patch().chainOrder)
            chain.add (e);
        return chain;
    }

    ChainScreen screen{reports()};
};
} // namespace

TEST_F (ToolbarCompTest, ItemsFollowTheChainOrderAtTheScale)
{
    struct Case
    {
        const char* what;
        float scale;
        juce::Array<juce::uint8> order;
        // Item ids are module index + 1, listed by place, which makes them the inverse of the
        // order. Order {1, 2, 0, ...} puts module 2 at place 0, module 0 at 1 and module 1 at 2,
        // hence ids 3, 1, 2.
        juce::Array<int> ids; // left to right
        int itemWidth;
    };
    const auto standard = ints ({1, 2, 3, 4, 5, 6, 7, 8, 9});
    // An order that is not a permutation of 0..8 falls back as a whole to the standard one. The
    // eight-entry case shows this best: its entries start like "AMP first", yet nothing of them is
    // applied.
    const Case cases[] = {
        {"0..8", 1.0f, bytes ({0, 1, 2, 3, 4, 5, 6, 7, 8}), standard, 80},
        {"AMP first", 1.0f, bytes ({1, 2, 0, 3, 4, 5, 6, 7, 8}), ints ({3, 1, 2, 4, 5, 6, 7, 8, 9}), 80},
        {"reversed at 1.6", 1.6f, bytes ({8, 7, 6, 5, 4, 3, 2, 1, 0}), ints ({9, 8, 7, 6, 5, 4, 3, 2, 1}), 128},
        {"a position twice", 1.0f, bytes ({0, 0, 1, 2, 3, 4, 5, 6, 7}), standard, 80},
        {"positions past 8", 1.0f, bytes ({9, 10, 11, 12, 13, 14, 15, 16, 17}), standard, 80},
        {"eight entries", 1.0f, bytes ({1, 2, 0, 3, 4, 5, 6, 7}), standard, 80},
        {"none", 1.25f, {}, standard, 100},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ConstVar::getInstance()->scale = c.scale;
        editor().setSize ((int)(1000 * c.scale), (int)(572 * c.scale));
        // One editor serves every case, so each call must replace the items the previous case
        // left, including the reversed ones.
        editor().updateCellsOrder (c.order);
        EXPECT_EQ (editor().itemIds(), c.ids);
        for (int i = 0; i < items().getNumItems(); ++i)
        {
            auto* item = items().getItemComponent (i);
            EXPECT_EQ (item->getBounds(), juce::Rectangle<int> (i * c.itemWidth, 0, c.itemWidth, items().getHeight()));
            EXPECT_EQ (item->getButtonText(), kModuleNames[item->getItemId() - 1]);
            EXPECT_TRUE (item->isVisible());
        }
    }
}

TEST_F (ToolbarCompTest, ItemsLieOnTheNumberedPlacesOfTheBackground)
{
    // signalChainBackground.png numbers nine places of 80 x 80 from (216, 140), OK at (450, 236) and
    // Cancel at (650, 236), 74 x 33, at scale 1.
    screen.openChainEditor();
    // getLocalArea turns the item's own bounds into editor coordinates, so the toolbar's offset is
    // checked along with the item's. The ninth place starts at 216 + 80 * 8 = 856.
    for (int i = 0; i < kNumModules; ++i)
        EXPECT_EQ (editor().getLocalArea (items().getItemComponent (i), items().getItemComponent (i)->getLocalBounds()),
                   juce::Rectangle<int> (216 + 80 * i, 140, 80, 80));
    EXPECT_EQ (editor().okButton.getBounds(), juce::Rectangle<int> (450, 236, 74, 33));
    EXPECT_EQ (editor().cancelButton.getBounds(), juce::Rectangle<int> (650, 236, 74, 33));
    EXPECT_TRUE (editor().okButton.getNormalImage().isValid());
    EXPECT_TRUE (editor().cancelButton.getNormalImage().isValid());
}

TEST_F (ToolbarCompTest, DraggingReordersAndNeverLosesAnItem)
{
    screen.openChainEditor();
    dragItem (items(), 3, 0);
    EXPECT_EQ (editor().itemIds(), ints ({3, 1, 2, 4, 5, 6, 7, 8, 9}));
    // With items 80 wide, x 240 is the left edge of the fourth place, so item 9 lands between 2
    // and 4.
    dragItem (items(), 9, 240);
    EXPECT_EQ (editor().itemIds(), ints ({3, 1, 2, 9, 4, 5, 6, 7, 8}));

    // Dragged off the strip and let go outside it: the item stays where it was.
    auto* item = itemWithId (items(), 5);
    ASSERT_NE (item, nullptr);
    // JUCE's stock toolbar takes an item out when its drag leaves the bar. Both the id list and
    // the item's parent are checked, because the item must stay in the list and remain a child of
    // the strip.
    items().itemDragExit (dragOf (items(), item, 2000));
    EXPECT_EQ (editor().itemIds(), ints ({3, 1, 2, 9, 4, 5, 6, 7, 8}));
    EXPECT_EQ (item->getParentComponent(), &items());

    EXPECT_TRUE (sent().empty()) << "nothing is sent while dragging";
}

// The list handed to the completion has two meanings. After OK it holds places by module, from 0;
// with the cancelled flag set it holds item ids from left to right. AMP dragged first gives ids 3,
// 1, 2, ... and so places 1, 2, 0, ...
TEST_F (ToolbarCompTest, OkAndCancelReportTheOrderOrTheItems)
{
    struct Case
    {
        const char* what;
        std::function<void (ToolbarComp&)> gesture;
        bool ok;
        juce::Array<int> list;
        bool cancelled;
    };
    // In the last case removeToolbarItem takes an index, so 4 removes the fifth item, id 5. Eight
    // items cannot form an order of nine modules, so OK reports the remaining ids with the
    // cancelled flag set.
    const Case cases[] = {
        {"OK untouched", [] (ToolbarComp&) {}, true, ints ({0, 1, 2, 3, 4, 5, 6, 7, 8}), false},
        {"Cancel untouched", [] (ToolbarComp&) {}, false, ints ({1, 2, 3, 4, 5, 6, 7, 8, 9}), true},
        {"OK, AMP first", [] (ToolbarComp& e) { dragItem (e.toolbar, 3, 0); }, true, ints ({1, 2, 0, 3, 4, 5, 6, 7, 8}),
         false},
        {"Cancel, AMP first", [] (ToolbarComp& e) { dragItem (e.toolbar, 3, 0); }, false,
         ints ({3, 1, 2, 4, 5, 6, 7, 8, 9}), true},
        {"OK with CAB missing acts as Cancel", [] (ToolbarComp& e) { e.toolbar.removeToolbarItem (4); }, true,
         ints ({1, 2, 3, 4, 6, 7, 8, 9}), true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        juce::Component parent;
        ToolbarComp chain;
        parent.addAndMakeVisible (chain);
        chain.setSize (1000, 572);
        chain.updateCellsOrder ({});
        // Calls are collected rather than just the last one kept, so a click that reports twice
        // fails as surely as one that never reports.
        std::vector<std::pair<juce::Array<int>, bool>> calls;
        chain.completion = [&calls] (juce::Array<int> list, bool cancelled) { calls.emplace_back (list, cancelled); };

        c.gesture (chain);
        pages_test::click (c.ok ? chain.okButton : chain.cancelButton);

        ASSERT_EQ (calls.size(), 1u);
        EXPECT_EQ (calls[0].first, c.list);
        EXPECT_EQ (calls[0].second, c.cancelled);
        EXPECT_EQ (chain.getParentComponent(), nullptr) << "the editor closes";
    }

    juce::Component parent;
    ToolbarComp unset;
    parent.addAndMakeVisible (unset);
    pages_test::click (unset.okButton);
    EXPECT_EQ (unset.getParentComponent(), nullptr) << "without a completion a button only closes";
}

TEST_F (ToolbarCompTest, OkAppliesAmpFirstToThePatchTheUnitAndTheTiles)
{
    screen.openChainEditor();
    EXPECT_FALSE (screen.showSignalChainButton.isVisible());
    dragItem (items(), 3, 0);
    pages_test::click (editor().okButton);

    EXPECT_EQ (sent(), std::vector<Bytes>{chainOrderFrame ({0x01, 0x02, 0x00, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08})});
    // The bytes are spelled out once in full, so a mistake in the frame helper, which the other
    // checks rely on, cannot hide. The nine places follow the address directly, one byte per
    // module.
    EXPECT_EQ (sent().front(), (Bytes{0xF0, 0x21, 0x25, 0x7F, 0x5A, 0x52, 0x2D, 0x64, 0x12, 0x00, 0x02, 0x06,
                                      0x0D, 0x01, 0x02, 0x00, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0xF7}));
    EXPECT_EQ (patchChain(), ints ({1, 2, 0, 3, 4, 5, 6, 7, 8}));
    // AMP has place 0, FX1 place 1 and FX2 place 2, which gives the first three tile positions 20,
    // 103 and 186.
    EXPECT_EQ (tileX (MODULE_AMP), 20);
    EXPECT_EQ (tileX (MODULE_FX1), 103);
    EXPECT_EQ (tileX (MODULE_FX2), 186);
    EXPECT_EQ (editor().getParentComponent(), nullptr);
    EXPECT_TRUE (screen.showSignalChainButton.isVisible());
    EXPECT_FALSE (screen.signalChainShown);
}

TEST_F (ToolbarCompTest, CancelReadsTheUnitsOrderAndShowsThePatchs)
{
    // The last two modules swap places, so the patch's order differs both from the standard one
    // and from the dragged one. The checks below can then tell which of the three is shown.
    setChain ({0, 1, 2, 3, 4, 5, 6, 8, 7});
    screen.strip().updateValue (&patch());
    screen.openChainEditor();
    dragItem (items(), 3, 0);
    unit.setSilent (true); // the unit's answer is another test's
    pages_test::click (editor().cancelButton);

    // Cancel sends a read and no write; the patch keeps its own order until an answer arrives, and
    // the silent unit gives none.
    EXPECT_EQ (sent(), std::vector<Bytes>{chainOrderRead});
    EXPECT_EQ (patchChain(), ints ({0, 1, 2, 3, 4, 5, 6, 8, 7}));
    // DLY is expected at RVB's standard x, 684, and RVB at DLY's, 601; the other tiles keep their
    // own.
    for (int m = 0; m < kNumModules; ++m)
        EXPECT_EQ (tileX (m), standardTiles[(size_t)(m == MODULE_DLY   ? MODULE_RVB
                                                     : m == MODULE_RVB ? MODULE_DLY
                                                                       : m)])
            << kModuleNames[m];
    EXPECT_FALSE (screen.signalChainShown);
}

// OK sends only when the shown order differs from the patch's, but the screen is still told of the
// closing, so the button comes back.
TEST_F (ToolbarCompTest, OkWithTheOrderUnchangedSendsNothing)
{
    screen.openChainEditor();
    pages_test::click (editor().okButton);
    EXPECT_TRUE (sent().empty());
    EXPECT_EQ (screen.closings, 1);
}

TEST_F (ToolbarCompTest, TheEditorOpensAgainWithThePatchsOrder)
{
    screen.openChainEditor();
    screen.openChainEditor(); // ignored while shown
    dragItem (items(), 3, 0);
    unit.setSilent (true);
    pages_test::click (editor().cancelButton);

    // Closing took the editor off its parent, so opening must add it again and refill it from the
    // patch; the order dragged before Cancel is gone.
    screen.openChainEditor();
    EXPECT_EQ (editor().getParentComponent(), &screen);
    EXPECT_EQ (editor().itemIds(), ints ({1, 2, 3, 4, 5, 6, 7, 8, 9})) << "not the dropped arrangement";
    dragItem (items(), 9, 0);
    pages_test::click (editor().okButton);

    screen.openChainEditor();
    // Item 9 was dropped first and accepted with OK, so the patch now holds it. This third opening
    // is not closed, which leaves two closings.
    EXPECT_EQ (editor().itemIds(), ints ({9, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ (screen.closings, 2);
}

TEST_F (ToolbarCompTest, OrdersThatAreNoPermutationShowTheOrder0To8AndSendNothing)
{
    // Three ways to fail as a permutation: one place for all modules, a place past 8 with 8 itself
    // missing, and 8 twice with 0 missing.
    const std::vector<int> unitOrders[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 0, 3, 4, 5, 6, 7, 9}, {8, 8, 7, 6, 5, 4, 3, 2, 1}};
    screen.openChainEditor();
    for (const auto& order : unitOrders)
    {
        SCOPED_TRACE (juce::String (order[0]) + " " + juce::String (order[1]) + " ...");
        report (0x2060D, pages_test::Bytes (order.begin(), order.end()));
        ASSERT_EQ (patchChain(), juce::Array<int> (order.data(), (int)order.size())) << "the unit's bytes are kept";

        // What the editor screen does on the report: both show the patch's chain.
        screen.strip().updateCellsOrder (chain_order::of (patch()));
        editor().updateCellsOrder (chain_order::of (patch()));
        for (int m = 0; m < kNumModules; ++m)
            EXPECT_EQ (tileX (m), standardTiles[(size_t)m]) << kModuleNames[m];
        EXPECT_EQ (editor().itemIds(), ints ({1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_TRUE (sent().empty()) << "a report is never echoed";
    }

    // OK then puts a real order in place of the unit's bytes.
    pages_test::click (editor().okButton);
    // Unlike an untouched OK on a valid order, this one sends: the shown 0..8 differs from the
    // last reported bytes {8, 8, 7, ...} still in the patch.
    EXPECT_EQ (sent(), std::vector<Bytes>{chainOrderFrame ({0, 1, 2, 3, 4, 5, 6, 7, 8})});
    EXPECT_EQ (patchChain(), ints ({0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F (ToolbarCompTest, TheCompletionTakesAnOrderThatIsNoPermutationAsCancel)
{
    // A place used twice, too few entries, a place past 8, and an empty list.
    const juce::Array<int> lists[] = {
        ints ({0, 0, 1, 2, 3, 4, 5, 6, 7}), ints ({1, 2, 0}), ints ({1, 2, 0, 3, 4, 5, 6, 7, 9}), {}};
    unit.setSilent (true);
    for (const auto& list : lists)
    {
        SCOPED_TRACE (list.size());
        screen.openChainEditor();
        // Called directly with the cancelled flag false, because the OK button itself sets the
        // flag when an item is missing. The completion has to check the list on its own.
        editor().completion (list, false);
        EXPECT_EQ (sent(), std::vector<Bytes>{chainOrderRead});
        EXPECT_EQ (patchChain(), ints ({0, 1, 2, 3, 4, 5, 6, 7, 8}));
        EXPECT_FALSE (screen.signalChainShown);
        // Without this the next round would find two reads where exactly one is expected.
        clearSent();
    }
}
