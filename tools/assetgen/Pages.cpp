// Backgrounds of the EQ and cabinet pages, and the cabinet page's microphone ball.
#include "Drawing.h"
#include "Texts.h"

namespace assetgen
{
namespace
{
// The EQ page draws its picture at (20, 20) in 409 x 185; the band faders stand at page y 32, 150
// high, with an 18-high thumb, so in the picture the thumb's middle travels from y 153 (lowest) to 21.
constexpr float kEqTravelTop = 21.0f, kEqTravelBottom = 153.0f;

/** The band area shared by both EQ backgrounds: level lines at +12, +6, 0, -6 and -12 dB with their
    marks at the left, clear of the faders (the leftmost stands at picture x 21), and fainter lines
    at +9, +3, -3 and -9 dB between them. Nothing here follows the faders: the faders show the
    levels themselves. */
void eqLevels (juce::Graphics& g, float w)
{
    const char* marks[] = {"+12", "+6", "0", "-6", "-12"};
    const auto step = (kEqTravelBottom - kEqTravelTop) / 4.0f;
    for (int i = 0; i <= 4; ++i)
    {
        const auto y = kEqTravelTop + step * (float)i;
        g.setColour (i == 2 ? palette::gold.withAlpha (0.45f) : palette::textDim.withAlpha (0.18f));
        g.fillRect (18.0f, y - 0.5f, w - 26.0f, 1.0f);
        drawText (g, marks[i], {0.0f, y - 5.0f, 17.0f, 10.0f}, 7.0f, palette::textDim.withAlpha (0.8f),
                  juce::Justification::centredRight);
        if (i < 4)
        {
            g.setColour (palette::textDim.withAlpha (0.08f));
            g.fillRect (18.0f, y + step * 0.5f - 0.5f, w - 26.0f, 1.0f);
        }
    }
}

void eqBackground (juce::Graphics& g, float w, float h, bool bands)
{
    const auto area = juce::Rectangle<float> (w, h);
    drawPanel (g, area.reduced (0.5f), 6.0f, palette::panel);
    if (!bands)
    {
        // The tone stack: a soft plate behind its controls.
        g.setColour (juce::Colours::white.withAlpha (0.025f));
        g.fillRoundedRectangle (area.reduced (14.0f, 8.0f).withTrimmedBottom (14.0f), 5.0f);
    }
    eqLevels (g, w);
}

//==============================================================================
// The cabinet page: the cabinet front on which the microphone ball is dragged; the page draws gold
// lines through the ball's middle.

void cabinetFront (juce::Graphics& g, float w, float h)
{
    const auto area = juce::Rectangle<float> (w, h);
    // The cabinet's frame, with its corner protectors.
    g.setGradientFill (
        juce::ColourGradient (juce::Colour (0xff2e3034), 0.0f, 0.0f, juce::Colour (0xff18191b), 0.0f, h, false));
    g.fillRoundedRectangle (area, 8.0f);
    g.setColour (juce::Colours::white.withAlpha (0.12f));
    g.drawRoundedRectangle (area.reduced (0.5f), 8.0f, 1.0f);
    for (const auto corner : {juce::Point<float> (0, 0), {w - 14, 0}, {0, h - 14}, {w - 14, h - 14}})
    {
        g.setColour (juce::Colour (0xff55585e));
        g.fillRoundedRectangle (corner.x + 2.0f, corner.y + 2.0f, 10.0f, 10.0f, 2.5f);
    }

    // The grille cloth: a fine weave.
    const auto grille = area.reduced (10.0f);
    g.setColour (juce::Colour (0xff222326));
    g.fillRoundedRectangle (grille, 4.0f);
    g.saveState();
    g.reduceClipRegion (grille.toNearestInt());
    g.setColour (juce::Colours::white.withAlpha (0.035f));
    for (float d = -h; d < w; d += 4.0f)
    {
        g.drawLine (grille.getX() + d, grille.getY(), grille.getX() + d + grille.getHeight(), grille.getBottom(), 1.0f);
        g.drawLine (grille.getX() + d + grille.getHeight(), grille.getY(), grille.getX() + d, grille.getBottom(), 1.0f);
    }
    g.restoreState();

    // The speaker behind the cloth: cone, surround and dust cap.
    const auto centre = area.getCentre();
    const auto speaker = juce::Rectangle<float> (170.0f, 170.0f).withCentre (centre);
    g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.07f), centre.x, centre.y,
                                             juce::Colours::black.withAlpha (0.25f), speaker.getRight(), centre.y,
                                             true));
    g.fillEllipse (speaker);
    g.setColour (juce::Colours::white.withAlpha (0.10f));
    g.drawEllipse (speaker, 2.0f);
    g.drawEllipse (speaker.reduced (12.0f), 1.0f);
    g.setColour (juce::Colours::white.withAlpha (0.08f));
    g.fillEllipse (juce::Rectangle<float> (44.0f, 44.0f).withCentre (centre));

    // Marks at the middle of each edge: where the gold lines cross the edges with the ball centred
    // (the one position that lies at the same place of the picture at every window scale).
    g.setColour (palette::gold.withAlpha (0.7f));
    g.fillRect (w * 0.5f - 0.5f, 1.5f, 1.0f, 7.0f);
    g.fillRect (w * 0.5f - 0.5f, h - 8.5f, 1.0f, 7.0f);
    g.fillRect (1.5f, h * 0.5f - 0.5f, 7.0f, 1.0f);
    g.fillRect (w - 8.5f, h * 0.5f - 0.5f, 7.0f, 1.0f);
}

