// Pictures drawn stretched: the resampler that pre-scales them, the copy a ScaledPicture keeps for
// the size it is drawn at, how long HeldPictures keeps them, and when OnFirstShowing gives them.
#include <gtest/gtest.h>

#include "look/LookTestSupport.h"
#include "widgets/Pictures.h"

#include <functional>

namespace
{
/** A picture of w x h whose pixel (x, y) is `colour (x, y)`. */
juce::Image pictureOf (int w, int h, const std::function<juce::Colour (int, int)>& colour)
{
    juce::Image image (juce::Image::ARGB, w, h, true);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixelAt (x, y, colour (x, y));
    return image;
}

juce::Image noise (int w, int h, juce::int64 seed)
{
    juce::Random random (seed);
    return pictureOf (w, h, [&] (int, int) { return juce::Colour ((juce::uint32)random.nextInt() | 0xff000000u); });
}

/** The picture as the framework draws it stretched over w x h (what the screens drew before). */
juce::Image frameworkStretched (const juce::Image& picture, int w, int h)
{
    juce::Image out (juce::Image::ARGB, w, h, true);
    juce::Graphics (out).drawImage (picture, 0, 0, w, h, 0, 0, picture.getWidth(), picture.getHeight());
    return out;
}

/** The difference of two pictures of one size: the largest of one channel (premultiplied) and the
    share of the pixels that differ by more than `tolerance` in a channel. */
struct Difference
{
    int largest = 0;
    double shareBeyond = 0.0;
};

Difference differenceOf (const juce::Image& a, const juce::Image& b, int tolerance = 16)
{
    EXPECT_EQ (a.getBounds(), b.getBounds());
    Difference difference;
    int beyond = 0;
    const auto pa = a.convertedToFormat (juce::Image::ARGB), pb = b.convertedToFormat (juce::Image::ARGB);
    const juce::Image::BitmapData da (pa, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData db (pb, juce::Image::BitmapData::readOnly);
    const int w = juce::jmin (da.width, db.width), h = juce::jmin (da.height, db.height);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            int pixel = 0;
            for (int c = 0; c < 4; ++c)
                pixel = juce::jmax (pixel,
                                    std::abs ((int)da.getPixelPointer (x, y)[c] - (int)db.getPixelPointer (x, y)[c]));
            difference.largest = juce::jmax (difference.largest, pixel);
            beyond += pixel > tolerance ? 1 : 0;
        }
    difference.shareBeyond = w * h > 0 ? (double)beyond / (w * h) : 0.0;
    return difference;
}

int largestDifference (const juce::Image& a, const juce::Image& b)
{
    return differenceOf (a, b).largest;
}

/** A ScaledPicture drawn over the whole of a w x h image, at a device scale. */
juce::Image drawn (ScaledPicture& picture, int w, int h, float deviceScale = 1.0f)
{
    juce::Image out (juce::Image::ARGB, juce::roundToInt (w * deviceScale), juce::roundToInt (h * deviceScale), true);
    juce::Graphics g (out);
    g.addTransform (juce::AffineTransform::scale (deviceScale));
    picture.draw (g, {0, 0, w, h});
    return out;
}

bool cached (const juce::String& relativePath)
{
    const juce::File file (getApplicationUserFilesPath() + relativePath);
    return juce::ImageCache::getFromHashCode (file.hashCode64()).isValid();
}
} // namespace

//==============================================================================
TEST (Resampling, ShrinkingAveragesTheAreaEveryPixelCovers)
{
    // Stripes white, black, black: a third of every group of three is white.
    const auto stripes =
        pictureOf (300, 6, [] (int x, int) { return x % 3 == 0 ? juce::Colours::white : juce::Colours::black; });
    const auto third = resampled (stripes, 100, 2);
    ASSERT_EQ (third.getBounds(), juce::Rectangle<int> (0, 0, 100, 2));
    for (int x = 0; x < 100; ++x)
        EXPECT_NEAR (third.getPixelAt (x, 1).getRed(), 85, 1) << x;
    // The framework's stretched draw samples two of the three and shows stripes that are not there.
    const auto sampled = frameworkStretched (stripes, 100, 2);
    EXPECT_GT (std::abs (sampled.getPixelAt (0, 1).getRed() - 85), 40);

    // At 2:1 (the screens' pictures at scale 1.0) the area is the 2 x 2 block the framework
    // averages too.
    const auto picture = noise (64, 40, 7);
    EXPECT_LE (largestDifference (resampled (picture, 32, 20), frameworkStretched (picture, 32, 20)), 2);
}

