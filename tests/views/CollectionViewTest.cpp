// The module strip and its tiles against the simulated unit: where the tiles lie for a chain order
// and a scale, what a patch shows, the user's clicks as the listeners hear them, the unit's module
// switches, and how a tile draws its states.
#include "TilesTestSupport.h"

#include "model/DataManager.h"
#include "sim/SimReports.h"
#include "support/TestSupport.h"

#include <functional>

using namespace tiles_test;

namespace
{
/** A tile's y, width and height. */
struct TileSize
{
    int y, width, height;
};

struct PlacementCase
{
    const char* what;
    float scale;
    // Entry m is the place of module m in the chain, not the module at place m: {1, 2, 0, ...}
    // puts module 2 first and module 0 second.
    juce::Array<juce::uint8> order;
    /** The x of each module's tile, MODULETYPE order. */
    std::array<int, kNumModules> x;
    TileSize size;
};

// Tiles stand 83 apart, the width of 63 plus the left margin of 20. Margin and width are scaled
// and cut to whole pixels before they are added: at 1.6 they are 32 and 100, so the step is 132
// and place 8 lies at 32 + 8 * 132 = 1088.
const std::array<int, kNumModules> standardAt1{20, 103, 186, 269, 352, 435, 518, 601, 684};
const TileSize at1{3, 63, 103}, at125{3, 78, 128}, at16{4, 100, 164};

const PlacementCase placements[] = {
    {"0..8 at 1.0", 1.0f, bytes ({0, 1, 2, 3, 4, 5, 6, 7, 8}), standardAt1, at1},
    {"AMP first at 1.0", 1.0f, bytes ({1, 2, 0, 3, 4, 5, 6, 7, 8}), {103, 186, 20, 269, 352, 435, 518, 601, 684}, at1},
    {"reversed at 1.6", 1.6f, bytes ({8, 7, 6, 5, 4, 3, 2, 1, 0}), {1088, 956, 824, 692, 560, 428, 296, 164, 32}, at16},
    {"at 1.25", 1.25f, bytes ({0, 1, 2, 3, 4, 5, 6, 7, 8}), {25, 128, 231, 334, 437, 540, 643, 746, 849}, at125},
    // Not a permutation of 0..8: every tile keeps one place, in the order 0..8.
    {"a position twice", 1.0f, bytes ({0, 0, 1, 2, 3, 4, 5, 6, 7}), standardAt1, at1},
    {"a position past 8", 1.0f, bytes ({1, 2, 0, 3, 4, 5, 6, 7, 9}), standardAt1, at1},
    {"eight entries", 1.0f, bytes ({1, 2, 0, 3, 4, 5, 6, 7}), standardAt1, at1},
    {"ten entries", 1.0f, bytes ({1, 2, 0, 3, 4, 5, 6, 7, 8, 9}), standardAt1, at1},
    {"none", 1.0f, {}, standardAt1, at1},
};

// Members are destroyed in reverse order, so the registration leaves the strip while both the
// strip and the log still exist. Keep it declared last.
class CollectionViewTest : public pages_test::PagesTest
{
protected:
    CollectionViewTest() { registration = strip.joinItemSelect (log); }

    CollectionCell& tile (int module) { return *strip.cells[module]; }

    CollectionView strip{reports()};
    ItemLog log;
    ListenerRegistration registration;
};
} // namespace

TEST_F (CollectionViewTest, TilesLieInChainOrderAtTheScale)
{
    for (const auto& c : placements)
    {
        SCOPED_TRACE (c.what);
        // The scale is shared by the whole program and has to be set before the order is given,
        // since that call lays out the tiles. The table ends with cases at 1.0, which leaves the
        // scale there.
        ConstVar::getInstance()->scale = c.scale;
        strip.updateCellsOrder (c.order);
        for (int m = 0; m < kNumModules; ++m)
            EXPECT_EQ (tile (m).getBounds(),
                       juce::Rectangle<int> (c.x[(size_t)m], c.size.y, c.size.width, c.size.height))
                << kModuleNames[m];
    }
}

