// The parameter controls: how each turns the pointer into values, what it tells its listeners,
// the knob's value texts, and what each draws from its pictures (rendered headless).
#include <gtest/gtest.h>

#include "look/LookTestSupport.h"
#include "model/SizeDefine.h"
#include "support/Gestures.h"
#include "widgets/Pictures.h"
#include "widgets/ZKCombox.h"
#include "widgets/ZKKnob.h"
#include "widgets/ZKSlider.h"
#include "widgets/ZKSwitch.h"
#include "widgets/ZKTextEditor.h"

using testing_support::mouseAt;
using testing_support::pumpFor;
using testing_support::wheel;

namespace
{
// Records the value the slider has when the notification arrives, not when it was set. Several
// asynchronous changes before the message loop runs can therefore show up as one entry.
struct SliderEvents : juce::Slider::Listener
{
    void sliderValueChanged (juce::Slider* s) override { values.push_back (s->getValue()); }
    void sliderDragStarted (juce::Slider*) override { ++dragStarts; }
    void sliderDragEnded (juce::Slider*) override { ++dragEnds; }
    std::vector<double> values;
    int dragStarts = 0, dragEnds = 0;
};

/** A data folder with plain-coloured pictures under the names the controls draw. */
using looktest::PictureFolder;

juce::Colour pixel (const juce::Image& image, int x, int y)
{
    return image.getPixelAt (x, y);
}

// Allows a difference of up to 7 per channel for blending and scaling. Alpha counts too, so an
// unpainted transparent pixel does not pass for black.
bool near (juce::Colour a, juce::Colour b)
{
    return std::abs (a.getRed() - b.getRed()) < 8 && std::abs (a.getGreen() - b.getGreen()) < 8 &&
           std::abs (a.getBlue() - b.getBlue()) < 8 && std::abs (a.getAlpha() - b.getAlpha()) < 8;
}

// Saves a picture for viewing, then returns a snapshot at scale 1, so pixel coordinates in the
// tests equal component coordinates whatever the UI scale.
juce::Image render (juce::Component& c, const juce::String& snapshotName)
{
    testing_support::writeSnapshot (c, snapshotName);
    return c.createComponentSnapshot (c.getLocalBounds(), true, 1.0f);
}
} // namespace

//==============================================================================
TEST (KnobText, ValueTextsByTypeAndValueType)
{
    ZKKnob knob;
    knob.setRange (0.0, 100.0, 1.0);
    // Type 1 gives 200 + 10 v at 0, 50.5 (705) and 80 (1000), but 3000 at 100, so it is steeper at
    // the top. Value type 0 cuts towards zero: -3.5 shows -3. Value type 2 shows -(value +
    // DisplayMin): -(4.5 - 10) = 5.5. The value 1500 lies outside the knob's range and is still
    // shown as it is, so the text is not limited to the range.
    const struct
    {
        int type, valueType;
        double displayMin, value;
        const char* text;
    } cases[] = {
        {1, 0, 0, 0, "200"},     {1, 0, 0, 80, "1000"}, {1, 0, 0, 100, "3000"},  {1, 0, 0, 50.5, "705"},
        {0, 0, 0, 12.7, "12"},   {0, 0, 0, -3.5, "-3"}, {0, 3, 0, 2.57, "2"}, // whole step: no decimals
        {0, 2, 0, 0, "0"},       {0, 2, 0, 10, "-10"},  {0, 2, -10, 10, "0"}, // never "-0"
        {0, 2, -10, 4.5, "5.5"}, {2, 0, 0, 2.5, "2.5"}, {7, 3, 0, 1500, "1500"},
    };
    for (const auto& c : cases)
    {
        // The knob is shared by the rows, so each row sets all three fields; one left out would
        // carry over from the row before.
        knob.type = c.type;
        knob.valueType = c.valueType;
        knob.DisplayMin = c.displayMin;
        EXPECT_EQ (knob.getTextFromValue (c.value), c.text) << c.type << "/" << c.valueType << " at " << c.value;
    }

    // The step decides the decimals for value type 3. The 2.57 that showed as 2 with a step of 1
    // now has two decimals, though the second is 0.
    knob.setRange (0.0, 10.0, 0.01);
    knob.type = 0;
    knob.valueType = 3;
    EXPECT_EQ (knob.getTextFromValue (2.57), "2.50");
}

