// The connection screens, the notes window and the tips overlay: their backgrounds and buttons, in
// English and Simplified Chinese. Texts drawn into the pictures are keys of the language files and
// are drawn in the embedded font, so the pictures match the program's own text.
#include "AssetGen.h"

#include "BinaryData.h"

#include <memory>

namespace assetgen
{
namespace
{
enum class Language
{
    english,
    chinese
};

const juce::LocalisedStrings& strings (Language language)
{
    static std::unique_ptr<juce::LocalisedStrings> loaded[2];
    auto& slot = loaded[language == Language::english ? 0 : 1];
    if (slot == nullptr)
    {
        const auto name = language == Language::english ? "English.lng" : "SimplifiedChinese.lng";
        slot = std::make_unique<juce::LocalisedStrings> (dataFolder().getChildFile ("File").getChildFile (name), false);
    }
    return *slot;
}

juce::String tr (Language language, const char* key)
{
    return strings (language).translate (key);
}

juce::Font font (float height)
{
    static const juce::Typeface::Ptr face = juce::Typeface::createSystemTypefaceFor (
        BinaryData::temp_binary_data_1, (size_t)BinaryData::temp_binary_data_1Size);
    return juce::Font (face).withHeight (height);
}

void text (juce::Graphics& g, const juce::String& s, juce::Rectangle<float> area, float height, juce::Colour colour,
           juce::Justification justification = juce::Justification::centred, int maxLines = 1)
{
    g.setColour (colour);
    g.setFont (font (height));
    if (maxLines == 1)
        g.drawText (s, area, justification, true);
    else
        g.drawFittedText (s, area.toNearestInt(), justification, maxLines, 1.0f);
}

//==============================================================================
// Shared pieces

void screenBackground (juce::Graphics& g, float w, float h, juce::Colour base)
{
    g.setGradientFill (
        juce::ColourGradient (base.brighter (0.12f), w * 0.5f, h * 0.35f, base.darker (0.5f), 0.0f, h, true));
    g.fillRect (0.0f, 0.0f, w, h);
    // A faint grid, like the unit's panel.
    g.setColour (juce::Colours::white.withAlpha (0.025f));
    for (float x = 0.0f; x < w; x += 20.0f)
        g.fillRect (x, 0.0f, 1.0f, h);
    for (float y = 0.0f; y < h; y += 20.0f)
        g.fillRect (0.0f, y, w, 1.0f);
}

void brand (juce::Graphics& g)
{
    text (g, "ORVANE", {30.0f, 22.0f, 200.0f, 30.0f}, 26.0f, palette::gold, juce::Justification::centredLeft);
    text (g, "EDITOR  1.2.6", {32.0f, 50.0f, 200.0f, 16.0f}, 11.0f, palette::textDim, juce::Justification::centredLeft);
}

void panel (juce::Graphics& g, juce::Rectangle<float> area, float alpha = 0.85f)
{
    g.setColour (palette::panel.withAlpha (alpha));
    g.fillRoundedRectangle (area, 10.0f);
    g.setColour (palette::gold.withAlpha (0.35f));
    g.drawRoundedRectangle (area.reduced (0.5f), 10.0f, 1.0f);
}

void knob (juce::Graphics& g, juce::Point<float> centre, float radius, float angle)
{
    g.setColour (juce::Colours::black.withAlpha (0.5f));
    g.fillEllipse (juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre.translated (0.0f, 2.0f)));
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff4a4d52), centre.x, centre.y - radius,
                                             juce::Colour (0xff1e1f22), centre.x, centre.y + radius, false));
    g.fillEllipse (juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre));
    g.setColour (palette::gold);
    const auto tip = centre.getPointOnCircumference (radius * 0.8f, angle);
    g.drawLine ({centre.getPointOnCircumference (radius * 0.3f, angle), tip}, 2.0f);
}

void footswitch (juce::Graphics& g, juce::Point<float> centre, float radius, bool lit)
{
    g.setColour (lit ? palette::gold.withAlpha (0.9f) : palette::textDim.withAlpha (0.4f));
    g.drawEllipse (juce::Rectangle<float> (radius * 2.6f, radius * 2.6f).withCentre (centre), 2.0f);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xffc9cbd0), centre.x, centre.y - radius,
                                             juce::Colour (0xff6c6f75), centre.x, centre.y + radius, false));
    g.fillEllipse (juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre));
}

