#pragma once

/** Told when the tips overlay closes; the overlay itself does not call it. */
class TipsCloseListener
{
public:
    virtual ~TipsCloseListener() = default;
    virtual void tipsViewClosed() {}
};
