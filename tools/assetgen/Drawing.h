#pragma once

// Drawing helpers shared by the control, module and effect pictures, so they share one look:
// dark panels, brushed-metal knobs, gold highlights.

#include "AssetGen.h"

namespace assetgen
{
/** A round knob cap with a soft metallic gradient and a rim, centred in the area. */
void drawKnobCap (juce::Graphics& g, juce::Point<float> centre, float radius);

/** A pointer line on a knob cap at the angle (radians, 0 = up, clockwise). */
void drawKnobPointer (juce::Graphics& g, juce::Point<float> centre, float radius, float angle, juce::Colour colour);

/** A dark panel with rounded corners and a faint top highlight. */
void drawPanel (juce::Graphics& g, juce::Rectangle<float> area, float corner, juce::Colour base);

/** An LED, lit or dark. */
void drawLamp (juce::Graphics& g, juce::Rectangle<float> area, bool lit, juce::Colour colour);

/** The embedded font at a height. */
juce::Font productFont (float height);

/** Centred single-line text fitted into the area in the embedded font, shrinking it as needed. */
void drawFittedText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area, juce::Colour colour,
                     float height);

/** A stable colour variation for a name within a base hue: the same name always gives the same colour. */
juce::Colour variantOf (juce::Colour base, const juce::String& name);

/** Path helpers in a unit square, scaled into an area by fitInto. */
juce::Path fitInto (juce::Path path, juce::Rectangle<float> area);
} // namespace assetgen
