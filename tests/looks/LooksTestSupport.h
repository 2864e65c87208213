#pragma once

#include "model/SizeDefine.h"
#include "support/TestSupport.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace lookstest
{
/** A data folder of plain-coloured pictures under the names the looks draw, for one test. */
struct PictureFolder
{
    juce::File folder = testing_support::testHome().getChildFile ("pictures");
    testing_support::ScopedDataFolder use{folder};

    void add (const juce::String& path, int w, int h, juce::Colour colour)
    {
        juce::Image image (juce::Image::ARGB, w, h, true);
        juce::Graphics (image).fillAll (colour);
        auto file = folder.getChildFile (path);
        file.getParentDirectory().createDirectory();
        juce::FileOutputStream out (file);
        juce::PNGImageFormat().writeImageToStream (image, out);
    }
};

/** Sets the UI scale for one test. */
struct ScopedScale
{
    explicit ScopedScale (float s) { ConstVar::getInstance()->scale = s; }
    ~ScopedScale() { ConstVar::getInstance()->scale = 1.0f; }
};

inline juce::Image render (int w, int h, const std::function<void (juce::Graphics&)>& draw)
{
    juce::Image image (juce::Image::ARGB, w, h, true);
    juce::Graphics g (image);
    draw (g);
    return image;
}

/** The bounding box of the pixels of an image close to a colour; empty when there is none. */
inline juce::Rectangle<int> boundsOf (const juce::Image& image, juce::Colour colour, int tolerance = 8)
{
    int left = image.getWidth(), top = image.getHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto p = image.getPixelAt (x, y);
            if (p.getAlpha() > 200 && std::abs (p.getRed() - colour.getRed()) <= tolerance &&
                std::abs (p.getGreen() - colour.getGreen()) <= tolerance &&
                std::abs (p.getBlue() - colour.getBlue()) <= tolerance)
            {
                left = juce::jmin (left, x);
                top = juce::jmin (top, y);
                right = juce::jmax (right, x);
                bottom = juce::jmax (bottom, y);
            }
        }
    return right < 0 ? juce::Rectangle<int>()
                     : juce::Rectangle<int>::leftTopRightBottom (left, top, right + 1, bottom + 1);
}
} // namespace lookstest