/** A floor unit seen from above: the ZR300 with six knobs, three switches and a pedal, the ZR30
    with four knobs and two switches. */
void unit (juce::Graphics& g, juce::Rectangle<float> area, bool large, bool linked)
{
    g.setColour (juce::Colours::black.withAlpha (0.45f));
    g.fillRoundedRectangle (area.translated (0.0f, 8.0f).expanded (4.0f), 18.0f);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff3a3d42), area.getX(), area.getY(),
                                             juce::Colour (0xff202124), area.getX(), area.getBottom(), false));
    g.fillRoundedRectangle (area, 16.0f);
    g.setColour (juce::Colours::white.withAlpha (0.12f));
    g.drawRoundedRectangle (area.reduced (1.0f), 16.0f, 1.5f);

    auto body = area.reduced (18.0f);
    auto pedal = large ? body.removeFromRight (body.getWidth() * 0.2f) : juce::Rectangle<float>();
    auto top = body.removeFromTop (body.getHeight() * 0.45f);

    // Display and model name.
    auto display = top.removeFromLeft (top.getWidth() * 0.3f).reduced (4.0f, 10.0f);
    g.setColour (juce::Colour (0xff0d0e10));
    g.fillRoundedRectangle (display, 5.0f);
    g.setColour (linked ? palette::goldBright : palette::textDim.withAlpha (0.5f));
    text (g, linked ? "P01-1" : "- - -", display, display.getHeight() * 0.5f,
          linked ? palette::goldBright : palette::textDim);
    text (g, large ? "ZR300" : "ZR30", {display.getX(), display.getBottom() + 2.0f, display.getWidth(), 14.0f}, 10.0f,
          palette::textDim);

    const int knobs = large ? 6 : 4;
    const auto knobRow = top.reduced (8.0f, 0.0f);
    const auto step = knobRow.getWidth() / (float)knobs;
    for (int i = 0; i < knobs; ++i)
        knob (g, {knobRow.getX() + step * ((float)i + 0.5f), knobRow.getCentreY()}, juce::jmin (step * 0.3f, 16.0f),
              -2.2f + 0.75f * (float)i);

    const int switches = large ? 3 : 2;
    const auto switchStep = body.getWidth() / (float)switches;
    for (int i = 0; i < switches; ++i)
        footswitch (g, {body.getX() + switchStep * ((float)i + 0.5f), body.getCentreY() + 4.0f}, 13.0f,
                    linked && i == 0);

    if (large)
    {
        const auto plate = pedal.reduced (6.0f, 0.0f);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff2c2e32), plate.getX(), plate.getY(),
                                                 juce::Colour (0xff141517), plate.getX(), plate.getBottom(), false));
        g.fillRoundedRectangle (plate, 8.0f);
        g.setColour (juce::Colours::white.withAlpha (0.06f));
        for (float y = plate.getY() + 10.0f; y < plate.getBottom() - 6.0f; y += 8.0f)
            g.fillRect (plate.getX() + 8.0f, y, plate.getWidth() - 16.0f, 2.0f);
    }

    // Status lamp.
    const auto lamp = juce::Rectangle<float> (8.0f, 8.0f).withCentre ({area.getRight() - 24.0f, area.getY() + 16.0f});
    g.setColour ((linked ? palette::green : palette::red).withAlpha (0.35f));
    g.fillEllipse (lamp.expanded (4.0f));
    g.setColour (linked ? palette::green : palette::red);
    g.fillEllipse (lamp);
}

/** A USB plug on the end of a cable, its connector pointing right. */
void usbPlug (juce::Graphics& g, juce::Point<float> cableEnd, juce::Colour colour)
{
    g.setColour (colour);
    g.fillRoundedRectangle (cableEnd.x, cableEnd.y - 12.0f, 26.0f, 24.0f, 5.0f);
    g.fillRoundedRectangle (cableEnd.x + 26.0f, cableEnd.y - 9.0f, 22.0f, 18.0f, 3.0f);
    g.setColour (palette::background);
    g.fillRect (cableEnd.x + 33.0f, cableEnd.y - 4.0f, 10.0f, 3.0f);
    g.fillRect (cableEnd.x + 33.0f, cableEnd.y + 1.0f, 10.0f, 3.0f);
}

//==============================================================================
// The screens