TEST (Resampling, GrowingInterpolatesAsTheFrameworkDoes)
{
    const auto picture = noise (10, 8, 11);
    EXPECT_LE (largestDifference (resampled (picture, 25, 20), frameworkStretched (picture, 25, 20)), 3);
    // The same size gives the picture back.
    EXPECT_EQ (largestDifference (resampled (picture, 10, 8), picture), 0);
}

TEST (Resampling, KeepsTransparencyPremultipliedAndRefusesNothing)
{
    const auto halfRed = pictureOf (8, 8, [] (int, int) { return juce::Colours::red.withAlpha ((juce::uint8)128); });
    const auto small = resampled (halfRed, 3, 5);
    ASSERT_EQ (small.getFormat(), juce::Image::ARGB);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 3; ++x)
        {
            EXPECT_EQ (small.getPixelAt (x, y).getAlpha(), 128);
            EXPECT_NEAR (small.getPixelAt (x, y).getRed(), 255, 2);
        }

    EXPECT_FALSE (resampled ({}, 4, 4).isValid());
    EXPECT_FALSE (resampled (halfRed, 0, 4).isValid());
    EXPECT_EQ (resampled (halfRed, 1, 1).getPixelAt (0, 0).getAlpha(), 128);
}

//==============================================================================
// The screens' pictures pre-scaled and copied 1:1 look as they did drawn stretched at every paint:
// at scale 1.0 (where the goldens are) within their tolerance of 16 a channel.
TEST (ScaledPicture, LooksAsTheStretchedPictureDidWithinTheGoldensTolerance)
{
    testing_support::ScopedDataFolder folder (testing_support::builtDataFolder());
    for (const auto* path :
         {"Background/background_left.png", "Background/background_right_zr30.png", "Background/preset_screen.png",
          "Background/FX1.png", "Background/signalChainBackground.png"})
        for (const float scale : {1.0f, 1.6f})
        {
            const auto source = loadPicture (path);
            ASSERT_TRUE (source.isValid()) << path;
            // Drawn at the size the screens give it at this scale (the pictures are twice the size of scale 1.0).
            const int w = juce::roundToInt (source.getWidth() * scale / 2.0f);
            const int h = juce::roundToInt (source.getHeight() * scale / 2.0f);
            ScaledPicture picture (path);
            const auto difference = differenceOf (drawn (picture, w, h), frameworkStretched (source, w, h));
            if (scale == 1.0f)
            {
                EXPECT_LE (difference.largest, 16) << path;
                continue;
            }
            // Between 1:1 and 2:1 the framework's interpolation weighs two pixels where the area
            // average weighs all it covers, so thin lines come out a little softer: within the
            // screenshots' tolerance, and within the goldens' at all but a few edge pixels.
            EXPECT_LE (difference.largest, 32) << path << " at " << scale;
            EXPECT_LE (difference.shareBeyond, 0.05) << path << " at " << scale;
        }
}

// Fault pinned: the screens' pictures were kept only by the framework's image cache, which drops a
// picture that nothing else holds after 5 s: the first paint after a pause decoded it again.
TEST (ScaledPicture, KeepsItsCopyWhenTheImageCacheLetsThePictureGo)
{
    looktest::PictureFolder folder;
    folder.add ("Background/kept.png", 40, 20, juce::Colours::orange);
    ScaledPicture picture ("Background/kept.png");
    const auto first = drawn (picture, 20, 10);
    const auto* pixels = picture.copy().getPixelData();

    juce::ImageCache::releaseUnusedImages(); // what the cache does after 5 s without a use
    const auto again = drawn (picture, 20, 10);
    EXPECT_FALSE (cached ("Background/kept.png")) << "decoded again";
    EXPECT_EQ (picture.copy().getPixelData(), pixels);
    EXPECT_EQ (largestDifference (first, again), 0);
    EXPECT_TRUE (juce::Colour (again.getPixelAt (10, 5)) == juce::Colours::orange);
}

