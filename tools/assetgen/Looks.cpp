// Pictures of the settings sliders' thumb, the spin box's arrow buttons and the file-name
// chooser's browse button.
#include "AssetGen.h"

namespace assetgen
{
namespace
{
/** The settings slider thumb: a light cap over the grey and white track, gold while active. */
void drawSettingsThumb (juce::Graphics& g, float w, float h, bool active)
{
    const auto body = juce::Rectangle<float> (w, h).reduced (0.75f);
    g.setColour (juce::Colours::black.withAlpha (0.45f));
    g.fillRoundedRectangle (body.translated (0.0f, 0.75f), 2.0f);
    g.setGradientFill (juce::ColourGradient (active ? palette::goldBright : palette::text, 0.0f, body.getY(),
                                             active ? palette::gold : palette::textDim, 0.0f, body.getBottom(), false));
    g.fillRoundedRectangle (body, 2.0f);
    g.setColour (active ? palette::gold.darker (0.4f) : palette::panel);
    g.drawRoundedRectangle (body, 2.0f, 0.6f);
    g.fillRect (body.withSizeKeepingCentre (1.0f, body.getHeight() - 6.0f));
}

/** A spin box arrow: a filled triangle across the picture, pointing up or down. */
void addArrow (std::vector<Picture>& pictures, const juce::String& name, bool up)
{
    addButtonTriple (
        pictures, name, 10, 6,
        [up] (juce::Graphics& g, juce::Rectangle<float> area, ButtonState state)
        {
            const auto r = area.reduced (1.5f, 1.0f);
            juce::Path arrow;
            if (up)
                arrow.addTriangle (r.getX(), r.getBottom(), r.getRight(), r.getBottom(), r.getCentreX(), r.getY());
            else
                arrow.addTriangle (r.getX(), r.getY(), r.getRight(), r.getY(), r.getCentreX(), r.getBottom());
            g.setColour (state == ButtonState::normal ? palette::textDim : iconColour (state));
            g.fillPath (arrow);
        });
}

/** The browse button of file-name choosers: a folder on the shared button face. */
void drawBrowseButton (juce::Graphics& g, juce::Rectangle<float> area, ButtonState state)
{
    drawButtonFace (g, area, state);
    const auto r = area.reduced (area.getWidth() * 0.26f, area.getHeight() * 0.3f);
    juce::Path folder;
    folder.startNewSubPath (r.getX(), r.getBottom());
    folder.lineTo (r.getX(), r.getY());
    folder.lineTo (r.getX() + r.getWidth() * 0.38f, r.getY());
    folder.lineTo (r.getX() + r.getWidth() * 0.5f, r.getY() + r.getHeight() * 0.2f);
    folder.lineTo (r.getRight(), r.getY() + r.getHeight() * 0.2f);
    folder.lineTo (r.getRight(), r.getBottom());
    folder.closeSubPath();
    g.setColour (iconColour (state));
    g.strokePath (folder, juce::PathStrokeType (juce::jmax (1.2f, area.getWidth() * 0.06f),
                                                juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

const PictureRegistrar looks (
    [] (std::vector<Picture>& pictures)
    {
        for (const bool active : {false, true})
            pictures.push_back ({active ? "ButtonImage/sliding_click.png" : "ButtonImage/sliding.png", 9, 16,
                                 [active] (juce::Graphics& g, float w, float h)
                                 { drawSettingsThumb (g, w, h, active); }});
        addArrow (pictures, "up", true);
        addArrow (pictures, "down", false);
        addButtonTriple (pictures, "File", 24, 24, drawBrowseButton);
    });
} // namespace
} // namespace assetgen