void disconnectedScreen (juce::Graphics& g, float w, float h)
{
    screenBackground (g, w, h, palette::background);
    brand (g);

    const juce::Rectangle<float> unitArea (250.0f, 120.0f, 380.0f, 220.0f);
    unit (g, unitArea, true, false);

    // A cable from the unit's rear that ends short of its plug: not connected.
    juce::Path cable;
    cable.startNewSubPath (unitArea.getRight(), unitArea.getY() + 40.0f);
    cable.cubicTo (unitArea.getRight() + 60.0f, unitArea.getY() + 40.0f, unitArea.getRight() + 40.0f, 300.0f,
                   unitArea.getRight() + 110.0f, 300.0f);
    g.setColour (palette::textDim.withAlpha (0.7f));
    g.strokePath (cable, juce::PathStrokeType (4.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    usbPlug (g, {unitArea.getRight() + 110.0f, 300.0f}, palette::textDim);

    // Search rings around the unplugged end.
    const juce::Point<float> socket (unitArea.getRight() + 230.0f, 300.0f);
    for (int i = 0; i < 3; ++i)
    {
        g.setColour (palette::gold.withAlpha (0.55f - 0.15f * (float)i));
        const auto r = 12.0f + 14.0f * (float)i;
        g.drawEllipse (juce::Rectangle<float> (r * 2.0f, r * 2.0f).withCentre (socket), 1.5f);
    }
    g.setColour (palette::gold);
    g.fillEllipse (juce::Rectangle<float> (10.0f, 10.0f).withCentre (socket));

    text (g, "ZR300  /  ZR30", {0.0f, 370.0f, w, 24.0f}, 14.0f, palette::textDim);
    g.setColour (palette::gold.withAlpha (0.25f));
    g.fillRect (w * 0.5f - 120.0f, 400.0f, 240.0f, 1.0f);
    text (g, "USB MIDI", {0.0f, 540.0f, w, 18.0f}, 10.0f, palette::textDim.withAlpha (0.6f));
}

void notesBackground (Language language, juce::Graphics& g, float w, float h)
{
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff2e3136), w * 0.5f, 0.0f, juce::Colour (0xff1f2124),
                                             w * 0.5f, h, false));
    g.fillRect (0.0f, 0.0f, w, h);

    const juce::Rectangle<float> card (253.0f, 60.0f, 470.0f, 232.0f);
    panel (g, card);
    // A firmware chip beside the heading.
    const juce::Rectangle<float> chip (card.getX() + 24.0f, card.getY() + 22.0f, 26.0f, 26.0f);
    g.setColour (palette::gold);
    g.drawRoundedRectangle (chip, 3.0f, 1.5f);
    for (int i = 0; i < 3; ++i)
    {
        const auto off = 6.0f + 7.0f * (float)i;
        g.fillRect (chip.getX() - 5.0f, chip.getY() + off, 4.0f, 1.5f);
        g.fillRect (chip.getRight() + 1.0f, chip.getY() + off, 4.0f, 1.5f);
    }
    text (g, tr (language, "Supported firmware"),
          {card.getX() + 60.0f, card.getY() + 18.0f, card.getWidth() - 84.0f, 34.0f}, 17.0f, palette::text,
          juce::Justification::centredLeft);
    g.setColour (palette::gold.withAlpha (0.4f));
    g.fillRect (card.getX() + 24.0f, card.getY() + 60.0f, card.getWidth() - 48.0f, 1.0f);

    const juce::Rectangle<float> help (253.0f, 310.0f, 470.0f, 130.0f);
    panel (g, help, 0.6f);
    text (g, tr (language, "If the unit is not found"),
          {help.getX() + 24.0f, help.getY() + 12.0f, help.getWidth() - 48.0f, 24.0f}, 14.0f, palette::gold,
          juce::Justification::centredLeft);
    const char* steps[] = {"Connect the unit with a USB data cable.",
                           "Switch the unit on and wait until it has started.",
                           "Close other programs that use the unit's MIDI ports."};
    for (int i = 0; i < 3; ++i)
    {
        const auto y = help.getY() + 44.0f + 26.0f * (float)i;
        const auto badge = juce::Rectangle<float> (18.0f, 18.0f).withCentre ({help.getX() + 34.0f, y + 10.0f});
        g.setColour (palette::gold.withAlpha (0.2f));
        g.fillEllipse (badge);
        text (g, juce::String (i + 1), badge, 11.0f, palette::goldBright);
        text (g, tr (language, steps[i]), {help.getX() + 54.0f, y, help.getWidth() - 74.0f, 20.0f}, 12.0f,
              palette::text, juce::Justification::centredLeft);
    }
}

