// The dialog: its tabs by model, page switching, the summary kept current, and every page laid out
// inside the 660 x 440 window (title bar included) at two scales, in both languages and for both
// models, rendered into build/test-output/ctrlexp/.
#include "CtrlExpTestSupport.h"

#include "ctrlexp/CtrlExpLayout.h"
#include "widgets/Pictures.h"

using namespace ctrlexp_test;

namespace
{
// A test parameter, which also picks the translation file and the snapshot suffix.
enum class Language
{
    english,
    chinese
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
// value.
inline void PrintTo (Language language, std::ostream* os)
{
    *os << (language == Language::english ? "English" : "Chinese");
}

/** The shipped translation of a language for one test. */
class ScopedLanguage
{
public:
    // Changes process-wide state, so the object must outlive every dialog whose texts the test
    // reads.
    explicit ScopedLanguage (Language language)
    {
        // Typefaces cached under the previous language are dropped, so fonts are looked up afresh.
        juce::Typeface::clearTypefaceCache();
        const auto file = language == Language::english ? "File/English.lng" : "File/SimplifiedChinese.lng";
        juce::LocalisedStrings::setCurrentMappings (
            new juce::LocalisedStrings (testing_support::builtDataFolder().getChildFile (file), false));
    }
    ~ScopedLanguage()
    {
        // Goes back to no mappings, not to the earlier ones, so two of these must not be nested.
        juce::LocalisedStrings::setCurrentMappings (nullptr);
        juce::Typeface::clearTypefaceCache();
    }
};

/** Assignments on every page, with the longest names the fixture has. */
void storeShowcase (ControllAndEXPParam& b)
{
    b.ctrlMode = 1;
    // Sets targets without clearing the others, so the result depends on the block it is given.
    for (int m : {MODULE_FX1, MODULE_AMP, MODULE_CAB, MODULE_DLY, MODULE_RVB})
        b.ctrlTarget[m] = true;
    // Each row is module id, effect code and parameter index, four rows for each pedal. The codes
    // equal those loaded by the fixture, and the last row is an unassigned target.
    const int items[][3] = {{2, 1, 0}, {3, 145, 4}, {8, 2, 1}, {9, 3, 5}, {1, 1, 4}, {6, 4, 1}, {7, 1, 5}, {0, -1, -1}};
    for (int i = 0; i < ControllAndEXPParam::numExpItems; ++i)
    {
        b.expItems[i].moduleID = items[i][0];
        b.expItems[i].effectIndex = items[i][1];
        b.expItems[i].targetIndex = items[i][2];
        // Each row gets different numbers, so a mixed-up row shows in the picture: item 3 runs
        // from 30 to 85 with curve 0.
        b.expItems[i].minValue = 10 * i;
        b.expItems[i].maxValue = 100 - 5 * i;
        b.expItems[i].curve = i % 3;
    }
    b.volumeMin = 20;
    b.volumeMax = 90;
    b.volumeCurve = 2;
    b.quickKnobs[0].target = QuickAccessKnob::targetTempo;
    b.quickKnobs[1].target = QuickAccessKnob::targetOfModule (MODULE_AMP);
    // The code matches the AMP effect the fixture loads, so this knob is not a stale assignment.
    b.quickKnobs[1].effectCode = 145;
    b.quickKnobs[1].paramIndex = 5;
    b.quickKnobs[2].target = QuickAccessKnob::targetOfModule (MODULE_CAB);
    b.quickKnobs[2].effectCode = 1;
    b.quickKnobs[2].paramIndex = 6;
}

/** The height at which a page background of that width is drawn; 0 for a missing picture. */
int backgroundHeight (const juce::String& key, int width)
{
    // The file name itself goes through the translation, so a language can supply its own picture.
    const auto picture = loadPicture ("Background/" + juce::translate (key));
    EXPECT_TRUE (picture.isValid()) << key;
    // Keeps the picture's proportions and rounds down: 505 wide from a 1010 x 801 picture gives
    // 400. The product is formed in 64 bits so it cannot overflow an int.
    return picture.isValid() ? (int)((juce::int64)width * picture.getHeight() / picture.getWidth()) : 0;
}

// In tab order, for failure traces and snapshot names.
const char* const pageNames[ControlAndEXP::numTabs] = {"current", "ctrl", "exp1", "exp2", "quick"};
} // namespace

class Dialog : public CtrlExpTest
{
};

TEST_F (Dialog, FifthTabIsNamedAfterTheModel)
{
    const ScopedLanguage english (Language::english);
    for (const int model : {0, 1})
    {
        // Set before the dialog is built, because the tab texts are checked straight after
        // construction.
        ConstVar::getInstance()->modelIndex = model;
        ControlAndEXP dialog (nullptr, reports());
        juce::StringArray texts;
        for (auto* tab : dialog.tabs)
            texts.add (tab->getButtonText());
        // One joined string checks the number, order and wording of the tabs together.
        EXPECT_EQ (texts.joinIntoString ("|"),
                   model == 0 ? "Current Settings|CTRL Target|EXP 1 Settings|EXP 2 Settings|Quick Knobs"
                              : "Current Settings|CTRL Target|EXP 1 Settings|EXP 2 Settings|Quick Access Para");
    }

    // An unknown model has no tab texts, and no click changes the page.
    ConstVar::getInstance()->modelIndex = 2;
    ControlAndEXP dialog (nullptr, reports());
    for (auto* tab : dialog.tabs)
        EXPECT_EQ (tab->getButtonText(), "");
    click (*dialog.tabs[2]);
    EXPECT_EQ (dialog.shownTab(), 0);
}

TEST_F (Dialog, OpensOnTheSummaryAndShowsOnePageAtATime)
{
    ControlAndEXP dialog (nullptr, reports());
    // What the 660 x 440 window leaves after the title bar of 30 and a one pixel frame.
    dialog.setSize (658, 408);
    EXPECT_EQ (dialog.shownTab(), 0);
    // The repeated 3 checks that clicking the current tab does not switch it off. The other steps
    // go both forwards and backwards and end on the opening page.
    for (const int tab : {0, 3, 3, 1, 4, 2, 0})
    {
        click (*dialog.tabs[tab]);
        EXPECT_EQ (dialog.shownTab(), tab);
        for (int t = 0; t < ControlAndEXP::numTabs; ++t)
        {
            EXPECT_EQ (dialog.tabs[t]->getToggleState(), t == tab) << tab;
            EXPECT_EQ (dialog.pageOf (t)->isVisible(), t == tab) << tab;
        }
    }
}

TEST_F (Dialog, SummaryFollowsReportsAndTheEditBuffer)
{
    // No patch is passed, yet the summary must still follow the edit buffer, as the change through
    // block() below shows.
    ControlAndEXP dialog (nullptr, reports());
    dialog.setSize (658, 408);
    const auto summary = [&dialog] { return dialog.currentSettings->summary.getText(); };
    EXPECT_FALSE (summary().contains ("CAB"));

    // Address 0x4 is the CAB target. The padded name is sought because that is how the target line
    // writes it.
    report (0x4, {1});
    EXPECT_TRUE (summary().contains ("CAB   "));
    // The payload is target, code high, code low and parameter, so knob 2 goes to target 1, the
    // patch tempo.
    report (0x20300, {1, 0, 0, 0});
    EXPECT_TRUE (summary().contains (juce::translate ("Quick Access Knob2:") + juce::translate ("Patch Tempo")));

    // Changed without a report while another page is shown: the summary is rebuilt when its tab is
    // chosen again.
    click (*dialog.tabs[1]);
    block().ctrlMode = 2;
    click (*dialog.tabs[0]);
    EXPECT_TRUE (summary().startsWith (juce::translate ("CTRL/EXP Function:") + juce::translate ("EXP ON/OFF")));
    // Neither taking in a report nor changing pages may send anything back to the unit.
    EXPECT_EQ (sent(), std::vector<Bytes>{});
}

// The parameters are model index, language and scale.
class DialogLayout : public CtrlExpTest, public ::testing::WithParamInterface<std::tuple<int, Language, float>>
{
};

TEST_P (DialogLayout, EveryPageFitsTheWindowAndIsRendered)
{
    const auto [model, language, scale] = GetParam();
    const ScopedLanguage translation (language);
    ConstVar::getInstance()->modelIndex = model;
    // Must precede the window, whose constructor reads the scale to size itself.
    ConstVar::getInstance()->scale = scale;
    storeShowcase (block());

    TestWindow window ("Fixture");
    auto& dialog = window.content;
    EXPECT_EQ (window.getWidth(), (int)(660.0f * scale));
    EXPECT_EQ (window.getHeight(), (int)(440.0f * scale));
    // The dialog's bounds in window coordinates, so they can be compared with the title bar, whose
    // height of 30 does not grow with the scale.
    const auto content = window.getLocalArea (&dialog, dialog.getLocalBounds());
    EXPECT_TRUE (window.getLocalBounds().contains (content));
    EXPECT_GE (content.getY(), 30) << "below the title bar";

    for (auto* tab : dialog.tabs)
        EXPECT_TRUE (dialog.getLocalBounds().contains (tab->getBounds())) << tab->getButtonText();

    // In tab order. The summary has no picture to measure, and the last page's picture depends on
    // the model.
    const char* const backgrounds[ControlAndEXP::numTabs] = {nullptr, "controlTarget_BG", "exp1_bg.png", "exp2_bg.png",
                                                             model == 0 ? "Quick_Access_Knob_BG"
                                                                        : "Quick_Access_Knob_BG_zr30"};
    for (int t = 0; t < ControlAndEXP::numTabs; ++t)
    {
        SCOPED_TRACE (pageNames[t]);
        dialog.showTab (t);
        auto* page = dialog.pageOf (t);
        EXPECT_TRUE (dialog.getLocalBounds().contains (page->getBounds()));
        for (auto* child : page->getChildren())
        {
            // Hidden children are skipped, as their bounds do not affect what the user sees.
            if (child->isVisible())
            {
                EXPECT_TRUE (page->getLocalBounds().contains (child->getBounds()))
                    << child->getName() << " " << child->getBounds().toString() << " in "
                    << page->getLocalBounds().toString();
            }
        }
        if (backgrounds[t] != nullptr)
        {
            // The CTRL page draws its picture inset by 20 on every side, the others at the top left.
            const auto inset = t == 1 ? ctrlexp::scaled (20.0f) : 0;
            // The drawn width decides the height through the picture's proportions. The pedal
            // pages use a fixed 505 times the scale, about 808 at 1.6, and the others follow the
            // page width.
            const auto width = t == 1   ? page->getWidth() - 2 * inset
                               : t == 4 ? page->getWidth()
                                        : ctrlexp::scaled (505.0f);
            EXPECT_LE (inset + backgroundHeight (backgrounds[t], width), page->getHeight());
        }

        // Every parameter is part of the name, so no run overwrites another's picture, for example
        // ctrlexp/exp1_zr30_cn_1.6.
        const auto name = juce::String ("ctrlexp/") + pageNames[t] + (model == 0 ? "_zr300_" : "_zr30_") +
                          (language == Language::english ? "en" : "cn") + "_" + juce::String (scale, 1);
        testing_support::writeSnapshot (window, name);
    }

    // What the pages cannot show: nothing selected (dimmed) and the spin boxes' marker.
    {
        storeAwkwardBlock (block());
        // A second window, built after the block is changed, so its pages start from the awkward
        // values.
        TestWindow unshowable ("Fixture");
        for (int t = 1; t < ControlAndEXP::numTabs; ++t)
        {
            unshowable.content.showTab (t);
            const auto name = juce::String ("ctrlexp/") + pageNames[t] + "_unshowable" +
                              (model == 0 ? "_zr300_" : "_zr30_") + (language == Language::english ? "en" : "cn") +
                              "_" + juce::String (scale, 1);
            testing_support::writeSnapshot (unshowable, name);
        }
        // Both windows work on the same edit buffer. The showcase overwrites each field the
        // awkward block touched, so the summary measured next is the long one.
        storeShowcase (block());
    }

    // The summary fits its label: a line wider than the page wraps, and the wrapped text still ends
    // above the label's bottom.
    dialog.showTab (0);
    const auto& label = dialog.currentSettings->summary;
    // The room left for text once the label's border is taken off.
    const auto area = label.getBorderSize().subtractedFrom (label.getLocalBounds());
    EXPECT_TRUE (dialog.currentSettings->getLocalBounds().contains (label.getBounds()));
    juce::GlyphArrangement wrapped;
    wrapped.addJustifiedText (label.getFont(), label.getText(), 0.0f, 0.0f, (float)area.getWidth(),
                              juce::Justification::left);
    // The -1 takes in every glyph, and true counts white space as well.
    EXPECT_LE (wrapped.getBoundingBox (0, -1, true).getBottom(), (float)area.getHeight());
}

// Two models, two languages and two scales give eight runs.
INSTANTIATE_TEST_SUITE_P (ModelsLanguagesScales, DialogLayout,
                          ::testing::Combine (::testing::Values (0, 1),
                                              ::testing::Values (Language::english, Language::chinese),
                                              ::testing::Values (1.0f, 1.6f)));
