/*
 * Shows a value as one frame cut from a stacked filmstrip and as text. The value's share of the
 * slider range is mapped into MinPos..MaxPos and then to a frame number, which paint checks
 * against the strip. The text depends on type first, and on valueType only when type is 0.
 */
#include "widgets/ZKKnob.h"

#include "model/DataAttributes.h"
#include "model/DataFileAttributes.h"
#include "widgets/DefaultLookAndFeel.h"
#include "widgets/Pictures.h"

#include <cmath>

using data_attributes::truncToInt;

namespace
{
// The end finishes as newEnd and the start as the smaller of the two, so 5 and 3 leave 3..3.
void setAsRange (double& start, double& end, double newStart, double newEnd)
{
    start = newStart;
    end = juce::jmax (end, start);
    end = newEnd;
    start = juce::jmin (start, end);
}
} // namespace

ZKKnob::ZKKnob() = default;
ZKKnob::~ZKKnob() = default;

void ZKKnob::setPosRange (double newMin, double newMax)
{
    setAsRange (MinPos, MaxPos, newMin, newMax);
}
void ZKKnob::setDisplayRange (double newMin, double newMax)
{
    setAsRange (MinDisplay, MaxDisplay, newMin, newMax);
}

int ZKKnob::currentFrame()
{
    const auto proportion = (float)valueToProportionOfLength (getValue());
    const auto pos = dataFile::toFloat (proportion * (MaxPos - MinPos) + MinPos);
    // With lastFrame 100 and positions 0.5..1, a value halfway along the range gives 0.75 and
    // frame 75.
    return truncToInt ((float)lastFrame * pos);
}

void ZKKnob::paint (juce::Graphics& g)
{
    if (!strip.isValid())
        strip = loadPicture (kFilmstrip);
    if (strip.isValid())
    {
        const int frameSize = strip.getWidth();
        const int frame = currentFrame();
        // Widened to 64 bits so that a huge frame number cannot overflow the check; a frame
        // outside the strip leaves just the caption.
        if (frame >= 0 && ((juce::int64)frame + 1) * frameSize <= strip.getHeight())
        {
            const int size = truncToInt (pictureSize);
            g.drawImage (strip, 0, 10, size, size, 0, frame * frameSize, frameSize, frameSize);
        }
    }

    g.setColour (juce::Colours::white);
    g.setFont (scaledFont (11.0f));
    g.drawText (Name, 0, 0, getWidth(), 10, juce::Justification::centred, true);
}

void ZKKnob::resized()
{
    // Called past the direct base class, whose empty override would leave the value box without a
    // layout.
    juce::Slider::resized();
}

juce::String ZKKnob::noteDivisionText (double value) const
{
    static const char* const labels[] = {"1/1",  "1/2", "1/2D", "1/2T", "1/4", "1/4D",
                                         "1/4T", "1/8", "1/8D", "1/8T", "1/16"};
    const auto range = getRange();
    const int width = truncToInt ((range.getEnd() - range.getStart()) / 10.0);
    // Band limits sit halfway between steps: over 0..100 the width is 10, so 12 passes 5, stops at
    // 15 and reads 1/2.
    for (int band = 0; band < 10; ++band)
        if (value <= range.getStart() + (band + 0.5) * width)
            return labels[band];
    return labels[10];
}

juce::String ZKKnob::getTextFromValue (double value)
{
    // The two slopes meet at 80, where both give 1000; 90 gives 2000.
    if (type == 1)
        return juce::String (value <= 80.0 ? 10.0 * value + 200.0 : 100.0 * (value - 80.0) + 1000.0);
    if (type != 0)
        return juce::String (value);

    switch (valueType)
    {
        case 0:
            return juce::Slider::getTextFromValue (std::trunc (value));
        case 3:
            return juce::Slider::getTextFromValue (std::trunc (value * 10.0) / 10.0);
        case 2:
        {
            const double shown = value + DisplayMin;
            // Zero is written out so that negating it cannot print a minus sign.
            return shown == 0.0 ? juce::String ("0") : juce::String (-shown);
        }
        default:
            return noteDivisionText (value);
    }
}
