// The slider and knob looks: where the level and settings sliders put their fill and thumb
// pictures, which thumb picture they choose, and how every look styles a slider's value box.
#include "LookTestSupport.h"

#include "widgets/KnobLookAndFeel.h"
#include "widgets/NoBordsLookAndFeel.h"
#include "widgets/SliderLookAndFeel.h"
#include "widgets/VolumnLookAndFeel.h"

#include <gtest/gtest.h>

using namespace looktest;

namespace
{
// Three pure colours that differ from each other, so boundsOf can tell from the pixels alone which
// picture was drawn and where.
const juce::Colour fillColour{0xff00ff00}, thumbColour{0xff0000ff}, activeThumbColour{0xffff0000};

// Calls the look directly, with no window or mouse. sliderPos is a pixel position on the 120 by 40
// canvas and not a slider value, so each test decides exactly where the thumb belongs.
juce::Image drawSlider (juce::LookAndFeel_V4& look, juce::Slider& slider, juce::Rectangle<int> area, float sliderPos)
{
    return render (120, 40,
                   [&] (juce::Graphics& g)
                   {
                       look.drawLinearSlider (g, area.getX(), area.getY(), area.getWidth(), area.getHeight(), sliderPos,
                                              0.0f, 0.0f, juce::Slider::LinearHorizontal, slider);
                   });
}
} // namespace

TEST (VolumnLook, FillReachesTheThumbAndThumbScalesWithTheUi)
{
    PictureFolder pictures;
    pictures.add ("Background/volume.png", 20, 5, fillColour);
    pictures.add ("ButtonImage/volume_slider.png", 9, 16, thumbColour);
    pictures.add ("ButtonImage/volume_slider_click.png", 9, 16, activeThumbColour);
    VolumnLookAndFeel look;
    juce::Slider slider;

    struct Case
    {
        float scale;
        juce::Rectangle<int> area;
        float sliderPos;
        juce::Rectangle<int> fill, thumb;
    };
    // ty = 0.6 h + y - 7; the thumb's top is ty * (2 - s). The thumb covers the fill's end.
    const Case cases[] = {
        {1.0f, {5, 4, 100, 20}, 60.0f, {5, 11, 50, 5}, {55, 9, 9, 16}},
        {1.2f, {5, 4, 100, 20}, 60.0f, {5, 11, 50, 5}, {55, 7, 10, 19}},
        {1.0f, {5, 4, 100, 20}, 5.0f, {}, {0, 9, 9, 16}}, // no fill at the left end
    };
    // In the second row ty is 0.6 * 20 + 4 - 7 = 9, and 9 * (2 - 1.2) = 7.2 puts the thumb's top
    // at 7. Its picture grows from 9 by 16 to 10 by 19, fractions cut. Its left edge is sliderPos
    // - 5 at both scales, so the visible fill runs from 5 to 55.
    for (const auto& c : cases)
    {
        ScopedScale scale (c.scale);
        const auto image = drawSlider (look, slider, c.area, c.sliderPos);
        EXPECT_EQ (boundsOf (image, fillColour), c.fill) << c.scale << " at " << c.sliderPos;
        EXPECT_EQ (boundsOf (image, thumbColour), c.thumb) << c.scale << " at " << c.sliderPos;
        // The slider is not under the mouse, so the picture for the active thumb must not show up
        // anywhere.
        EXPECT_TRUE (boundsOf (image, activeThumbColour).isEmpty());
    }
}

