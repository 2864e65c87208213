// Every slider, knob, flat and spin-box look on one small gallery, drawn from the shipped pictures
// and written to the build tree's test-output folder to be looked at.
#include "LookTestSupport.h"

#include "widgets/CustomTextEditor.h"
#include "widgets/GroupButtonLookAndFeel.h"
#include "widgets/KnobLookAndFeel.h"
#include "widgets/NoBordsLookAndFeel.h"
#include "widgets/NoBordsLook.h"
#include "widgets/Pictures.h"
#include "widgets/SliderLookAndFeel.h"
#include "widgets/VolumnLookAndFeel.h"
#include "widgets/ZKKnob.h"

#include <gtest/gtest.h>

using namespace looktest;

namespace
{
/** The looks as their holders set them: level sliders with and without a value box, a disabled
    one, a settings slider, a knob's value box, a flat button, two tab buttons, a spin box and a file-name chooser. */
struct Gallery : juce::Component
{
    Gallery()
    {
        // The common set-up gives none of the three a value box; the first one gets its box back
        // after the loop.
        for (auto* s : {&volume, &drumVolume, &disabledVolume})
        {
            s->setLookAndFeel (&volumnLook);
            s->setRange (0.0, 99.0, 1.0);
            s->setSliderStyle (juce::Slider::LinearHorizontal);
            s->setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
            addAndMakeVisible (*s);
        }
        // The box takes 40 of the slider's 160, which leaves a track of 120, as wide as the other
        // two.
        volume.setTextBoxStyle (juce::Slider::TextBoxRight, false, 40, 16);
        volume.setValue (60.0);
        drumVolume.setValue (25.0);
        disabledVolume.setValue (80.0);
        // Keeps its value of 80, so the disabled look is shown with a level and not on an empty
        // track.
        disabledVolume.setEnabled (false);

        settings.setLookAndFeel (&sliderLook);
        settings.setSliderStyle (juce::Slider::LinearHorizontal);
        settings.setRange (0.0, 100.0, 1.0);
        settings.setTextBoxStyle (juce::Slider::TextBoxRight, false, 40, 16);
        settings.setValue (35.0);
        addAndMakeVisible (settings);

        knob.setLookAndFeel (&knobLook);
        knob.setSliderStyle (juce::Slider::Rotary);
        knob.setRange (0.0, 100.0, 1.0);
        knob.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 40, 9);
        knob.Name = "GAIN";
        knob.pictureSize = 50.0f;
        knob.lastFrame = 60;
        knob.setPosRange (0.0, 1.0);
        knob.setValue (70.0);
        addAndMakeVisible (knob);

        flat.setLookAndFeel (&flatLook);
        flat.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff3a3e44));
        addAndMakeVisible (flat);
        for (auto* tab : {&factoryTab, &userTab})
        {
            tab->setLookAndFeel (&groupLook);
            tab->setClickingTogglesState (true);
            // Toggling together with a shared group id keeps one tab on at a time, as in a real
            // pair of tabs.
            tab->setRadioGroupId (1);
            tab->setColour (juce::TextButton::buttonColourId, juce::Colour (0xff33373c));
            tab->setColour (juce::TextButton::buttonOnColourId, lookColours::gold);
            addAndMakeVisible (*tab);
        }
        // Selects "User", the tab that the render test expects in gold.
        userTab.setToggleState (true, juce::dontSendNotification);

        chooser.setLookAndFeel (&noBordsLook);
        addAndMakeVisible (chooser);

        spin.setValue (42);
        addAndMakeVisible (spin);
        // Comes last because it calls resized(), which places the controls.
        setSize (260, 184);
    }

    ~Gallery() override
    {
        // Goes through the child list instead of naming the controls, so one added later is
        // covered too.
        for (auto* c : getChildren())
            c->setLookAndFeel (nullptr);
    }

    // The level sliders' track picture is drawn here, beneath the children, and is narrowed by the
    // value box: 160 - 40 = 120 for the first slider. Without this the sliders would stand on the
    // bare background.
    void paint (juce::Graphics& g) override
    {
        g.fillAll (lookColours::dialogBackground);
        // The level sliders' owners paint the track under them.
        for (auto* s : {&volume, &drumVolume, &disabledVolume})
            drawPictureStretched (g, "Background/volume_background.png",
                                  s->getBounds().withWidth (s->getWidth() - s->getTextBoxWidth()));
    }

    // The positions are fixed and do not follow the UI scale. The render test counts pixels at
    // places derived from them, such as 131, 121, 48 x 18 for the inside of the user tab at 130,
    // 120, 50 x 20, so both must be changed together.
    void resized() override
    {
        volume.setBounds (10, 8, 160, 22);
        drumVolume.setBounds (10, 34, 120, 22);
        disabledVolume.setBounds (10, 60, 120, 22);
        settings.setBounds (10, 90, 160, 22);
        knob.setBounds (195, 8, 50, 70);
        flat.setBounds (10, 120, 60, 20);
        factoryTab.setBounds (80, 120, 50, 20);
        userTab.setBounds (130, 120, 50, 20);
        spin.setBounds (200, 118, 40, 22);
        chooser.setBounds (10, 150, 200, 24);
    }

    // The looks are declared before the controls and so are destroyed after them.
    VolumnLookAndFeel volumnLook;
    SliderLookAndFeel sliderLook;
    KnobLookAndFeel knobLook;
    NoBordsLook flatLook;
    GroupButtonLookAndFeel groupLook;
    NoBordsLookAndFeel noBordsLook;
    juce::Slider volume, drumVolume, disabledVolume, settings;
    ZKKnob knob;
    juce::TextButton flat{"Style"}, factoryTab{"Factory"}, userTab{"User"};
    CustomTextEditor spin{100, 0};
    // The three false values mean that the name cannot be typed, that a file and not a directory
    // is chosen, and that it is chosen for opening, not for saving.
    juce::FilenameComponent chooser{"file", {}, false, false, false, "*.wav", {}, "Choose a file"};
};
} // namespace