TEST (ScaledPicture, MakesItsCopyForEachNewSizeInDevicePixels)
{
    looktest::PictureFolder folder;
    folder.add ("Background/sizes.png", 40, 20, juce::Colours::teal);
    ScaledPicture picture ("Background/sizes.png");
    const struct
    {
        int w, h;
        float deviceScale;
        int copyW, copyH;
    } cases[] = {
        {20, 10, 1.0f, 20, 10}, // shrunk
        {40, 20, 1.0f, 40, 20}, // as it is: the picture itself
        {60, 30, 1.0f, 60, 30}, // grown
        {20, 10, 2.0f, 40, 20}, // a high-density display: still copied 1:1 to its pixels
        {30, 15, 1.6f, 48, 24},
    };
    for (const auto& c : cases)
    {
        const auto out = drawn (picture, c.w, c.h, c.deviceScale);
        EXPECT_EQ (picture.copy().getWidth(), c.copyW) << c.w << " at " << c.deviceScale;
        EXPECT_EQ (picture.copy().getHeight(), c.copyH) << c.w << " at " << c.deviceScale;
        EXPECT_TRUE (juce::Colour (out.getPixelAt (out.getWidth() - 1, out.getHeight() - 1)) == juce::Colours::teal);
    }
    // An opaque copy is kept as RGB, which the framework copies without blending.
    EXPECT_EQ (picture.copy().getFormat(), juce::Image::RGB);

    ScaledPicture missing ("Background/none.png");
    juce::Image out (juce::Image::ARGB, 10, 10, true);
    juce::Graphics g (out);
    EXPECT_FALSE (missing.draw (g, {0, 0, 10, 10}));
    EXPECT_EQ (out.getPixelAt (5, 5).getAlpha(), 0);
}

TEST (HeldPictures, LetsItsPicturesGoWhenItsComponentIsHiddenOrTakenOff)
{
    looktest::PictureFolder folder;
    folder.add ("Background/held.png", 8, 8, juce::Colours::red);
    juce::Component parent, owner;
    parent.addAndMakeVisible (owner);
    HeldPictures pictures (owner);
    const auto draw = [&]
    {
        juce::Image out (juce::Image::ARGB, 4, 4, true);
        juce::Graphics g (out);
        return pictures.draw (g, "Background/held.png", {0, 0, 4, 4});
    };

    EXPECT_TRUE (draw());
    EXPECT_TRUE (draw());
    EXPECT_EQ (pictures.size(), 1);
    owner.setVisible (false);
    EXPECT_EQ (pictures.size(), 0);
    owner.setVisible (true);
    draw();
    EXPECT_EQ (pictures.size(), 1);
    parent.removeChildComponent (&owner);
    EXPECT_EQ (pictures.size(), 0);
}

// A hidden page is made inside a shown screen, then shown, hidden and moved: its pictures are
// given once, when it and everything above it are first visible.
TEST (OnFirstShowing, RunsOnceWhenTheOwnerAndEveryComponentAboveItAreFirstVisible)
{
    juce::Component window, screen, page, otherScreen;
    window.setVisible (true);
    window.addChildComponent (screen);
    otherScreen.setVisible (true);
    int runs = 0;
    const OnFirstShowing shown (page, [&runs] { ++runs; });

    screen.addChildComponent (page);
    page.setVisible (true); // shown inside a hidden screen
    EXPECT_EQ (runs, 0);
    page.setVisible (false);
    screen.setVisible (true);
    EXPECT_EQ (runs, 0);
    page.setVisible (true);
    EXPECT_EQ (runs, 1);
    EXPECT_TRUE (shown.hasRun());

    page.setVisible (false);
    page.setVisible (true);
    otherScreen.addAndMakeVisible (page);
    EXPECT_EQ (runs, 1);
}

TEST (OnFirstShowing, FollowsTheOwnerToAnotherParentAndRunsAtOnceWhenAlreadyShown)
{
    juce::Component hiddenScreen, shownScreen, page;
    shownScreen.setVisible (true);
    page.setVisible (true);
    hiddenScreen.addChildComponent (page);
    int runs = 0;
    const OnFirstShowing whileHidden (page, [&runs] { ++runs; });
    EXPECT_EQ (runs, 0);

    shownScreen.addChildComponent (page); // taken off the hidden screen
    EXPECT_EQ (runs, 1);
    hiddenScreen.setVisible (true);
    EXPECT_EQ (runs, 1);

    bool ranAtOnce = false;
    const OnFirstShowing onShownPage (page, [&ranAtOnce] { ranAtOnce = true; });
    EXPECT_TRUE (ranAtOnce);
}

TEST (OnFirstShowing, OutlivesTheComponentsAboveItsOwner)
{
    juce::Component page;
    page.setVisible (true);
    int runs = 0;
    {
        juce::Component screen;
        screen.addChildComponent (page);
        const OnFirstShowing shown (page, [&runs] { ++runs; });
        screen.removeChildComponent (&page);
        EXPECT_EQ (runs, 1); // a visible component with no parent is shown
    }
    auto screen = std::make_unique<juce::Component>();
    screen->addChildComponent (page);
    auto shown = std::make_unique<OnFirstShowing> (page, [&runs] { ++runs; });
    screen.reset(); // the page's parent goes first
    EXPECT_EQ (runs, 2);
    shown.reset();
}
