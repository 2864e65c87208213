/*
 * Shared drawing helpers for the pictures: knobs, lamps, panels, wells, text and backgrounds, and
 * a drawing of the whole unit built from similar parts. Shapes are painted from back to front,
 * shadow first and highlights last, so the order of the fills matters. The helpers set colours,
 * gradients and fonts on the caller's graphics context without restoring them, so a caller must
 * set its own colour again before it goes on drawing. Outlines are mostly inset by 0.5, because a
 * stroke is centred on its path and would otherwise spill half a pixel outside the area.
 */
#include "Drawing.h"

#include "Texts.h"

#include "BinaryData.h"

namespace assetgen
{
// Paints a shadow, a rim lit from the top left and a slightly smaller face. Everything scales with
// the radius, so the same cap serves large knobs, toggle thumbs and small markers.
void drawKnobCap (juce::Graphics& g, juce::Point<float> centre, float radius)
{
    const auto bounds = juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre);
    g.setColour (juce::Colours::black.withAlpha (0.45f));
    // The shadow is 1.06 radii in size and moved down by 0.08, so it reaches 1.14 radii below the
    // centre. The picture needs that much room or the shadow is cut off.
    g.fillEllipse (bounds.translated (0.0f, radius * 0.08f).expanded (radius * 0.06f));
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff5a5d63), bounds.getX(), bounds.getY(),
                                             juce::Colour (0xff1e1f22), bounds.getRight(), bounds.getBottom(), false));
    g.fillEllipse (bounds);
    const auto face = bounds.reduced (radius * 0.16f);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff44474c), face.getCentreX(), face.getY(),
                                             juce::Colour (0xff2a2c30), face.getCentreX(), face.getBottom(), false));
    g.fillEllipse (face);
    g.setColour (juce::Colours::white.withAlpha (0.12f));
    // The lower limit keeps the edge visible on small caps: a radius of 7 would give 0.28 and gets
    // 0.5 instead.
    g.drawEllipse (face, juce::jmax (0.5f, radius * 0.04f));
}

// The angle is in radians, clockwise from straight up, and the radius is that of the cap the
// pointer lies on.
void drawKnobPointer (juce::Graphics& g, juce::Point<float> centre, float radius, float angle, juce::Colour colour)
{
    juce::Path pointer;
    const auto width = juce::jmax (1.0f, radius * 0.14f);
    // Built around the origin and pointing up, from 0.82 to 0.37 radii out, so that the rotation
    // below turns it about the knob's centre. The move to the centre has to come after the
    // rotation.
    pointer.addRoundedRectangle (-width * 0.5f, -radius * 0.82f, width, radius * 0.45f, width * 0.5f);
    g.setColour (colour);
    g.fillPath (pointer, juce::AffineTransform::rotation (angle).translated (centre));
}

void drawPanel (juce::Graphics& g, juce::Rectangle<float> area, float corner, juce::Colour base)
{
    g.setGradientFill (juce::ColourGradient (base.brighter (0.12f), area.getX(), area.getY(), base.darker (0.25f),
                                             area.getX(), area.getBottom(), false));
    g.fillRoundedRectangle (area, corner);
    g.setColour (juce::Colours::white.withAlpha (0.10f));
    g.drawRoundedRectangle (area.reduced (0.5f), corner, 1.0f);
}

// The lamp is the largest circle that fits in the middle of the area, and its core is half as
// wide: an area of 16 x 14 gives a glow 14 across and a core of 7. The outer quarter on each side
// is used only when lit, so the core keeps its size and place in both states.
void drawLamp (juce::Graphics& g, juce::Rectangle<float> area, bool lit, juce::Colour colour)
{
    const auto side = juce::jmin (area.getWidth(), area.getHeight());
    const auto lamp = juce::Rectangle<float> (side, side).withCentre (area.getCentre());
    if (lit)
    {
        // A radial gradient from the centre to the right edge; it is fully transparent at the rim,
        // so the glow has no visible border.
        g.setGradientFill (juce::ColourGradient (colour.withAlpha (0.55f), lamp.getCentreX(), lamp.getCentreY(),
                                                 colour.withAlpha (0.0f), lamp.getRight(), lamp.getCentreY(), true));
        g.fillEllipse (lamp);
    }
    const auto core = lamp.reduced (side * 0.25f);
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.fillEllipse (core.expanded (side * 0.06f));
    g.setGradientFill (juce::ColourGradient (lit ? colour.brighter (0.6f) : juce::Colour (0xff3a3c40),
                                             core.getCentreX(), core.getY(), lit ? colour : juce::Colour (0xff202124),
                                             core.getCentreX(), core.getBottom(), false));
    g.fillEllipse (core);
}

