// The golden-picture comparison itself, against a committed 4 x 3 picture: what passes, what fails
// and what a failure leaves for a look.
#include "support/Golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace
{
/** Twelve pixels of different colours and opacities. */
juce::Image checkPicture()
{
    juce::Image image (juce::Image::ARGB, 4, 3, true);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixelAt (
                x, y, juce::Colour ((juce::uint8) (40 * x), (juce::uint8) (60 * y), 200, (juce::uint8) (255 - 30 * x)));
    return image;
}

/** Changes one channel of pixel (1, 1), premultiplied as stored, by an amount. */
juce::Image withChange (int channel, int amount)
{
    auto image = checkPicture();
    juce::Image::BitmapData data (image, juce::Image::BitmapData::readWrite);
    auto* bytes = data.getPixelPointer (1, 1);
    bytes[channel] = (juce::uint8) (bytes[channel] + amount);
    return image;
}

/** Runs a comparison with ORVANE_UPDATE_GOLDENS unset, so that no golden is ever written here. */
::testing::AssertionResult compareWithoutUpdating (const std::function<::testing::AssertionResult()>& comparison)
{
    const char* update = std::getenv ("ORVANE_UPDATE_GOLDENS");
    const juce::String saved = update != nullptr ? juce::String (update) : juce::String();
    unsetenv ("ORVANE_UPDATE_GOLDENS");
    auto result = comparison();
    if (update != nullptr)
        setenv ("ORVANE_UPDATE_GOLDENS", saved.toRawUTF8(), 1);
    return result;
}
} // namespace

TEST (GoldenPictures, PassWithinTheToleranceAndFailBeyondIt)
{
    const auto differences =
        juce::File (ORVANE_BUILD_DIR).getChildFile ("test-output/golden/look/golden-check.difference.png");
    const auto render = juce::File (ORVANE_BUILD_DIR).getChildFile ("test-output/golden/look/golden-check.actual.png");
    // The committed picture (the one golden this test lets ORVANE_UPDATE_GOLDENS write). PNG keeps
    // colours unpremultiplied: reading them back may round a semi-transparent channel by one.
    ASSERT_TRUE (testing_support::matchesGolden (checkPicture(), "look/golden-check", {1, 0.0}));

    const struct
    {
        const char* name;
        juce::Image image;
        testing_support::GoldenTolerance tolerance;
        bool passes;
    } cases[] = {
        {"a channel within the tolerance", withChange (0, 15), {16, 0.0}, true},
        {"a channel beyond it", withChange (0, 20), {16, 0.0}, false},
        {"the alpha beyond it", withChange (3, 20), {16, 0.0}, false},
        {"one pixel of twelve allowed", withChange (2, 100), {16, 1.0 / 12}, true},
        {"another size", checkPicture().rescaled (4, 4), {255, 1.0}, false},
    };
    for (const auto& c : cases)
    {
        const auto result = compareWithoutUpdating (
            [&] { return testing_support::matchesGolden (c.image, "look/golden-check", c.tolerance); });
        EXPECT_EQ ((bool)result, c.passes) << c.name << ": " << result.message();
        EXPECT_EQ (render.existsAsFile(), !c.passes) << c.name;
        if (!c.passes && c.image.getBounds() == checkPicture().getBounds())
        {
            // The differences: the one changed pixel in magenta.
            const auto picture = juce::ImageFileFormat::loadFrom (differences);
            ASSERT_TRUE (picture.isValid()) << c.name;
            EXPECT_EQ (picture.getPixelAt (1, 1), juce::Colours::magenta) << c.name;
            EXPECT_NE (picture.getPixelAt (0, 0), juce::Colours::magenta) << c.name;
        }
    }
}

TEST (GoldenPictures, AMissingGoldenFailsAndIsNotWritten)
{
    const auto result =
        compareWithoutUpdating ([] { return testing_support::matchesGolden (checkPicture(), "look/never-committed"); });
    EXPECT_FALSE (result);
    EXPECT_FALSE (testing_support::goldenFile ("look/never-committed").exists());
}