// Bands are a tenth of the range wide, with half a band at the start: over 0..100, 1/1 reaches 5,
// 1/2 covers 6 to 15, and so on in tens until 1/8T ends at 95. The last band, 1/16, takes the rest
// up to 100.
TEST (KnobText, NoteDivisionsSplitTheRangeIntoElevenBands)
{
    ZKKnob knob;
    knob.valueType = 1;
    knob.setRange (0.0, 100.0, 1.0);
    const struct
    {
        double value;
        const char* text;
    } cases[] = {
        {0, "1/1"},   {5, "1/1"},   {6, "1/2"},  {15, "1/2"},  {16, "1/2D"}, {35, "1/2T"}, {36, "1/4"},   {45, "1/4"},
        {46, "1/4D"}, {65, "1/4T"}, {66, "1/8"}, {85, "1/8D"}, {95, "1/8T"}, {96, "1/16"}, {100, "1/16"},
    };
    for (const auto& c : cases)
        EXPECT_EQ (knob.getTextFromValue (c.value), c.text) << c.value;

    // Bands are whole numbers wide: over 20..45 they are 2 wide, so 1/16 starts above 39.
    knob.setRange (20.0, 45.0, 1.0);
    // A tenth of 25 is 2.5, cut to 2, and half of that is 1, so 1/1 ends at 21. Nine bands of 2
    // then reach 39, and 1/16 gets the longer remainder 40 to 45.
    EXPECT_EQ (knob.getTextFromValue (21), "1/1");
    EXPECT_EQ (knob.getTextFromValue (39), "1/8T");
    EXPECT_EQ (knob.getTextFromValue (40), "1/16");
}

// The value's share of the range is mapped into MinPos..MaxPos, multiplied by lastFrame and cut to
// a whole frame: 0.5 * 63 = 31.5 gives 31, 0.25 * 63 = 15.75 gives 15, and 0.75 * 63 = 47.25 gives
// 47.
TEST (KnobPicture, TheFrameFollowsTheValueWithinThePositionRange)
{
    ZKKnob knob;
    knob.setRange (0.0, 100.0, 1.0);
    // The index of the last frame, not the number of frames: 63 stands for a strip of 64.
    knob.lastFrame = 63;
    const struct
    {
        double minPos, maxPos, value;
        int frame;
    } cases[] = {
        {0, 1, 0, 0}, {0, 1, 100, 63}, {0, 1, 50, 31}, {0.25, 0.75, 0, 15}, {0.25, 0.75, 100, 47},
    };
    for (const auto& c : cases)
    {
        knob.MinPos = c.minPos;
        knob.MaxPos = c.maxPos;
        knob.setValue (c.value, juce::dontSendNotification);
        EXPECT_EQ (knob.currentFrame(), c.frame) << c.minPos << ".." << c.maxPos << " at " << c.value;
    }
}

TEST (KnobPicture, DrawsTheFrameOfTheValueBelowItsCaption)
{
    PictureFolder pictures;
    const juce::Colour frames[] = {juce::Colours::red, juce::Colours::green, juce::Colours::blue,
                                   juce::Colours::yellow};
    // Four square frames of 20 x 20 stacked downwards, each in its own colour, so one sampled
    // pixel tells which frame was drawn.
    juce::Image strip (juce::Image::ARGB, 20, 80, true);
    {
        // The inner scope ends the Graphics before the image is stored, so drawing into it is
        // finished by then.
        juce::Graphics g (strip);
        for (int i = 0; i < 4; ++i)
        {
            g.setColour (frames[i]);
            g.fillRect (0, i * 20, 20, 20);
        }
    }
    pictures.add (ZKKnob::kFilmstrip, strip);

    ZKKnob knob;
    knob.Name = "Drive";
    // With lastFrame 3, positions 0..1 and the range 0..3, the frame index equals the value, which
    // lets the loop use one number for both.
    knob.lastFrame = 3;
    knob.MinPos = 0;
    knob.MaxPos = 1;
    knob.pictureSize = 40.0f;
    knob.setRange (0.0, 3.0, 1.0);
    knob.setBounds (0, 0, 40, 66);
    for (int value = 0; value < 4; ++value)
    {
        knob.setValue (value, juce::dontSendNotification);
        const auto image = render (knob, "knob-" + juce::String (value));
        EXPECT_TRUE (near (pixel (image, 20, 30), frames[value])) << value;
        EXPECT_FALSE (near (pixel (image, 20, 5), frames[value])); // the caption strip
    }

    // Without "Frames" the range end points past the strip and draws no picture.
    knob.lastFrame = -1;
    knob.setValue (3, juce::dontSendNotification);
    // Alpha 0 at the very point where the loop found a frame's colour shows that nothing was
    // painted there, not even a wrong frame.
    EXPECT_EQ (pixel (render (knob, "knob-no-frames"), 20, 30).getAlpha(), 0);
}

