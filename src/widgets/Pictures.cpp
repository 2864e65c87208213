/*
 * Loads pictures from the application's files folder, scales them in software and keeps the scaled
 * copies for repeated painting. HeldPictures keeps one ScaledPicture per path; its draw() loads
 * and resamples when no copy of the wanted device-pixel size is held, then paints the copy, and
 * the copies are dropped when the owning component is hidden or detached. Two more helpers follow
 * a component: OnFirstShowing runs a function once the component and its parents are all visible,
 * and WindowFrameKeeper requests a tiny repaint on a timer.
 */
#include "widgets/Pictures.h"

#include "platform/DataFolder.h"

#include <algorithm>
#include <cmath>
#include <vector>

void setButtonPictures (juce::ImageButton& button, const juce::String& baseName)
{
    // Transparent overlay colours leave the three pictures untinted.
    const auto none = juce::Colours::transparentBlack;
    // The first flag resizes the button to the normal picture, so a caller wanting other bounds
    // sets them afterwards. The final 0 turns off the alpha hit test, so transparent parts of the
    // picture can be clicked as well.
    button.setImages (true, true, true, getNormalImage (baseName), 1.0f, none, getHoveringImage (baseName), 1.0f, none,
                      getClickImage (baseName), 1.0f, none, 0.0f);
}

// The path is appended as it stands, with no separator added. A missing file gives a null image,
// which the drawing functions here test for.
juce::Image loadPicture (const juce::String& relativePath)
{
    const juce::File file (getApplicationUserFilesPath() + relativePath);
    return file.existsAsFile() ? juce::ImageCache::getFromFile (file) : juce::Image();
}

juce::Image getNormalImage (const juce::String& name)
{
    return loadPicture ("ButtonImage/" + name + ".png");
}

juce::Image getHoveringImage (const juce::String& name)
{
    return loadPicture ("ButtonImage/" + name + "_hovering.png");
}

juce::Image getClickImage (const juce::String& name)
{
    return loadPicture ("ButtonImage/" + name + "_click.png");
}

void drawPictureStretched (juce::Graphics& g, const juce::String& relativePath, juce::Rectangle<int> area)
{
    const auto picture = loadPicture (relativePath);
    if (picture.isValid())
        g.drawImage (picture, area.getX(), area.getY(), area.getWidth(), area.getHeight(), 0, 0, picture.getWidth(),
                     picture.getHeight());
}

namespace
{
/** The pixels of one line of the source that make one pixel of the result, with their weights in
    fixed point: they add up to exactly `one`. */
struct Taps
{
    // weights[k] belongs to source pixel first + k.
    int first = 0;
    std::vector<juce::uint32> weights;
};

/** The taps of every pixel of a line of `to` pixels made from `from`: area averages when it
    shrinks, linear interpolation between pixel centres when it grows or stays. */
std::vector<Taps> tapsFor (int from, int to, juce::uint32 one)
{
    // Both lengths must be at least 1: `to` is a divisor, and the clamps below need a valid last
    // index.
    std::vector<Taps> taps ((size_t)to);
    const double ratio = (double)from / (double)to;
    std::vector<double> shares;
    for (int i = 0; i < to; ++i)
    {
        auto& tap = taps[(size_t)i];
        shares.clear();
        if (ratio > 1.0)
        {
            // Each result pixel covers a stretch of the source, and a share is the covered part of
            // a source pixel. For 5 to 2 pixels the ratio is 2.5: pixel 0 covers 0 to 2.5 and gets
            // shares 0.4, 0.4, 0.2.
            const double start = i * ratio, end = (i + 1) * ratio;
            tap.first = (int)std::floor (start);
            // The upper limit keeps a rounding error in `end` from reaching past the line.
            const int last = std::min (from - 1, (int)std::ceil (end) - 1);
            for (int k = tap.first; k <= last; ++k)
                shares.push_back ((std::min (end, k + 1.0) - std::max (start, (double)k)) / ratio);
        }
        else
        {
            // Maps the centre of the result pixel into the source. For 2 to 4 pixels, pixel 1
            // lands at 0.25 and takes 0.75 of source pixel 0 and 0.25 of pixel 1.
            const double at = (i + 0.5) * ratio - 0.5;
            const int left = (int)std::floor (at);
            const double share = at - left;
            tap.first = std::clamp (left, 0, from - 1);
            // Beyond the outermost centres both neighbours clamp to the same pixel, which then
            // gets the whole weight.
            if (std::clamp (left + 1, 0, from - 1) == tap.first)
                shares = {1.0};
            else
                shares = {1.0 - share, share};
        }
        // Rounded so that they sum to one exactly: a flat picture stays flat.
        double sum = 0.0;
        juce::uint32 given = 0;
        for (const auto share : shares)
        {
            sum += share;
            // Rounds the running sum and takes differences, so errors do not pile up. With one =
            // 256, shares 0.4, 0.4, 0.2 reach 102, 205, 256 and give weights 102, 103, 51.
            const auto upTo = (juce::uint32)std::lround (sum * one);
            tap.weights.push_back (upTo - given);
            given = upTo;
        }
    }
    return taps;
}

/** sum[i] += weight * bytes[i] for n bytes (apart, so the compiler may use vector operations). */
void addWeighted (juce::uint32* __restrict sum, const juce::uint8* __restrict bytes, size_t n, juce::uint32 weight)
{
    // The __restrict pointers promise that the two arrays do not overlap; callers must keep to
    // that.
    for (size_t i = 0; i < n; ++i)
        sum[i] += weight * bytes[i];
}

/** The picture as RGB when every pixel of it is opaque (the framework copies those where it
    blends ARGB ones), else as it is. */
juce::Image opaqueAsRGB (const juce::Image& picture)
{
    if (!picture.isValid() || picture.getFormat() != juce::Image::ARGB)
        return picture;
    {
        // The block ends the pixel access before the picture is converted.
        const juce::Image::BitmapData data (picture, juce::Image::BitmapData::readOnly);
        for (int y = 0; y < data.height; ++y)
        {
            // Starts at the alpha byte of the line's first pixel and moves on by whole pixels; one
            // alpha below 255 keeps the picture in its format.
            const auto* pixel = data.getLinePointer (y) + juce::PixelARGB::indexA;
            for (int x = 0; x < data.width; ++x, pixel += data.pixelStride)
                if (*pixel != 255)
                    return picture;
        }
    }
    return picture.convertedToFormat (juce::Image::RGB);
}
} // namespace

