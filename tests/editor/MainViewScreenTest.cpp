// The editor screen as a component: where its views lie at each scale, which parameter page shows
// which effect, what it shows when it opens, and that building and laying it out send nothing.
#include "EditorTestSupport.h"

#include "editor/MainView.h"
#include "model/SizeDefine.h"

namespace
{
/** The screen on the shipped catalogue, so every kind of page has effects to show. */
class MainViewScreen : public editor_test::EditorFixture
{
protected:
    // Runs before each test body, so the catalogue is filled before a MainView is built and before
    // a test indexes into it, as with getEffectsArray ("FX1")[2].
    MainViewScreen() { catalogue().loadAlgorithmFile (DataManager::algorithmFile()); }

    // Finds the effect by its exact name and gives its row in the module's list, the index that
    // updateData takes. The first match wins; -1 means the module has no such effect, so check the
    // result before using it as a row.
    static int indexOf (const juce::String& module, const juce::String& name)
    {
        auto& list = catalogue().getEffectsArray (module);
        for (int i = 0; i < list.size(); ++i)
            if (list[i]->Name == name)
                return i;
        return -1;
    }
};

// One screen size and the places expected at it. Position in `bounds` is the only link between a
// rectangle and its view, so a change of order here has to be made in the test's `children` array
// and in every entry of `layouts` too.
struct Layout
{
    // The width alone sets the scale. The height follows it at 572 to 1000, to the nearest pixel:
    // 686.4 gives 686 and 457.6 gives 458.
    int width, height;
    // In the order: header bar, settings button, drum panel, volume, patch list, strip, signal-chain
    // button, picker, Load IR, description, cabinet page, generic page, EQ page.
    std::array<juce::Rectangle<int>, 13> bounds;
};

const Layout layouts[] = {
    {1000,
     572,
     {{{200, 78, 780, 37},
       {218, 25, 36, 36},
       {260, 25, 364, 36},
       {465, 252, 380, 16},
       {16, 78, 185, 482},
       {210, 120, 800, 122},
       {211, 243, 136, 28},
       {210, 291, 150, 266},
       {293, 293, 75, 20},
       {370, 291, 150, 266},
       {533, 291, 448, 257},
       {533, 291, 448, 266},
       {533, 291, 448, 266}}}},
    {1200,
     686,
     {{{240, 93, 936, 44},
       {261, 30, 43, 43},
       {312, 30, 436, 43},
       {558, 302, 456, 19},
       {19, 93, 222, 578},
       {252, 144, 960, 146},
       {253, 291, 163, 33},
       {252, 349, 180, 319},
       {351, 351, 90, 24},
       {444, 349, 180, 319},
       {639, 349, 537, 308},
       {639, 349, 537, 319},
       {639, 349, 537, 319}}}},
    // 62.4 becomes 62 and 29.6 becomes 29: truncated, never rounded.
    {800,
     458,
     {{{160, 62, 624, 29},
       {174, 20, 28, 28},
       {208, 20, 291, 28},
       {372, 201, 304, 12},
       {12, 62, 148, 386},
       {168, 96, 640, 97},
       {168, 194, 108, 22},
       {168, 233, 120, 213},
       {234, 234, 60, 16},
       {296, 233, 120, 213},
       {426, 233, 358, 205},
       {426, 233, 358, 213},
       {426, 233, 358, 213}}}},
    {2000,
     1144,
     {{{400, 156, 1560, 74},
       {436, 50, 72, 72},
       {520, 50, 728, 72},
       {930, 504, 760, 32},
       {32, 156, 370, 964},
       {420, 240, 1600, 244},
       {422, 486, 272, 56},
       {420, 582, 300, 532},
       {586, 586, 150, 40},
       {740, 582, 300, 532},
       {1066, 582, 896, 514},
       {1066, 582, 896, 532},
       {1066, 582, 896, 532}}}},
};
} // namespace

TEST_F (MainViewScreen, EveryViewLiesOnTheGridTimesTheScaleTruncated)
{
    // The same view goes through all the sizes, up and down, so each layout has to come from the
    // reference grid: scaling the previous, already truncated bounds would drift.
    MainView view;
    for (const auto& layout : layouts)
    {
        view.setBounds (0, 0, layout.width, layout.height);
        // The scale lives in a shared instance and not in the view, so it has to be up to date
        // when setBounds returns: a width of 1200 gives 1.2.
        EXPECT_FLOAT_EQ (ConstVar::getInstance()->scale, (float)layout.width / 1000.0f);
        // In the order of Layout::bounds, and with as many entries: the loop below counts by
        // `bounds`, so a missing entry here would be read past the end. Pages that are hidden at
        // this point are laid out and compared as well.
        const juce::Component* children[] = {view.presetControllerView.get(),
                                             &view.setButton,
                                             view.drumView.get(),
                                             &view.volumeSlider,
                                             view.presetView.get(),
                                             view.scrollView.get(),
                                             &view.showSignalChainButton,
                                             view.moduleView.get(),
                                             &view.loadIRButton,
                                             view.descriptionView.get(),
                                             view.cabView.get(),
                                             view.normalView.get(),
                                             view.eqView.get()};
        for (size_t i = 0; i < layout.bounds.size(); ++i)
            EXPECT_EQ (children[i]->getBounds(), layout.bounds[i])
                << layout.width << " x " << layout.height << ", child " << i << " (" << children[i]->getName() << ")";
    }
}

