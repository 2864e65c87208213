#pragma once

// Texts drawn into pictures. Every text is a key of the language files, read from the data folder
// (copied there before assetgen runs) and drawn in the embedded font, so a picture and the program's
// own text match. A picture that carries text is made once per language: the English file under its
// base name, the Chinese one under the name the Chinese language file maps the base name to.

#include "AssetGen.h"

namespace assetgen
{
enum class Language
{
    english,
    chinese
};

/** The translation of a key in a language; the key itself when the language file has none. */
juce::String tr (Language language, const juce::String& key);

/** Single-line text in the embedded font, clipped to the area; several lines when maxLines > 1. */
void drawText (juce::Graphics& g, const juce::String& s, juce::Rectangle<float> area, float height, juce::Colour colour,
               juce::Justification justification = juce::Justification::centred, int maxLines = 1);

/** Like drawText, shrinking the font until the text fits the area's width. */
void drawShrunkText (juce::Graphics& g, const juce::String& s, juce::Rectangle<float> area, float height,
                     juce::Colour colour, juce::Justification justification = juce::Justification::centred);

/** A control's caption in a page picture: dim, shrunk to fit its place. */
void drawCaption (juce::Graphics& g, const juce::String& s, juce::Rectangle<float> area,
                  juce::Justification justification = juce::Justification::centredLeft, float height = 10.5f);

/** A section heading in a page picture: gold text with a faint line from its end to the area's right. */
void drawHeading (juce::Graphics& g, const juce::String& s, juce::Rectangle<float> area, float height = 12.0f);

using LanguageDraw = std::function<void (Language, juce::Graphics&, float, float)>;

/** A picture in both languages, under the file names the two language files give the key. */
void addForLanguages (std::vector<Picture>& pictures, const juce::String& folder, const juce::String& englishName,
                      const juce::String& chineseName, int w, int h, LanguageDraw draw);

/** A text button in both languages: "<name>" and "<name>_cn", each as a state triple. */
void textButtonForLanguages (std::vector<Picture>& pictures, const juce::String& name, int w, int h,
                             std::function<void (Language, juce::Graphics&, juce::Rectangle<float>, ButtonState)> draw);

/** A text button in both languages: the shared face, a small gold icon at the left when it has one
    (a path in a unit square), and the translated caption. */
void captionButtonForLanguages (std::vector<Picture>& pictures, const juce::String& name, int w, int h,
                                const juce::String& key, float textHeight, std::function<juce::Path()> icon = nullptr);

/** The gold face of a confirming button. */
void goldButtonFace (juce::Graphics& g, juce::Rectangle<float> area, ButtonState state);
} // namespace assetgen
