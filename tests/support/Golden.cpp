/*
 * Decides whether a rendered image still matches its stored PNG and leaves pictures to look at
 * when it does not. The check loads the golden, brings both images to ARGB and counts the pixels
 * out of tolerance. A missing golden, another size or too many such pixels each become a problem
 * text, and the environment then decides whether that ends in a failed assertion or a rewritten
 * golden. The helpers share no state, only the file paths built from the name.
 */
#include "support/Golden.h"

#include <cmath>
#include <cstdlib>
#include <iostream>

namespace testing_support
{
namespace
{
// Exactly 1 turns rewriting on; unset, empty, 0 or true all leave the run comparing only.
bool updatingGoldens()
{
    const char* value = std::getenv ("ORVANE_UPDATE_GOLDENS");
    return value != nullptr && juce::String (value) == "1";
}

// The name may hold a subfolder: look/notes_en with .actual.png becomes
// test-output/golden/look/notes_en.actual.png in the build tree.
juce::File outputFile (const juce::String& name, const juce::String& ending)
{
    return juce::File (ORVANE_BUILD_DIR).getChildFile ("test-output/golden").getChildFile (name + ending);
}

bool isOpaque (const juce::Image& image)
{
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (data.getPixelColour (x, y).getAlpha() != 255)
                return false;
    return true;
}

bool writePng (const juce::Image& image, const juce::File& file)
{
    file.getParentDirectory().createDirectory();
    file.deleteFile();
    juce::FileOutputStream out (file);
    // An opaque picture is stored without its alpha channel: a quarter smaller.
    const auto stored = isOpaque (image) ? image.convertedToFormat (juce::Image::RGB) : image;
    return out.openedOk() && juce::PNGImageFormat().writeImageToStream (stored, out);
}

struct Comparison
{
    int differing = 0;
    // Taken over the whole picture, pixels within tolerance included.
    int largest = 0;
    juce::Image differences;
};

/** Both images ARGB and of one size. */
Comparison compare (const juce::Image& actual, const juce::Image& golden, int channelTolerance)
{
    Comparison result;
    result.differences = juce::Image (juce::Image::ARGB, actual.getWidth(), actual.getHeight(), true);
    const juce::Image::BitmapData a (actual, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData g (golden, juce::Image::BitmapData::readOnly);
    juce::Image::BitmapData d (result.differences, juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < actual.getHeight(); ++y)
        for (int x = 0; x < actual.getWidth(); ++x)
        {
            // Reads the raw premultiplied values, which is why both images have to be ARGB: the
            // cast would misread pixels of another format.
            const auto* p = reinterpret_cast<const juce::PixelARGB*> (a.getPixelPointer (x, y));
            const auto* q = reinterpret_cast<const juce::PixelARGB*> (g.getPixelPointer (x, y));
            // The worst channel speaks for the pixel; the four are not added up. Differences of 3,
            // 0, 17 and 5 give 17, out at a tolerance of 16, while 16 itself still passes.
            const int difference =
                juce::jmax (std::abs (p->getAlpha() - q->getAlpha()), std::abs (p->getRed() - q->getRed()),
                            std::abs (p->getGreen() - q->getGreen()), std::abs (p->getBlue() - q->getBlue()));
            result.largest = juce::jmax (result.largest, difference);
            if (difference > channelTolerance)
            {
                ++result.differing;
                d.setPixelColour (x, y, juce::Colours::magenta);
            }
            else
            {
                // The sum of three channels divided by 12 is a quarter of their mean: white gives
                // 765 / 12 = 63, dark enough for the magenta to stand out.
                const auto grey = (juce::uint8) ((q->getRed() + q->getGreen() + q->getBlue()) / 12);
                d.setPixelColour (x, y, juce::Colour (grey, grey, grey));
            }
        }
    return result;
}
} // namespace

juce::File goldenFile (const juce::String& name)
{
    return juce::File (ORVANE_SOURCE_DIR).getChildFile ("tests/golden").getChildFile (name + ".png");
}

::testing::AssertionResult matchesGolden (const juce::Image& image, const juce::String& name, GoldenTolerance tolerance)
{
    if (!image.isValid())
        return ::testing::AssertionFailure() << "no image to compare with the golden " << name;

    const auto file = goldenFile (name);
    // Goldens of opaque pictures are stored without alpha, so both sides are converted before
    // their pixels are compared.
    const auto actual = image.convertedToFormat (juce::Image::ARGB);
    // The golden is read before anything is written: writing first would compare the image with itself.
    const auto stored = file.existsAsFile() ? juce::ImageFileFormat::loadFrom (file) : juce::Image();
    const auto actualFile = outputFile (name, ".actual.png");
    const auto differenceFile = outputFile (name, ".difference.png");
    // Pictures of an earlier run would mislead, and the failure text below mentions a difference
    // picture only if its file exists.
    actualFile.deleteFile();
    differenceFile.deleteFile();

    juce::String problem;
    if (!stored.isValid())
    {
        problem << "no golden picture " << file.getFullPathName();
    }
    else if (stored.getBounds() != actual.getBounds())
    {
        problem << "the render is " << actual.getWidth() << " x " << actual.getHeight() << ", the golden "
                << stored.getWidth() << " x " << stored.getHeight();
    }
    else
    {
        const auto result = compare (actual, stored.convertedToFormat (juce::Image::ARGB), tolerance.channel);
        // Rounded down: a share of 0.01 of 30 x 25 pixels is 7.5 and lets 7 differ; the default
        // share of 0 lets none.
        const auto allowed = (int)std::floor (tolerance.pixelShare * actual.getWidth() * actual.getHeight());
        if (result.differing <= allowed)
            return ::testing::AssertionSuccess();
        problem << result.differing << " pixels differ by more than " << tolerance.channel << " (at most " << allowed
                << " may; the largest difference is " << result.largest << ")";
        writePng (result.differences, differenceFile);
    }

    // Reached only with a problem, which is how matching goldens keep their bytes in an updating
    // run.
    if (updatingGoldens())
    {
        if (writePng (actual, file))
        {
            std::cout << "rewrote the golden " << file.getFullPathName() << ": " << problem << std::endl;
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "could not write " << file.getFullPathName();
    }
    writePng (actual, actualFile);
    return ::testing::AssertionFailure() << name << ": " << problem << "; the render is "
                                         << actualFile.getFullPathName()
                                         << (differenceFile.existsAsFile()
                                                 ? ", the differences " + differenceFile.getFullPathName()
                                                 : juce::String())
                                         << "; ORVANE_UPDATE_GOLDENS=1 rewrites the golden";
}
} // namespace testing_support