// The typeface is created on the first call and shared by later ones; each caller gets its own
// font object at the height it asks for.
juce::Font productFont (float height)
{
    // The embedded face the program draws its own text with, so pictures and program text match.
    static const juce::Typeface::Ptr face = juce::Typeface::createSystemTypefaceFor (
        BinaryData::temp_binary_data_1, (size_t)BinaryData::temp_binary_data_1Size);
    return juce::Font (face).withHeight (height);
}

void drawFittedText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area, juce::Colour colour,
                     float height)
{
    auto font = productFont (height);
    // Shrinks by 8 percent a step until the text fits, for example 12, 11.04, 10.16. The height
    // limit ends the loop even for an area with no width; as it is tested before each step, the
    // result can fall just below 4.
    while (font.getHeight() > 4.0f && font.getStringWidthFloat (text) > area.getWidth())
        font.setHeight (font.getHeight() * 0.92f);
    g.setFont (font);
    g.setColour (colour);
    g.drawText (text, area, juce::Justification::centred, false);
}

// The same name gives the same colour on every run, and different names may share one.
juce::Colour variantOf (juce::Colour base, const juce::String& name)
{
    // A small, stable spread around the base colour keeps a category recognisable.
    const auto hash = (juce::uint32)name.hashCode();
    // The remainder 0 to 16 becomes a hue shift of -0.048 to 0.048 of the colour circle. A hash of
    // 100 leaves 15, so the shift is 7 * 0.006 = 0.042.
    const auto hueShift = ((float)(hash % 17u) - 8.0f) * 0.006f;
    // Dividing by 17 first drops the part already used for the hue, so the two vary separately.
    // The factor runs from 0.88 to 1.12; a hash of 100 gives 5, hence 1.03.
    const auto brightness = ((float)((hash / 17u) % 9u) - 4.0f) * 0.03f;
    return base.withRotatedHue (hueShift).withMultipliedBrightness (1.0f + brightness);
}

// Expects a path drawn in a unit square, 0 to 1 both ways, and maps that square onto the area, so
// (0.5, 0.5) lands in its centre. The path's own bounds are not measured, and an area that is not
// square stretches the shape. The path is a copy, so the caller's stays as it was.
juce::Path fitInto (juce::Path path, juce::Rectangle<float> area)
{
    path.applyTransform (
        juce::AffineTransform::scale (area.getWidth(), area.getHeight()).translated (area.getX(), area.getY()));
    return path;
}

void drawScreenBackground (juce::Graphics& g, float w, float h, juce::Colour base)
{
    // The light is centred above the middle, and the gradient ends at the bottom left corner. The
    // bottom right corner is equally far away, so both are equally dark.
    g.setGradientFill (
        juce::ColourGradient (base.brighter (0.12f), w * 0.5f, h * 0.35f, base.darker (0.5f), 0.0f, h, true));
    g.fillRect (0.0f, 0.0f, w, h);
    g.setColour (juce::Colours::white.withAlpha (0.025f));
    for (float x = 0.0f; x < w; x += 20.0f)
        g.fillRect (x, 0.0f, 1.0f, h);
    for (float y = 0.0f; y < h; y += 20.0f)
        g.fillRect (0.0f, y, w, 1.0f);
}

