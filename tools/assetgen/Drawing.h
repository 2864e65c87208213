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

/** A full screen's background: a soft radial gradient over a faint grid, like the unit's panel. */
void drawScreenBackground (juce::Graphics& g, float w, float h, juce::Colour base);

/** The product name in gold with a dim line under it, its top left at the point. */
void drawBrand (juce::Graphics& g, juce::Point<float> topLeft, const juce::String& subtitle);

/** A translucent dark panel with a thin gold frame: the cards and areas of the screens. */
void drawFramedPanel (juce::Graphics& g, juce::Rectangle<float> area, float alpha = 0.85f, float corner = 10.0f);

/** A floor unit seen from above: the ZR300 with six knobs, three switches and a pedal, the ZR30 with
    four knobs and two switches; lit when linked. Margins, knobs and switches are sized for a unit
    about 380 wide; detail scales them for smaller drawings. */
void drawUnit (juce::Graphics& g, juce::Rectangle<float> area, bool large, bool linked, float detail = 1.0f);

/** A module's on/off bar: a lamp and the module name, as on the module tiles. */
void drawModuleSwitch (juce::Graphics& g, float w, float h, const juce::String& module, bool on);

/** A faint group behind related controls of a page picture. */
void drawGroup (juce::Graphics& g, juce::Rectangle<float> area);

/** The faint sunken place of a control that draws itself over a page picture. */
void drawControlWell (juce::Graphics& g, juce::Rectangle<float> control);

/** A sunken dark window, like the unit's display, that a label or a value sits in. */
void drawDisplayWindow (juce::Graphics& g, juce::Rectangle<float> area, float corner = 4.0f);
} // namespace assetgen