//==============================================================================
TEST (Fader, PressAndDragSetTheValueUnderThePointerAsynchronously)
{
    ZKSlider fader;
    fader.setRange (0.0, 100.0, 1.0);
    // The travel is the width less the 11 pixels of the thumb. With the range 0..100 one pixel is
    // one unit, and the pointer's x counts without a half-thumb offset: x 50 gives 50.
    fader.setBounds (0, 0, 111, 20); // 100 pixels of travel
    SliderEvents events;
    fader.addListener (&events);

    fader.mouseDown (mouseAt (fader, 50.0f, 10.0f));
    EXPECT_EQ (fader.getValue(), 50.0);
    EXPECT_TRUE (events.values.empty()); // not yet: the notification is asynchronous
    // Runs the message loop so that the pending notification reaches the listener; before this the
    // value has changed but nobody has been told.
    pumpFor (50);
    EXPECT_EQ (events.values, std::vector<double>{50.0});

    fader.mouseDrag (mouseAt (fader, 99.5f, 10.0f));
    EXPECT_EQ (fader.getValue(), 99.0); // truncated
    fader.mouseDrag (mouseAt (fader, 300.0f, 10.0f));
    EXPECT_EQ (fader.getValue(), 100.0); // limited to the range
    fader.mouseDrag (mouseAt (fader, -20.0f, 10.0f));
    EXPECT_EQ (fader.getValue(), 0.0);
    fader.mouseUp (mouseAt (fader, -20.0f, 10.0f));
    pumpFor (50);
    // Press, drag and release never raise the drag-start and drag-end callbacks, so a listener
    // cannot use them to tell where a gesture begins or ends.
    EXPECT_EQ (events.dragStarts, 0);
    EXPECT_EQ (events.dragEnds, 0);
    // The recorder is declared after the fader and is destroyed first, so it must be taken off
    // here or the fader would keep a dangling pointer.
    fader.removeListener (&events);
}

// 138 less the thumb's 18 pixels leaves 120 for 24 units, so 5 pixels are one unit and the value
// is 12 - (y - 18) / 5, cut towards zero. At y 73 that is 12 - 11 = 1, at y 80 it is -0.4 and
// becomes 0, and y 0 lies above the travel and is limited to 12.
TEST (Fader, VerticalPressPutsTheThumbUnderThePointer)
{
    ZKSlider fader;
    fader.setSliderStyle (juce::Slider::LinearVertical);
    fader.setRange (-12.0, 12.0, 1.0);
    fader.setBounds (0, 0, 24, 138); // 120 pixels of travel
    const struct
    {
        float y;
        double value;
    } cases[] = {{18, 12}, {138, -12}, {78, 0}, {73, 1}, {80, -0.0}, {0, 12}};
    for (const auto& c : cases)
    {
        fader.mouseDown (mouseAt (fader, 10.0f, c.y));
        EXPECT_EQ (fader.getValue(), c.value) << c.y;
        // Moves the value to 5, which no row expects, so the drag has to set the result itself
        // instead of finding it left by the press.
        fader.setValue (5.0, juce::dontSendNotification);
        fader.mouseDrag (mouseAt (fader, 10.0f, c.y));
        EXPECT_EQ (fader.getValue(), c.value) << "drag " << c.y;
    }
}