void drawBrand (juce::Graphics& g, juce::Point<float> topLeft, const juce::String& subtitle)
{
    drawText (g, "ORVANE", {topLeft.x, topLeft.y, 200.0f, 30.0f}, 26.0f, palette::gold,
              juce::Justification::centredLeft);
    drawText (g, subtitle, {topLeft.x + 2.0f, topLeft.y + 28.0f, 200.0f, 16.0f}, 11.0f, palette::textDim,
              juce::Justification::centredLeft);
}

// The alpha applies to the fill only; the gold border keeps its own strength however transparent
// the panel is.
void drawFramedPanel (juce::Graphics& g, juce::Rectangle<float> area, float alpha, float corner)
{
    g.setColour (palette::panel.withAlpha (alpha));
    g.fillRoundedRectangle (area, corner);
    g.setColour (palette::gold.withAlpha (0.35f));
    g.drawRoundedRectangle (area.reduced (0.5f), corner, 1.0f);
}

void drawGroup (juce::Graphics& g, juce::Rectangle<float> area)
{
    g.setColour (juce::Colours::white.withAlpha (0.035f));
    g.fillRoundedRectangle (area, 6.0f);
    g.setColour (palette::gold.withAlpha (0.14f));
    g.drawRoundedRectangle (area.reduced (0.5f), 6.0f, 1.0f);
}

void drawControlWell (juce::Graphics& g, juce::Rectangle<float> control)
{
    // One pixel larger than the control on every side. The rim drawn below falls exactly in that
    // extra pixel, so it still shows when the control covers its own place: 60 x 20 gets a well of
    // 62 x 22.
    const auto well = control.expanded (1.0f);
    g.setColour (juce::Colours::black.withAlpha (0.28f));
    g.fillRoundedRectangle (well, 4.0f);
    g.setColour (juce::Colours::white.withAlpha (0.06f));
    g.drawRoundedRectangle (well.reduced (0.5f), 4.0f, 1.0f);
}

void drawDisplayWindow (juce::Graphics& g, juce::Rectangle<float> area, float corner)
{
    g.setColour (juce::Colour (0xff0d0e10));
    g.fillRoundedRectangle (area, corner);
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.drawRoundedRectangle (area.reduced (0.5f), corner, 1.0f);
    g.setColour (juce::Colours::white.withAlpha (0.08f));
    // A highlight on the last pixel row. It stops short of both ends by the corner radius so that
    // it does not run out over the rounding.
    g.drawHorizontalLine ((int)area.getBottom() - 1, area.getX() + corner, area.getRight() - corner);
}

// A square of the picture's height at the left holds the lamp, and the name gets the rest, shrunk
// if need be. At 63 x 22 the text runs from x 21 to 58 and starts at a height of 12.1; at 51 x 16
// it runs from 15 to 46 and starts at 8.8.
void drawModuleSwitch (juce::Graphics& g, float w, float h, const juce::String& module, bool on)
{
    const auto area = juce::Rectangle<float> (w, h).reduced (1.0f);
    drawPanel (g, area, 4.0f, on ? palette::panelLight : palette::panel);
    drawLamp (g, area.withWidth (h).reduced (3.0f), on, palette::green);
    drawFittedText (g, module, area.withTrimmedLeft (h - 2.0f).withTrimmedRight (4.0f),
                    on ? palette::text : palette::textDim, h * 0.55f);
}

namespace
{
void unitKnob (juce::Graphics& g, juce::Point<float> centre, float radius, float angle)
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

// The ring lies at 1.3 radii, outside the metal cap, and it alone shows the lit state.
void unitFootswitch (juce::Graphics& g, juce::Point<float> centre, float radius, bool lit)
{
    g.setColour (lit ? palette::gold.withAlpha (0.9f) : palette::textDim.withAlpha (0.4f));
    g.drawEllipse (juce::Rectangle<float> (radius * 2.6f, radius * 2.6f).withCentre (centre), 2.0f);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xffc9cbd0), centre.x, centre.y - radius,
                                             juce::Colour (0xff6c6f75), centre.x, centre.y + radius, false));
    g.fillEllipse (juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre));
}
} // namespace

