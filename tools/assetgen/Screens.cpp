// The connection screens, the notes window and the tips overlay: their backgrounds and buttons, in
// English and Simplified Chinese. Texts drawn into the pictures are keys of the language files and
// are drawn in the embedded font, so the pictures match the program's own text.
#include "Drawing.h"
#include "Texts.h"

namespace assetgen
{
namespace
{
/** A USB plug on the end of a cable, its connector pointing right. */
void usbPlug (juce::Graphics& g, juce::Point<float> cableEnd, juce::Colour colour)
{
    // cableEnd is the middle of the plug's left edge. The body takes 26 units and the connector
    // 22, so the plug ends at x + 48.
    g.setColour (colour);
    g.fillRoundedRectangle (cableEnd.x, cableEnd.y - 12.0f, 26.0f, 24.0f, 5.0f);
    g.fillRoundedRectangle (cableEnd.x + 26.0f, cableEnd.y - 9.0f, 22.0f, 18.0f, 3.0f);
    // The two contacts are painted in the screen's background colour, which makes them look like
    // holes; on another background they would show as patches.
    g.setColour (palette::background);
    g.fillRect (cableEnd.x + 33.0f, cableEnd.y - 4.0f, 10.0f, 3.0f);
    g.fillRect (cableEnd.x + 33.0f, cableEnd.y + 1.0f, 10.0f, 3.0f);
}

//==============================================================================
// The screens

void disconnectedScreen (juce::Graphics& g, float w, float h)
{
    drawScreenBackground (g, w, h, palette::background);
    drawBrand (g, {30.0f, 22.0f}, "EDITOR  1.2.6");

    // The cable, plug and rings are placed from this rectangle's right edge (x 630), but their
    // height of 300 is fixed, so moving the unit vertically only moves the start of the cable.
    const juce::Rectangle<float> unitArea (250.0f, 120.0f, 380.0f, 220.0f);
    drawUnit (g, unitArea, true, false);

    // A cable from the unit's rear that ends short of its plug: not connected.
    juce::Path cable;
    cable.startNewSubPath (unitArea.getRight(), unitArea.getY() + 40.0f);
    // Each control point shares the y of its end point, so the cable leaves the unit and meets the
    // plug horizontally. It runs from (630, 160) to (740, 300).
    cable.cubicTo (unitArea.getRight() + 60.0f, unitArea.getY() + 40.0f, unitArea.getRight() + 40.0f, 300.0f,
                   unitArea.getRight() + 110.0f, 300.0f);
    g.setColour (palette::textDim.withAlpha (0.7f));
    g.strokePath (cable, juce::PathStrokeType (4.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    // Starts exactly where the cable ends and is drawn after it, which hides the cable's rounded
    // cap.
    usbPlug (g, {unitArea.getRight() + 110.0f, 300.0f}, palette::textDim);

    // Search rings around the unplugged end.
    const juce::Point<float> socket (unitArea.getRight() + 230.0f, 300.0f);
    // The radii are 12, 26 and 40 and the opacity falls from 0.55 to 0.25. The widest ring starts
    // at x 820, leaving a gap of 32 after the plug, which ends at 788.
    for (int i = 0; i < 3; ++i)
    {
        g.setColour (palette::gold.withAlpha (0.55f - 0.15f * (float)i));
        const auto r = 12.0f + 14.0f * (float)i;
        g.drawEllipse (juce::Rectangle<float> (r * 2.0f, r * 2.0f).withCentre (socket), 1.5f);
    }
    g.setColour (palette::gold);
    g.fillEllipse (juce::Rectangle<float> (10.0f, 10.0f).withCentre (socket));

    drawText (g, "ZR300  /  ZR30", {0.0f, 370.0f, w, 24.0f}, 14.0f, palette::textDim);
    g.setColour (palette::gold.withAlpha (0.25f));
    g.fillRect (w * 0.5f - 120.0f, 400.0f, 240.0f, 1.0f);
    drawText (g, "USB MIDI", {0.0f, 540.0f, w, 18.0f}, 10.0f, palette::textDim.withAlpha (0.6f));
}

// Both languages share this layout and differ only in what tr returns, so each text box must have
// room for the longer translation. The card below its thin line, from y 121 to 292, is left empty
// here.
void notesBackground (Language language, juce::Graphics& g, float w, float h)
{
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff2e3136), w * 0.5f, 0.0f, juce::Colour (0xff1f2124),
                                             w * 0.5f, h, false));
    g.fillRect (0.0f, 0.0f, w, h);