TEST (Fader, TinyFadersDoNotDivideByZero)
{
    ZKSlider fader;
    fader.setRange (0.0, 10.0, 1.0);
    // Exactly the thumb's size in both directions, 11 wide and 18 high, so the travel is zero for
    // either style. A press must then leave the value at the start of the range.
    fader.setBounds (0, 0, 11, 18);
    fader.mouseDown (mouseAt (fader, 5.0f, 5.0f));
    EXPECT_EQ (fader.getValue(), 0.0);
    fader.setSliderStyle (juce::Slider::LinearVertical);
    fader.mouseDown (mouseAt (fader, 5.0f, 5.0f));
    EXPECT_EQ (fader.getValue(), 0.0);
}

// The step of 0.25 would allow fractions, yet after the wheel the value has to be whole. How far
// one wheel move goes is left open; the test asks only that it does not go backwards from 3.
TEST (Fader, WheelStepsEndOnAWholeNumber)
{
    ZKSlider fader;
    fader.setRange (0.0, 10.0, 0.25);
    fader.setBounds (0, 0, 111, 20);
    fader.setValue (3.0, juce::dontSendNotification);
    fader.mouseWheelMove (mouseAt (fader, 5.0f, 5.0f), wheel (0.5f));
    EXPECT_EQ (fader.getValue(), std::trunc (fader.getValue()));
    EXPECT_GE (fader.getValue(), 3.0);
}

TEST (FaderPicture, FillAndThumbFollowTheValue)
{
    PictureFolder pictures;
    // A different colour per picture makes a sampled pixel name the picture it came from. Nothing
    // is pressed here, so the red pressed thumb must not show.
    pictures.add ("Background/volume_background.png", 10, 10, juce::Colours::darkgrey);
    pictures.add ("Background/volume.png", 10, 10, juce::Colours::orange);
    pictures.add ("ButtonImage/volume_slider.png", 11, 19, juce::Colours::white);
    pictures.add ("ButtonImage/volume_slider_click.png", 11, 19, juce::Colours::red);

    ZKSlider fader;
    fader.setRange (0.0, 100.0, 1.0);
    fader.setBounds (0, 0, 111, 24);

    fader.setValue (0.0, juce::dontSendNotification);
    auto empty = render (fader, "fader-start");
    EXPECT_TRUE (near (pixel (empty, 50, 12), juce::Colours::darkgrey)); // no fill
    EXPECT_TRUE (near (pixel (empty, 5, 12), juce::Colours::white));     // thumb from x -2 to 9

    // At the end of the range the thumb starts at 100 - 2 = 98 and is 11 wide, so x 104 lies on it
    // and x 110 is past it. That last column shows the plain background, as the fill stops at 100.
    fader.setValue (100.0, juce::dontSendNotification);
    auto full = render (fader, "fader-end");
    EXPECT_TRUE (near (pixel (full, 50, 12), juce::Colours::orange)); // fill 100 wide
    EXPECT_TRUE (near (pixel (full, 104, 12), juce::Colours::white)); // thumb from 98 to 109
    EXPECT_TRUE (near (pixel (full, 110, 12), juce::Colours::darkgrey));
}

TEST (FaderPicture, VerticalFaderDrawsAGoldBarBelowTheThumb)
{
    PictureFolder pictures;
    pictures.add ("Background/eq_slider_background.png", 10, 10, juce::Colours::black);
    pictures.add ("ButtonImage/eq_slider.png", 25, 18, juce::Colours::white);

    ZKSlider fader;
    fader.setSliderStyle (juce::Slider::LinearVertical);
    fader.setRange (0.0, 100.0, 1.0);
    // 118 less the 18 pixels of the thumb leaves 100 of travel, so the value 50 puts the thumb's
    // top at y 50.
    fader.setBounds (0, 0, 24, 118);
    fader.setValue (50.0, juce::dontSendNotification);
    auto image = render (fader, "fader-vertical");
    EXPECT_TRUE (near (pixel (image, 12, 59), juce::Colours::white));       // thumb 50..68
    // No picture in the folder has this colour: the bar is painted by the fader itself, from the
    // thumb downwards.
    EXPECT_TRUE (near (pixel (image, 11, 100), juce::Colour (0xffd9b776))); // bar below it
    EXPECT_TRUE (near (pixel (image, 11, 30), juce::Colours::black));       // none above
}

