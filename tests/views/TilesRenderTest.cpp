// The module tiles in their strip and the signal-chain order editor as the editor screen shows them,
// on its background, from the shipped data: a patch with AMP first in its chain, NR off, an empty user
// IR slot in CAB and DLY selected; the strip with the tiles disabled; the chain editor open with RVB
// dragged first. English and Chinese (the "User IR" caption, the OK and Cancel pictures), scales 1.0
// and 1.6, written to build/test-output/tiles/; the renders at 1.0 are compared with goldens.
#include "TilesTestSupport.h"

#include "look/LookTestSupport.h"
#include "model/DataManager.h"
#include "support/Golden.h"

using namespace tiles_test;

namespace
{
enum class Scene
{
    strip,
    stripDisabled,
    chainEditor,
};

const char* nameOf (Scene scene)
{
    switch (scene)
    {
        case Scene::strip:
            return "strip";
        case Scene::stripDisabled:
            return "strip_disabled";
        case Scene::chainEditor:
            return "chain_editor";
    }
    return "";
}

using RenderCase = std::tuple<Scene, looktest::Language, float>;

class TilesRender : public pages_test::PagesTest, public ::testing::WithParamInterface<RenderCase>
{
};
} // namespace

TEST_P (TilesRender, AsTheEditorScreenShowsThem)
{
    const auto [scene, language, scale] = GetParam();
    looktest::ScopedLanguage translation (language);
    looktest::ScopedDefaultLook look;
    ConstVar::getInstance()->scale = scale;

    auto& current = patch();
    const juce::int16 ampFirst[] = {1, 2, 0, 3, 4, 5, 6, 7, 8};
    std::copy (std::begin (ampFirst), std::end (ampFirst), current.chainOrder);
    for (int m = 0; m < kNumModules; ++m)
        current.effects[m]->switchOn = m != MODULE_NR;
    // An empty user IR slot: its caption is the translated "User IR".
    DataManager::instance()->userIREntry (1)->Name = {};
    current.effects[MODULE_CAB]->code = 145;

    ChainScreen screen (reports());
    screen.scrollView.updateSelected (MODULE_DLY);
    if (scene == Scene::stripDisabled)
        screen.scrollView.setEnabled (false);
    if (scene == Scene::chainEditor)
    {
        screen.openChainEditor();
        dragItem (screen.chainEditor.toolbar, 9, 0);
    }
    clearSent();

    const auto s = scale;
    const auto area = scene == Scene::chainEditor
                          ? screen.getLocalBounds()
                          : juce::Rectangle<int> ((int)(200 * s), (int)(110 * s), (int)(800 * s), (int)(170 * s));
    const auto image = screen.createComponentSnapshot (area);
    const auto name = juce::String ("tiles/") + nameOf (scene) + "_" + looktest::languageTag (language);
    testing_support::writeImage (image, name + "_" + juce::String (scale, 1));
    if (scale == 1.0f)
    {
        EXPECT_TRUE (testing_support::matchesGolden (image, name));
    }
    EXPECT_TRUE (sent().empty()) << "showing sends nothing";
}

INSTANTIATE_TEST_SUITE_P (
    Screens, TilesRender,
    ::testing::Combine (::testing::Values (Scene::strip, Scene::stripDisabled, Scene::chainEditor),
                        ::testing::Values (looktest::Language::english, looktest::Language::chinese),
                        ::testing::Values (1.0f, 1.6f)),
    [] (const auto& param)
    {
        return std::string (nameOf (std::get<0> (param.param))) + "_" +
               looktest::languageTag (std::get<1> (param.param)).toStdString() + "_" +
               (std::get<2> (param.param) == 1.0f ? "10" : "16");
    });