juce::Image resampled (const juce::Image& picture, int width, int height)
{
    if (!picture.isValid() || width <= 0 || height <= 0)
        return {};
    // ARGB pixels here are premultiplied by alpha, so averaging them gives transparent pixels no
    // say in the colour.
    const auto source = picture.convertedToFormat (juce::Image::ARGB);
    const juce::Image::BitmapData in (source, juce::Image::BitmapData::readOnly);
    // The new image is not cleared, since the loops below write each of its pixels.
    juce::Image result (juce::Image::ARGB, width, height, false);
    juce::Image::BitmapData out (result, juce::Image::BitmapData::writeOnly);

    // Rows weigh in 1/4096, columns in 1/256: a sum of both stays within 32 bits.
    constexpr juce::uint32 rowOne = 1u << 12, columnOne = 1u << 8;
    // The 12 bits of the row weights plus the 8 of the column weights. The largest total is 255 *
    // 2^20, about 267 million.
    constexpr int shift = 20;
    const auto columns = tapsFor (in.width, width, columnOne);
    const auto rows = tapsFor (in.height, height, rowOne);
    constexpr int channels = 4; // ARGB pixels, each channel on its own in a line of bytes
    const auto lineBytes = (size_t)(in.width * channels);
    std::vector<juce::uint32> line (lineBytes);
    for (int y = 0; y < height; ++y)
    {
        // The rows of the source this row covers, weighted, then the columns of that sum.
        const auto& row = rows[(size_t)y];
        auto* sum = line.data();
        std::fill (line.begin(), line.end(), 0u);
        for (size_t k = 0; k < row.weights.size(); ++k)
        {
            const auto weight = row.weights[k];
            addWeighted (sum, in.getLinePointer (row.first + (int)k), lineBytes, weight);
        }
        auto* pixel = out.getLinePointer (y);
        for (int x = 0; x < width; ++x, pixel += out.pixelStride)
        {
            const auto& column = columns[(size_t)x];
            juce::uint32 total[channels] = {};
            // The row sums keep four values per source pixel, so the column's first pixel starts
            // at first * 4.
            const juce::uint32* taken = line.data() + (size_t)column.first * channels;
            for (const auto weight : column.weights)
            {
                for (int c = 0; c < channels; ++c)
                    total[c] += weight * taken[c];
                taken += channels;
            }
            // Adding half before the shift rounds to nearest instead of down.
            constexpr juce::uint32 half = 1u << (shift - 1);
            // Colour is capped at alpha because a premultiplied channel must not exceed it.
            const auto alpha = std::min (255u, (total[juce::PixelARGB::indexA] + half) >> shift);
            for (int c = 0; c < channels; ++c)
                pixel[c] =
                    (juce::uint8) (c == juce::PixelARGB::indexA ? alpha : std::min (alpha, (total[c] + half) >> shift));
        }
    }
    return result;
}

//==============================================================================
ScaledPicture::ScaledPicture (juce::String path)
    : relativePath (std::move (path))
{
}

// Setting the same path again keeps the copy; a new path drops it, and the next draw() loads the
// new picture.
void ScaledPicture::setPath (const juce::String& path)
{
    if (path == relativePath)
        return;
    relativePath = path;
    release();
}

