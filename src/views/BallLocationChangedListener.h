#pragma once

/** What the cabinet page's microphone ball reports: its position across (X) and down (Y) the
    cabinet, and its distance (Z), each in percent, 0 to 100. */
class BallLocationChangedListener
{
public:
    virtual ~BallLocationChangedListener() = default;

    virtual void locationXChanged (int percent) = 0;
    virtual void locationYChanged (int percent) = 0;
    virtual void locationZChanged (int percent) = 0;
};