void connectedScreen (Language language, bool large, juce::Graphics& g, float w, float h)
{
    screenBackground (g, w, h, palette::background);
    brand (g);

    const auto unitArea = large ? juce::Rectangle<float> (290.0f, 100.0f, 420.0f, 220.0f)
                                : juce::Rectangle<float> (340.0f, 110.0f, 320.0f, 200.0f);
    // A glow behind the unit: the link is up.
    g.setGradientFill (juce::ColourGradient (palette::gold.withAlpha (0.18f), unitArea.getCentreX(),
                                             unitArea.getCentreY(), palette::gold.withAlpha (0.0f),
                                             unitArea.getCentreX() + 320.0f, unitArea.getCentreY(), true));
    g.fillEllipse (unitArea.expanded (160.0f, 90.0f));
    unit (g, unitArea, large, true);

    const auto heading = tr (language, large ? "ZR300 connected" : "ZR30 connected");
    const auto headingFont = font (28.0f);
    const auto textWidth = headingFont.getStringWidthFloat (heading);
    const auto left = (w - textWidth) * 0.5f + 14.0f;
    g.setColour (palette::green);
    g.fillEllipse (juce::Rectangle<float> (14.0f, 14.0f).withCentre ({left - 22.0f, 372.0f}));
    text (g, heading, {left, 352.0f, textWidth + 4.0f, 40.0f}, 28.0f, palette::text, juce::Justification::centredLeft);
    text (g, tr (language, "Keep the USB cable connected while the editor talks to the unit."),
          {100.0f, 398.0f, w - 200.0f, 22.0f}, 13.0f, palette::textDim);
}

struct Callout
{
    juce::Rectangle<float> area;
    const char* key;
    juce::Rectangle<float> label; // where the text goes, inside or beside the area
};

void tipsOverlay (Language language, juce::Graphics& g, float w, float h)
{
    g.setColour (juce::Colours::black.withAlpha (0.72f));
    g.fillRect (0.0f, 0.0f, w, h);

    text (g, tr (language, "Welcome to the Orvane Editor"), {16.0f, 10.0f, 196.0f, 60.0f}, 19.0f, palette::goldBright,
          juce::Justification::centredLeft, 2);

    const Callout callouts[] = {
        {{16.0f, 78.0f, 185.0f, 482.0f}, "Patch list: pick a factory or a user patch", {28.0f, 270.0f, 161.0f, 80.0f}},
        {{200.0f, 78.0f, 780.0f, 37.0f}, "Patch name, save, import and export", {250.0f, 78.0f, 700.0f, 37.0f}},
        {{218.0f, 25.0f, 406.0f, 36.0f}, "Settings and drum machine", {640.0f, 28.0f, 340.0f, 30.0f}},
        {{210.0f, 120.0f, 780.0f, 122.0f},
         "Signal chain: click a module to edit it, double-click to switch it",
         {260.0f, 120.0f, 700.0f, 122.0f}},
        {{210.0f, 291.0f, 150.0f, 266.0f}, "Choose the effect of the module", {220.0f, 385.0f, 130.0f, 80.0f}},
        {{533.0f, 291.0f, 448.0f, 266.0f}, "Turn the knobs to shape the sound", {560.0f, 380.0f, 400.0f, 90.0f}},
    };
    int number = 1;
    for (const auto& c : callouts)
    {
        juce::Path outline;
        outline.addRoundedRectangle (c.area.reduced (2.0f), 8.0f);
        const float dashes[] = {6.0f, 4.0f};
        juce::Path dashed;
        juce::PathStrokeType (1.5f).createDashedStroke (dashed, outline, dashes, 2);
        g.setColour (palette::gold.withAlpha (0.9f));
        g.fillPath (dashed);

        const auto badge =
            juce::Rectangle<float> (22.0f, 22.0f).withCentre ({c.area.getX() + 4.0f, c.area.getY() + 4.0f});
        g.setColour (palette::gold);
        g.fillEllipse (badge);
        text (g, juce::String (number++), badge, 13.0f, palette::background);

        const auto label = tr (language, c.key);
        const bool oneLine = c.label.getHeight() < 60.0f || c.label.getWidth() > 300.0f;
        auto bubble = c.label;
        if (oneLine)
            bubble = bubble.withSizeKeepingCentre (
                juce::jmin (c.label.getWidth(), font (15.0f).getStringWidthFloat (label) + 36.0f), 30.0f);
        g.setColour (juce::Colour (0xf0202124));
        g.fillRoundedRectangle (bubble, 8.0f);
        g.setColour (palette::gold.withAlpha (0.7f));
        g.drawRoundedRectangle (bubble.reduced (0.5f), 8.0f, 1.0f);
        text (g, label, bubble.reduced (8.0f, 2.0f), 15.0f, palette::text, juce::Justification::centred,
              oneLine ? 1 : 4);
    }
}