TEST (LooksGallery, EveryPictureTheLooksDrawIsShipped)
{
    // A missing picture draws nothing without a message, so check them here.
    testing_support::ScopedDataFolder data (testing_support::builtDataFolder());
    // Kept by hand: a picture that a look starts to draw has to be added here to be checked.
    const char* pictures[] = {
        "Background/volume.png",
        "ButtonImage/volume_slider.png",
        "ButtonImage/volume_slider_click.png",
        "ButtonImage/sliding.png",
        "ButtonImage/sliding_click.png",
        "ButtonImage/up.png",
        "ButtonImage/up_hovering.png",
        "ButtonImage/up_click.png",
        "ButtonImage/down.png",
        "ButtonImage/down_hovering.png",
        "ButtonImage/down_click.png",
        "ButtonImage/close.png",
        "ButtonImage/File.png",
        "Knob/knob.png",
    };
    // EXPECT, not ASSERT, so that one run names all the missing pictures.
    for (auto* path : pictures)
        EXPECT_TRUE (loadPicture (path).isValid()) << path;
}

TEST (LooksGallery, RendersWithTheShippedPictures)
{
    ScopedDefaultLook defaultLook;
    testing_support::ScopedDataFolder data (testing_support::builtDataFolder());
    // Both scales are rendered and pixel-checked with the same areas, because the gallery's layout
    // does not scale.
    for (const float scale : {1.0f, 1.2f})
    {
        ScopedScale uiScale (scale);
        // Built after the scale is set, so that its controls are created and painted under it.
        Gallery gallery;
        const auto name = "looks_gallery_" + juce::String (scale, 1);
        // Three times enlarged, for the eye only; the checks use the next image.
        testing_support::writeSnapshot (gallery, name, 3.0f);
        // At factor 1.0 one pixel is one unit of the layout, so the areas below can be read off
        // resized().
        const auto image = gallery.createComponentSnapshot (gallery.getLocalBounds(), true, 1.0f);
        if (scale == 1.0f)
        {
            // Only scale 1.0 is compared with the stored picture; 1.2 relies on the pixel counts
            // alone.
            EXPECT_TRUE (testing_support::matchesGolden (image, "look/looks_gallery", kRenderTolerance));
        }

        // The level fill and the settings slider's gold fill and dark track show up to their thumbs.
        EXPECT_GT (countPixels (image, {12, 16, 60, 6}, lookColours::gold, 60), 30) << name;
        // The settings slider starts at x = 10 with a track of about 120 and stands at 35 of 100,
        // so its thumb is near x = 52. The area from 12 to 42 lies before it and must be gold.
        EXPECT_GT (countPixels (image, {12, 95, 30, 12}, lookColours::gold, 10), 100) << name;
        // From 100 to 110 is well past the thumb, where the track has to stay dark.
        EXPECT_GT (countPixels (image, {100, 95, 10, 12}, lookColours::sliderTrack, 10), 50) << name;
        // The selected tab is gold, the other is not.
        EXPECT_GT (countPixels (image, {131, 121, 48, 18}, lookColours::gold, 4), 300) << name;
        // The same inner area as for the selected tab, moved to the other one; a single gold pixel
        // fails.
        EXPECT_EQ (countPixels (image, {81, 121, 48, 18}, lookColours::gold, 4), 0) << name;
        // The spin box's grey frame.
        EXPECT_GT (countPixels (image, {200, 118, 40, 1}, juce::Colour (0xff808080), 10), 30) << name;
    }
}
