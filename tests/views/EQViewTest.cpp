// The EQ page: faders as the user works them against the exact frames the unit receives, the
// background and labels it draws, and fills and unit reports that send nothing.
#include "ParameterPagesTestSupport.h"

#include "model/SizeDefine.h"
#include "views/EQView.h"

#include <functional>

using namespace pages_test;

namespace
{
// Two bands over -12..12 dB (unit 0..24), a "volume" fader (lower case, as some entries spell it)
// and a fader naming parameter 9, past the slot's four. Code 172 = 1 * 128 + 44.
const char* const testEQ = R"(<Algorithm Module="EQ" Name="Test EQ" type="3" EQType="2" BaseIndex="128" ChildIndex="44">
  <Slider Name="100" ID="1" X="60" Y="32" SizeW="25" SizeH="150" DisplayMin="-12" DisplayMax="12" Min="0" Max="24" DefaultValue="12"/>
  <Slider Name="5k" ID="2" X="136" Y="32" SizeW="25" SizeH="150" DisplayMin="-12" DisplayMax="12" Min="0" Max="24" DefaultValue="12"/>
  <Slider Name="volume" ID="3" X="100" Y="225" SizeW="300" SizeH="24" DisplayMin="0" DisplayMax="100" DefaultValue="50"/>
  <Slider Name="Spare" ID="9" X="212" Y="32" SizeW="25" SizeH="150" DisplayMin="-12" DisplayMax="12" Min="0" Max="24" DefaultValue="12"/>
</Algorithm>)";

// Positions of the faders in testEQ, so the order must match the XML. The same number indexes the
// page's sliders, the slot's params and the index byte of a frame; the ID attributes count from 1
// instead.
enum Index
{
    low,
    high,
    volume,
    spare
};

/** A press on a band fader 150 high at the height that selects `display` dB (s = 1). */
float bandY (int display)
{
    // The travel is 132 of the 150 pixels: -12 dB lies at y = 150, 0 dB at 84, +6 dB at 51 and +12
    // dB at 18.
    return 150.0f - 132.0f * (float)(display + 12) / 24.0f;
}

// The frame expected for one edit. 1 and 44 are the two parts of code 172, and the value is split
// into 7-bit halves: 18 goes out as 0, 18, while 200 would go out as 1, 72.
Bytes edit (int index, int value)
{
    return parameterFrame (MODULE_EQ, {1, 44, index, value >> 7, value & 0x7F});
}

class EQViewTest : public PagesTest
{
protected:
    // Members are initialised before the constructor body runs, so eq is already there to be
    // loaded although it is declared further down.
    EQViewTest() { load (MODULE_EQ, *eq.entry); }

    // A reference, so that a test can both prepare a value and read back what a gesture left. It
    // holds unit values (0..24 for a band), not the dB the fader shows.
    float& stored (int index) { return patch().effects[MODULE_EQ]->params[index]->value; }
    ZKSlider& fader (EQView& page, int index) { return *page.getAlgorithmModel()->sliders[index]; }

    // The page takes its values from the patch as it is shown, so a test sets stored() before
    // calling this.
    std::unique_ptr<EQView> showPage() { return shownPage<EQView> (reports(), *eq.entry, patch()); }

    FixtureEntry eq{testEQ};
};

