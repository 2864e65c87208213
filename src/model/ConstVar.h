#pragma once

#include "model/DataAttributes.h"

#include <juce_events/juce_events.h>

#include <atomic>

/** The process-wide UI scale and connected unit model. */
class ConstVar : public juce::DeletedAtShutdown
{
public:
    ~ConstVar() override;

    /** The one instance, created on first use (thread-safe). */
    static ConstVar* getInstance();

    /** Window content width / 1000; layouts are given for 1000 x 572 and multiplied by it. */
    float scale = 1.0f;
    /** 0 = ZR300, 1 = ZR30. Written on the MIDI input thread, read everywhere. */
    std::atomic<int> modelIndex{0};

    /** The one instance, or null before first use and after shutdown. */
    static std::atomic<ConstVar*> manager;

private:
    ConstVar() = default;
    JUCE_DECLARE_NON_COPYABLE (ConstVar)
};

/** The UI scale now. */
inline float uiScale()
{
    return ConstVar::getInstance()->scale;
}

/** A length of the 1000 x 572 reference layout in pixels at the UI scale, cut toward zero. */
inline int scaled (float reference)
{
    return data_attributes::truncToInt (reference * uiScale());
}