//==============================================================================
void addForLanguages (std::vector<Picture>& pictures, const juce::String& folder, const juce::String& englishName,
                      const juce::String& chineseName, int w, int h,
                      std::function<void (Language, juce::Graphics&, float, float)> draw)
{
    pictures.push_back ({folder + englishName, w, h,
                         [draw] (juce::Graphics& g, float pw, float ph) { draw (Language::english, g, pw, ph); }});
    pictures.push_back ({folder + chineseName, w, h,
                         [draw] (juce::Graphics& g, float pw, float ph) { draw (Language::chinese, g, pw, ph); }});
}

/** A text button in both languages: "<name>" and "<name>_cn", each as a state triple. */
void textButtonForLanguages (std::vector<Picture>& pictures, const juce::String& name, int w, int h,
                             std::function<void (Language, juce::Graphics&, juce::Rectangle<float>, ButtonState)> draw)
{
    for (const auto language : {Language::english, Language::chinese})
        addButtonTriple (pictures, language == Language::english ? name : name + "_cn", w, h,
                         [draw, language] (juce::Graphics& g, juce::Rectangle<float> area, ButtonState state)
                         { draw (language, g, area, state); });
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
    g.drawRoundedRectangle (face.reduced (0.5f), corner, 1.0f);
}

const PictureRegistrar screens (
    [] (std::vector<Picture>& pictures)
    {
        pictures.push_back ({"Background/disconnected.png", 1000, 572, disconnectedScreen});
        addForLanguages (pictures, "Background/", "disconnected_background.png", "disconnected_background_cn.png", 1000,
                         540, notesBackground);
        addForLanguages (pictures, "Background/", "connected.png", "connected_cn.png", 1000, 572,
                         [] (Language l, juce::Graphics& g, float w, float h) { connectedScreen (l, true, g, w, h); });
        addForLanguages (pictures, "Background/", "connected_zr30.png", "connected_zr30_cn.png", 1000, 572,
                         [] (Language l, juce::Graphics& g, float w, float h) { connectedScreen (l, false, g, w, h); });
        addForLanguages (pictures, "Background/", "tips.png", "tips_cn.png", 1000, 572, tipsOverlay);

        textButtonForLanguages (
            pictures, "info", 370, 50,
            [] (Language l, juce::Graphics& g, juce::Rectangle<float> area, ButtonState state)
            {
                drawButtonFace (g, area, state);
                const auto icon = juce::Rectangle<float> (26.0f, 26.0f).withCentre ({32.0f, area.getCentreY()});
                g.setColour (iconColour (state));
                g.drawEllipse (icon, 1.8f);
                text (g, "i", icon, 17.0f, iconColour (state));
                text (g, tr (l, "Waiting for the unit"), {58.0f, 5.0f, area.getWidth() - 74.0f, 22.0f}, 15.0f,
                      palette::text, juce::Justification::centredLeft);
                text (g, tr (l, "Connection notes"), {58.0f, 26.0f, area.getWidth() - 74.0f, 18.0f}, 12.0f,
                      state == ButtonState::normal ? palette::gold : palette::goldBright,
                      juce::Justification::centredLeft);
            });
        textButtonForLanguages (pictures, "iknow", 120, 24,
                                [] (Language l, juce::Graphics& g, juce::Rectangle<float> area, ButtonState state)
                                {
                                    goldButtonFace (g, area, state);
                                    text (g, tr (l, "Got it"), area, 12.0f, palette::background);
                                });
        textButtonForLanguages (pictures, "Update_1", 164, 50,
                                [] (Language l, juce::Graphics& g, juce::Rectangle<float> area, ButtonState state)
                                {
                                    goldButtonFace (g, area.reduced (0.0f, 4.0f), state);
                                    text (g, tr (l, "Update firmware"), area, 16.0f, palette::background);
                                });
    });
} // namespace
} // namespace assetgen