// Each case gives the stored value to start from, the gesture, the frames expected, and the
// parameter with its value afterwards. Unit value = dB + 12 for the bands, so a press at +6 dB
// must send 18 and one at -9 dB over a stored 3 sends nothing. A stored 40 shows at the top like
// 24, yet pressing there must still send 24, because the stored value really changes.
const std::vector<GestureCase<EQView>> cases = {
    {"band fader pressed at +6 dB",
     {{low, 12}},
     [] (EQView& p) { press (*p.getAlgorithmModel()->sliders[low], 10, bandY (6)); },
     {edit (low, 18)},
     low,
     18},
    {"band fader pressed at the value it holds",
     {{high, 3}},
     [] (EQView& p) { press (*p.getAlgorithmModel()->sliders[high], 10, bandY (-9)); },
     {},
     high,
     3},
    {"volume fader pressed at its middle",
     {{volume, 30}},
     [] (EQView& p) { press (*p.getAlgorithmModel()->sliders[volume], 144.5f, 12); },
     {edit (volume, 50)},
     volume,
     50},
    {"one wheel step up on a band fader",
     {{low, 12}},
     [] (EQView& p)
     {
         auto& f = *p.getAlgorithmModel()->sliders[low];
         f.mouseWheelMove (hoverAt (f, 10, 60), wheel (0.2f));
     },
     {edit (low, 13)},
     low,
     13},
    {"band fader pressed at its top over a value above its range",
     {{low, 40}},
     [] (EQView& p) { press (*p.getAlgorithmModel()->sliders[low], 10, bandY (12)); },
     {edit (low, 24)},
     low,
     24},
    {"band fader pressed at its top over the value it holds",
     {{low, 24}},
     [] (EQView& p) { press (*p.getAlgorithmModel()->sliders[low], 10, bandY (12)); },
     {},
     low,
     24},
    {"fader naming a parameter the slot does not hold",
     {{spare, 12}},
     [] (EQView& p) { press (*p.getAlgorithmModel()->sliders[spare], 10, bandY (12)); },
     {},
     spare,
     12},
};

TEST_F (EQViewTest, FaderGesturesSendOnlyChangedValues)
{
    checkGestures (MODULE_EQ, *eq.entry, cases);
}

TEST_F (EQViewTest, ADragSendsEachNewValueAndTheReleaseNothingMore)
{
    stored (low) = 12;
    auto page = showPage();
    auto& f = fader (*page, low);
    // Drops whatever showing the page may have recorded, so that the comparison below covers the
    // drag alone.
    clearSent();

    f.mouseDown (mouseAt (f, 10, bandY (0)));
    // The press at 0 dB matches the stored 12 and sends nothing. The repeated 2 dB must not send
    // 14 twice, so four moves make three frames.
    for (const int db : {1, 2, 2, 3})
    {
        f.mouseDrag (mouseAt (f, 10, bandY (db)));
        settle();
    }
    f.mouseUp (mouseAt (f, 10, bandY (3)));
    EXPECT_EQ (sent(), (std::vector<Bytes>{edit (low, 13), edit (low, 14), edit (low, 15)}));
    EXPECT_EQ (stored (low), 15.0f);
}

TEST_F (EQViewTest, FadersLieAsTheirNamesSayOverTheBackgroundOfTheirEQType)
{
    auto page = showPage();
    EXPECT_EQ (fader (*page, low).getSliderStyle(), juce::Slider::LinearVertical);
    EXPECT_EQ (fader (*page, volume).getSliderStyle(), juce::Slider::LinearHorizontal);
    EXPECT_EQ (page->backgroundPicture(), "Background/eq_background.png");

    // Only the EQType attribute differs from the first entry; the separate lower-case type
    // attribute stays at 3, so the change of picture comes from EQType.
    FixtureEntry toneStack (juce::String (testEQ).replace ("EQType=\"2\"", "EQType=\"1\""));
    page->setupUpdate (toneStack.entry.get());
    EXPECT_EQ (page->backgroundPicture(), "Background/background_50.png");
    // Without an entry the page must drop its faders and labels and still name a picture to draw.
    page->setupUpdate (nullptr);
    EXPECT_EQ (page->backgroundPicture(), "Background/background_50.png");
    EXPECT_EQ (page->getNumChildComponents(), 0);
}