TEST_F (CollectionViewTest, StartsWithFirstEffectsFx1SelectedInOrder)
{
    auto& catalogue = *DataManager::instance();
    for (int m = 0; m < kNumModules; ++m)
    {
        EXPECT_EQ (tile (m).getName(), kModuleNames[m]);
        EXPECT_EQ (tile (m).moduleSwitch->getName(), kModuleNames[m]);
        // Before a patch is shown, each tile is named after the first effect of its module in the
        // catalogue.
        EXPECT_EQ (tile (m).caption, catalogue.getEffectsArray (kModuleNames[m])[0]->Name);
        EXPECT_EQ (tile (m).selected, m == MODULE_FX1);
        EXPECT_EQ (tile (m).getX(), standardAt1[(size_t)m]);
    }
}

TEST_F (CollectionViewTest, ShowsAPatchWithoutSendingOrTelling)
{
    auto& current = patch();
    for (int m = 0; m < kNumModules; ++m)
        current.effects[m]->switchOn = m % 2 == 0;
    // AMP at place 0, FX1 at place 1. The array is 16 bits wide, as in the patch, while
    // updateCellsOrder takes single bytes.
    const juce::int16 ampFirst[] = {1, 2, 0, 3, 4, 5, 6, 7, 8};
    std::copy (std::begin (ampFirst), std::end (ampFirst), current.chainOrder);
    clearSent();

    strip.updateValue (&current);

    for (int m = 0; m < kNumModules; ++m)
    {
        EXPECT_EQ (tile (m).moduleSwitch->getToggleState(), m % 2 == 0) << kModuleNames[m];
        // The CAB tile is left out because its caption follows the effect code through the
        // catalogue, not the slot's name; a test of its own below covers it.
        if (m != MODULE_CAB)
        {
            EXPECT_EQ (tile (m).caption, current.effects[m]->effectName) << kModuleNames[m];
        }
    }
    EXPECT_EQ (tile (MODULE_AMP).getX(), 20);
    EXPECT_EQ (tile (MODULE_FX1).getX(), 103);
    EXPECT_TRUE (sent().empty());
    EXPECT_EQ (log.text(), "");

    strip.updateValue (nullptr);
    EXPECT_EQ (tile (MODULE_AMP).getX(), 20) << "no patch changes nothing";
}

TEST_F (CollectionViewTest, ChainEntriesThatAreNoPositionsShowTheOrder0To8)
{
    // From a patch file an entry can be any 16-bit value; its low byte alone would read as FX1 second.
    const juce::int16 entries[] = {1, 256, 2, 3, 4, 5, 6, 7, 8};
    std::copy (std::begin (entries), std::end (entries), patch().chainOrder);
    strip.updateValue (&patch());
    for (int m = 0; m < kNumModules; ++m)
        EXPECT_EQ (tile (m).getX(), standardAt1[(size_t)m]) << kModuleNames[m];
}

