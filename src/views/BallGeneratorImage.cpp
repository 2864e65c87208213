#include "views/BallGeneratorImage.h"

#include "model/DataAttributes.h"

namespace
{
constexpr double kZStepsPerWheelUnit = 5.0;
constexpr int kMaxPercent = 100;
} // namespace

BallGeneratorImage::BallGeneratorImage() = default;
BallGeneratorImage::~BallGeneratorImage() = default;

int BallGeneratorImage::percentOf (int position, int travel)
{
    if (travel <= 0)
        return 0;
    return juce::jlimit (0, kMaxPercent, data_attributes::truncToInt ((double)position / travel * kMaxPercent));
}

void BallGeneratorImage::resized()
{
    constrainer.setMinimumOnscreenAmounts (getHeight(), getWidth(), getHeight(), getWidth());
}

void BallGeneratorImage::mouseDown (const juce::MouseEvent& e)
{
    dragger.startDraggingComponent (this, e);
}

void BallGeneratorImage::tell (void (BallLocationChangedListener::*report) (int), int percent, bool& deleted)
{
    const juce::Component::BailOutChecker checker (this);
    ballListeners.callChecked (checker, [&] (BallLocationChangedListener& l) { (l.*report) (percent); });
    deleted = checker.shouldBailOut();
}

void BallGeneratorImage::mouseDrag (const juce::MouseEvent& e)
{
    if (!isEnabled())
        return;
    const auto before = getPosition();
    dragger.dragComponent (this, e, &constrainer);
    const auto after = getPosition();
    // Only an axis the ball moved along is reported: a pixel does not map back to the exact percent
    // that placed the ball, so an unmoved axis would report a value the user never chose.
    bool deleted = false;
    if (after.x != before.x)
        tell (&BallLocationChangedListener::locationXChanged, percentOf (after.x, getParentWidth() - getWidth()),
              deleted);
    if (!deleted && after.y != before.y)
        tell (&BallLocationChangedListener::locationYChanged, percentOf (after.y, getParentHeight() - getHeight()),
              deleted);
}

void BallGeneratorImage::mouseUp (const juce::MouseEvent&)
{
    if (!isEnabled())
        return;
    // An axis whose stored value the ball cannot show: where it stands is what the user chose.
    bool deleted = false;
    if (!showsX)
        tell (&BallLocationChangedListener::locationXChanged, percentOf (getX(), getParentWidth() - getWidth()),
              deleted);
    if (!deleted && !showsY)
        tell (&BallLocationChangedListener::locationYChanged, percentOf (getY(), getParentHeight() - getHeight()),
              deleted);
}

void BallGeneratorImage::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    const double travel = (double)wheel.deltaY * kZStepsPerWheelUnit;
    if (travel == 0.0 || !std::isfinite (travel))
        return;
    const int direction = travel > 0.0 ? 1 : -1;
    if (direction != wheelDirection)
        wheelRemainder = 0.0; // the travel left over was the other way
    wheelDirection = direction;
    wheelRemainder += travel;
    const int steps = juce::roundToInt (wheelRemainder);
    if (steps == 0)
        return;
    wheelRemainder -= steps;
    const int next = juce::jlimit (0, kMaxPercent, wheelValue + steps);
    if (next == wheelValue)
    {
        wheelRemainder = 0.0; // at an end: turning further must not build up travel
        if (showsZ)
            return;
    }
    wheelValue = next;
    bool deleted = false;
    tell (&BallLocationChangedListener::locationZChanged, wheelValue, deleted);
}
