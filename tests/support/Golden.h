#pragma once

// Golden pictures: a render is compared with a committed PNG under tests/golden/, pixel by pixel,
// within a tolerance per channel.
//
//   EXPECT_TRUE (testing_support::matchesGolden (snapshot, "look/notes_en"));
//
// On a mismatch the render and a picture of the differences (the golden dimmed, every pixel out of
// tolerance in magenta) are written under build/test-output/golden/. A normal run never writes a
// golden: a missing one fails. Run with ORVANE_UPDATE_GOLDENS=1 to write the goldens that are
// missing or no longer match (those that match are left byte for byte as they are), then look at
// them before committing.

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

namespace testing_support
{
/** How far a render may stray from its golden picture. */
struct GoldenTolerance
{
    /** The largest difference of one channel (alpha, red, green, blue; premultiplied, 0 to 255)
        that still counts as equal. */
    int channel = 16;
    /** The share of the pixels (0 to 1) that may differ by more. */
    double pixelShare = 0.0;
};

/** The committed golden picture of a name ("area/picture"), tests/golden/<name>.png. */
juce::File goldenFile (const juce::String& name);

/** Compares an image with its golden picture; see above for what a mismatch and
    ORVANE_UPDATE_GOLDENS do. */
::testing::AssertionResult matchesGolden (const juce::Image& image, const juce::String& name,
                                          GoldenTolerance tolerance = {});
} // namespace testing_support