//==============================================================================
namespace
{
// Fills the selector with count items and sets the range so that the value is the index of the
// selected item, 0 to count - 1.
void addItems (ZKCombox& combox, int count)
{
    for (int i = 0; i < count; ++i)
    {
        auto* item = new ComboxItem();
        item->Name = "Item " + juce::String (i);
        combox.items.add (item);
    }
    // At least 1 as the upper end, because a single item would otherwise give the empty range
    // 0..0.
    combox.setRange (0.0, juce::jmax (1, count - 1), 1.0);
}
} // namespace

// Item i is hit strictly between 24 i and 24 (i + 1), so y 30 selects item 1, while 0, 24 and 72
// on the edges select nothing. The press must also be to the right of the lever column; x 29 is
// still inside it.
TEST (LeverSelector, PressSelectsTheItemWhoseBandHoldsThePointer)
{
    ConstVar::getInstance()->scale = 1.0f;
    ZKCombox combox;
    addItems (combox, 3); // bands of 24 pixels
    combox.setBounds (0, 0, 120, 80);
    const struct
    {
        float x, y;
        int selected; // -1: nothing
    } cases[] = {
        {40, 10, 0},  {40, 30, 1},  {40, 60, 2},  {40, 24, -1},
        {40, 0, -1},  {40, 72, -1}, {40, 75, -1}, // boundaries and below the last band
        {20, 10, -1}, {29, 30, -1},               // the lever column
    };
    for (const auto& c : cases)
    {
        // Starts from a value other than the expected one: 1 in general, 0 when item 1 is
        // expected. A press that does nothing can then not pass as a selection.
        combox.setValue (1.0, juce::dontSendNotification);
        if (c.selected == 1)
            combox.setValue (0.0, juce::dontSendNotification);
        const double before = combox.getValue();
        combox.mouseDown (mouseAt (combox, c.x, c.y));
        EXPECT_EQ (combox.getValue(), c.selected >= 0 ? c.selected : before) << c.x << "," << c.y;
    }

    // A drag selects by band at any x.
    combox.setValue (0.0, juce::dontSendNotification);
    // x 5 is in the lever column, where a press is ignored; a drag looks at y alone, and y 30 lies
    // in the second band.
    combox.mouseDrag (mouseAt (combox, 5.0f, 30.0f));
    EXPECT_EQ (combox.getValue(), 1.0);
}

TEST (LeverSelector, BandsScaleWithTheUI)
{
    ConstVar::getInstance()->scale = 2.0f;
    ZKCombox combox;
    addItems (combox, 3); // bands of 48 pixels
    // y 60 lies between 48 and 96 and so selects item 1; with the unscaled bands of 24 it would
    // have been item 2.
    combox.mouseDown (mouseAt (combox, 80.0f, 60.0f));
    EXPECT_EQ (combox.getValue(), 1.0);
    // The scale lives in a shared instance that outlasts this test, so it is put back for the
    // tests that follow in the same run.
    ConstVar::getInstance()->scale = 1.0f;
}

TEST (LeverSelector, WheelStepsThroughTheItemsAndNotifiesAsynchronously)
{
    ZKCombox combox;
    addItems (combox, 3);
    SliderEvents events;
    combox.addListener (&events);
    // A negative delta goes to the next item and a positive one to the previous. Both ends hold
    // instead of wrapping around, and a delta of 0 changes nothing.
    const struct
    {
        double from;
        float delta;
        double to;
    } cases[] = {{0, 1.0f, 0}, {0, -1.0f, 1}, {2, -1.0f, 2}, {2, 1.0f, 1}, {1, 0.0f, 1}};
    for (const auto& c : cases)
    {
        combox.setValue (c.from, juce::dontSendNotification);
        combox.mouseWheelMove (mouseAt (combox, 40.0f, 10.0f), wheel (c.delta));
        EXPECT_EQ (combox.getValue(), c.to) << c.from << " " << c.delta;
    }
    // The message loop has not run yet, so none of the five moves has been reported. Afterwards
    // the test asks only for some notification, since changes made in a row may be merged into
    // one.
    EXPECT_TRUE (events.values.empty());
    pumpFor (50);
    EXPECT_FALSE (events.values.empty());
    EXPECT_EQ (events.dragStarts, 0);
    combox.removeListener (&events);
}

