// The cabinet page: the microphone ball, the X/Y/Z fields, the Mic Type selector and the knobs as
// the user works them, against the exact frames the unit receives; the ball's pictures and wheel;
// fills and unit reports that send nothing.
#include "ParameterPagesTestSupport.h"

#include "views/CabView.h"

#include <functional>

using namespace pages_test;

namespace
{
// Code 172 = 1 * 128 + 44. Parameters: 0 Mic Type, 1 Level, 2 Position X, 3 Position Y,
// 4 Position Z, 5 Spare (its knob names parameter 12, past the slot's six).
const char* const testCab = R"(<Algorithm Module="CAB" Name="Test Cab" type="2" BaseIndex="128" ChildIndex="44">
  <Combox Name="Mic Type" ID="1" CenterX="358" CenterY="170" SizeW="110" SizeH="72" DefaultValue="0">
    <Item Name="Dynamic"/><Item Name="Condenser"/><Item Name="Ribbon"/>
  </Combox>
  <Knob Name="Level" ID="2" CenterX="285" CenterY="60" SizeW="48" SizeH="48" Frames="61" DisplayMin="0" DisplayMax="100" DefaultValue="60"/>
  <TextEditor Name="Position X" ID="3" DisplayMin="0" DisplayMax="100" DefaultValue="50"/>
  <TextEditor Name="Position Y" ID="4" DisplayMin="0" DisplayMax="100" DefaultValue="50"/>
  <TextEditor Name="Position Z" ID="5" DisplayMin="0" DisplayMax="100" DefaultValue="20"/>
  <Knob Name="Spare" ID="12" CenterX="350" CenterY="60" SizeW="48" SizeH="48" Frames="61" DisplayMin="0" DisplayMax="100" DefaultValue="10"/>
</Algorithm>)";

// Zero-based places in the fixture, one below the ID attribute: Mic Type has ID 1 and index 0.
// They index the slot's parameters and form the third byte of a frame, so their order must stay
// that of testCab. Spare is the exception: its ID is 12, yet it stands sixth.
enum Index
{
    micType,
    level,
    positionX,
    positionY,
    positionZ,
    spare
};

/** One notch of a mouse wheel as X11 reports it. */
constexpr float kX11Notch = 50.0f / 256.0f;

// Builds the frame expected for one edit: the cabinet's code 172 split as 1 and 44, the parameter,
// then the value in two 7-bit halves. 100 becomes 0, 100 and 128 becomes 1, 0.
Bytes edit (int index, int value)
{
    return parameterFrame (MODULE_CAB, {1, 44, index, value >> 7, value & 0x7F});
}

// One whole gesture with a single drag event. The offset is measured from the press point, so the
// ball moves by (dx, dy) from wherever it stood, and (0, 0) is a press without movement.
void dragBall (CabView& page, float dx, float dy)
{
    page.ball.mouseDown (mouseAt (page.ball, 25, 25));
    page.ball.mouseDrag (mouseAt (page.ball, 25 + dx, 25 + dy));
    page.ball.mouseUp (mouseAt (page.ball, 25 + dx, 25 + dy));
}

// Types the text as a user would: insertTextAtCaret runs it through the field's input filter,
// which setText would bypass. The field is emptied first, or the new digits would join the old
// ones.
void enter (juce::TextEditor& field, const juce::String& typed)
{
    field.setText ({}, false);
    field.insertTextAtCaret (typed);
    field.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
}

// Sets the text silently, so that only the loss of focus can make the page take it.
void leave (juce::TextEditor& field, const juce::String& text)
{
    field.setText (text, false);
    field.focusLost (juce::Component::focusChangedDirectly);
    // JUCE's TextEditor reports lost focus through a posted message, so the message loop has to
    // run before the page can react.
    testing_support::pumpFor (5);
}

// Finds a knob by its exact Name in the model the page currently shows. An unknown name throws, so
// a mistyped name stops the test instead of testing nothing.
ZKKnob& knob (CabView& page, const char* name)
{
    for (auto* k : page.getAlgorithmModel()->knobs)
        if (k->Name == name)
            return *k;
    throw std::runtime_error (name);
}

void notch (CabView& page, float delta)
{
    page.ball.mouseWheelMove (hoverAt (page.ball, 25, 25), wheel (delta));
}

/** A press held and let go at the knob's end: to the lower right of its middle, past the angle of
    its top value, where the knob takes its top value. */