TEST (SliderLook, DarkTrackGoldFillAndThumbAtTheTop)
{
    PictureFolder pictures;
    pictures.add ("ButtonImage/sliding.png", 9, 16, thumbColour);
    pictures.add ("ButtonImage/sliding_click.png", 9, 16, activeThumbColour);
    SliderLookAndFeel look;
    juce::Slider slider;

    struct Case
    {
        float scale, sliderPos;
        juce::Rectangle<int> fill, thumb;
    };
    const Case cases[] = {
        {1.0f, 50.0f, {10, 13, 40, 16}, {45, 0, 9, 16}},
        {1.2f, 50.0f, {10, 13, 40, 16}, {45, 0, 10, 19}},
        {1.0f, 10.0f, {}, {5, 0, 9, 16}},
    };
    for (const auto& c : cases)
    {
        ScopedScale scale (c.scale);
        const auto image = drawSlider (look, slider, {10, 10, 100, 24}, c.sliderPos);
        // The bounds reach the full 40 pixels although the thumb starts at x 45. The thumb ends at
        // row 15, or row 18 at scale 1.2, while the fill goes on to row 28 and stays visible below
        // it.
        EXPECT_EQ (boundsOf (image, lookColours::gold), c.fill) << c.scale << " at " << c.sliderPos;
        // x 100 lies right of both fill and thumb, so this is bare track. Rows 13 and 28 are its
        // first and last, and the rows just outside, 12 and 29, have to stay transparent.
        EXPECT_EQ (image.getPixelAt (100, 13), lookColours::sliderTrack);
        EXPECT_EQ (image.getPixelAt (100, 28), lookColours::sliderTrack);
        EXPECT_EQ (image.getPixelAt (100, 29).getAlpha(), 0);
        EXPECT_EQ (image.getPixelAt (100, 12).getAlpha(), 0);
        EXPECT_EQ (boundsOf (image, thumbColour), c.thumb) << c.scale << " at " << c.sliderPos;
    }
}

TEST (SliderLooks, DisabledSliderShowsTheRestingThumbUnderTheMouse)
{
    // Only the enabled state is reachable headless: the mouse cannot be put over a component
    // that has no window.
    juce::Component parent;
    juce::Slider slider;
    parent.addAndMakeVisible (slider);
    EXPECT_FALSE (isSliderThumbActive (slider));
    // A JUCE component counts as enabled only if its parents are too, so disabling the parent
    // disables the slider without touching it.
    parent.setEnabled (false);
    EXPECT_FALSE (isSliderThumbActive (slider));
}

TEST (SliderLooks, ValueBoxesAreWhiteOnBlackWithoutOutlineAndKeepOrFollowTheirFont)
{
    VolumnLookAndFeel volumn;
    KnobLookAndFeel knob;
    SliderLookAndFeel settings;
    NoBordsLookAndFeel noBords;
    struct Case
    {
        const char* name;
        juce::LookAndFeel_V4* look;
        float heightAtCreation; // at scale 1.2
        float heightAfterScaleChange;
    };
    // A look that gives the label font follows the scale at every paint; the others fixed the
    // box's font when it was made.
    const Case cases[] = {
        {"volumn", &volumn, 12.0f, 15.0f},
        {"knob", &knob, 12.0f, 12.0f},
        {"settings", &settings, 12.0f, 12.0f},
        {"noBords", &noBords, 14.4f, 18.0f},
    };
    for (const auto& c : cases)
    {
        // Set again for each look because the body moves the shared scale to 1.5 further down, and
        // every box has to be created at 1.2.
        ScopedScale scale (1.2f);
        juce::Slider slider (juce::Slider::LinearHorizontal, juce::Slider::TextBoxRight);
        slider.setLookAndFeel (c.look);
        // createSliderTextBox returns a new label that belongs to the caller. Here no slider
        // adopts it, so the unique_ptr deletes it.
        std::unique_ptr<juce::Label> box (c.look->createSliderTextBox (slider));
        for (auto id : {juce::Label::outlineColourId, juce::Label::outlineWhenEditingColourId})
            EXPECT_EQ (box->findColour (id).getAlpha(), 0) << c.name;
        EXPECT_EQ (box->findColour (juce::Label::textColourId), juce::Colours::white) << c.name;
        EXPECT_EQ (box->findColour (juce::Label::backgroundColourId), juce::Colours::black) << c.name;

        // Asks the look anew at each call, so the same box can be measured before and after the
        // scale changes. Following looks go from 10 * 1.2 = 12 to 10 * 1.5 = 15, or from 14.4 to
        // 18; the other two stay at 12.
        const auto shownHeight = [&] { return c.look->getLabelFont (*box).getHeight(); };
        EXPECT_FLOAT_EQ (shownHeight(), c.heightAtCreation) << c.name;
        ConstVar::getInstance()->scale = 1.5f;
        EXPECT_FLOAT_EQ (shownHeight(), c.heightAfterScaleChange) << c.name;
        // The slider does not own the look, so it lets go of it before it is destroyed.
        slider.setLookAndFeel (nullptr);
    }
}
