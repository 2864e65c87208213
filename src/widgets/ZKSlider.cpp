/*
 * Maps a pointer position straight to a whole-number value and draws the fader at the matching
 * place. In the two linear styles, presses and drags bypass the framework's handling and jump to
 * the pointer; in other styles they go to the framework, and paint draws nothing. Pointer mapping
 * and painting share the same travel, width less 11 or height less 18, so both must change
 * together or the thumb drifts from the pointer.
 */
#include "widgets/ZKSlider.h"

#include "model/DataAttributes.h"
#include "model/ConstVar.h"
#include "widgets/DefaultLookAndFeel.h"
#include "widgets/Pictures.h"

#include <cmath>

using data_attributes::truncToInt;

namespace
{
/** a / b, or 0 when the span is not positive (a fader too small to move). */
double fraction (double a, double b)
{
    return b > 0.0 ? a / b : 0.0;
}
} // namespace

ZKSlider::ZKSlider() = default;
ZKSlider::~ZKSlider() = default;

bool ZKSlider::valueAtPosition (juce::Point<float> position, double& value) const
{
    const auto start = getMinimum();
    const auto span = getMaximum() - start;
    const double w = getWidth(), h = getHeight();
    // Width 111 leaves a travel of 100, so x 50 on a 0..100 range gives 50. The vertical case
    // measures from the bottom, as y grows downwards: at height 118, y 18 is the maximum and y 118
    // the minimum. A pointer past an end gives a value outside the range, which setValue limits.
    if (getSliderStyle() == LinearHorizontal)
        value = truncToInt (start + span * fraction (position.x, w - 11.0));
    else if (getSliderStyle() == LinearVertical)
        value = truncToInt (start + span * fraction (h - position.y, h - 18.0));
    else
        return false;
    return true;
}

void ZKSlider::setFromPointer (const juce::MouseEvent& e)
{
    double value = 0.0;
    if (valueAtPosition (e.position, value))
        setValue (value, juce::sendNotificationAsync);
    repaint();
}

void ZKSlider::mouseDown (const juce::MouseEvent& e)
{
    if (getSliderStyle() != LinearHorizontal && getSliderStyle() != LinearVertical)
    {
        juce::Slider::mouseDown (e);
        return;
    }
    setFromPointer (e);
}

void ZKSlider::mouseDrag (const juce::MouseEvent& e)
{
    if (getSliderStyle() != LinearHorizontal && getSliderStyle() != LinearVertical)
    {
        juce::Slider::mouseDrag (e);
        return;
    }
    setFromPointer (e);
}

void ZKSlider::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    juce::Slider::mouseWheelMove (e, wheel);
    // Runs after the framework's own step, so getValue already includes the wheel move.
    setValue (truncToInt (getValue()), juce::sendNotificationAsync);
    repaint();
}

bool ZKSlider::thumbHighlighted() const
{
    return isEnabled() && (isMouseOverOrDragging() || isMouseButtonDown());
}

void ZKSlider::paint (juce::Graphics& g)
{
    const float s = ConstVar::getInstance()->scale;
    const int w = getWidth(), h = getHeight();
    const double start = getMinimum(), span = getMaximum() - start;
    const double v = truncToInt (getValue());
    const double position = fraction (v - start, span);

    if (getSliderStyle() == LinearHorizontal)
    {
        drawPictureStretched (g, "Background/volume_background.png", {0, 1, w, h - 2});
        const auto fill = (float)(position * (w - 11));
        drawPictureStretched (g, "Background/volume.png", {0, truncToInt (h * 0.5 - 2.5), truncToInt (fill), 5});
        const float top = (float)h * 0.6f - 9.5f;
        const auto* thumb =
            thumbHighlighted() ? "ButtonImage/volume_slider_click.png" : "ButtonImage/volume_slider.png";
        // The top comes to top * (2 - s), raising the thumb as it grows: 2.5 becomes 1.25 at scale
        // 1.5.
        drawPictureStretched (g, thumb,
                              {truncToInt (fill - 2.0f), truncToInt (top - (s * top - top)), truncToInt (11.0f * s),
                               truncToInt (19.0f * s)});
    }
    else if (getSliderStyle() == LinearVertical)
    {
        drawPictureStretched (g, "Background/eq_slider_background.png", getLocalBounds());
        // A higher value gives a smaller top: at height 118 a quarter of the range gives 75, and
        // the gold line runs from there down to 115.
        const auto top = (float)((h - 18) - position * (h - 18));
        g.setColour (lookColours::gold);
        g.fillRect (juce::Rectangle<float> ((float)w * 0.5f - 1.0f, top, 2.0f, (float)(h - 3) - top));
        const auto* thumb = thumbHighlighted() ? "ButtonImage/eq_slider_click.png" : "ButtonImage/eq_slider.png";
        drawPictureStretched (
            g, thumb, {truncToInt (-1.5f * s), truncToInt (top), truncToInt (25.0f * s), truncToInt (18.0f * s)});
    }
}

juce::String ZKSlider::getTextFromValue (double value)
{
    return juce::String (value);
}