void pressAtTop (ZKKnob& k)
{
    // The value box is cut off first, since the dial's middle is that of the remaining area. From
    // there 12 right and 17 down lies about 145 degrees clockwise from the top and about 21 pixels
    // out, clear of the centre, where JUCE ignores the angle.
    const auto middle = k.getLocalBounds().withTrimmedBottom (k.getTextBoxHeight()).getCentre().toFloat();
    press (k, middle.x + 12.0f, middle.y + 17.0f);
}

// Reads the text the user sees, which can differ from the slider's value: a knob standing at 100
// may show "---". JUCE keeps the value box as a Label among the slider's children.
juce::String valueBoxText (juce::Slider& k)
{
    for (auto* child : k.getChildren())
        if (auto* box = dynamic_cast<juce::Label*> (child))
            return box->getText();
    // Text that no test expects, so a missing box shows up as a readable failed comparison.
    return "(no value box)";
}

class CabViewTest : public PagesTest
{
protected:
    CabViewTest() { loadFixture(); }

    /** The fixture cabinet in the CAB slot with Mic Type 0, Level 60, X 50, Y 50, Z 80. */
    void loadFixture()
    {
        load (MODULE_CAB, *cab.entry);
        // Z is stored as 80 while the fixture's default is 20, so a page that showed defaults in
        // place of the patch would be noticed.
        for (const auto& [index, value] : {std::pair{micType, 0.0f},
                                           {level, 60.0f},
                                           {positionX, 50.0f},
                                           {positionY, 50.0f},
                                           {positionZ, 80.0f},
                                           {spare, 10.0f}})
            stored (index) = value;
        // Cleared after the set-up, so that a modified flag found later comes from the test's own
        // steps.
        patch().modified = false;
    }

    // A reference straight into the patch. Writing through it sends nothing and tells no page, so
    // the tests here set their values before the page is shown.
    float& stored (int index) { return patch().effects[MODULE_CAB]->params[index]->value; }

    std::unique_ptr<CabView> showPage() { return shownPage<CabView> (reports(), *cab.entry, patch(), 257); }

    // Holds the entry that the slot and the pages are built from, so it has to live as long as the
    // test does.
    FixtureEntry cab{testCab};
};

