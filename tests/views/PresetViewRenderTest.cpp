// Headless renders of the patch list and the header bar where the editor screen puts them, on its
// background, at scales 1.0 and 1.6 in both languages, written to build/test-output/patchlist/ for
// a look and checked for what can fail there: the gold current row with its "*", the shaded bands,
// the lit tab's text, the header's texts and pictures, and every character in the embedded font.
#include "PresetViewTestSupport.h"
#include "look/LookTestSupport.h"
#include "support/Golden.h"
#include "views/PresetControllerView.h"
#include "views/PresetView.h"
#include "widgets/Pictures.h"

#include <gtest/gtest.h>

using namespace looktest;
using namespace views_test;

namespace
{
enum class Scene
{
    factoryModified, // factory tab, current F03-3 with unsaved edits
    userFiltered,    // user tab, "lead" typed, current P14-2 with unsaved edits
};

/** The editor screen's background (the current bank's tab lit) with the two views in their places. */
class Stage : public juce::Component
{
public:
    Stage (PresetManager& library, ReportSource& reports, float scale)
        : list (library, reports)
        , header (library, reports)
    {
        addAndMakeVisible (list);
        addAndMakeVisible (header);
        setSize ((int)(1000.0f * scale), (int)(572.0f * scale));
    }

    void paint (juce::Graphics& g) override
    {
        const bool user = list.selectedPatch().presetsType == PRESETS_USER;
        drawPictureStretched (g, user ? "Background/background_right.png" : "Background/background_left.png",
                              getLocalBounds());
    }

    void resized() override
    {
        const auto s = ConstVar::getInstance()->scale;
        const auto at = [s] (float v) { return (int)(v * s); };
        list.setBounds (at (16), at (78), at (185), getHeight() - at (90));
        header.setBounds (at (200), at (78), at (780), at (37));
        header.handleCommandMessage (PresetControllerView::kRelayoutCommand);
    }

    PresetView list;
    PresetControllerView header;
};

class PatchListRenders : public ::testing::TestWithParam<std::tuple<Language, float, Scene>>
{
};

/** The row's area in the stage. */
juce::Rectangle<int> rowArea (PresetView& list, int row)
{
    auto area = list.listBox.getRowPosition (row, true);
    return area + list.listBox.getPosition() + list.getPosition();
}
} // namespace

