// The effect picker and the description side by side as the editor screen places them, on the
// screen's background, for a few modules (the CAB list with named user IRs among them), in English
// and Chinese at scales 1.0 and 1.6, from the shipped data; written to build/test-output/picker/.
// The renders at scale 1.0 are compared with golden pictures.
#include "EffectPickerTestSupport.h"

#include "look/LookTestSupport.h"
#include "model/ConstVar.h"
#include "model/DataManager.h"
#include "model/DescriptionModel.h"
#include "support/Golden.h"
#include "views/DescriptionView.h"
#include "widgets/Pictures.h"

using namespace picker_test;

namespace
{
/** The picker at (210, 291) and the description at (370, 291) of the 1000 x 572 screen, 150 x 266
    each, over the part of the screen's background behind them. */
class PickerScreen : public juce::Component
{
public:
    explicit PickerScreen (ReportSource& reports)
        : picker (reports)
    {
        addAndMakeVisible (picker);
        addAndMakeVisible (description);
    }

    void paint (juce::Graphics& g) override
    {
        const auto s = ConstVar::getInstance()->scale;
        g.fillAll (juce::Colours::black);
        drawPictureStretched (g, "Background/background.png",
                              {(int)(-210 * s), (int)(-291 * s), (int)(1000 * s), (int)(572 * s)});
    }

    void resized() override
    {
        const auto s = ConstVar::getInstance()->scale;
        picker.setBounds (0, 0, (int)(150 * s), (int)(266 * s));
        description.setBounds ((int)(160 * s), 0, (int)(150 * s), (int)(266 * s));
    }

    ModuleView picker;
    DescriptionView description;
};

struct Scenario
{
    const char* name;
    const char* module;
    int code;           // the effect in use
    const char* search; // typed and applied with Return
};

const Scenario scenarios[] = {
    {"fx1", "FX1", -1, ""}, // the first effect
    {"amp_search", "AMP", -2, "clean"},
    {"cab_user_irs", "CAB", 144, ""},
    {"cab_cabinet", "CAB", -3, ""},
    {"eq", "EQ", -4, ""},
};

/** Effects chosen by position when the code is negative: -1 the first, -2 the third, ... */
int indexOf (DataManager& catalogue, const Scenario& scenario)
{
    if (scenario.code >= 0)
        return catalogue.AlgorithmIndex (scenario.module, scenario.code);
    const int positions[] = {0, 2, 57, 3};
    return positions[-scenario.code - 1];
}

using RenderCase = std::tuple<int, looktest::Language, float>;

class ModuleViewRender : public ::testing::TestWithParam<RenderCase>
{
};
} // namespace

TEST_P (ModuleViewRender, PickerAndDescription)
{
    const auto [which, language, scale] = GetParam();
    const auto& scenario = scenarios[which];
    testing_support::ScopedDataFolder data (testing_support::builtDataFolder());
    auto& catalogue = *DataManager::instance();
    // Installed after the catalogue (which installs the language of the settings), before the
    // descriptions (which read the language's file).
    looktest::ScopedLanguage translation (language);
    looktest::ScopedDefaultLook look;
    ConstVar::getInstance()->scale = scale;

    if (auto* slot0 = catalogue.userIREntry (0))
        slot0->Name = "My Room IR";
    if (auto* slot2 = catalogue.userIREntry (2))
        slot2->Name = "Studio 4x12";

    FakeReports reports;
    PickerScreen screen (reports);
    screen.setSize ((int)(310 * scale), (int)(266 * scale));
    auto& list = catalogue.getEffectsArray (scenario.module);
    const int index = indexOf (catalogue, scenario);
    ASSERT_TRUE (juce::isPositiveAndBelow (index, list.size()));
    screen.picker.updateData (list, index);
    if (*scenario.search != 0)
        search (screen.picker, scenario.search);
    screen.description.showDescription (
        DescriptionModel::instance()->descriptionAt (scenario.module, list[index]->Index));
    ASSERT_EQ (screen.picker.selectedCode(), list[index]->effectCode());

    const auto name = juce::String ("picker/") + scenario.name + "_" + looktest::languageTag (language) + "_" +
                      juce::String (scale, 1);
    testing_support::writeSnapshot (screen, name);
    if (scale == 1.0f)
    {
        EXPECT_TRUE (testing_support::matchesGolden (screen.createComponentSnapshot (screen.getLocalBounds()),
                                                     juce::String ("picker/") + scenario.name + "_" +
                                                         looktest::languageTag (language)));
    }
}

INSTANTIATE_TEST_SUITE_P (Screens, ModuleViewRender,
                          ::testing::Combine (::testing::Range (0, (int)std::size (scenarios)),
                                              ::testing::Values (looktest::Language::english,
                                                                 looktest::Language::chinese),
                                              ::testing::Values (1.0f, 1.6f)),
                          [] (const auto& param)
                          {
                              return std::string (scenarios[std::get<0> (param.param)].name) + "_" +
                                     looktest::languageTag (std::get<1> (param.param)).toStdString() + "_" +
                                     (std::get<2> (param.param) == 1.0f ? "10" : "16");
                          });