TEST (LeverSelector, WithoutItemsNothingIsSelected)
{
    ZKCombox combox;
    combox.setBounds (0, 0, 120, 80);
    combox.mouseDown (mouseAt (combox, 40.0f, 10.0f));
    combox.mouseDrag (mouseAt (combox, 40.0f, 30.0f));
    combox.mouseWheelMove (mouseAt (combox, 40.0f, 10.0f), wheel (-1.0f));
    EXPECT_EQ (combox.getValue(), 0.0);
    // Nothing is checked on the image; the call makes sure that painting copes with an empty item
    // list.
    render (combox, "combox-empty");
}

TEST (LeverSelectorPicture, TheSelectedItemHasTheLeverAndTheBrightLamp)
{
    ConstVar::getInstance()->scale = 1.0f;
    PictureFolder pictures;
    pictures.add ("Background/combox_background.png", 28, 72, juce::Colours::darkgrey);
    pictures.add ("Background/combox_lever.png", 30, 13, juce::Colours::silver);
    pictures.add ("Background/bright_lamp.png", 18, 18, juce::Colours::lime);
    pictures.add ("Background/dark_lamp.png", 18, 18, juce::Colours::darkgreen);

    ZKCombox combox;
    combox.Name = "Mic";
    addItems (combox, 3);
    combox.setBounds (0, 0, 120, 82);
    combox.setValue (1.0, juce::dontSendNotification);
    const auto image = render (combox, "combox");
    // Item i's top is 24 i + 6.
    EXPECT_TRUE (near (pixel (image, 38, 12), juce::Colours::darkgreen));
    EXPECT_TRUE (near (pixel (image, 38, 36), juce::Colours::lime));
    EXPECT_TRUE (near (pixel (image, 38, 60), juce::Colours::darkgreen));
    EXPECT_TRUE (near (pixel (image, 10, 36), juce::Colours::silver));
    EXPECT_TRUE (near (pixel (image, 10, 12), juce::Colours::darkgrey));
}

//==============================================================================
TEST (Switch, ChannelIndicatorsIgnoreClicksOtherKindsToggle)
{
    struct Clicks : juce::Button::Listener
    {
        void buttonClicked (juce::Button*) override { ++count; }
        int count = 0;
    };

    ZKSwitch power;
    power.switchKind = 1;
    Clicks powerClicks;
    power.addListener (&powerClicks);
    // triggerClick only posts the click as a message, so the toggle state and the listener's count
    // change once the loop has been pumped.
    power.triggerClick();
    pumpFor (50);
    EXPECT_TRUE (power.getToggleState());
    EXPECT_EQ (powerClicks.count, 1);

    ZKSwitch indicator;
    indicator.switchKind = 4;
    indicator.setClickingTogglesState (false);
    indicator.triggerClick();
    pumpFor (50);
    EXPECT_FALSE (indicator.getToggleState());
    // The listener is declared after the switch and is destroyed before it, so it has to be
    // removed first.
    power.removeListener (&powerClicks);
}

TEST (SwitchPicture, ShowsThePictureOfItsStateAndLoadsItOnFirstPaint)
{
    PictureFolder pictures;
    pictures.add ("Switch/on.png", 40, 20, juce::Colours::green);
    pictures.add ("Switch/off.png", 40, 20, juce::Colours::red);

    ZKSwitch sw;
    sw.switchKind = 1;
    sw.Name = "Sync";
    sw.onPicturePath = "Switch/on.png";
    sw.offPicturePath = "Switch/off.png";
    sw.setBounds (0, 0, 40, 30);
    // Setting the paths loads nothing; the picture is read at the first paint, as the check after
    // the first render confirms.
    EXPECT_FALSE (sw.onPicture.isValid());

    sw.setToggleState (true, juce::dontSendNotification);
    EXPECT_TRUE (near (pixel (render (sw, "switch-on"), 20, 10), juce::Colours::green));
    EXPECT_TRUE (sw.onPicture.isValid());
    sw.setToggleState (false, juce::dontSendNotification);
    EXPECT_TRUE (near (pixel (render (sw, "switch-off"), 20, 10), juce::Colours::red));

    // The constructor that takes the two paths loads both pictures at once, with no paint needed,
    // and starts switched off, so the render below shows the red one.
    ZKSwitch tile ("Switch/on.png", "Switch/off.png");
    EXPECT_TRUE (tile.onPicture.isValid());
    EXPECT_TRUE (tile.offPicture.isValid());
    EXPECT_EQ (tile.switchKind, 0);
    EXPECT_FALSE (tile.getToggleState());
    tile.setBounds (0, 0, 40, 40);
    // Kept proportions: a 2:1 picture centred in a square leaves the top quarter empty.
    const auto image = render (tile, "switch-tile");
    EXPECT_TRUE (near (pixel (image, 20, 20), juce::Colours::red));
    // At its own proportions the 40 x 20 picture covers y 10 to 30 of the square; y 4 lies above
    // it and stays transparent, where a stretched picture would have been red.
    EXPECT_EQ (pixel (image, 20, 4).getAlpha(), 0);
}