    const juce::Rectangle<float> card (253.0f, 60.0f, 470.0f, 232.0f);
    drawFramedPanel (g, card);
    // A firmware chip beside the heading.
    const juce::Rectangle<float> chip (card.getX() + 24.0f, card.getY() + 22.0f, 26.0f, 26.0f);
    g.setColour (palette::gold);
    g.drawRoundedRectangle (chip, 3.0f, 1.5f);
    // Three pins on each side, 7 apart and standing 1 unit off the chip's edge.
    for (int i = 0; i < 3; ++i)
    {
        const auto off = 6.0f + 7.0f * (float)i;
        g.fillRect (chip.getX() - 5.0f, chip.getY() + off, 4.0f, 1.5f);
        g.fillRect (chip.getRight() + 1.0f, chip.getY() + off, 4.0f, 1.5f);
    }
    drawText (g, tr (language, "Supported firmware"),
              {card.getX() + 60.0f, card.getY() + 18.0f, card.getWidth() - 84.0f, 34.0f}, 17.0f, palette::text,
              juce::Justification::centredLeft);
    g.setColour (palette::gold.withAlpha (0.4f));
    g.fillRect (card.getX() + 24.0f, card.getY() + 60.0f, card.getWidth() - 48.0f, 1.0f);

    const juce::Rectangle<float> help (253.0f, 310.0f, 470.0f, 130.0f);
    drawFramedPanel (g, help, 0.6f);
    drawText (g, tr (language, "If the unit is not found"),
              {help.getX() + 24.0f, help.getY() + 12.0f, help.getWidth() - 48.0f, 24.0f}, 14.0f, palette::gold,
              juce::Justification::centredLeft);
    // These sentences are the lookup keys for tr, so rewording one here needs the same change in
    // the language files.
    const char* steps[] = {"Connect the unit with a USB data cable.",
                           "Switch the unit on and wait until it has started.",
                           "Close other programs that use the unit's MIDI ports."};
    // The rows start at y 354, 380 and 406 and are 20 high, so the last ends at 426, inside the
    // panel's bottom edge of 440. A fourth row would not fit. The badge is centred on y + 10, the
    // middle of its row.
    for (int i = 0; i < 3; ++i)
    {
        const auto y = help.getY() + 44.0f + 26.0f * (float)i;
        const auto badge = juce::Rectangle<float> (18.0f, 18.0f).withCentre ({help.getX() + 34.0f, y + 10.0f});
        g.setColour (palette::gold.withAlpha (0.2f));
        g.fillEllipse (badge);
        drawText (g, juce::String (i + 1), badge, 11.0f, palette::goldBright);
        drawText (g, tr (language, steps[i]), {help.getX() + 54.0f, y, help.getWidth() - 74.0f, 20.0f}, 12.0f,
                  palette::text, juce::Justification::centredLeft);
    }
}

// large chooses the unit's drawing, its rectangle and the heading together. The caller picks the
// matching file name, so the two must be kept in step.
void connectedScreen (Language language, bool large, juce::Graphics& g, float w, float h)
{
    drawScreenBackground (g, w, h, palette::background);
    drawBrand (g, {30.0f, 22.0f}, "EDITOR  1.2.6");

    // Both rectangles are centred on (500, 210), so the glow stays in the same place for either
    // unit.
    const auto unitArea = large ? juce::Rectangle<float> (290.0f, 100.0f, 420.0f, 220.0f)
                                : juce::Rectangle<float> (340.0f, 110.0f, 320.0f, 200.0f);
    // A glow behind the unit: the link is up.
    g.setGradientFill (juce::ColourGradient (palette::gold.withAlpha (0.18f), unitArea.getCentreX(),
                                             unitArea.getCentreY(), palette::gold.withAlpha (0.0f),
                                             unitArea.getCentreX() + 320.0f, unitArea.getCentreY(), true));
    // The gradient is fully transparent 320 units from the centre. The ellipse is 370 or 320 wide
    // to each side, so the glow fades out sideways without a visible edge.
    g.fillEllipse (unitArea.expanded (160.0f, 90.0f));
    drawUnit (g, unitArea, large, true);

    const auto heading = tr (language, large ? "ZR300 connected" : "ZR30 connected");
    // The measuring font must have the size the heading is drawn in below, or the dot and text
    // would no longer be centred together.
    const auto headingFont = productFont (28.0f);
    const auto textWidth = headingFont.getStringWidthFloat (heading);
    // The shift of 14 makes room for the dot, which spans left - 29 to left - 15. With w = 1000
    // and a text 240 wide, left is 394, the dot starts at 365 and the text ends at 634, so the
    // pair is centred on 499.5.
    const auto left = (w - textWidth) * 0.5f + 14.0f;
    g.setColour (palette::green);
    g.fillEllipse (juce::Rectangle<float> (14.0f, 14.0f).withCentre ({left - 22.0f, 372.0f}));
    drawText (g, heading, {left, 352.0f, textWidth + 4.0f, 40.0f}, 28.0f, palette::text,
              juce::Justification::centredLeft);
    drawText (g, tr (language, "Keep the USB cable connected while the editor talks to the unit."),
              {100.0f, 398.0f, w - 200.0f, 22.0f}, 13.0f, palette::textDim);
}

// One numbered tip, in the coordinates of the 1000 x 572 picture. It owns nothing: key has to
// point to text that outlives it, as the string literals below do.
struct Callout
{
    // The part of the screen the tip explains; it gets the dashed outline and, at its top left
    // corner, the number.
    juce::Rectangle<float> area;
    // The English text, which is also the key passed to tr.
    const char* key;
    juce::Rectangle<float> label; // where the text goes, inside or beside the area
};

// The picture is a translucent veil meant to lie over the main screen. Only the veil follows w and
// h; all other positions are fixed to that screen's layout and have to be moved by hand when it
// changes.
void tipsOverlay (Language language, juce::Graphics& g, float w, float h)
{
    g.setColour (juce::Colours::black.withAlpha (0.72f));
    g.fillRect (0.0f, 0.0f, w, h);

    // The welcome lies over the screen's logo, which must not show through it.
    g.setColour (juce::Colour (0xf0202124));
    g.fillRoundedRectangle ({8.0f, 6.0f, 204.0f, 60.0f}, 8.0f);
    drawText (g, tr (language, "Welcome to the Orvane Editor"), {16.0f, 10.0f, 196.0f, 60.0f}, 19.0f,
              palette::goldBright, juce::Justification::centredLeft, 2);

    // The order of the entries gives the numbers in the badges. The third label stands to the
    // right of its area, which ends at x 624; the others lie inside theirs.
    const Callout callouts[] = {
        {{16.0f, 78.0f, 185.0f, 482.0f}, "Patch list: pick a factory or a user patch", {28.0f, 270.0f, 161.0f, 80.0f}},
        {{200.0f, 78.0f, 780.0f, 37.0f}, "Patch name, save, import and export", {250.0f, 78.0f, 700.0f, 37.0f}},
        {{218.0f, 25.0f, 406.0f, 36.0f}, "Settings and drum machine", {640.0f, 28.0f, 340.0f, 30.0f}},
        {{210.0f, 120.0f, 780.0f, 122.0f},
         "Signal chain: click a module to edit it, click the switch above it to turn it on or off",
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
        // createDashedStroke already turns the outline into shapes 1.5 thick, 6 long with gaps of
        // 4, so the result is filled rather than stroked again.
        juce::PathStrokeType (1.5f).createDashedStroke (dashed, outline, dashes, 2);
        g.setColour (palette::gold.withAlpha (0.9f));
        g.fillPath (dashed);

        // Centred 4 units inside the corner, the badge reaches 7 units beyond the area on the left
        // and top. It is drawn after the dashes to cover them.
        const auto badge =
            juce::Rectangle<float> (22.0f, 22.0f).withCentre ({c.area.getX() + 4.0f, c.area.getY() + 4.0f});
        g.setColour (palette::gold);
        g.fillEllipse (badge);
        drawText (g, juce::String (number++), badge, 13.0f, palette::background);

        const auto label = tr (language, c.key);
        // A label box that is low or wide takes one line; the others may wrap to four. The patch
        // list (161 x 80) and effect (130 x 80) boxes wrap, while the knobs box (400 x 90) stays
        // on one line because of its width.
        const bool oneLine = c.label.getHeight() < 60.0f || c.label.getWidth() > 300.0f;
        auto bubble = c.label;
        // A single line gets a bubble 30 high that hugs its text, centred in the label box and
        // never wider than it. A text 200 wide in the 700-wide box at x 250 gets a bubble from x
        // 482 to 718. Wrapped labels fill their whole box.
        if (oneLine)
            bubble = bubble.withSizeKeepingCentre (
                juce::jmin (c.label.getWidth(), productFont (15.0f).getStringWidthFloat (label) + 36.0f), 30.0f);
        g.setColour (juce::Colour (0xf0202124));
        g.fillRoundedRectangle (bubble, 8.0f);
        g.setColour (palette::gold.withAlpha (0.7f));
        g.drawRoundedRectangle (bubble.reduced (0.5f), 8.0f, 1.0f);
        // The size of 15 has to match the font measured for the bubble. Of the 36 units added
        // there, the inset uses 16 and leaves 20 spare.
        drawText (g, label, bubble.reduced (8.0f, 2.0f), 15.0f, palette::text, juce::Justification::centred,
                  oneLine ? 1 : 4);
    }
}

// The disconnected screen is registered once because it draws no translated text; the others get
// one picture per language. The small lambdas for the connected screens only fill in its large
// argument.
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

        // The icon spans x 19 to 45 and both text lines start at 58. The state changes the face,
        // the icon and the second line, while the first line keeps its colour.
        textButtonForLanguages (
            pictures, "info", 370, 50,
            [] (Language l, juce::Graphics& g, juce::Rectangle<float> area, ButtonState state)
            {
                drawButtonFace (g, area, state);
                const auto icon = juce::Rectangle<float> (26.0f, 26.0f).withCentre ({32.0f, area.getCentreY()});
                g.setColour (iconColour (state));
                g.drawEllipse (icon, 1.8f);
                drawText (g, "i", icon, 17.0f, iconColour (state));
                drawText (g, tr (l, "Waiting for the unit"), {58.0f, 5.0f, area.getWidth() - 74.0f, 22.0f}, 15.0f,
                          palette::text, juce::Justification::centredLeft);
                drawText (g, tr (l, "Connection notes"), {58.0f, 26.0f, area.getWidth() - 74.0f, 18.0f}, 12.0f,
                          state == ButtonState::normal ? palette::gold : palette::goldBright,
                          juce::Justification::centredLeft);
            });
        textButtonForLanguages (pictures, "iknow", 120, 24,
                                [] (Language l, juce::Graphics& g, juce::Rectangle<float> area, ButtonState state)
                                {
                                    goldButtonFace (g, area, state);
                                    drawText (g, tr (l, "Got it"), area, 12.0f, palette::background);
                                });
        textButtonForLanguages (pictures, "Update_1", 164, 50,
                                [] (Language l, juce::Graphics& g, juce::Rectangle<float> area, ButtonState state)
                                {
                                    // The face is 42 high in the 50-high picture, with 4 units
                                    // left free above and below. The text uses the full area,
                                    // which has the same centre, so it still sits in the middle of
                                    // the face.
                                    goldButtonFace (g, area.reduced (0.0f, 4.0f), state);
                                    drawText (g, tr (l, "Update firmware"), area, 16.0f, palette::background);
                                });
    });
} // namespace
} // namespace assetgen
