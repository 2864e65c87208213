// Picture buttons: a shared face with an icon per base name.
#include "AssetGen.h"

namespace assetgen
{
juce::Colour iconColour (ButtonState state)
{
    switch (state)
    {
        case ButtonState::hovering: return palette::goldBright;
        case ButtonState::click: return palette::gold.darker (0.3f);
        case ButtonState::normal: break;
    }
    return palette::text;
}

void drawButtonFace (juce::Graphics& g, juce::Rectangle<float> area, ButtonState state)
{
    const auto corner = juce::jmin (area.getHeight(), area.getWidth()) * 0.22f;
    const auto face = area.reduced (1.0f);
    const auto top = state == ButtonState::click ? palette::panel : palette::panelLight;
    const auto bottom = state == ButtonState::click ? palette::panelLight : palette::panel;
    g.setGradientFill (juce::ColourGradient (top, face.getX(), face.getY(), bottom, face.getX(), face.getBottom(), false));
    g.fillRoundedRectangle (face, corner);
    g.setColour (state == ButtonState::normal ? palette::textDim.withAlpha (0.5f) : palette::gold);
    g.drawRoundedRectangle (face, corner, 1.0f);
}

void addButtonTriple (std::vector<Picture>& pictures, const juce::String& name, int w, int h,
                      std::function<void (juce::Graphics&, juce::Rectangle<float>, ButtonState)> icon)
{
    const std::pair<ButtonState, const char*> states[] = { { ButtonState::normal, ".png" },
                                                           { ButtonState::hovering, "_hovering.png" },
                                                           { ButtonState::click, "_click.png" } };
    for (const auto& [state, ending] : states)
        pictures.push_back ({ "ButtonImage/" + name + ending, w, h, [icon, state = state] (juce::Graphics& g, float pw, float ph) {
                                 const juce::Rectangle<float> area (0, 0, pw, ph);
                                 icon (g, area, state);
                             } });
}

namespace
{
void strokeIcon (juce::Graphics& g, const juce::Path& path, ButtonState state, float thickness)
{
    g.setColour (iconColour (state));
    g.strokePath (path, juce::PathStrokeType (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

/** A square icon button: face plus a stroked path made in a unit square. */
void squareButton (std::vector<Picture>& pictures, const juce::String& name, int side,
                   std::function<juce::Path()> unitPath, bool withFace = true)
{
    addButtonTriple (pictures, name, side, side, [=] (juce::Graphics& g, juce::Rectangle<float> area, ButtonState state) {
        if (withFace)
            drawButtonFace (g, area, state);
        auto path = unitPath();
        const auto inner = area.reduced (area.getWidth() * 0.28f);
        path.applyTransform (juce::AffineTransform::scale (inner.getWidth(), inner.getHeight()).translated (inner.getX(), inner.getY()));
        strokeIcon (g, path, state, juce::jmax (1.2f, area.getWidth() * 0.07f));
    });
}

const PictureRegistrar buttons ([] (std::vector<Picture>& pictures) {
    squareButton (pictures, "close", 30, [] {
        juce::Path p;
        p.startNewSubPath (0, 0);
        p.lineTo (1, 1);
        p.startNewSubPath (1, 0);
        p.lineTo (0, 1);
        return p;
    }, false);
    squareButton (pictures, "previous", 30, [] {
        juce::Path p;
        p.startNewSubPath (0.7f, 0.1f);
        p.lineTo (0.3f, 0.5f);
        p.lineTo (0.7f, 0.9f);
        return p;
    });
    squareButton (pictures, "next", 30, [] {
        juce::Path p;
        p.startNewSubPath (0.3f, 0.1f);
        p.lineTo (0.7f, 0.5f);
        p.lineTo (0.3f, 0.9f);
        return p;
    });
    squareButton (pictures, "set", 30, [] {
        juce::Path p;
        p.addEllipse (0.3f, 0.3f, 0.4f, 0.4f);
        for (int i = 0; i < 8; ++i)
        {
            const auto a = juce::MathConstants<float>::twoPi * (float) i / 8.0f;
            p.startNewSubPath (0.5f + 0.3f * std::cos (a), 0.5f + 0.3f * std::sin (a));
            p.lineTo (0.5f + 0.5f * std::cos (a), 0.5f + 0.5f * std::sin (a));
        }
        return p;
    });
    squareButton (pictures, "manageSignalChain", 30, [] {
        juce::Path p;
        for (float y : { 0.15f, 0.5f, 0.85f })
        {
            p.startNewSubPath (0.0f, y);
            p.lineTo (1.0f, y);
        }
        return p;
    });
});
} // namespace
} // namespace assetgen
