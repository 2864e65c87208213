// Pictures of the parameter controls: the knob film strip, switches and fader thumbs. The fader
// tracks and the lever selector are drawn with the widgets, the EQ page's backgrounds with the pages.
#include "Drawing.h"

#include "../../src/model/Enums.h"

namespace assetgen
{
namespace
{
constexpr int kKnobFrames = 61; // the "Frames" attribute of every knob in algorithm.xml
constexpr int kKnobSide = 50;
// 135 degrees each way, so the dial covers 270 degrees and leaves a 90 degree gap at the bottom.
constexpr float kKnobSweep = juce::MathConstants<float>::pi * 0.75f; // either side of straight up

// Draws one frame in a square area, for a proportion from 0 to 1. Angles run clockwise from
// straight up, so 0 points to -135 degrees, 0.5 straight up and 1 to +135. All sizes follow the
// width: at 50 the arc has radius 21 and thickness 2.5, and the cap radius 15.5, which leaves a
// gap between them.
void drawKnobFrame (juce::Graphics& g, juce::Rectangle<float> area, float proportion)
{
    const auto centre = area.getCentre();
    const auto arcRadius = area.getWidth() * 0.42f;
    const auto thickness = area.getWidth() * 0.05f;
    const auto angle = -kKnobSweep + 2.0f * kKnobSweep * proportion;

    juce::Path track;
    track.addCentredArc (centre.x, centre.y, arcRadius, arcRadius, 0.0f, -kKnobSweep, kKnobSweep, true);
    g.setColour (palette::panelLight.brighter (0.1f));
    g.strokePath (track, juce::PathStrokeType (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    // At zero the value arc has no length, so only the track is drawn.
    if (proportion > 0.0f)
    {
        juce::Path value;
        value.addCentredArc (centre.x, centre.y, arcRadius, arcRadius, 0.0f, -kKnobSweep, angle, true);
        g.setColour (palette::gold);
        g.strokePath (value,
                      juce::PathStrokeType (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }
    const auto capRadius = area.getWidth() * 0.31f;
    drawKnobCap (g, centre, capRadius);
    drawKnobPointer (g, centre, capRadius, angle, palette::goldBright);
}

/** A pill toggle; the thumb sits right and the track glows when on. */
void drawToggle (juce::Graphics& g, juce::Rectangle<float> area, bool on, juce::Colour onColour)
{
    // The inset depends on the height alone and is the same on all four sides: 44 x 21 loses 2.52
    // at each edge and becomes about 39 x 16.
    const auto track = area.reduced (area.getHeight() * 0.12f);
    const auto corner = track.getHeight() * 0.5f;
    g.setColour (on ? onColour.withAlpha (0.85f) : palette::panel);
    g.fillRoundedRectangle (track, corner);
    g.setColour (on ? onColour.brighter (0.4f) : palette::textDim.withAlpha (0.5f));
    g.drawRoundedRectangle (track, corner, 1.0f);
    // The thumb is 4 smaller than the track's height, which leaves a margin of 2 above, below and
    // at the end where it rests.
    const auto side = track.getHeight() - 4.0f;
    auto thumb = juce::Rectangle<float> (side, side)
                     .withCentre ({on ? track.getRight() - 2.0f - side * 0.5f : track.getX() + 2.0f + side * 0.5f,
                                   track.getCentreY()});
    drawKnobCap (g, thumb.getCentre(), side * 0.5f);
}

/** A fader cap: a metal block with a gold index line, horizontal or vertical. */
void drawFaderCap (juce::Graphics& g, juce::Rectangle<float> area, bool vertical, bool pressed)
{
    // The inset of 1 leaves room for the shadow, which is the same shape moved down by 1 and so
    // ends exactly at the area's lower edge.
    const auto body = area.reduced (1.0f);
    g.setColour (juce::Colours::black.withAlpha (0.5f));
    g.fillRoundedRectangle (body.translated (0.0f, 1.0f), 2.5f);
    g.setGradientFill (juce::ColourGradient (pressed ? juce::Colour (0xff6a6d73) : juce::Colour (0xff55585e),
                                             body.getX(), body.getY(), juce::Colour (0xff26282b), body.getX(),
                                             body.getBottom(), false));
    g.fillRoundedRectangle (body, 2.5f);
    g.setColour (pressed ? palette::goldBright : palette::gold);
    if (vertical)
        g.fillRect (body.withSizeKeepingCentre (body.getWidth() - 4.0f, 1.6f));
    else
        g.fillRect (body.withSizeKeepingCentre (1.6f, body.getHeight() - 4.0f));
}

// Adds this group's pictures to the list, each with its path, its size in pixels and the function
// that paints it. The painters hold their own copies of what they need, since the loop variables
// are gone once this function returns.
const PictureRegistrar controls (
    [] (std::vector<Picture>& pictures)
    {
        pictures.push_back (
            {"Knob/knob.png", kKnobSide, kKnobSide * kKnobFrames,
             [] (juce::Graphics& g, float w, float)
             {
                 // Frames are stacked downwards, each as high as the strip is wide, so frame 30
                 // starts at y 1500. Dividing by 60 rather than 61 makes the last frame reach
                 // exactly 1, and frame 30 is then 0.5, straight up.
                 for (int frame = 0; frame < kKnobFrames; ++frame)
                     drawKnobFrame (g, {0.0f, (float)frame * w, w, w}, (float)frame / (float)(kKnobFrames - 1));
             }});

        for (const auto* module : kModuleNames)
            for (const bool on : {true, false})
                pictures.push_back ({juce::String ("Switch/") + module + (on ? "_switch_on.png" : "_switch_off.png"),
                                     63, 22,
                                     [module = juce::String (module), on] (juce::Graphics& g, float w, float h)
                                     { drawModuleSwitch (g, w, h, module, on); }});

        // Parameter and power switches: the caption is drawn over the bottom of the picture's area,
        // so the pill keeps clear of it.
        const std::pair<const char*, juce::Colour> toggles[] = {{"param", palette::gold}, {"power", palette::green}};
        // The colour is a structured binding, so the painter below takes it through an initialised
        // capture of its own.
        for (const auto& [kind, colour] : toggles)
            for (const bool on : {true, false})
                pictures.push_back ({juce::String ("Switch/") + kind + (on ? "_switch_on.png" : "_switch_off.png"), 44,
                                     28, [on, colour = colour] (juce::Graphics& g, float w, float h) {
                                         // Of the picture's 28 rows the pill's area takes the
                                         // upper 21, and the lowest 7 stay transparent for the
                                         // caption.
                                         drawToggle (g, {w, h - 7.0f}, on, colour);
                                     }});

        // Each thumb comes in a normal and a pressed picture of the same size, so swapping them
        // does not shift the control.
        for (const bool pressed : {false, true})
        {
            pictures.push_back ({pressed ? "ButtonImage/volume_slider_click.png" : "ButtonImage/volume_slider.png", 11,
                                 19, [pressed] (juce::Graphics& g, float w, float h) {
                                     drawFaderCap (g, {w, h}, false, pressed);
                                 }});
            pictures.push_back ({pressed ? "ButtonImage/eq_slider_click.png" : "ButtonImage/eq_slider.png", 25, 18,
                                 [pressed] (juce::Graphics& g, float w, float h) {
                                     drawFaderCap (g, {w, h}, true, pressed);
                                 }});
        }
    });
} // namespace
} // namespace assetgen