/** The microphone ball seen from the front; n = 1 (closest to the speaker) to 20 (farthest): the
    nearer the microphone, the larger and brighter it looks and the stronger its gold halo. */
void microphoneBall (juce::Graphics& g, float w, float h, int n)
{
    const auto near = 1.0f - (float)(n - 1) / 19.0f; // 1 at the speaker, 0 farthest away
    const auto centre = juce::Rectangle<float> (w, h).getCentre();
    const auto halo = juce::Rectangle<float> (w, h).reduced (1.0f);
    g.setGradientFill (juce::ColourGradient (palette::gold.withAlpha (0.15f + 0.35f * near), centre.x, centre.y,
                                             palette::gold.withAlpha (0.0f), halo.getRight(), centre.y, true));
    g.fillEllipse (halo);
    g.setColour (palette::gold.withAlpha (0.35f + 0.5f * near));
    g.drawEllipse (halo.reduced (1.0f), 1.0f);

    const auto radius = 9.0f + 9.0f * near;
    const auto head = juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre);
    g.setColour (juce::Colours::black.withAlpha (0.5f));
    g.fillEllipse (head.translated (0.0f, 1.5f).expanded (1.0f));
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xffb9bcc2).withMultipliedBrightness (0.7f + 0.3f * near),
                                             head.getX(), head.getY(), juce::Colour (0xff4a4d52), head.getRight(),
                                             head.getBottom(), false));
    g.fillEllipse (head);
    // The grille's mesh across the capsule.
    g.saveState();
    juce::Path clip;
    clip.addEllipse (head.reduced (radius * 0.18f));
    g.reduceClipRegion (clip);
    g.setColour (juce::Colour (0xff2b2d31).withAlpha (0.85f));
    for (float y = head.getY(); y < head.getBottom(); y += 2.5f)
        g.fillRect (head.getX(), y, head.getWidth(), 1.0f);
    g.restoreState();
    g.setColour (palette::gold);
    g.drawEllipse (head, 1.2f);
}

const PictureRegistrar pages (
    [] (std::vector<Picture>& pictures)
    {
        // The EQ page's background by EQType: the band EQs (2) and the others (the tone stack).
        pictures.push_back ({"Background/eq_background.png", 409, 185,
                             [] (juce::Graphics& g, float w, float h) { eqBackground (g, w, h, true); }});
        pictures.push_back ({"Background/background_50.png", 409, 185,
                             [] (juce::Graphics& g, float w, float h) { eqBackground (g, w, h, false); }});

        pictures.push_back ({"Background/CabBackGround.png", 205, 205, cabinetFront});
        // The ball pictures are rescaled to 100 x 100 and drawn 50 wide: made at 50 x 50.
        for (int n = 1; n <= 20; ++n)
            pictures.push_back ({"Cab_mic/" + juce::String (n) + ".png", 50, 50,
                                 [n] (juce::Graphics& g, float w, float h) { microphoneBall (g, w, h, n); }});
    });
} // namespace
} // namespace assetgen
