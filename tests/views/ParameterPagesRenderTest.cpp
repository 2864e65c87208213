// One effect of every module on its page, over the editor screen's background, at two window
// scales in both languages: written under build/test-output/pages/ to be looked at, and checked
// for controls that overlap each other or leave the page.
#include "ParameterPagesTestSupport.h"

#include "look/LookTestSupport.h"
#include "support/Golden.h"
#include "model/EffectSlots.h"
#include "model/SizeDefine.h"
#include "views/CabView.h"
#include "views/EQView.h"
#include "views/NormalView.h"

using namespace pages_test;

namespace
{
using RenderCase = looktest::LanguageAndScale;

struct Shown
{
    int module;
    const char* effect;
};

// The page each effect goes to follows the editor screen's rule: CAB the cabinet page, EQ other
// than "Para EQ" the EQ page, everything else the generic page.
const Shown shown[] = {
    {MODULE_FX1, "Auto Wah"},     {MODULE_FX2, "Metal Distortion"}, {MODULE_AMP, "Modern Metal"},
    {MODULE_NR, "Noise Gate"},    {MODULE_CAB, "Vintage 1x8"},      {MODULE_EQ, "Band EQ 10"},
    {MODULE_EQ, "Tone Stack EQ"}, {MODULE_EQ, "Para EQ"},           {MODULE_FX3, "Phaser"},
    {MODULE_DLY, "Analog Delay"}, {MODULE_RVB, "Shimmer"},
};

class ParameterPagesRender : public PagesTest, public ::testing::WithParamInterface<RenderCase>
{
};

TEST_P (ParameterPagesRender, EveryModulesPageFitsAndIsWritten)
{
    const auto& c = GetParam();
    const looktest::ScopedDefaultLook look;
    const looktest::ScopedLanguage language (c.language);
    ConstVar::getInstance()->scale = c.scale;

    for (const auto& [module, effect] : shown)
    {
        SCOPED_TRACE (effect);
        auto* entry = shippedEntry (module, effect);
        ASSERT_NE (entry, nullptr);
        load (module, *entry);

        std::unique_ptr<juce::Component> page;
        std::vector<juce::Rectangle<int>> labels;
        int height = 266;
        if (module == MODULE_CAB)
        {
            auto cab = std::make_unique<CabView> (reports(), entry);
            cab->setupUpdate (entry);
            cab->updateValue (&patch());
            page = std::move (cab);
            height = 257;
        }
        else if (module == MODULE_EQ && entry->Name != "Para EQ")
        {
            auto eq = std::make_unique<EQView> (reports());
            eq->setupUpdate (entry);
            eq->updateValue (&patch());
            // The labels as drawn: left-aligned text in its area.
            const juce::Font font (10.0f * c.scale);
            for (auto* fader : eq->getAlgorithmModel()->sliders)
            {
                const auto area = EQView::labelArea (*fader);
                labels.push_back (area.withWidth (juce::jmin (area.getWidth(), font.getStringWidth (fader->Name) + 1)));
            }
            page = std::move (eq);
        }
        else
        {
            auto normal = std::make_unique<NormalView> (reports(), entry);
            normal->updateValue (&patch());
            page = std::move (normal);
        }
        PageHolder holder (*page, height);
        settle();

        const auto name = juce::String (kModuleNames[module]) + "_" + juce::String (effect).replace (" ", "_") + "_" +
                          looktest::languageTag (c.language) + "_" + juce::String (c.scale, 1);
        EXPECT_TRUE (testing_support::writeSnapshot (holder, "pages/" + name).existsAsFile());
        EXPECT_TRUE (
            testing_support::matchesGolden (holder.createComponentSnapshot (holder.getLocalBounds()), "views/" + name));
        for (const auto& problem : layoutProblems (*page, labels))
            ADD_FAILURE() << problem.toStdString();
        holder.removeChildComponent (page.get());
    }
    EXPECT_TRUE (sent().empty());
}

TEST_P (ParameterPagesRender, ValuesAPageCannotShowAreWritten)
{
    // Every parameter stored above every range: knobs at their ends, dimmed, with the marker in
    // their value boxes, lever selectors with no item lit, faders at their tops, dimmed; on the
    // cabinet page the marker in the position fields, the ball dimmed in the far corner, no Mic
    // Type and no microphone.
    const auto& c = GetParam();
    const looktest::ScopedDefaultLook look;
    const looktest::ScopedLanguage language (c.language);
    ConstVar::getInstance()->scale = c.scale;
    for (const auto& [module, effect] : {Shown{MODULE_FX1, "Auto Wah"}, Shown{MODULE_DLY, "Analog Delay"},
                                         Shown{MODULE_EQ, "Band EQ 10"}, Shown{MODULE_CAB, "Vintage 1x8"}})
    {
        SCOPED_TRACE (effect);
        auto* entry = shippedEntry (module, effect);
        ASSERT_NE (entry, nullptr);
        load (module, *entry);
        for (auto* param : patch().effects[module]->params)
            param->value = 0x3FFF;
        std::unique_ptr<juce::Component> page;
        int height = 266;
        if (module == MODULE_CAB)
        {
            auto cab = std::make_unique<CabView> (reports(), entry);
            cab->setupUpdate (entry);
            cab->updateValue (&patch());
            for (auto* field : {&cab->positionXEditor, &cab->positionYEditor, &cab->positionZEditor})
                EXPECT_EQ (field->getText(), "---");
            EXPECT_LT (cab->ball.getAlpha(), 1.0f);
            EXPECT_EQ (cab->micTypeBox.getSelectedId(), 0);
            for (auto* knob : cab->getAlgorithmModel()->knobs)
                EXPECT_LT (knob->getAlpha(), 1.0f);
            page = std::move (cab);
            height = 257;
        }
        else if (module == MODULE_EQ)
        {
            auto eq = std::make_unique<EQView> (reports());
            eq->setupUpdate (entry);
            eq->updateValue (&patch());
            for (auto* fader : eq->getAlgorithmModel()->sliders)
                EXPECT_LT (fader->getAlpha(), 1.0f);
            page = std::move (eq);
        }
        else
        {
            auto normal = std::make_unique<NormalView> (reports(), entry);
            normal->updateValue (&patch());
            for (auto* knob : normal->getAlgorithmModel()->knobs)
                EXPECT_LT (knob->getAlpha(), 1.0f);
            page = std::move (normal);
        }
        PageHolder holder (*page, height);
        settle();
        const auto name = juce::String (kModuleNames[module]) + "_" + juce::String (effect).replace (" ", "_") +
                          "_unshowable_" + looktest::languageTag (c.language) + "_" + juce::String (c.scale, 1);
        EXPECT_TRUE (testing_support::writeSnapshot (holder, "pages/" + name).existsAsFile());
        holder.removeChildComponent (page.get());
    }
    EXPECT_TRUE (sent().empty());
}

INSTANTIATE_TEST_SUITE_P (BothLanguagesAtTwoScales, ParameterPagesRender,
                          ::testing::Values (RenderCase{looktest::Language::english, 1.0f},
                                             RenderCase{looktest::Language::english, 1.6f},
                                             RenderCase{looktest::Language::chinese, 1.0f},
                                             RenderCase{looktest::Language::chinese, 1.6f}));
} // namespace
