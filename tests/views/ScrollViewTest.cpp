// The module strip's frame: a module's effect name on its tile, the selected tile, and where the
// viewport leaves the strip, which is where the editor screen's background draws the tiles' places.
#include "TilesTestSupport.h"

#include "model/DataManager.h"

using namespace tiles_test;

namespace
{
class ScrollViewTest : public pages_test::PagesTest
{
protected:
    CollectionCell& tile (int module) { return *frame.collectionView->cells[module]; }

    ScrollView frame{reports()};
};

/** A catalogue entry of a module name and effect name, as "algorithm.xml" has it. */
struct Entry
{
    Entry (const juce::String& module, const juce::String& name)
        : element ("Algorithm")
    {
        element.setAttribute ("Module", module);
        element.setAttribute ("Name", name);
        entry = std::make_unique<AlgorithmModel> (&element);
    }
    juce::XmlElement element;
    std::unique_ptr<AlgorithmModel> entry;
};
} // namespace

TEST_F (ScrollViewTest, AnEffectNameGoesToItsModulesTile)
{
    struct Case
    {
        const char* module;
        int tile;
    };
    const Case cases[] = {{"DLY", MODULE_DLY}, {"dly", MODULE_DLY}, {"Cab", MODULE_CAB}, {"Drive", MODULE_FX1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.module);
        std::array<juce::String, kNumModules> before;
        for (int m = 0; m < kNumModules; ++m)
            before[(size_t)m] = tile (m).caption;

        Entry effect (c.module, juce::String ("Effect of ") + c.module);
        frame.setUpdate (effect.entry.get());
        for (int m = 0; m < kNumModules; ++m)
            EXPECT_EQ (tile (m).caption, m == c.tile ? effect.entry->Name : before[(size_t)m]) << kModuleNames[m];
    }

    const auto fx1 = tile (MODULE_FX1).caption;
    frame.setUpdate (nullptr);
    EXPECT_EQ (tile (MODULE_FX1).caption, fx1) << "no entry changes nothing";
}

TEST_F (ScrollViewTest, OnlyTheNamedModulesTileIsSelected)
{
    struct Case
    {
        int module;
        int selected; // -1: none
    };
    const Case cases[] = {
        {MODULE_CAB, MODULE_CAB}, {MODULE_FX1, MODULE_FX1}, {MODULE_RVB, MODULE_RVB}, {9, -1}, {-1, -1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.module);
        frame.updateSelected ((MODULETYPE)c.module);
        for (int m = 0; m < kNumModules; ++m)
            EXPECT_EQ (tile (m).selected, m == c.selected) << kModuleNames[m];
    }
}

TEST_F (ScrollViewTest, TheViewportLeavesTheTilesOnTheirPlacesOfTheBackground)
{
    // The editor's background draws the places of the tiles at x 230 + 83 i, y 128 at scale 1: the
    // frame's (210, 120) plus the viewport's 5 plus the tile's (20 + 83 i, 3).
    struct Case
    {
        float scale;
        juce::Rectangle<int> frame;
        juce::Point<int> firstTile;
        int stripWidth;
    };
    const Case cases[] = {{1.0f, {210, 120, 800, 122}, {20, 8}, 792}, {1.6f, {336, 192, 1280, 195}, {32, 9}, 1272}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.scale);
        ConstVar::getInstance()->scale = c.scale;
        frame.setBounds (c.frame);
        frame.collectionView->updateValue (&patch());

        EXPECT_EQ (frame.viewport.getBounds(), juce::Rectangle<int> (0, 5, c.frame.getWidth(), c.frame.getHeight()));
        EXPECT_EQ (frame.collectionView->getWidth(), c.stripWidth);
        EXPECT_EQ (frame.getLocalPoint (&tile (MODULE_FX1), juce::Point<int>()), c.firstTile);
        const auto last = frame.getLocalArea (&tile (MODULE_RVB), tile (MODULE_RVB).getLocalBounds());
        EXPECT_TRUE (frame.getLocalBounds().contains (last)) << "every tile shows whole: " << last.toString();
        EXPECT_FALSE (frame.viewport.getHorizontalScrollBar().isVisible());
        EXPECT_FALSE (frame.viewport.getVerticalScrollBar().isVisible());
    }
}