// The code decides the caption: 144 is the first user IR and 145 the second, and the catalogue's
// current name wins over the one stored in the slot. An unnamed IR shows "User IR", and the slot's
// own name is used only when the catalogue does not know the code.
TEST_F (CollectionViewTest, CabTileNamesTheUserIrByTheCatalogue)
{
    auto& catalogue = *DataManager::instance();
    catalogue.userIREntry (0)->Name = "My Room IR";
    catalogue.userIREntry (1)->Name = {};
    const auto* firstCabinet = catalogue.getEffectsArray ("CAB")[0];

    struct Case
    {
        const char* what;
        int code;
        juce::String slotName, caption;
    };
    const Case cases[] = {
        {"a named user IR", 144, "old name", "My Room IR"},
        {"an empty user IR slot", 145, "", "User IR"},
        {"a cabinet", firstCabinet->effectCode(), "stale", firstCabinet->Name},
        {"a code the catalogue lacks: the slot's own name", 999, "Lost Cab", "Lost Cab"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto& cab = *patch().effects[MODULE_CAB];
        cab.code = c.code;
        cab.effectName = c.slotName;
        strip.updateValue (&patch());
        EXPECT_EQ (tile (MODULE_CAB).caption, c.caption);
    }
}

TEST_F (CollectionViewTest, ATileClickSelectsOnlyThatTileAndTellsEachListenerOnce)
{
    ItemLog second;
    auto secondRegistration = strip.joinItemSelect (second);
    clearSent();

    // The second round clicks a tile that is already selected. It must be told again, so a
    // listener gets one call per click, not one per change.
    for (int round = 0; round < 2; ++round)
    {
        pages_test::click (tile (MODULE_DLY));
        for (int m = 0; m < kNumModules; ++m)
            EXPECT_EQ (tile (m).selected, m == MODULE_DLY) << kModuleNames[m];
    }
    EXPECT_EQ (log.text(), "select DLY | select DLY");
    EXPECT_EQ (second.text(), "select DLY | select DLY");
    EXPECT_TRUE (sent().empty()) << "the strip itself sends nothing";

    // Ending the registration is what removes the listener; the log itself still exists, so its
    // count would grow if the strip still called it.
    secondRegistration.reset();
    pages_test::click (tile (MODULE_AMP));
    EXPECT_EQ (second.lines.size(), 2) << "a listener that left hears nothing";
}

TEST_F (CollectionViewTest, ASwitchClickTellsTheNewStateAndKeepsTheSelection)
{
    // Switched on silently first, so the log holds only the two clicks, and the first of them
    // switches off.
    tile (MODULE_DLY).moduleSwitch->setToggleState (true, juce::dontSendNotification);
    pages_test::click (*tile (MODULE_DLY).moduleSwitch);
    pages_test::click (*tile (MODULE_DLY).moduleSwitch);
    EXPECT_EQ (log.text(), "switch DLY off | switch DLY on");
    for (int m = 0; m < kNumModules; ++m)
        EXPECT_EQ (tile (m).selected, m == MODULE_FX1) << kModuleNames[m];
}

// The strip is destroyed inside its own call to the listeners. After each call it must find out
// whether it still exists before it touches a member or the next listener.
TEST_F (CollectionViewTest, AListenerThatDeletesTheStripEndsTheCall)
{
    struct Deleter : ItemSelectListener
    {
        void itemSelected (juce::Component*) override { owned.reset(); }
        void itemStateChanged (juce::Component*) override { owned.reset(); }
        std::unique_ptr<CollectionView> owned;
    };
    for (const bool onSwitch : {false, true})
    {
        SCOPED_TRACE (onSwitch ? "switch" : "tile");
        Deleter deleter;
        deleter.owned = std::make_unique<CollectionView> (reports());
        ItemLog earlier;
        // Joined first and yet expected to hear nothing: the strip calls the listener that joined
        // last first, so the deleter's turn comes before this one. Both registrations also end
        // after their strip is gone, which they have to allow for.
        auto earlierRegistration = deleter.owned->joinItemSelect (earlier);
        auto deleterRegistration = deleter.owned->joinItemSelect (deleter);
        auto& target = *deleter.owned->cells[MODULE_EQ];
        if (onSwitch)
            pages_test::click (*target.moduleSwitch);
        else
            pages_test::click (target);
        EXPECT_EQ (deleter.owned, nullptr);
        EXPECT_EQ (earlier.text(), "") << "the walk stops with the strip";
    }
}

TEST_F (CollectionViewTest, UnitReportsAreShownWithoutSendingOrTelling)
{
    auto& catalogue = *DataManager::instance();
    struct Case
    {
        const char* what;
        std::function<void()> unitReport;
        std::function<void()> check;
    };
    // Each case pairs what the unit reports with what the tiles must then show. The renamed IR is
    // slot 0, which the CAB tile shows because the set-up below gives it code 144.
    const Case cases[] = {
        {"RVB switched off", [this] { sim::sendControlChange (unit, 0, 48 + MODULE_RVB, 0); },
         [this]
         {
             for (int m = 0; m < kNumModules; ++m)
                 EXPECT_EQ (tile (m).moduleSwitch->getToggleState(), m != MODULE_RVB) << kModuleNames[m];
         }},
        {"DLY takes Analog Delay",
         [this] {
             report (0x10080001, {0, 2});
         },
         [this] { EXPECT_EQ (tile (MODULE_DLY).caption, "Analog Delay"); }},
        {"AMP first in the chain",
         [this] {
             report (0x2060D, {1, 2, 0, 3, 4, 5, 6, 7, 8});
         },
         [this]
         {
             EXPECT_EQ (tile (MODULE_AMP).getX(), 20);
             EXPECT_EQ (tile (MODULE_FX1).getX(), 103);
         }},
        {"the CAB's user IR renamed",
         [this]
         {
             pages_test::Bytes payload{0}; // slot 0, then 16 name bytes
             for (const char c : std::string ("Live Room"))
                 payload.push_back (c);
             // Pads the nine letters of the name with zeros to the full 16, which with the slot
             // byte makes 17.
             payload.resize (17, 0);
             report (0x20620, payload);
         },
         [this] { EXPECT_EQ (tile (MODULE_CAB).caption, "Live Room"); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Every case starts from the same patch: all switches on, the chain in order, the IR under
        // its old name. So RVB can be seen to go off alone, and no case relies on the one before.
        for (int m = 0; m < kNumModules; ++m)
            patch().effects[m]->switchOn = true;
        for (int m = 0; m < kNumModules; ++m)
            patch().chainOrder[m] = (juce::int16)m;
        catalogue.userIREntry (0)->Name = "Old Room";
        patch().effects[MODULE_CAB]->code = 144;
        strip.updateValue (&patch());
        clearSent();

        c.unitReport();
        // The report passes from the simulated unit through the manager to the strip. Each stage
        // is given time to finish in turn; a check made earlier could still read the old tiles.
        ASSERT_TRUE (unit.waitUntilIdle());
        settle();
        manager->processPendingMessages();
        settle();

        c.check();
        // The strip must tell its listeners only of clicks. If a report were told as a switch
        // click, the listeners would treat it as the user's doing.
        EXPECT_EQ (log.text(), "") << "a report is no gesture";
        EXPECT_TRUE (sent().empty()) << "a report is never echoed";
    }
}

namespace
{
/** A data folder of its own holding one plain red module picture and nothing else. */
class PlainPictures
{
public:
    PlainPictures()
        : folder (testing_support::testHome().getChildFile ("tile-pictures"))
        , scoped (folder)
    {
        // The image starts with undefined pixels (the false), so the clear has to cover all of it.
        // One solid colour makes the alpha read back from the tile depend only on how the tile
        // draws it.
        juce::Image image (juce::Image::ARGB, 61, 61, false);
        image.clear (image.getBounds(), juce::Colours::red);
        testing_support::writePng (image, folder.getChildFile ("Background/DLY.png"));
    }
    ~PlainPictures() { folder.deleteRecursively(); }

private:
    // Declared before the scoped folder, which is built from it. On the way out the files are
    // deleted first, and then the scope ends.
    juce::File folder;
    testing_support::ScopedDataFolder scoped;
};
} // namespace

TEST_F (CollectionViewTest, ADisabledTileIsFaintAndUnframed)
{
    PlainPictures pictures;
    // JUCE's cache keeps pictures loaded earlier, so an old DLY picture could be drawn instead of
    // the red one. The release at the end keeps the red one from later tests in the same way.
    juce::ImageCache::releaseUnusedImages();
    auto& dly = tile (MODULE_DLY);
    dly.selected = true;
    dly.caption = "Tape Echo";

    struct Case
    {
        const char* what;
        bool enabled;
        bool framed;
        int pictureAlpha;
    };
    // The tile stays selected in both cases, so the missing frame comes from being disabled alone.
    // The picture drops to an alpha of 0x44, 68 of 255.
    const Case cases[] = {{"enabled", true, true, 0xff}, {"disabled", false, false, 0x44}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The strip is disabled, not the tile: a JUCE component counts as enabled only while its
        // parents are too.
        strip.setEnabled (c.enabled);
        const auto image = dly.createComponentSnapshot (dly.getLocalBounds());
        // The frame's top edge lies along y 24, half a pixel either side; the picture starts at y 25.
        EXPECT_EQ (image.getPixelAt (31, 24).getAlpha() > 0, c.framed);
        if (c.framed)
        {
            EXPECT_GT (image.getPixelAt (31, 24).getGreen(), image.getPixelAt (31, 24).getBlue()) << "gold";
        }
        // The picture is 61 pixels high from y 25, so its middle is at 25 + 30 = 55.
        const auto middle = image.getPixelAt (31, 55);
        EXPECT_NEAR (middle.getAlpha(), c.pictureAlpha, 2);
        EXPECT_EQ (middle.getGreen(), 0) << "red";
        EXPECT_GT (middle.getRed(), 0);
    }
    juce::ImageCache::releaseUnusedImages();
}
