// Picture buttons: a shared face with an icon per base name, and the dialog windows' close button.
#include "Drawing.h"

namespace assetgen
{
juce::Colour iconColour (ButtonState state)
{
    switch (state)
    {
        case ButtonState::hovering:
            return palette::goldBright;
        case ButtonState::click:
            return palette::gold.darker (0.3f);
        case ButtonState::normal:
            break;
    }
    // Normal breaks out of the switch to reach this return, which also gives a colour for a value
    // outside the enumerators.
    return palette::text;
}

// The fill and outline share one inset rectangle and radius, so the border follows the gradient's
// edge in each state.
void drawButtonFace (juce::Graphics& g, juce::Rectangle<float> area, ButtonState state)
{
    const auto corner = juce::jmin (area.getHeight(), area.getWidth()) * 0.22f;
    // The outline is centred on the face's edge, so half its width falls outside; the inset keeps
    // that inside the area.
    const auto face = area.reduced (1.0f);
    // A click swaps the gradient's two ends, dark above light, which makes the face look pressed
    // in.
    const auto top = state == ButtonState::click ? palette::panel : palette::panelLight;
    const auto bottom = state == ButtonState::click ? palette::panelLight : palette::panel;
    g.setGradientFill (
        juce::ColourGradient (top, face.getX(), face.getY(), bottom, face.getX(), face.getBottom(), false));
    g.fillRoundedRectangle (face, corner);
    g.setColour (state == ButtonState::normal ? palette::textDim.withAlpha (0.5f) : palette::gold);
    g.drawRoundedRectangle (face, corner, 1.0f);
}

void addButtonTriple (std::vector<Picture>& pictures, const juce::String& name, int w, int h,
                      std::function<void (juce::Graphics&, juce::Rectangle<float>, ButtonState)> icon)
{
    const std::pair<ButtonState, const char*> states[] = {
        {ButtonState::normal, ".png"}, {ButtonState::hovering, "_hovering.png"}, {ButtonState::click, "_click.png"}};
    // The draw functions run after this call has returned, so each holds its own copy of the icon
    // and state.
    for (const auto& [state, ending] : states)
        pictures.push_back ({"ButtonImage/" + name + ending, w, h,
                             [icon, state = state] (juce::Graphics& g, float pw, float ph)
                             {
                                 const juce::Rectangle<float> area (0, 0, pw, ph);
                                 icon (g, area, state);
                             }});
}

void addIconButton (std::vector<Picture>& pictures, const juce::String& name, int w, int h,
                    std::function<juce::Path()> unitPath, bool withFace, float iconFraction)
{
    addButtonTriple (pictures, name, w, h,
                     [=] (juce::Graphics& g, juce::Rectangle<float> area, ButtonState state)
                     {
                         if (withFace)
                             drawButtonFace (g, area, state);
                         // The icon scales with the shorter side: a 30 x 30 button at 0.44 gives a
                         // 13.2 square, centred.
                         const auto side = juce::jmin (area.getWidth(), area.getHeight()) * iconFraction;
                         const auto inner = juce::Rectangle<float> (side, side).withCentre (area.getCentre());
                         g.setColour (iconColour (state));
                         // Dividing by iconFraction recovers the shorter side, so line weight
                         // follows the button, not the icon: 30 * 0.07 = 2.1, and never under 1.2.
                         // The fraction must therefore not be zero.
                         g.strokePath (fitInto (unitPath(), inner),
                                       juce::PathStrokeType (juce::jmax (1.2f, side / iconFraction * 0.07f),
                                                             juce::PathStrokeType::curved,
                                                             juce::PathStrokeType::rounded));
                     });
}

namespace
{
// The constructor calls this lambda during static initialisation; it only queues pictures, and
// drawing happens later.
const PictureRegistrar buttons (
    [] (std::vector<Picture>& pictures)
    {
        // The close button of every dialog window's title bar.
        addIconButton (
            pictures, "close", 30, 30,
            []
            {
                // Two separate sub-paths form the cross; without the second start, a line would
                // join the diagonals. With no face, only the icon colour tells the states apart.
                juce::Path p;
                p.startNewSubPath (0, 0);
                p.lineTo (1, 1);
                p.startNewSubPath (1, 0);
                p.lineTo (0, 1);
                return p;
            },
            false);
    });
} // namespace
} // namespace assetgen