// Returns false when nothing was drawn, so a caller can paint something in its place.
bool ScaledPicture::draw (juce::Graphics& g, juce::Rectangle<int> area)
{
    // The copy is made in device pixels: under a scaled context (a high-density display, a scaled
    // snapshot) it is still drawn 1:1 there.
    const auto toDevice = g.getInternalContext().getPhysicalPixelScaleFactor();
    // An area of 100 x 50 at a scale of 1.5 needs a copy of 150 x 75.
    const int width = juce::roundToInt ((float)area.getWidth() * toDevice);
    const int height = juce::roundToInt ((float)area.getHeight() * toDevice);
    if (width <= 0 || height <= 0 || relativePath.isEmpty())
        return false;
    // Only the size is compared, so a file that changes on disk goes unnoticed until release().
    // After a failed load the copy is null, and the next draw() tries again.
    if (scaled.getWidth() != width || scaled.getHeight() != height)
    {
        const auto picture = loadPicture (relativePath);
        scaled = opaqueAsRGB (picture.getWidth() == width && picture.getHeight() == height
                                  ? picture
                                  : resampled (picture, width, height));
        if (!scaled.isValid())
            return false;
    }
    // With equal sizes the copy goes straight to its place. Otherwise it is scaled by, say, 100 /
    // 150, which the context's own scale of 1.5 cancels.
    if (width == area.getWidth() && height == area.getHeight())
        g.drawImageAt (scaled, area.getX(), area.getY());
    else
        g.drawImageTransformed (scaled, juce::AffineTransform::scale ((float)area.getWidth() / (float)width,
                                                                      (float)area.getHeight() / (float)height)
                                            .translated ((float)area.getX(), (float)area.getY()));
    return true;
}

void ScaledPicture::release()
{
    scaled = {};
}

//==============================================================================
HeldPictures::HeldPictures (juce::Component& component)
    : owner (component)
{
    // The destructor takes the listener off again through the reference, so the owner must still
    // exist then.
    owner.addComponentListener (this);
}

HeldPictures::~HeldPictures()
{
    owner.removeComponentListener (this);
}

// One copy is held per path: drawing the same path at two sizes in turn resamples it on every
// call.
bool HeldPictures::draw (juce::Graphics& g, const juce::String& relativePath, juce::Rectangle<int> area)
{
    auto held = pictures.find (relativePath);
    if (held == pictures.end())
        held = pictures.emplace (relativePath, ScaledPicture (relativePath)).first;
    return held->second.draw (g, area);
}

void HeldPictures::release()
{
    pictures.clear();
}

void HeldPictures::componentVisibilityChanged (juce::Component&)
{
    releaseUnlessShown();
}

void HeldPictures::componentParentHierarchyChanged (juce::Component&)
{
    releaseUnlessShown();
}

// Looks at the owner's own visible flag and at whether it has a parent or is on the desktop.
// Hiding a parent alone keeps the copies.
void HeldPictures::releaseUnlessShown()
{
    if (!owner.isVisible() || (owner.getParentComponent() == nullptr && !owner.isOnDesktop()))
        release();
}

//==============================================================================
OnFirstShowing::OnFirstShowing (juce::Component& component, std::function<void()> function)
    : owner (component)
    , whenShown (std::move (function))
{
    // Watching comes first because runIfShown() ends it when the function runs; the other order
    // would leave listeners attached afterwards. With everything visible already, the function
    // runs inside this constructor.
    watch();
    runIfShown();
}

OnFirstShowing::~OnFirstShowing()
{
    unwatch();
}

void OnFirstShowing::componentVisibilityChanged (juce::Component&)
{
    runIfShown();
}

// Sent for the owner when it or a component above it moves to another parent.
void OnFirstShowing::componentParentHierarchyChanged (juce::Component& component)
{
    // Watched parents report their own moves too; only the owner's notice is acted on, so the
    // chain is rebuilt once.
    if (&component != &owner)
        return;
    watch();
    runIfShown();
}

// Listens to the owner and every component above it, as hiding or showing any of them can decide
// whether the owner is seen. The old chain is dropped first, so former parents are no longer
// heard.
void OnFirstShowing::watch()
{
    unwatch();
    for (auto* c = &owner; c != nullptr; c = c->getParentComponent())
    {
        c->addComponentListener (this);
        watched.add (c);
    }
}

void OnFirstShowing::unwatch()
{
    for (auto& c : watched)
        if (c != nullptr)
            c->removeComponentListener (this);
    watched.clear();
}

void OnFirstShowing::runIfShown()
{
    if (hasRun())
        return;
    // Tests visible flags up to the topmost component, not whether that one is on the desktop.
    for (auto* c = &owner; c != nullptr; c = c->getParentComponent())
        if (!c->isVisible())
            return;
    unwatch();
    // The function is moved to a local and the member cleared before the call, so an event it sets
    // off does not find it still stored. No member is touched after the call.
    const auto function = std::move (whenShown);
    whenShown = nullptr;
    function();
}

//==============================================================================
WindowFrameKeeper::WindowFrameKeeper (juce::Component& component)
    : owner (component)
{
    startTimer (kIntervalMs);
}

WindowFrameKeeper::~WindowFrameKeeper()
{
    stopTimer();
}

void WindowFrameKeeper::timerCallback()
{
    // One pixel is enough to make the window paint again; nothing is requested while the owner is
    // not showing.
    if (owner.isShowing())
        owner.repaint (0, 0, 1, 1);
}
