#include "Drawing.h"

#include "BinaryData.h"

namespace assetgen
{
void drawKnobCap (juce::Graphics& g, juce::Point<float> centre, float radius)
{
    const auto bounds = juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre);
    g.setColour (juce::Colours::black.withAlpha (0.45f));
    g.fillEllipse (bounds.translated (0.0f, radius * 0.08f).expanded (radius * 0.06f));
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff5a5d63), bounds.getX(), bounds.getY(),
                                             juce::Colour (0xff1e1f22), bounds.getRight(), bounds.getBottom(), false));
    g.fillEllipse (bounds);
    const auto face = bounds.reduced (radius * 0.16f);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff44474c), face.getCentreX(), face.getY(),
                                             juce::Colour (0xff2a2c30), face.getCentreX(), face.getBottom(), false));
    g.fillEllipse (face);
    g.setColour (juce::Colours::white.withAlpha (0.12f));
    g.drawEllipse (face, juce::jmax (0.5f, radius * 0.04f));
}

void drawKnobPointer (juce::Graphics& g, juce::Point<float> centre, float radius, float angle, juce::Colour colour)
{
    juce::Path pointer;
    const auto width = juce::jmax (1.0f, radius * 0.14f);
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

void drawLamp (juce::Graphics& g, juce::Rectangle<float> area, bool lit, juce::Colour colour)
{
    const auto side = juce::jmin (area.getWidth(), area.getHeight());
    const auto lamp = juce::Rectangle<float> (side, side).withCentre (area.getCentre());
    if (lit)
    {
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
    while (font.getHeight() > 4.0f && font.getStringWidthFloat (text) > area.getWidth())
        font.setHeight (font.getHeight() * 0.92f);
    g.setFont (font);
    g.setColour (colour);
    g.drawText (text, area, juce::Justification::centred, false);
}

juce::Colour variantOf (juce::Colour base, const juce::String& name)
{
    // A small, stable spread around the base colour keeps a category recognisable.
    const auto hash = (juce::uint32)name.hashCode();
    const auto hueShift = ((float)(hash % 17u) - 8.0f) * 0.006f;
    const auto brightness = ((float)((hash / 17u) % 9u) - 4.0f) * 0.03f;
    return base.withRotatedHue (hueShift).withMultipliedBrightness (1.0f + brightness);
}

juce::Path fitInto (juce::Path path, juce::Rectangle<float> area)
{
    path.applyTransform (
        juce::AffineTransform::scale (area.getWidth(), area.getHeight()).translated (area.getX(), area.getY()));
    return path;
}
} // namespace assetgen
