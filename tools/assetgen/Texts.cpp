/*
 * Looks texts up in the two language files and draws them, fitted to their places, into pictures
 * registered once per language. The registering functions turn one drawing function into an
 * English and a Chinese entry by binding the language into a lambda; the caption button builds on
 * the text button by supplying a drawing function of face, icon and caption. A language file is
 * read at the first look-up in that language and then kept, so it must be in the data folder by
 * then.
 */
#include "Texts.h"

#include "Drawing.h"

#include <memory>

namespace assetgen
{
namespace
{
const juce::LocalisedStrings& strings (Language language)
{
    static std::unique_ptr<juce::LocalisedStrings> loaded[2];
    auto& slot = loaded[language == Language::english ? 0 : 1];
    if (slot == nullptr)
    {
        const auto name = language == Language::english ? "English.lng" : "SimplifiedChinese.lng";
        // The false makes key matching case-sensitive, so "Update Firmware" and "Update firmware",
        // both used by the firmware pictures, are separate entries in a language file.
        slot = std::make_unique<juce::LocalisedStrings> (dataFolder().getChildFile ("File").getChildFile (name), false);
    }
    return *slot;
}
} // namespace

juce::String tr (Language language, const juce::String& key)
{
    return strings (language).translate (key);
}

void drawText (juce::Graphics& g, const juce::String& s, juce::Rectangle<float> area, float height, juce::Colour colour,
               juce::Justification justification, int maxLines)
{
    g.setColour (colour);
    g.setFont (productFont (height));
    // One line keeps its fractional position and ends in an ellipsis when it is too long. Several
    // lines go through a call that takes whole-number rectangles, hence the rounding; its scale of
    // 1 rules out squeezing the glyphs sideways.
    if (maxLines == 1)
        g.drawText (s, area, justification, true);
    else
        g.drawFittedText (s, area.toNearestInt(), justification, maxLines, 1.0f);
}

void drawShrunkText (juce::Graphics& g, const juce::String& s, juce::Rectangle<float> area, float height,
                     juce::Colour colour, juce::Justification justification)
{
    auto font = productFont (height);
    // A pass takes 6% off the height. At height 11, a text 70 wide in a place of 61 needs three
    // passes: about 65.8, 61.9, then 58.1 at height 9.1. The floor ends the loop for a place too
    // narrow for the text, which is then cut without an ellipsis.
    while (font.getHeight() > 4.0f && font.getStringWidthFloat (s) > area.getWidth())
        font.setHeight (font.getHeight() * 0.94f);
    g.setColour (colour);
    g.setFont (font);
    g.drawText (s, area, justification, false);
}

void drawCaption (juce::Graphics& g, const juce::String& s, juce::Rectangle<float> area,
                  juce::Justification justification, float height)
{
    drawShrunkText (g, s, area, height, palette::text.withAlpha (0.78f), justification);
}

void drawHeading (juce::Graphics& g, const juce::String& s, juce::Rectangle<float> area, float height)
{
    auto font = productFont (height);
    while (font.getHeight() > 4.0f && font.getStringWidthFloat (s) > area.getWidth())
        font.setHeight (font.getHeight() * 0.94f);
    g.setColour (palette::gold);
    g.setFont (font);
    g.drawText (s, area, juce::Justification::centredLeft, false);
    // Measured with the font after shrinking, so the line starts 8 units behind the text as drawn.
    // It is left out when 8 units or less would remain: with the right edge at 120 and the text
    // ending at 110, end is 118 and no stub appears.
    const auto end = area.getX() + font.getStringWidthFloat (s) + 8.0f;
    if (end < area.getRight() - 8.0f)
    {
        g.setColour (palette::gold.withAlpha (0.22f));
        g.fillRect (end, area.getCentreY(), area.getRight() - end, 1.0f);
    }
}

void addForLanguages (std::vector<Picture>& pictures, const juce::String& folder, const juce::String& englishName,
                      const juce::String& chineseName, int w, int h, LanguageDraw draw)
{
    // Both entries hold their own copy of the drawing function, so they stay valid after this call
    // returns.
    pictures.push_back ({folder + englishName, w, h,
                         [draw] (juce::Graphics& g, float pw, float ph) { draw (Language::english, g, pw, ph); }});
    pictures.push_back ({folder + chineseName, w, h,
                         [draw] (juce::Graphics& g, float pw, float ph) { draw (Language::chinese, g, pw, ph); }});
}

void textButtonForLanguages (std::vector<Picture>& pictures, const juce::String& name, int w, int h,
                             std::function<void (Language, juce::Graphics&, juce::Rectangle<float>, ButtonState)> draw)
{
    for (const auto language : {Language::english, Language::chinese})
        addButtonTriple (pictures, language == Language::english ? name : name + "_cn", w, h,
                         [draw, language] (juce::Graphics& g, juce::Rectangle<float> area, ButtonState state)
                         { draw (language, g, area, state); });
}

void captionButtonForLanguages (std::vector<Picture>& pictures, const juce::String& name, int w, int h,
                                const juce::String& key, float textHeight, std::function<juce::Path()> icon)
{
    textButtonForLanguages (
        pictures, name, w, h,
        [key, textHeight, icon] (Language l, juce::Graphics& g, juce::Rectangle<float> area, ButtonState state)
        {
            drawButtonFace (g, area, state);
            // In a button 100 wide the padding leaves 88, and the icon with its gap takes 15, so
            // the caption has 73 units before it starts to shrink; a button 88 wide leaves 61.
            auto inner = area.reduced (6.0f, 0.0f);
            if (icon != nullptr)
            {
                const auto iconArea = inner.removeFromLeft (11.0f).withSizeKeepingCentre (11.0f, 11.0f);
                g.setColour (state == ButtonState::normal ? palette::gold : iconColour (state));
                // The path is stroked, not filled, so open subpaths in an icon show as plain
                // lines.
                g.strokePath (fitInto (icon(), iconArea),
                              juce::PathStrokeType (1.2f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
                inner.removeFromLeft (4.0f);
            }
            drawShrunkText (g, tr (l, key), inner, textHeight, iconColour (state),
                            icon != nullptr ? juce::Justification::centredLeft : juce::Justification::centred);
        });
}

void goldButtonFace (juce::Graphics& g, juce::Rectangle<float> area, ButtonState state)
{
    const auto face = area.reduced (1.0f);
    const auto corner = face.getHeight() * 0.5f;
    const auto top = state == ButtonState::hovering ? palette::goldBright : palette::gold;
    const auto bottom = state == ButtonState::click ? palette::gold.darker (0.45f) : palette::gold.darker (0.2f);
    g.setGradientFill (
        juce::ColourGradient (top, face.getX(), face.getY(), bottom, face.getX(), face.getBottom(), false));
    g.fillRoundedRectangle (face, corner);
    g.setColour (juce::Colours::white.withAlpha (state == ButtonState::click ? 0.1f : 0.35f));
    // Insetting by half the stroke width keeps the outline inside the face.
    g.drawRoundedRectangle (face.reduced (0.5f), corner, 1.0f);
}
} // namespace assetgen
