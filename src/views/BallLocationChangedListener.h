#pragma once

// Between the cabinet page's microphone ball and the page: the ball moved.

/** Told by the ball (BallGeneratorImage) when the user drags it (X, Y) or turns the wheel over it (Z);
    CabView implements it and stores and sends the position. Percent 0-100. */
class BallLocationChangedListener
{
public:
    virtual ~BallLocationChangedListener() = default;

    virtual void locationXChanged (int percent) = 0;
    virtual void locationYChanged (int percent) = 0;
    virtual void locationZChanged (int percent) = 0;
};
