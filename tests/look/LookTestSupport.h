#pragma once

#include "model/SizeDefine.h"
#include "support/Golden.h"
#include "support/TestSupport.h"
#include "widgets/DefaultLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <ostream>

namespace looktest
{
/** Headless renders are exact on one machine; the share absorbs another machine's font edges. */
constexpr testing_support::GoldenTolerance kRenderTolerance{16, 0.002};

/** The application's default look with its colours, as the connection controller installs it, for
    one test; typefaces resolved before it stay out of the framework's cache. */
class ScopedDefaultLook
{
public:
    ScopedDefaultLook()
    {
        juce::Typeface::clearTypefaceCache();
        juce::LookAndFeel::setDefaultLookAndFeel (&look);
        setApplicationColours (look);
    }
    ~ScopedDefaultLook()
    {
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
        juce::Typeface::clearTypefaceCache();
    }

    DefaultLookAndFeel look;
};

enum class Language
{
    english,
    chinese
};

inline void PrintTo (Language language, std::ostream* os)
{
    *os << (language == Language::english ? "English" : "Chinese");
}

/** A render in a language at a UI scale. */
struct LanguageAndScale
{
    Language language;
    float scale;
};

inline void PrintTo (const LanguageAndScale& c, std::ostream* os)
{
    PrintTo (c.language, os);
    *os << " at " << c.scale;
}

inline juce::String languageFileName (Language language)
{
    return language == Language::english ? "English.lng" : "SimplifiedChinese.lng";
}

inline juce::String languageTag (Language language)
{
    return language == Language::english ? "en" : "cn";
}

inline juce::File languageFile (Language language)
{
    return testing_support::builtDataFolder().getChildFile ("File").getChildFile (languageFileName (language));
}

/** Installs the shipped translation of a language for one test, over the shipped data folder. */
class ScopedLanguage
{
public:
    explicit ScopedLanguage (Language language)
        : data (testing_support::builtDataFolder())
    {
        juce::LocalisedStrings::setCurrentMappings (new juce::LocalisedStrings (languageFile (language), false));
    }
    ~ScopedLanguage() { juce::LocalisedStrings::setCurrentMappings (nullptr); }

private:
    testing_support::ScopedDataFolder data;
};

/** True when the typeface has a drawn outline for the character (a subset face draws nothing for
    characters it lacks). */
inline bool hasOutline (juce::Typeface& typeface, juce::juce_wchar character)
{
    juce::Array<int> glyphs;
    juce::Array<float> offsets;
    typeface.getGlyphPositions (juce::String::charToString (character), glyphs, offsets);
    juce::Path outline;
    return glyphs.size() == 1 && typeface.getOutlineForGlyph (glyphs[0], outline) && !outline.isEmpty();
}

/** Characters of a text that the typeface cannot draw (white space excepted). */
inline juce::String missingCharacters (juce::Typeface& typeface, const juce::String& text)
{
    juce::String missing;
    for (auto c : text)
        if (!juce::CharacterFunctions::isWhitespace (c) && !hasOutline (typeface, c) && !missing.containsChar (c))
            missing << juce::String::charToString (c);
    return missing;
}

inline bool containsChinese (const juce::String& text)
{
    for (auto c : text)
        if (c >= 0x4e00 && c <= 0x9fff)
            return true;
    return false;
}

/** Counts pixels of an image close to a colour (each channel within the tolerance). */
inline int countPixels (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour, int tolerance = 40)
{
    int count = 0;
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto p = data.getPixelColour (x, y);
            if (std::abs (p.getRed() - colour.getRed()) <= tolerance &&
                std::abs (p.getGreen() - colour.getGreen()) <= tolerance &&
                std::abs (p.getBlue() - colour.getBlue()) <= tolerance && p.getAlpha() > 200)
                ++count;
        }
    return count;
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

inline juce::Image render (int w, int h, const std::function<void (juce::Graphics&)>& draw)
{
    juce::Image image (juce::Image::ARGB, w, h, true);
    juce::Graphics g (image);
    draw (g);
    return image;
}

/** A data folder of plain-coloured pictures under the names the looks draw, for one test. */
struct PictureFolder
{
    juce::File folder = testing_support::testHome().getChildFile ("pictures");
    testing_support::ScopedDataFolder use{folder};

    void add (const juce::String& path, const juce::Image& image)
    {
        testing_support::writePng (image, folder.getChildFile (path));
    }

    void add (const juce::String& path, int w, int h, juce::Colour colour)
    {
        juce::Image image (juce::Image::ARGB, w, h, true);
        juce::Graphics (image).fillAll (colour);
        add (path, image);
    }
};

/** Sets the UI scale for one test. */
struct ScopedScale
{
    explicit ScopedScale (float s) { ConstVar::getInstance()->scale = s; }
    ~ScopedScale() { ConstVar::getInstance()->scale = 1.0f; }
};
} // namespace looktest