// Draws the unit in the given area, with u as the scale for margins, corners and line widths. The
// scale must be above zero, because the pedal's ribs advance by a multiple of it. The linked flag
// changes the display, the first footswitch and the status lamp.
void drawUnit (juce::Graphics& g, juce::Rectangle<float> area, bool large, bool linked, float u)
{
    g.setColour (juce::Colours::black.withAlpha (0.45f));
    g.fillRoundedRectangle (area.translated (0.0f, 8.0f * u).expanded (4.0f * u), 18.0f * u);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff3a3d42), area.getX(), area.getY(),
                                             juce::Colour (0xff202124), area.getX(), area.getBottom(), false));
    g.fillRoundedRectangle (area, 16.0f * u);
    g.setColour (juce::Colours::white.withAlpha (0.12f));
    g.drawRoundedRectangle (area.reduced (1.0f * u), 16.0f * u, 1.5f * u);

    // Each cut below takes its share of what the one before left, so their order sets the layout:
    // the pedal takes a fifth of the width, the top row 45 percent of the height, and the display
    // 30 percent of that row. The knobs use the rest of the row, and the footswitches what is left
    // of the body.
    auto body = area.reduced (18.0f * u);
    auto pedal = large ? body.removeFromRight (body.getWidth() * 0.2f) : juce::Rectangle<float>();
    auto top = body.removeFromTop (body.getHeight() * 0.45f);

    auto display = top.removeFromLeft (top.getWidth() * 0.3f).reduced (4.0f * u, 10.0f * u);
    g.setColour (juce::Colour (0xff0d0e10));
    g.fillRoundedRectangle (display, 5.0f * u);
    drawText (g, linked ? "P01-1" : "- - -", display, display.getHeight() * 0.5f,
              linked ? palette::goldBright : palette::textDim);
    drawText (g, large ? "ZR300" : "ZR30",
              {display.getX(), display.getBottom() + 2.0f * u, display.getWidth(), 14.0f * u}, 10.0f * u,
              palette::textDim);

    const int knobs = large ? 6 : 4;
    const auto knobRow = top.reduced (8.0f * u, 0.0f);
    const auto step = knobRow.getWidth() / (float)knobs;
    // Each knob sits in the middle of its own step, hence the added half. The radius is at most
    // 0.3 of a step, so neighbours cannot touch even in a narrow row.
    for (int i = 0; i < knobs; ++i)
        unitKnob (g, {knobRow.getX() + step * ((float)i + 0.5f), knobRow.getCentreY()},
                  juce::jmin (step * 0.3f, 16.0f * u), -2.2f + 0.75f * (float)i);

    const int switches = large ? 3 : 2;
    const auto switchStep = body.getWidth() / (float)switches;
    for (int i = 0; i < switches; ++i)
        unitFootswitch (g, {body.getX() + switchStep * ((float)i + 0.5f), body.getCentreY() + 4.0f * u}, 13.0f * u,
                        linked && i == 0);

    if (large)
    {
        const auto plate = pedal.reduced (6.0f * u, 0.0f);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff2c2e32), plate.getX(), plate.getY(),
                                                 juce::Colour (0xff141517), plate.getX(), plate.getBottom(), false));
        g.fillRoundedRectangle (plate, 8.0f * u);
        g.setColour (juce::Colours::white.withAlpha (0.06f));
        for (float y = plate.getY() + 10.0f * u; y < plate.getBottom() - 6.0f * u; y += 8.0f * u)
            g.fillRect (plate.getX() + 8.0f * u, y, plate.getWidth() - 16.0f * u, 2.0f * u);
    }

    // Placed from the outer area rather than the body. It has to come after the pedal, because its
    // halo reaches 24 u below the top edge while the plate starts at 18 u and would cover part of
    // it.
    const auto lamp =
        juce::Rectangle<float> (8.0f * u, 8.0f * u).withCentre ({area.getRight() - 24.0f * u, area.getY() + 16.0f * u});
    g.setColour ((linked ? palette::green : palette::red).withAlpha (0.35f));
    g.fillEllipse (lamp.expanded (4.0f * u));
    g.setColour (linked ? palette::green : palette::red);
    g.fillEllipse (lamp);
}
} // namespace assetgen
