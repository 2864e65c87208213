// The pictures of the parameter controls' tracks: the level fader's groove and fill, the EQ band
// fader's groove, and the lever selector's slot, lever and lamps.
#include "AssetGen.h"

namespace assetgen
{
namespace
{
void groove (juce::Graphics& g, juce::Rectangle<float> area)
{
    // Half the shorter side gives fully round ends whichever way the groove runs: 3.5 for the
    // level fader's 200 x 7 and 2.5 for the EQ fader's 5 x 132. The outline is inset by half its
    // 0.5 stroke, so it stays within the area.
    const auto corner = juce::jmin (area.getWidth(), area.getHeight()) * 0.5f;
    g.setColour (juce::Colours::black.withAlpha (0.55f));
    g.fillRoundedRectangle (area, corner);
    g.setColour (palette::textDim.withAlpha (0.35f));
    g.drawRoundedRectangle (area.reduced (0.25f), corner, 0.5f);
}

void lamp (juce::Graphics& g, float w, float h, bool lit)
{
    // In an 18-unit picture the inset is 3.24, which leaves a body 11.52 across. The lit halo
    // grows it by 2.16 on all sides and so still keeps 1.08 clear of the picture's edge; a larger
    // halo factor than the inset factor would be cut off.
    const auto area = juce::Rectangle<float> (0, 0, w, h).reduced (w * 0.18f);
    if (lit)
    {
        g.setColour (palette::gold.withAlpha (0.25f));
        g.fillEllipse (area.expanded (w * 0.12f));
    }
    const auto centre = palette::goldBright;
    const auto rim = lit ? palette::gold.darker (0.2f) : palette::panel;
    // The gradient is radial: its centre lies 35% down the body and its radius reaches to the
    // bottom edge, 65% of the height. The highlight therefore sits above the middle, and the rim
    // colour is reached in full at the bottom but not at the top.
    g.setGradientFill (juce::ColourGradient (lit ? centre : palette::panelLight, area.getCentreX(),
                                             area.getY() + area.getHeight() * 0.35f, rim, area.getCentreX(),
                                             area.getBottom(), true));
    g.fillEllipse (area);
    g.setColour (lit ? palette::goldBright : palette::textDim.withAlpha (0.5f));
    g.drawEllipse (area, 0.8f);
}

const PictureRegistrar widgets (
    [] (std::vector<Picture>& pictures)
    {
        // The level fader: stretched over the whole control; its fill is 5 pixels high at the middle.
        pictures.push_back ({"Background/volume_background.png", 200, 22,
                             [] (juce::Graphics& g, float w, float h)
                             {
                                 // At a height of 22 the groove covers 7.5 to 14.5, which leaves
                                 // 3.5 units free above the scale marks that start at 18.
                                 groove (g, {0.0f, h * 0.5f - 3.5f, w, 7.0f});
                                 g.setColour (palette::textDim.withAlpha (0.4f));
                                 for (int i = 0; i <= 10; ++i)
                                 {
                                     // Eleven marks run from 5.5 to w - 5.5, a step of 18.9 at a
                                     // width of 200, with the sixth at 100. The two ends and the
                                     // middle get the longer mark, since 0, 5 and 10 are the
                                     // multiples of 5. Subtracting 0.5 centres the one-unit line
                                     // on its position.
                                     const float x = 5.5f + (w - 11.0f) * (float)i / 10.0f;
                                     g.fillRect (x - 0.5f, h - 4.0f, 1.0f, i % 5 == 0 ? 4.0f : 2.0f);
                                 }
                             }});
        pictures.push_back ({"Background/volume.png", 200, 5,
                             [] (juce::Graphics& g, float w, float h)
                             {
                                 g.setGradientFill (juce::ColourGradient (palette::gold.darker (0.35f), 0, 0,
                                                                          palette::goldBright, w, 0, false));
                                 // Half a unit is left free above and below, so the bar is 4 high
                                 // with fully round ends and fits inside the 7-unit groove.
                                 g.fillRoundedRectangle (0, 0.5f, w, h - 1.0f, (h - 1.0f) * 0.5f);
                             }});

        // The EQ band fader: a vertical groove; the gold level bar is drawn over its middle.
        pictures.push_back ({"Background/eq_slider_background.png", 24, 140,
                             [] (juce::Graphics& g, float w, float h)
                             {
                                 groove (g, {w * 0.5f - 2.5f, 4.0f, 5.0f, h - 8.0f});
                                 g.setColour (palette::textDim.withAlpha (0.4f));
                                 for (int i = 0; i <= 8; ++i)
                                 {
                                     // Nine marks go from 9 to h - 9, 15.25 apart at a height of
                                     // 140, so number 4 falls on the exact middle, 70, and is
                                     // drawn longer. Even that one stops at x = 6, short of the
                                     // groove that starts at 9.5; the right side mirrors it.
                                     const float y = 9.0f + (h - 18.0f) * (float)i / 8.0f;
                                     const float len = i == 4 ? 6.0f : 3.5f;
                                     g.fillRect (0.0f, y - 0.5f, len, 1.0f);
                                     g.fillRect (w - len, y - 0.5f, len, 1.0f);
                                 }
                             }});

        // The lever selector: the lever's slot, the lever, and one lamp per item.
        pictures.push_back ({"Background/combox_background.png", 28, 72,
                             [] (juce::Graphics& g, float w, float h)
                             {
                                 const juce::Rectangle<float> panel (1.0f, 1.0f, w - 2.0f, h - 2.0f);
                                 g.setColour (palette::panel);
                                 g.fillRoundedRectangle (panel, 4.0f);
                                 g.setColour (palette::textDim.withAlpha (0.35f));
                                 g.drawRoundedRectangle (panel, 4.0f, 0.8f);
                                 // The slot is drawn last because the panel's fill would cover it.
                                 groove (g, {w * 0.5f - 2.0f, 5.0f, 4.0f, h - 10.0f});
                             }});
        pictures.push_back ({"Background/combox_lever.png", 30, 13,
                             [] (juce::Graphics& g, float w, float h)
                             {
                                 // The inset makes the handle 28 wide, equal to the full width of
                                 // the selector's background picture.
                                 const juce::Rectangle<float> handle (1.0f, 1.5f, w - 2.0f, h - 3.0f);
                                 g.setGradientFill (juce::ColourGradient (palette::text, 0, handle.getY(),
                                                                          palette::textDim.darker (0.3f), 0,
                                                                          handle.getBottom(), false));
                                 g.fillRoundedRectangle (handle, 2.5f);
                                 g.setColour (palette::gold);
                                 g.fillRect (handle.getX() + 3.0f, h * 0.5f - 0.75f, handle.getWidth() - 6.0f, 1.5f);
                             }});
        // Lit and dark lamps share size and body geometry and differ in colours and halo, so
        // swapping one for the other does not shift the lamp.
        pictures.push_back (
            {"Background/bright_lamp.png", 18, 18, [] (juce::Graphics& g, float w, float h) { lamp (g, w, h, true); }});
        pictures.push_back (
            {"Background/dark_lamp.png", 18, 18, [] (juce::Graphics& g, float w, float h) { lamp (g, w, h, false); }});
    });
} // namespace
} // namespace assetgen