TEST (EQBackground, ShowsOnlyLevelLinesThatRunStraightAcrossTheBands)
{
    // The picture follows no fader: with every fader at 0 dB nothing in it may suggest a response.
    // Right of the level marks each pixel row is one colour, up to the panel's rounded edge.
    const auto picture = juce::ImageFileFormat::loadFrom (
        testing_support::builtDataFolder().getChildFile ("Background/eq_background.png"));
    ASSERT_TRUE (picture.isValid());
    // The margins are fractions of the picture's width, so the check holds whatever resolution the
    // picture is stored at.
    const auto left = picture.getWidth() * 20 / 409, right = picture.getWidth() * 400 / 409;
    for (int y = picture.getHeight() / 20; y < picture.getHeight() * 19 / 20; ++y)
    {
        const auto first = picture.getPixelAt (left, y);
        int differing = 0;
        for (int x = left; x < right; ++x)
        {
            const auto pixel = picture.getPixelAt (x, y);
            // The differences of the three colour channels are summed, and up to 6 is tolerated: 2
            // + 2 + 2 passes, 3 + 2 + 2 counts as a differing pixel. A level line passes because
            // its whole row has the line's colour.
            differing += std::abs (pixel.getRed() - first.getRed()) + std::abs (pixel.getGreen() - first.getGreen()) +
                                     std::abs (pixel.getBlue() - first.getBlue()) >
                                 6
                             ? 1
                             : 0;
        }
        EXPECT_EQ (differing, 0) << "row " << y;
    }
}

TEST_F (EQViewTest, BackgroundAndLabelsFollowTheScale)
{
    ConstVar::getInstance()->scale = 1.2f;
    EXPECT_EQ (EQView::backgroundArea(), juce::Rectangle<int> (24, 24, 490, 222));
    // With no name set the fader counts as a band. Its label starts at its bottom edge, 50 + 150 =
    // 200, and is wider than the fader itself.
    ZKSlider band;
    band.setBounds (100, 50, 30, 150);
    EXPECT_EQ (EQView::labelArea (band), juce::Rectangle<int> (100, 200, 60, 14));
    ZKSlider level;
    // Capitalised here and lower case in testEQ: both spellings must be taken as the volume fader.
    level.Name = "Volume";
    level.setBounds (120, 270, 360, 29);
    EXPECT_EQ (EQView::labelArea (level), juce::Rectangle<int> (60, 270, 60, 18)) << "left of the fader, clear of it";
}

TEST_F (EQViewTest, FillingAndReportsSendNothing)
{
    stored (low) = 0;
    stored (volume) = 80;
    auto page = showPage();
    EXPECT_EQ (fader (*page, low).getValue(), -12.0);
    EXPECT_EQ (fader (*page, volume).getValue(), 80.0);
    // Laying out, filling again and rereading the patch all set fader values from code, which must
    // not be mistaken for the user's edits.
    page->setBounds (0, 0, 716, 425);
    page->setupUpdate (eq.entry.get());
    page->updateValue (&patch());

    // The unit reports 20 for the second band, which shows as 20 - 12 = 8 dB.
    report (0x10060002, {1, 44, high, 0, 20});
    EXPECT_EQ (fader (*page, high).getValue(), 8.0);
    EXPECT_TRUE (sent().empty());
    EXPECT_FALSE (patch().modified);
}

TEST_F (EQViewTest, ReportsWhileHiddenOrOfAnotherModuleChangeNothing)
{
    stored (low) = 12;
    auto page = showPage();

    // Changed behind the page's back: only a report of its own module would make it look again.
    stored (low) = 0;
    report (0x10020002, {0, 1, low, 0, 5}); // FX2
    // Still the 0 dB of the stored 12. Rereading the patch would give -12, and taking over the
    // foreign report's 5 would give -7.
    EXPECT_EQ (fader (*page, low).getValue(), 0.0);

    page->setVisible (false);
    report (0x10060002, {1, 44, low, 0, 24});
    EXPECT_EQ (fader (*page, low).getValue(), 0.0);
    page->setVisible (true);
    page->updateValue (&patch());
    // The patch took the 24 reported while the page was hidden, and the page catches up on the
    // next update: 24 - 12 = 12 dB.
    EXPECT_EQ (fader (*page, low).getValue(), 12.0);
    EXPECT_TRUE (sent().empty());
}

TEST_F (EQViewTest, NothingIsSentBeforeAPatchIsShown)
{
    EQView page (reports(), eq.entry.get());
    page.setVisible (true);
    // The faders exist from the entry alone, so a press can reach them before there is a patch to
    // store the value in.
    press (fader (page, low), 10, bandY (6));
    report (0x10060002, {1, 44, low, 0, 3});
    EXPECT_TRUE (sent().empty());
    EXPECT_EQ (page.getPresetModel(), nullptr);
}
} // namespace