// Each case gives a name, the values stored beforehand, the gesture, the frames expected, and the
// parameter to check with its final value. An empty frame list means the gesture must stay silent.
// Mic Type ids are one above the stored value, so id 3 sends 2, and id 0 means no choice. Ball
// positions turn into values by int(x / 155 * 100): from the right end, 40 pixels left gives 115,
// hence 74. What decides on sending is the stored value, not the shown one: over 300 the ball
// stands at 100, and pressing it there sends 100.
const std::vector<GestureCase<CabView>> cases = {
    {"ball dragged to the far right",
     {},
     [] (CabView& p) { dragBall (p, 500, 0); },
     {edit (positionX, 100)},
     positionX,
     100},
    {"ball dragged to the top", {}, [] (CabView& p) { dragBall (p, 0, -500); }, {edit (positionY, 0)}, positionY, 0},
    {"ball pressed and let go where it is", {}, [] (CabView& p) { dragBall (p, 0, 0); }, {}, positionX, 50},
    {"one X11 wheel notch up from Z 80",
     {{positionZ, 80}},
     [] (CabView& p) { p.ball.mouseWheelMove (hoverAt (p.ball, 25, 25), wheel (kX11Notch)); },
     {edit (positionZ, 81)},
     positionZ,
     81},
    {"250 typed into field Z is held to 100",
     {},
     [] (CabView& p) { enter (p.positionZEditor, "250"); },
     {edit (positionZ, 100)},
     positionZ,
     100},
    {"field X emptied and left",
     {},
     [] (CabView& p) { leave (p.positionXEditor, ""); },
     {edit (positionX, 0)},
     positionX,
     0},
    {"field Y confirmed with the value it shows",
     {},
     [] (CabView& p) { enter (p.positionYEditor, "50"); },
     {},
     positionY,
     50},
    {"Mic Type chosen",
     {},
     [] (CabView& p) { p.micTypeBox.setSelectedId (3, juce::sendNotificationSync); },
     {edit (micType, 2)},
     micType,
     2},
    {"Mic Type selection cleared",
     {},
     [] (CabView& p) { p.micTypeBox.setSelectedId (0, juce::sendNotificationSync); },
     {},
     micType,
     0},
    {"knob turned", {}, [] (CabView& p) { type (knob (p, "Level"), 75); }, {edit (level, 75)}, level, 75},
    // Stored values the page cannot show: what the user then gives the control differs and is sent;
    // the same gesture over a value it shows sends nothing.
    {"ball pressed where it stands over an X above 100",
     {{positionX, 300}},
     [] (CabView& p) { dragBall (p, 0, 0); },
     {edit (positionX, 100)},
     positionX,
     100},
    {"ball pressed where it stands over an X of 100",
     {{positionX, 100}},
     [] (CabView& p) { dragBall (p, 0, 0); },
     {},
     positionX,
     100},
    {"ball dragged to the bottom, where it stands, over a Y above 100",
     {{positionY, 0x3FFF}},
     [] (CabView& p) { dragBall (p, 0, 500); },
     {edit (positionY, 100)},
     positionY,
     100},
    {"ball dragged left over an X above 100 sends X once",
     {{positionX, 300}},
     [] (CabView& p) { dragBall (p, -40, 0); },
     {edit (positionX, 74)},
     positionX,
     74},
    {"one wheel notch up at the end over a Z above 100",
     {{positionZ, 150}},
     [] (CabView& p) { notch (p, kX11Notch); },
     {edit (positionZ, 100)},
     positionZ,
     100},
    {"one wheel notch down over a Z above 100",
     {{positionZ, 150}},
     [] (CabView& p) { notch (p, -kX11Notch); },
     {edit (positionZ, 99)},
     positionZ,
     99},
    {"one wheel notch up at the end over a Z of 100",
     {{positionZ, 100}},
     [] (CabView& p) { notch (p, kX11Notch); },
     {},
     positionZ,
     100},
    {"field Z typed the 100 the ball shows over a Z above 100",
     {{positionZ, 150}},
     [] (CabView& p) { enter (p.positionZEditor, "100"); },
     {edit (positionZ, 100)},
     positionZ,
     100},
    {"field X left with what it shows over an X above 100",
     {{positionX, 300}},
     [] (CabView& p) { leave (p.positionXEditor, p.positionXEditor.getText()); },
     {},
     positionX,
     300},
    {"Return pressed in field Y over a Y above 100",
     {{positionY, 101}},
     [] (CabView& p) { p.positionYEditor.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)); },
     {},
     positionY,
     101},
    {"Mic Type chosen over a value that is none of its items",
     {{micType, 7}},
     [] (CabView& p) { p.micTypeBox.setSelectedId (1, juce::sendNotificationSync); },
     {edit (micType, 0)},
     micType,
     0},
    {"knob typed the end it stands at over a value above its range",
     {{level, 150}},
     [] (CabView& p) { type (knob (p, "Level"), 100); },
     {edit (level, 100)},
     level,
     100},
    {"knob typed the value it holds", {{level, 30}}, [] (CabView& p) { type (knob (p, "Level"), 30); }, {}, level, 30},
    {"knob pressed at the end it stands at over a value above its range",
     {{level, 0x3FFF}},
     [] (CabView& p) { pressAtTop (knob (p, "Level")); },
     {edit (level, 100)},
     level,
     100},
    {"knob pressed at the end it stands at over the value it holds",
     {{level, 100}},
     [] (CabView& p) { pressAtTop (knob (p, "Level")); },
     {},
     level,
     100},
    {"knob naming a parameter the slot does not hold",
     {},
     [] (CabView& p) { type (knob (p, "Spare"), 40); },
     {},
     spare,
     10},
};

TEST_F (CabViewTest, EveryControlSendsOnlyWhatTheUserChanged)
{
    checkGestures (MODULE_CAB, *cab.entry, cases, 257);
}

TEST_F (CabViewTest, TheBallStaysInsideTheCabinetAndTheFieldsFollowIt)
{
    auto page = showPage();
    const auto area = page->ballArea.getLocalBounds();
    // The ball keeps its place between the drags, so the order of the pairs matters: it goes to
    // the lower right corner, the lower left, the upper left, and from there to (30, 40), which
    // the checks below rely on.
    for (const auto& [dx, dy] : {std::pair{500.0f, 500.0f}, {-900.0f, 0.0f}, {0.0f, -900.0f}, {30.0f, 40.0f}})
    {
        dragBall (*page, dx, dy);
        EXPECT_TRUE (area.contains (page->ball.getBounds())) << page->ball.getBounds().toString();
    }
    EXPECT_EQ (page->ball.getPosition(), juce::Point<int> (30, 40));
    EXPECT_EQ (page->positionX, 19) << "int(30 / 155 * 100)";
    // 40 / 155 * 100 is 25.8, and the fraction is dropped, not rounded.
    EXPECT_EQ (page->positionY, 25);
    EXPECT_EQ (page->positionXEditor.getText(), "19");
    // The drag reaches the patch as well as the page.
    EXPECT_EQ (stored (positionY), 25.0f);
}

