#include "widgets/SliderLookAndFeel.h"

#include "model/ConstVar.h"
#include "widgets/DefaultLookAndFeel.h"
#include "widgets/NoBordsLookAndFeel.h"
#include "widgets/Pictures.h"
#include "widgets/VolumnLookAndFeel.h"

juce::Font SliderLookAndFeel::getTextButtonFont (juce::TextButton&, int)
{
    return scaledFont (10.0f);
}

void SliderLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                          float, float, juce::Slider::SliderStyle, juce::Slider& slider)
{
    // A dark groove with a gold fill, as the editor's level sliders: a slider at its minimum reads as
    // empty, and every slider of a screen shows its level the same way. Path::addRectangle
    // normalises negative sizes.
    juce::Path track;
    track.addRectangle ((float)x, (float)(y + 3), (float)width, (float)(height - 8));
    g.setColour (lookColours::sliderTrack);
    g.fillPath (track);

    juce::Path fill;
    fill.addRectangle ((float)x, (float)(y + 3), (float)((int)sliderPos - x), (float)(height - 8));
    g.setColour (lookColours::gold);
    g.fillPath (fill);

    const auto s = ConstVar::getInstance()->scale;
    drawPictureStretched (g, isSliderThumbActive (slider) ? "ButtonImage/sliding_click.png" : "ButtonImage/sliding.png",
                          {(int)(sliderPos - 4.5f), 0, (int)(9.0f * s), (int)(16.0f * s)});
}

juce::Label* SliderLookAndFeel::createSliderTextBox (juce::Slider& slider)
{
    auto* label = styleValueBox (LookAndFeel_V4::createSliderTextBox (slider));
    label->setFont (scaledFont (10.0f));
    return label;
}