TEST_F (MainViewScreen, OpensOnThePatchsFX1EffectWithTheGenericPage)
{
    // The patch is changed before the view is built, because the test is about what the screen
    // reads when it opens. Row 2 is used, so a picker that merely fell back to its first row would
    // not pass.
    current().effects[MODULE_FX1]->code = catalogue().getEffectsArray ("FX1")[2]->effectCode();
    current().volume = 42;
    MainView view;
    view.setBounds (0, 0, 1000, 572);

    EXPECT_EQ (view.moduleView->pickerModuleName(), "FX1");
    EXPECT_EQ (view.moduleView->selectedCode(), current().effects[MODULE_FX1]->code);
    EXPECT_EQ (view.descriptionView->title, catalogue().getEffectsArray ("FX1")[2]->Name);
    ASSERT_NE (view.normalView->getAlgorithmModel(), nullptr);
    EXPECT_EQ (view.normalView->getAlgorithmModel()->Name, catalogue().getEffectsArray ("FX1")[2]->Name);
    // Compared by address: the page has to hold the current patch itself, as edits to a copy would
    // not reach it.
    EXPECT_EQ (view.normalView->getPresetModel(), &current());
    EXPECT_TRUE (view.normalView->isVisible());
    EXPECT_FALSE (view.eqView->isVisible());
    EXPECT_FALSE (view.cabView->isVisible());
    EXPECT_FALSE (view.loadIRButton.isVisible());
    EXPECT_EQ ((int)view.volumeSlider.getValue(), 42);
    EXPECT_EQ (view.presetControllerView->shownPatch(), &current());
}

TEST_F (MainViewScreen, AnFX1EffectTheCatalogueDoesNotKnowGivesAnEmptyGenericPage)
{
    current().effects[MODULE_FX1]->code = 9999;
    MainView view;
    view.setBounds (0, 0, 1000, 572);
    // With a code that matches no effect the page stays visible but has no model, so code that
    // uses getAlgorithmModel() must allow for null.
    EXPECT_EQ (view.normalView->getAlgorithmModel(), nullptr);
    EXPECT_TRUE (view.normalView->isVisible());
    EXPECT_EQ (view.moduleView->selectedCode(), -1);
}

TEST_F (MainViewScreen, BuildingLayingOutAndResizingSendNothingAndLeaveThePatchUnmodified)
{
    // The view is built, resized and destroyed inside the lambda, so a message sent by its
    // destructor would be counted too.
    const auto frames = sentBy (
        [this]
        {
            MainView view;
            for (const auto& layout : layouts)
                view.setBounds (0, 0, layout.width, layout.height);
            // Checked while the view still exists and after the last resize: filling the controls
            // from the patch must not count as an edit.
            EXPECT_FALSE (current().modified);
        });
    EXPECT_TRUE (frames.empty()) << frames.size() << " messages";
}

TEST_F (MainViewScreen, TheEffectChoosesThePage)
{
    struct Case
    {
        const char* module;
        const char* effect;
        // Exactly one of these is true in each case. `cab` also tells whether the Load IR button
        // is expected.
        bool normal, eq, cab;
    };
    // The module alone does not decide the page: of the three EQ effects two open the EQ page and
    // one the generic page.
    const Case cases[] = {
        {"CAB", "Vintage 1x8", false, false, true},
        {"EQ", "Band EQ 5", false, true, false},
        {"EQ", "Tone Stack EQ", false, true, false},
        {"EQ", "Para EQ", true, false, false}, // edited on the generic page
        {"DLY", "Analog Delay", true, false, false},
    };
    // Shared by all cases, so each one starts with the page of the one before: the first EQ case
    // passes only if the cabinet page and its Load IR button are hidden again.
    MainView view;
    view.setBounds (0, 0, 1000, 572);
    for (const auto& c : cases)
    {
        const int index = indexOf (c.module, c.effect);
        ASSERT_GE (index, 0) << c.effect;
        // The picker is set first, since resizeEffect takes no argument and has to find the chosen
        // effect in the view's own state.
        view.moduleView->updateData (catalogue().getEffectsArray (c.module), index);
        view.resizeEffect();
        EXPECT_EQ (view.normalView->isVisible(), c.normal) << c.effect;
        EXPECT_EQ (view.eqView->isVisible(), c.eq) << c.effect;
        EXPECT_EQ (view.cabView->isVisible(), c.cab) << c.effect;
        EXPECT_EQ (view.loadIRButton.isVisible(), c.cab) << "Load IR goes with the cabinet page: " << c.effect;
        EXPECT_EQ (view.descriptionView->title, c.effect);
        // The casts give the branches of the conditional a common type, as the pages are of
        // different classes. `shown` only names the page in a failure message.
        const juce::Component* shown = c.cab  ? (juce::Component*)view.cabView.get()
                                       : c.eq ? (juce::Component*)view.eqView.get()
                                              : view.normalView.get();
        // Visibility does not prove that the page was given the new effect, so the model is read
        // from the very page that should show.
        const auto* page = c.cab  ? view.cabView->getAlgorithmModel()
                           : c.eq ? view.eqView->getAlgorithmModel()
                                  : view.normalView->getAlgorithmModel();
        ASSERT_NE (page, nullptr) << c.effect;
        EXPECT_EQ (page->Name, c.effect) << "page " << shown->getName();
    }

    // Back to FX1's generic page, whatever was shown.
    view.setEnableCompenet (true);
    EXPECT_TRUE (view.normalView->isVisible());
    EXPECT_FALSE (view.cabView->isVisible());
    EXPECT_FALSE (view.loadIRButton.isVisible());
}