// An X11 notch is worth 0.977 of a step (50 / 256 * 5). Cutting each notch down to whole steps
// would never move Z, so the page has to round and carry the difference: after ten notches the
// travel is 9.77, which shows as 10.
TEST_F (CabViewTest, TheWheelCountsEveryNotchAndStopsAtTheEnds)
{
    stored (positionZ) = 0;
    auto page = showPage();
    auto notch = [&] (float delta) { page->ball.mouseWheelMove (hoverAt (page->ball, 25, 25), wheel (delta)); };

    for (int i = 1; i <= 10; ++i)
    {
        notch (kX11Notch);
        EXPECT_EQ (page->positionZ, i);
    }
    // The travel is now 8.79, which rounds to 9, so a change of direction needs no extra notch.
    notch (-kX11Notch);
    EXPECT_EQ (page->positionZ, 9) << "turning back moves at once";
    // Thirty notches are 29.3 steps down from 9, about twenty more than there is room for. If that
    // surplus were kept, the next notch up would leave Z at 0.
    for (int i = 0; i < 30; ++i)
        notch (-kX11Notch);
    EXPECT_EQ (page->positionZ, 0);
    notch (kX11Notch);
    EXPECT_EQ (page->positionZ, 1) << "travel past the end is not kept";

    // Each of these is a tenth of a step. Ten make 1.0, which with the 0.98 already travelled
    // gives 1.98, shown as 2.
    for (int i = 0; i < 10; ++i)
        notch (0.02f);
    EXPECT_EQ (page->positionZ, 2) << "small steps add up";
    EXPECT_EQ (stored (positionZ), 2.0f);
}

// Wheels report notches of their own size (X11 50/256, others 0.234 or 0.3 a notch): what a notch
// does not use, or used beyond its travel when it rounded up, counts for the next, so n notches
// move Z by the rounded sum of their travel, five steps per unit of delta.
TEST_F (CabViewTest, NotchesOfAnySizeMoveZByTheirRoundedSum)
{
    struct Case
    {
        float delta;
        int notches, startZ, expectedZ;
    };
    // The comments beside the rows give the exact sum where it is not whole. A single notch of 0.3
    // is 1.5 steps and moves 2; ten of them must still end at 15, not 20, because the half step
    // used too early is taken back from the next notch.
    const Case cases[] = {
        {kX11Notch, 10, 0, 10}, {kX11Notch, 30, 0, 29}, // 29.3
        {0.234f, 10, 0, 12},                            // 11.7
        {0.3f, 1, 0, 2},        {0.3f, 10, 0, 15},      {0.1f, 10, 0, 5},
        {1.0f, 3, 0, 15},       {-0.234f, 10, 50, 38}, // 50 - 11.7
        {-0.3f, 10, 50, 35},    {0.02f, 10, 0, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.notches) + " notches of " + juce::String (c.delta, 4) + " from " +
                      juce::String (c.startZ));
        stored (positionZ) = (float)c.startZ;
        // A new page for each case, so no travel left over from the previous one is counted.
        auto page = showPage();
        for (int i = 0; i < c.notches; ++i)
            page->ball.mouseWheelMove (hoverAt (page->ball, 25, 25), wheel (c.delta));
        EXPECT_EQ (page->positionZ, c.expectedZ);
        EXPECT_EQ (stored (positionZ), (float)c.expectedZ);
    }
}

TEST_F (CabViewTest, TheBallPictureFollowsTheDistance)
{
    // The rows sit on both sides of the steps, which are uneven: 44 gives 9 and 45 gives 10, but
    // 55 jumps to 12, and 79, 80 and 81 give 15, 17 and 18. Distances outside 0 to 100 take the
    // first or last picture, so -3 gives 1 and 250 gives 20.
    const std::pair<int, int> table[] = {{-3, 1},  {0, 1},   {4, 1},   {5, 2},   {44, 9},   {45, 10}, {50, 10},
                                         {54, 10}, {55, 12}, {69, 14}, {70, 15}, {79, 15},  {80, 17}, {81, 18},
                                         {82, 18}, {89, 18}, {90, 19}, {95, 20}, {100, 20}, {250, 20}};
    for (const auto& [z, n] : table)
        EXPECT_EQ (micPictureNumber (z), n) << z;
    const auto picture = getMicImage (50);
    ASSERT_TRUE (picture.isValid());
    EXPECT_EQ (picture.getBounds(), juce::Rectangle<int> (100, 100));
}