TEST_P (PatchListRenders, ShowTheCurrentPatchBandsTabsAndHeaderLegibly)
{
    const auto [lang, scale, scene] = GetParam();
    ScopedDefaultLook scoped;
    ScopedLanguage language (lang);
    ScopedScale scaled (scale);
    const bool chinese = lang == Language::chinese;
    const bool filtered = scene == Scene::userFiltered;

    auto& library = *PresetManager::instance();
    nameLibrary (library, {{PRESETS_FACTORY, 8, "Crunch Rhythm"},
                           {PRESETS_FACTORY, 9, "Twenty Characters!!"},
                           {PRESETS_USER, 3, "Lead 1"},
                           {PRESETS_USER, 40, "LEAD Solo"},
                           {PRESETS_USER, 41, "Clean Lead"},
                           {PRESETS_USER, 60, "lead boost"}});
    const auto bank = filtered ? PRESETS_USER : PRESETS_FACTORY;
    const int current = filtered ? 40 : 8;
    library.bankOf (bank)[current]->tempo = 126;
    makeCurrent (library, bank, current);

    FakeReports reports;
    Stage stage (library, reports, scale);
    auto& list = stage.list;
    if (filtered)
    {
        list.searchBar.editor.setText ("lead", false);
        list.updateDatas();
    }
    list.showModifiedMark (true);
    stage.header.updateWithPreset (library.currentPreset);

    const auto name = "patchlist/" + juce::String (filtered ? "user_filtered_" : "factory_modified_") +
                      languageTag (lang) + "_" + juce::String (scale, 1);
    testing_support::writeSnapshot (stage, name);
    testing_support::writeSnapshot (list, name + "_list", 2.0f);
    testing_support::writeSnapshot (stage.header, name + "_header", 2.0f);
    const auto image = stage.createComponentSnapshot (stage.getLocalBounds());
    stage.header.nameLabel.showEditor();
    testing_support::writeSnapshot (stage.header, name + "_header_editing", 2.0f);
    stage.header.nameLabel.hideEditor (true);

    // At the reference size in English the two views must look as they were approved.
    if (lang == Language::english && scale == 1.0f)
    {
        const auto sceneName = filtered ? juce::String ("user_filtered") : juce::String ("factory_modified");
        EXPECT_TRUE (
            testing_support::matchesGolden (image.getClippedImage (list.getBounds()), "patchlist/list_" + sceneName));
        EXPECT_TRUE (testing_support::matchesGolden (image.getClippedImage (stage.header.getBounds()),
                                                     "patchlist/header_" + sceneName));
    }

    // The current patch's row: gold, with its texts and the "*" in black.
    const int row = list.selectedRowIndex();
    ASSERT_EQ (row, filtered ? 1 : 8);
    const auto selected = rowArea (list, row);
    EXPECT_GT (countPixels (image, selected, lookColours::gold, 10), selected.getWidth() * selected.getHeight() / 2);
    const auto mark = selected.withLeft (selected.getRight() - (int)(8.0f * scale) - 2);
    EXPECT_GT (countPixels (image, mark, juce::Colours::black, 100), 0) << "no \"*\" on the modified patch";
    EXPECT_GT (countPixels (image, selected, juce::Colours::black, 100), 20);
    // Rows 3 to 5 of the shown rows are shaded, rows 0 to 2 are not; white text on both.
    if (!filtered)
    {
        EXPECT_GT (countPixels (image, rowArea (list, 4), juce::Colour (0xff433c30), 4), 100);
        EXPECT_EQ (countPixels (image, rowArea (list, 1), juce::Colour (0xff433c30), 4), 0);
        EXPECT_GT (countPixels (image, rowArea (list, 1), juce::Colours::white, 60), 10);
    }
    // The tab shown has gold text, the other near-white text.
    auto* lit = list.tabButtons[filtered ? 1 : 0];
    auto* other = list.tabButtons[filtered ? 0 : 1];
    EXPECT_GT (countPixels (image, lit->getBounds() + list.getPosition(), lookColours::gold, 40), 10);
    EXPECT_EQ (countPixels (image, other->getBounds() + list.getPosition(), lookColours::gold, 20), 0);
    // The search field's text or placeholder is drawn.
    EXPECT_GT (countPixels (image, list.searchBar.getBounds() + list.getPosition(), juce::Colours::white, 80) +
                   countPixels (image, list.searchBar.getBounds() + list.getPosition(), juce::Colours::grey, 40),
               10);

    // Header: the label, name and tempo are drawn in white, and the pictures behind them.
    const auto inHeader = [&] (const juce::Component& c) { return c.getBounds() + stage.header.getPosition(); };
    auto& header = stage.header;
    EXPECT_EQ (header.numberLabel.getText(), filtered ? "P14-2" : "F03-3");
    EXPECT_EQ (header.tempoLabel.getText(), "126BPM");
    for (const auto* label : {&header.numberLabel, &header.nameLabel, &header.tempoLabel})
    {
        EXPECT_GT (countPixels (image, inHeader (*label), juce::Colours::white, 60), 5) << label->getText();
        EXPECT_LE (label->getFont().getStringWidthFloat (label->getText()), (float)label->getWidth())
            << label->getText();
    }
    for (const auto* button : {&header.previousButton, &header.exportButton, &header.controlButton})
        EXPECT_TRUE (button->getNormalImage().isValid()) << button->getName();
    EXPECT_TRUE (loadPicture ("Background/" + juce::translate ("tempo.png")).isValid());
    EXPECT_TRUE (loadPicture ("Background/preset_screen.png").isValid());

    // Texts in the language chosen, every character in the embedded face.
    EXPECT_EQ (containsChinese (lit->getButtonText()), chinese);
    juce::String texts = list.tabButtons[0]->getButtonText() + list.tabButtons[1]->getButtonText() +
                         list.searchBar.editor.getTextToShowWhenEmpty();
    const auto menu = list.rowMenu();
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        texts += it.getItem().text;
    EXPECT_EQ (containsChinese (texts), chinese);
    EXPECT_EQ (missingCharacters (*scoped.look.regularTypeface, texts + header.tempoLabel.getText()), "");
}

INSTANTIATE_TEST_SUITE_P (
    BothTabsBothLanguagesAtBothScales, PatchListRenders,
    ::testing::Combine (::testing::Values (Language::english, Language::chinese), ::testing::Values (1.0f, 1.6f),
                        ::testing::Values (Scene::factoryModified, Scene::userFiltered)),
    [] (const auto& testInfo)
    {
        return std::string (std::get<0> (testInfo.param) == Language::english ? "English" : "Chinese") +
               (std::get<1> (testInfo.param) == 1.0f ? "_1_0" : "_1_6") +
               (std::get<2> (testInfo.param) == Scene::factoryModified ? "_Factory" : "_UserFiltered");
    });
