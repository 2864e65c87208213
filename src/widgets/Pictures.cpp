#include "widgets/Pictures.h"

#include "platform/DataFolder.h"

#include <algorithm>
#include <cmath>
#include <vector>

void setButtonPictures (juce::ImageButton& button, const juce::String& baseName)
{
    const auto none = juce::Colours::transparentBlack;
    button.setImages (true, true, true, getNormalImage (baseName), 1.0f, none, getHoveringImage (baseName), 1.0f, none,
                      getClickImage (baseName), 1.0f, none, 0.0f);
}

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
/** The pixels of one line of the source that make one pixel of the result, with their weights. */
struct Taps
{
    int first = 0;
    std::vector<float> weights;
};

/** The taps of every pixel of a line of `to` pixels made from `from`: area averages when it
    shrinks, linear interpolation between pixel centres when it grows or stays. */
std::vector<Taps> tapsFor (int from, int to)
{
    std::vector<Taps> taps ((size_t)to);
    const double ratio = (double)from / (double)to;
    for (int i = 0; i < to; ++i)
    {
        auto& tap = taps[(size_t)i];
        if (ratio > 1.0)
        {
            const double start = i * ratio, end = (i + 1) * ratio;
            tap.first = (int)std::floor (start);
            const int last = std::min (from - 1, (int)std::ceil (end) - 1);
            for (int k = tap.first; k <= last; ++k)
                tap.weights.push_back ((float)((std::min (end, k + 1.0) - std::max (start, (double)k)) / ratio));
            continue;
        }
        const double at = (i + 0.5) * ratio - 0.5;
        const int left = (int)std::floor (at);
        const auto share = (float)(at - left);
        tap.first = std::clamp (left, 0, from - 1);
        if (std::clamp (left + 1, 0, from - 1) == tap.first)
            tap.weights = {1.0f};
        else
            tap.weights = {1.0f - share, share};
    }
    return taps;
}
/** The picture as RGB when every pixel of it is opaque (the framework copies those where it
    blends ARGB ones), else as it is. */
juce::Image opaqueAsRGB (const juce::Image& picture)
{
    if (!picture.isValid() || picture.getFormat() != juce::Image::ARGB)
        return picture;
    {
        const juce::Image::BitmapData data (picture, juce::Image::BitmapData::readOnly);
        for (int y = 0; y < data.height; ++y)
        {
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
    const auto source = picture.convertedToFormat (juce::Image::ARGB);
    const juce::Image::BitmapData in (source, juce::Image::BitmapData::readOnly);
    juce::Image result (juce::Image::ARGB, width, height, false);
    juce::Image::BitmapData out (result, juce::Image::BitmapData::writeOnly);

    const auto columns = tapsFor (in.width, width);
    const auto rows = tapsFor (in.height, height);
    constexpr int channels = 4;
    std::vector<float> line ((size_t)(in.width * channels));
    for (int y = 0; y < height; ++y)
    {
        // The rows of the source this row covers, weighted, then the columns of that sum.
        std::fill (line.begin(), line.end(), 0.0f);
        const auto& row = rows[(size_t)y];
        for (size_t k = 0; k < row.weights.size(); ++k)
        {
            const auto weight = row.weights[k];
            const auto* pixel = in.getLinePointer (row.first + (int)k);
            for (int x = 0; x < in.width; ++x, pixel += in.pixelStride)
                for (int c = 0; c < channels; ++c)
                    line[(size_t)(x * channels + c)] += weight * pixel[c];
        }
        auto* pixel = out.getLinePointer (y);
        for (int x = 0; x < width; ++x, pixel += out.pixelStride)
        {
            const auto& column = columns[(size_t)x];
            float sum[channels] = {};
            for (size_t k = 0; k < column.weights.size(); ++k)
                for (int c = 0; c < channels; ++c)
                    sum[c] += column.weights[k] * line[(size_t)((column.first + (int)k) * channels + c)];
            const int alpha = juce::jlimit (0, 255, (int)(sum[juce::PixelARGB::indexA] + 0.5f));
            for (int c = 0; c < channels; ++c)
                pixel[c] = (juce::uint8)(c == juce::PixelARGB::indexA ? alpha
                                                                      : juce::jlimit (0, alpha, (int)(sum[c] + 0.5f)));
        }
    }
    return result;
}

//==============================================================================
ScaledPicture::ScaledPicture (juce::String path)
    : relativePath (std::move (path))
{
}

void ScaledPicture::setPath (const juce::String& path)
{
    if (path == relativePath)
        return;
    relativePath = path;
    release();
}

bool ScaledPicture::draw (juce::Graphics& g, juce::Rectangle<int> area)
{
    // The copy is made in device pixels: under a scaled context (a high-density display, a scaled
    // snapshot) it is still drawn 1:1 there.
    const auto toDevice = g.getInternalContext().getPhysicalPixelScaleFactor();
    const int width = juce::roundToInt ((float)area.getWidth() * toDevice);
    const int height = juce::roundToInt ((float)area.getHeight() * toDevice);
    if (width <= 0 || height <= 0 || relativePath.isEmpty())
        return false;
    if (scaled.getWidth() != width || scaled.getHeight() != height)
    {
        const auto picture = loadPicture (relativePath);
        scaled = opaqueAsRGB (picture.getWidth() == width && picture.getHeight() == height
                                  ? picture
                                  : resampled (picture, width, height));
        if (!scaled.isValid())
            return false;
    }
    if (width == area.getWidth() && height == area.getHeight())
        g.drawImageAt (scaled, area.getX(), area.getY());
    else
        g.drawImageTransformed (scaled,
                                juce::AffineTransform::scale ((float)area.getWidth() / (float)width,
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
    owner.addComponentListener (this);
}

HeldPictures::~HeldPictures()
{
    owner.removeComponentListener (this);
}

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

void HeldPictures::releaseUnlessShown()
{
    if (!owner.isVisible() || (owner.getParentComponent() == nullptr && !owner.isOnDesktop()))
        release();
}