TEST_F (CabViewTest, FillingAndReportsSendNothing)
{
    stored (micType) = 1;
    stored (positionX) = 100;
    stored (positionY) = 0;
    auto page = showPage();
    EXPECT_EQ (page->micTypeBox.getSelectedId(), 2);
    EXPECT_TRUE (page->micTypeImage.getImage().isValid());
    // X 100 and Y 0 are the upper right corner: the ball's left edge runs from 0 to 155, and Y
    // counts downwards.
    EXPECT_EQ (page->ball.getPosition(), juce::Point<int> (155, 0));
    EXPECT_EQ (page->positionZEditor.getText(), "80");
    // The wheel starts from the Z that was filled in. With any other start the first notch would
    // make Z jump.
    EXPECT_EQ (page->ball.wheelValue, 80);
    // The page's 448 x 257 at a scale of 1.6, fractions dropped. Resizing must stay as silent as
    // filling.
    page->setBounds (0, 0, 716, 411);
    // Setting up the page shows the cabinet's defaults, so the patch has to be shown again after
    // it.
    page->setupUpdate (cab.entry.get());
    page->updateValue (&patch());

    // A report's payload is laid out as in edit: the code in two bytes, the parameter, and the
    // value in two 7-bit halves.
    report (0x10050002, {1, 44, positionZ, 0, 30});
    report (0x10050002, {1, 44, micType, 0, 2});
    report (0x10050002, {1, 44, level, 0, 15});
    EXPECT_EQ (page->positionZ, 30);
    EXPECT_EQ (page->positionZEditor.getText(), "30");
    EXPECT_EQ (page->micTypeBox.getSelectedId(), 3);
    EXPECT_EQ (knob (*page, "Level").getValue(), 15.0);
    EXPECT_TRUE (sent().empty());
    EXPECT_FALSE (patch().modified);
}

TEST_F (CabViewTest, ReportsWhileHiddenAreDroppedUntilThePageIsShownAgain)
{
    auto page = showPage();
    page->setVisible (false);
    report (0x10050002, {1, 44, positionX, 0, 10});
    // The hidden page keeps its old value although the patch already holds 10, as the refill below
    // shows.
    EXPECT_EQ (page->positionX, 50);
    page->setVisible (true);
    // Becoming visible is followed by a refill from the patch, and that refill brings in what was
    // missed.
    page->updateValue (&patch());
    EXPECT_EQ (page->positionX, 10);
    EXPECT_TRUE (sent().empty());
}

// Values outside the range are held to its nearest end, 300 to 100 and -5 to 0, and the page must
// not send these corrected values back as if the user had chosen them.
TEST_F (CabViewTest, AwkwardStoredValuesShowSafely)
{
    stored (micType) = 7; // no such item
    stored (positionX) = 300;
    stored (positionY) = -5;
    // Not a number compares false with everything, so it can slip through a plain range check, and
    // converting it to an integer is undefined in C++. The page has to show 0 for it.
    stored (positionZ) = std::numeric_limits<float>::quiet_NaN();
    auto page = showPage();
    EXPECT_EQ (page->micTypeBox.getSelectedId(), 0);
    EXPECT_EQ (page->positionX, 100);
    EXPECT_EQ (page->positionY, 0);
    EXPECT_EQ (page->positionZ, 0);
    EXPECT_TRUE (page->ballArea.getLocalBounds().contains (page->ball.getBounds()));
    EXPECT_TRUE (sent().empty());
}