TEST (SwitchPicture, MissingPicturesDrawOnlyTheCaption)
{
    // Pictures are looked up under the current data folder, so this one has to be in place before
    // the switch is painted.
    testing_support::ScopedDataFolder nowhere (testing_support::testHome().getChildFile ("none"));
    ZKSwitch sw;
    sw.switchKind = 2;
    sw.Name = "Mode";
    sw.onPicturePath = "Switch/missing.png";
    sw.setBounds (0, 0, 40, 30);
    render (sw, "switch-missing");
    // A failed load leaves an invalid image behind, and painting has to cope with it.
    EXPECT_FALSE (sw.onPicture.isValid());
}

TEST (TextHolder, StartsEmptyWithoutPasswordCharacter)
{
    ZKTextEditor holder;
    EXPECT_EQ (holder.getText(), "");
    // 0 is JUCE's value for text shown as typed, without a masking character.
    EXPECT_EQ (holder.getPasswordCharacter(), 0);
    EXPECT_EQ (holder.getName(), "");
    EXPECT_EQ (holder.controlKind, 5);
}

//==============================================================================
TEST (ShippedPictures, ControlsDrawFromTheBuiltDataFolder)
{
    testing_support::ScopedDataFolder folder (testing_support::builtDataFolder());
    ConstVar::getInstance()->scale = 1.0f;
    // Checked one by one first, so a missing picture is reported by its path and not as a puzzling
    // pixel colour further down.
    for (const char* path : {"Background/volume_background.png", "Background/volume.png",
                             "Background/eq_slider_background.png", "Background/combox_background.png",
                             "Background/combox_lever.png", "Background/bright_lamp.png", "Background/dark_lamp.png"})
        EXPECT_TRUE (loadPicture (path).isValid()) << path;

    juce::Component panel;
    panel.setBounds (0, 0, 260, 150);
    ZKCombox combox;
    combox.Name = "Mic Type";
    addItems (combox, 3);
    combox.setValue (1.0, juce::dontSendNotification);
    combox.setBounds (10, 10, 110, 84);
    ZKSlider level;
    level.setRange (0.0, 100.0, 1.0);
    level.setValue (60.0, juce::dontSendNotification);
    level.setBounds (10, 110, 200, 24);
    ZKSlider band;
    band.setSliderStyle (juce::Slider::LinearVertical);
    band.setRange (-12.0, 12.0, 1.0);
    band.setValue (4.0, juce::dontSendNotification);
    band.setBounds (150, 5, 24, 100);
    for (juce::Component* c : std::initializer_list<juce::Component*>{&combox, &level, &band})
        panel.addAndMakeVisible (c);
    // The vertical fader's travel is 100 - 18 = 82, so the value 4 puts its thumb's top about 27
    // pixels down, at y 32 of the panel, and its lower edge near 50. The sample at y 90 is
    // therefore well below the thumb, on the bar; either of two neighbouring columns may match.
    const auto image = render (panel, "shipped-controls");
    EXPECT_TRUE (near (pixel (image, 160, 90), juce::Colour (0xffd9b776)) // the band's level bar
                 || near (pixel (image, 161, 90), juce::Colour (0xffd9b776)));
}
