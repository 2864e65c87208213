/*
 * Draws horizontal level sliders by stretching two pictures, first a fill bar and then the thumb
 * over it, from the thumb position the slider passes in; a shared activity test picks the thumb
 * picture, and value boxes get their common styling here.
 */
#include "widgets/VolumnLookAndFeel.h"

#include "model/ConstVar.h"
#include "widgets/DefaultLookAndFeel.h"
#include "widgets/NoBordsLookAndFeel.h"
#include "widgets/Pictures.h"

bool isSliderThumbActive (juce::Slider& slider)
{
    return slider.isEnabled() && (slider.isMouseOverOrDragging() || slider.isMouseButtonDown());
}

juce::Font VolumnLookAndFeel::getLabelFont (juce::Label&)
{
    return scaledFont (10.0f);
}

void VolumnLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int, int height, float sliderPos, float,
                                          float, juce::Slider::SliderStyle, juce::Slider& slider)
{
    const auto fillTop = (int)(y + 0.5 * height - 2.5);
    drawPictureStretched (g, "Background/volume.png", {x, fillTop, (int)sliderPos - x, 5});

    const auto s = ConstVar::getInstance()->scale;
    // The scaled top works out as ty * (2 - s), so a larger thumb starts higher: a ty of 5 gives 5
    // at scale 1 and 2 at 1.5.
    const auto ty = (float)(0.6 * height + y - 7);
    drawPictureStretched (
        g, isSliderThumbActive (slider) ? "ButtonImage/volume_slider_click.png" : "ButtonImage/volume_slider.png",
        {(int)(sliderPos - 4.5f), (int)(ty - (ty * s - ty)), (int)(9.0f * s), (int)(16.0f * s)});
}

juce::Label* VolumnLookAndFeel::createSliderTextBox (juce::Slider& slider)
{
    return styleValueBox (LookAndFeel_V4::createSliderTextBox (slider));
}