// A stored value out of range is shown in two ways at once: the control stands dimmed at its
// nearest end, and the text reads "---" so that the end is not taken for the real value.
TEST_F (CabViewTest, AValueThePageCannotShowShowsTheMarkerAndDimsItsControl)
{
    stored (positionX) = 300;
    stored (positionY) = 40;
    stored (positionZ) = 150;
    stored (micType) = 3; // one past the items
    stored (level) = 150;
    auto page = showPage();
    EXPECT_EQ (page->positionXEditor.getText(), "---");
    EXPECT_EQ (page->positionYEditor.getText(), "40");
    EXPECT_EQ (page->positionZEditor.getText(), "---");
    EXPECT_EQ (page->ball.getX(), 155) << "at the nearest end";
    EXPECT_LT (page->ball.getAlpha(), 1.0f) << "dimmed";
    EXPECT_EQ (page->micTypeBox.getSelectedId(), 0);
    EXPECT_FALSE (page->micTypeImage.getImage().isValid()) << "no microphone shown";
    auto& levelKnob = knob (*page, "Level");
    EXPECT_EQ (levelKnob.getValue(), 100.0);
    EXPECT_LT (levelKnob.getAlpha(), 1.0f);
    EXPECT_EQ (valueBoxText (levelKnob), "---");
    // The slot has no parameter for this knob, which is a different case from a value out of
    // range: it is not dimmed.
    EXPECT_EQ (knob (*page, "Spare").getAlpha(), 1.0f);

    // A report of a value it can show, and the user's choices: each shows as any other value.
    report (0x10050002, {1, 44, positionZ, 0, 30});
    EXPECT_EQ (page->positionZEditor.getText(), "30");
    // The ball stands for X and Z together, so it stays dimmed until both can be shown.
    EXPECT_LT (page->ball.getAlpha(), 1.0f) << "X is still not shown";
    enter (page->positionXEditor, "20");
    settle();
    EXPECT_EQ (page->positionXEditor.getText(), "20");
    // 155 * 20 / 100 is 31.
    EXPECT_EQ (page->ball.getX(), 31);
    EXPECT_EQ (page->ball.getAlpha(), 1.0f);
    page->micTypeBox.setSelectedId (2, juce::sendNotificationSync);
    EXPECT_TRUE (page->micTypeImage.getImage().isValid());
    // The knob already stands at 100, but the patch holds 150, so typing 100 is a real change and
    // is sent.
    type (levelKnob, 100);
    settle();
    EXPECT_EQ (levelKnob.getAlpha(), 1.0f);
    EXPECT_EQ (valueBoxText (levelKnob), "100");
    EXPECT_EQ (sent(), (std::vector<Bytes>{edit (positionX, 20), edit (micType, 1), edit (level, 100)}));
    // Empties the record, so the last check counts only what the two reports below might cause.
    clearSent();

    // A report of values it cannot show again.
    report (0x10050002, {1, 44, positionY, 1, 0});
    report (0x10050002, {1, 44, level, 0x7F, 0x7F});
    EXPECT_EQ (page->positionYEditor.getText(), "---");
    EXPECT_EQ (page->ball.getY(), 155);
    EXPECT_EQ (valueBoxText (levelKnob), "---");
    EXPECT_TRUE (sent().empty());
}

TEST_F (CabViewTest, AnotherCabinetKeepsTheMicTypesAndShowsItsOwnDefaults)
{
    auto page = showPage();
    // Only Position Z has a default of 20, so the second replacement changes that one field.
    FixtureEntry other (juce::String (testCab)
                            .replace ("Test Cab", "Other Cab")
                            .replace ("DefaultValue=\"20\"", "DefaultValue=\"35\""));
    page->setupUpdate (other.entry.get());
    EXPECT_EQ (page->getAlgorithmModel()->Name, "Other Cab");
    EXPECT_EQ (page->positionZEditor.getText(), "35");
    // The names and the selector's items must be replaced, not added to; otherwise there would be
    // six after the second set-up. The same holds for the two knobs below.
    EXPECT_EQ (page->micTypeNames, (juce::Array<juce::String>{"Dynamic", "Condenser", "Ribbon"}));
    EXPECT_EQ (page->micTypeBox.getNumItems(), 3);
    EXPECT_EQ (page->getAlgorithmModel()->knobs.size(), 2);
    EXPECT_TRUE (sent().empty());
}

TEST_F (CabViewTest, NothingIsSentBeforeAPatchIsShown)
{
    // Built by hand instead of by showPage, which would also show the patch. The gestures below
    // are of the kinds that send in the table of cases, so the missing patch is what keeps them
    // silent.
    CabView page (reports(), cab.entry.get());
    page.setBounds (0, 0, 448, 257);
    page.setVisible (true);
    dragBall (page, 100, 100);
    enter (page.positionXEditor, "7");
    page.micTypeBox.setSelectedId (2, juce::sendNotificationSync);
    type (knob (page, "Level"), 12);
    EXPECT_TRUE (sent().empty());
}
} // namespace
