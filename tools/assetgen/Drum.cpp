// The drum-machine panel of the editor screen's top bar: its background in English and Chinese
// (the panel picks one by the language at start, not through the language files) and the two
// pictures of its play switch.
#include "Drawing.h"
#include "Texts.h"

namespace assetgen
{
namespace
{
// The panel's controls at scale 1, in its 364 x 36.
const juce::Rectangle<float> kPlay{92.0f, 7.0f, 23.0f, 23.0f};
const juce::Rectangle<float> kStyle{163.0f, 2.0f, 70.0f, 18.0f};
const juce::Rectangle<float> kVolume{163.0f, 20.0f, 70.0f, 12.0f};
const juce::Rectangle<float> kTempo{296.0f, 7.0f, 61.0f, 22.0f};

/** A snare drum seen from the side, in a unit square. */
juce::Path drumPath()
{
    juce::Path p;
    p.addEllipse (0.05f, 0.22f, 0.9f, 0.22f);
    p.startNewSubPath (0.05f, 0.33f);
    p.lineTo (0.05f, 0.75f);
    p.quadraticTo (0.5f, 0.95f, 0.95f, 0.75f);
    p.lineTo (0.95f, 0.33f);
    p.startNewSubPath (0.3f, 0.43f);
    p.lineTo (0.3f, 0.86f);
    p.startNewSubPath (0.7f, 0.43f);
    p.lineTo (0.7f, 0.86f);
    // The sticks.
    p.startNewSubPath (0.25f, 0.02f);
    p.lineTo (0.45f, 0.28f);
    p.startNewSubPath (0.8f, 0.0f);
    p.lineTo (0.58f, 0.28f);
    return p;
}

void drumBackground (Language language, juce::Graphics& g, float w, float h)
{
    const juce::Rectangle<float> all (w, h);
    drawPanel (g, all.reduced (0.5f), 6.0f, palette::panel);

    const juce::Rectangle<float> icon (8.0f, 7.0f, 22.0f, 22.0f);
    g.setColour (palette::gold);
    g.strokePath (fitInto (drumPath(), icon),
                  juce::PathStrokeType (1.3f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    drawShrunkText (g, tr (language, "Drum"), {34.0f, 0.0f, kPlay.getX() - 38.0f, h}, 13.0f, palette::text,
                    juce::Justification::centredLeft);

    // The play switch's well.
    g.setColour (juce::Colours::black.withAlpha (0.45f));
    g.fillEllipse (kPlay.expanded (2.0f));

    drawShrunkText (g, tr (language, "Style"), {121.0f, kStyle.getY(), kStyle.getX() - 125.0f, kStyle.getHeight()},
                    10.0f, palette::textDim, juce::Justification::centredRight);
    drawShrunkText (g, tr (language, "Volume"),
                    {121.0f, kVolume.getY() + 1.0f, kVolume.getX() - 125.0f, kVolume.getHeight()}, 9.0f,
                    palette::textDim, juce::Justification::centredRight);
    drawDisplayWindow (g, kStyle, 3.0f);
    // The volume slider draws its gold fill and thumb over this groove.
    g.setColour (juce::Colours::black.withAlpha (0.55f));
    g.fillRoundedRectangle (kVolume.getX(), kVolume.getCentreY() - 2.5f, kVolume.getWidth(), 5.0f, 2.5f);

    drawShrunkText (g, tr (language, "Tempo"),
                    {kVolume.getRight() + 6.0f, 0.0f, kTempo.getX() - kVolume.getRight() - 10.0f, h}, 11.0f,
                    palette::gold, juce::Justification::centredRight);
    drawDisplayWindow (g, kTempo, 4.0f);
}

/** The play switch: lit gold with a play sign while the drum plays, dark with a stop sign while not. */
void playSwitch (juce::Graphics& g, float w, float h, bool playing)
{
    const auto area = juce::Rectangle<float> (w, h).reduced (1.0f);
    if (playing)
    {
        g.setColour (palette::gold.withAlpha (0.3f));
        g.fillEllipse (area);
    }
    const auto face = area.reduced (2.0f);
    g.setGradientFill (juce::ColourGradient (playing ? palette::goldBright : palette::panelLight, face.getX(),
                                             face.getY(), playing ? palette::gold.darker (0.3f) : palette::panel,
                                             face.getX(), face.getBottom(), false));
    g.fillEllipse (face);
    g.setColour (playing ? palette::goldBright : palette::textDim.withAlpha (0.6f));
    g.drawEllipse (face, 1.0f);

    const auto sign = face.reduced (face.getWidth() * 0.3f);
    g.setColour (playing ? palette::background : palette::text);
    if (playing)
    {
        juce::Path triangle;
        triangle.addTriangle (sign.getX() + 1.0f, sign.getY(), sign.getX() + 1.0f, sign.getBottom(),
                              sign.getRight() + 1.0f, sign.getCentreY());
        g.fillPath (triangle);
    }
    else
    {
        g.fillRoundedRectangle (sign.reduced (0.5f), 1.0f);
    }
}

const PictureRegistrar drum (
    [] (std::vector<Picture>& pictures)
    {
        addForLanguages (pictures, "Background/", "drum_bg.png", "drum_bg_ch.png", 364, 36, drumBackground);
        pictures.push_back (
            {"Background/play.png", 23, 23, [] (juce::Graphics& g, float w, float h) { playSwitch (g, w, h, true); }});
        pictures.push_back (
            {"Background/stop.png", 23, 23, [] (juce::Graphics& g, float w, float h) { playSwitch (g, w, h, false); }});
    });
} // namespace
} // namespace assetgen
