// Module tile pictures ("Background/<module>.png") and the microphone pictures of the cabinet
// page's Mic Type selector ("MIC/<item>.png").
#include "Catalogue.h"
#include "Drawing.h"

#include "../../src/model/Enums.h"

namespace assetgen
{
namespace
{
// Builds the icon as lines in a unit square with y growing downwards. The caller fits the path to
// the tile and strokes it, so closed shapes show as outlines, and a line width set here would have
// no place.
juce::Path moduleIcon (int module)
{
    juce::Path p;
    switch (module)
    {
        case MODULE_FX1: // a compressor: a level line bent down above the threshold
            // The line rises at 45 degrees to (0.55, 0.45), then climbs only 0.15 over the last
            // 0.45, a third of the slope. The second sub-path is the level threshold through that
            // knee.
            p.startNewSubPath (0.0f, 1.0f);
            p.lineTo (0.55f, 0.45f);
            p.lineTo (1.0f, 0.3f);
            p.startNewSubPath (0.0f, 0.45f);
            p.lineTo (1.0f, 0.45f);
            break;
        case MODULE_FX2: // a clipped wave
            p.startNewSubPath (0.0f, 0.5f);
            p.lineTo (0.12f, 0.15f);
            p.lineTo (0.38f, 0.15f);
            p.lineTo (0.62f, 0.85f);
            p.lineTo (0.88f, 0.85f);
            p.lineTo (1.0f, 0.5f);
            break;
        case MODULE_AMP: // an amp head with knobs
            p.addRoundedRectangle (0.0f, 0.2f, 1.0f, 0.6f, 0.08f);
            for (int i = 0; i < 4; ++i)
                p.addEllipse (0.14f + 0.2f * (float)i, 0.34f, 0.11f, 0.11f);
            p.startNewSubPath (0.1f, 0.64f);
            p.lineTo (0.9f, 0.64f);
            break;
        case MODULE_NR: // a wave that stops at the gate
            // Even steps return to the middle line; steps 1, 5 and 9 peak at 0.15 and steps 3, 7
            // and 11 dip to 0.85. Step 12 reaches x = 0.5, where the upright gate stands and the
            // flat line begins.
            p.startNewSubPath (0.0f, 0.5f);
            for (int i = 1; i <= 12; ++i)
                p.lineTo ((float)i / 24.0f, i % 2 == 0 ? 0.5f : (i % 4 == 1 ? 0.15f : 0.85f));
            p.lineTo (1.0f, 0.5f);
            p.startNewSubPath (0.5f, 0.05f);
            p.lineTo (0.5f, 0.95f);
            break;
        case MODULE_CAB: // a speaker
            p.addRoundedRectangle (0.05f, 0.05f, 0.9f, 0.9f, 0.08f);
            p.addEllipse (0.2f, 0.2f, 0.6f, 0.6f);
            p.addEllipse (0.4f, 0.4f, 0.2f, 0.2f);
            break;
        case MODULE_EQ: // three faders
            for (int i = 0; i < 3; ++i)
            {
                const auto x = 0.2f + 0.3f * (float)i;
                p.startNewSubPath (x, 0.0f);
                p.lineTo (x, 1.0f);
                // The handles of the left, middle and right fader sit at y 0.6, 0.3 and 0.45.
                const auto y = i == 1 ? 0.3f : (i == 0 ? 0.6f : 0.45f);
                p.addRectangle (x - 0.09f, y - 0.05f, 0.18f, 0.1f);
            }
            break;
        case MODULE_FX3: // a sine
            // The sine is subtracted because y grows downwards, so the curve rises first: step 8
            // of 32 lies at 0.5 - 0.35 = 0.15.
            p.startNewSubPath (0.0f, 0.5f);
            for (int i = 1; i <= 32; ++i)
                p.lineTo ((float)i / 32.0f,
                          0.5f - 0.35f * std::sin ((float)i / 32.0f * juce::MathConstants<float>::twoPi));
            break;
        case MODULE_DLY: // repeats that fade
            for (int i = 0; i < 5; ++i)
            {
                // Each bar is 0.7 times as high as the one before: 0.9, 0.63, 0.44, 0.31 and 0.22,
                // all standing on y = 0.95.
                const auto height = 0.9f * std::pow (0.7f, (float)i);
                const auto x = 0.05f + 0.22f * (float)i;
                p.startNewSubPath (x, 0.95f);
                p.lineTo (x, 0.95f - height);
            }
            break;
        default: // reverb: spreading arcs
            // Any module without a case of its own also ends up here. JUCE measures arc angles
            // clockwise from the top, so 0.2 pi to 0.8 pi opens to the right; the radii 0.3, 0.6
            // and 0.9 around x = 0.1 bring the widest arc to x = 1.
            for (int i = 1; i <= 3; ++i)
            {
                const auto r = 0.3f * (float)i;
                p.addCentredArc (0.1f, 0.5f, r, r, 0.0f, juce::MathConstants<float>::pi * 0.2f,
                                 juce::MathConstants<float>::pi * 0.8f, true);
            }
            p.addEllipse (0.05f, 0.45f, 0.1f, 0.1f);
            break;
    }
    return p;
}

// The switch only places the head and body rectangles; the painting below it is shared by all
// kinds. Sizes follow w and h, but the small overlaps, mesh spacing and outline widths are fixed
// units.
void drawMicrophone (juce::Graphics& g, float w, float h, int kind)
{
    const auto area = juce::Rectangle<float> (w, h);
    drawPanel (g, area.reduced (1.0f), 8.0f, palette::panel);
    const auto metal = juce::ColourGradient (juce::Colour (0xffb9bcc2), w * 0.3f, 0.0f, juce::Colour (0xff5d6066),
                                             w * 0.7f, 0.0f, false);
    const auto cx = w * 0.5f;
    juce::Rectangle<float> head, body;
    switch (kind)
    {
        case 0: // dynamic: round grille on a short body
            // Height is taken from w as well, to keep the head square; with the corner of half its
            // width chosen below it becomes a circle. At 80 x 80 it is 28.8 across with a radius
            // of 14.4.
            head = {cx - w * 0.18f, h * 0.12f, w * 0.36f, w * 0.36f};
            body = {cx - w * 0.09f, head.getBottom() - 2.0f, w * 0.18f, h * 0.42f};
            break;
        case 1: // large condenser: tall capsule
            head = {cx - w * 0.16f, h * 0.08f, w * 0.32f, h * 0.46f};
            body = {cx - w * 0.12f, head.getBottom() - 1.0f, w * 0.24f, h * 0.3f};
            break;
        case 2: // ribbon: rectangular frame
            head = {cx - w * 0.2f, h * 0.1f, w * 0.4f, h * 0.42f};
            body = {cx - w * 0.06f, head.getBottom(), w * 0.12f, h * 0.36f};
            break;
        default: // small condenser: a pencil
            head = {cx - w * 0.08f, h * 0.1f, w * 0.16f, h * 0.18f};
            body = {cx - w * 0.08f, head.getBottom(), w * 0.16f, h * 0.6f};
            break;
    }
    // The body goes first, so that the head covers the end of it that reaches under the grille.
    g.setGradientFill (metal);
    g.fillRoundedRectangle (body, w * 0.03f);
    g.setColour (juce::Colour (0xff2b2d31));
    const auto corner = kind == 0 ? head.getWidth() * 0.5f : (kind == 2 ? w * 0.03f : head.getWidth() * 0.45f);
    g.fillRoundedRectangle (head, corner);
    // Grille mesh.
    g.setColour (juce::Colour (0xff8a8d93));
    // The mesh keeps clear of the outline on all sides. For the pencil at 80 x 80 the head spans y
    // 8 to 22.4, which gives lines at 11, 14, 17 and 20.
    for (float y = head.getY() + 3.0f; y < head.getBottom() - 2.0f; y += 3.0f)
        g.drawHorizontalLine ((int)y, head.getX() + 2.0f, head.getRight() - 2.0f);
    g.setColour (palette::gold);
    g.drawRoundedRectangle (head, corner, 1.2f);
    g.fillRect (body.withHeight (1.5f).translated (0.0f, 2.0f));
}

// The draw callbacks run after these loops have ended, so they capture the index or kind by value.
// A selector's kind is its item index modulo 4, so item 5 gets the same drawing as item 1.
const PictureRegistrar modules (
    [] (std::vector<Picture>& pictures)
    {
        // The index m picks both the file name and the icon, so kModuleNames must keep the order
        // of the MODULE_ constants.
        for (int m = 0; m < kNumModules; ++m)
            pictures.push_back ({juce::String ("Background/") + kModuleNames[m] + ".png", 61, 61,
                                 [m] (juce::Graphics& g, float w, float h)
                                 {
                                     const auto area = juce::Rectangle<float> (w, h);
                                     drawPanel (g, area.reduced (0.5f), 6.0f, palette::panel);
                                     // No name: the tile's switch bar names the module, and the chain editor labels its
                                     // items.
                                     const auto icon = fitInto (moduleIcon (m), area.reduced (w * 0.2f));
                                     g.setColour (palette::gold);
                                     // The path is stroked after being fitted, so the line is 2.2
                                     // units wide whatever the icon's own proportions.
                                     g.strokePath (icon, juce::PathStrokeType (2.2f, juce::PathStrokeType::curved,
                                                                               juce::PathStrokeType::rounded));
                                 }});

        // The microphones of the Mic Type selector: one drawing per item position.
        for (const auto& selector : selectorPictures())
            pictures.push_back ({selector.path, 80, 80,
                                 [kind = selector.itemIndex % 4] (juce::Graphics& g, float w, float h)
                                 { drawMicrophone (g, w, h, kind); }});
    });
} // namespace
} // namespace assetgen
