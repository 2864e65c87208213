// The CTRL/EXP dialog's page pictures, with the captions of the controls that lie over them, in both
// languages: the CTRL footswitch page (and its nine module toggles), the two expression-pedal pages
// and the quick-knob page of each model. Every place below is a control's place on its page at
// scale 1, in the picture's coordinates.
#include "Drawing.h"
#include "Texts.h"

#include "../../src/model/Enums.h"

namespace assetgen
{
namespace
{
constexpr float kPageWidth = 505.0f;

void pageTitle (juce::Graphics& g, const juce::String& s)
{
    drawText (g, s, {12.0f, 6.0f, kPageWidth - 24.0f, 24.0f}, 15.0f, palette::goldBright,
              juce::Justification::centredLeft);
}

//==============================================================================
// The CTRL footswitch page's picture, drawn at (20, 20) and 465 wide: the function box straddles its
// top at (100, -3, 120, 20); the toggles at (40 + 80 (k mod 5), 50 + 28 (k div 5)), 51 x 16.

void controlTargets (Language l, juce::Graphics& g, float w, float h)
{
    drawCaption (g, tr (l, "CTRL Function"), {4.0f, 0.0f, 92.0f, 14.0f}, juce::Justification::centredRight);
    const juce::Rectangle<float> targets (0.0f, 26.0f, w, h - 26.0f);
    drawGroup (g, targets);
    drawHeading (g, tr (l, "Module Targets"), {12.0f, 29.0f, w - 24.0f, 16.0f}, 11.0f);
    for (int k = 0; k < kNumModules; ++k)
        drawControlWell (g, {40.0f + 80.0f * (float)(k % 5), 50.0f + 28.0f * (float)(k / 5), 51.0f, 16.0f});
}

//==============================================================================
// The pedal pages: four target columns at x 55, 185, 312 and 440, every control 60 x 20; rows at
// y 71 (module), 95 (effect), 119 (parameter), 171 (minimum), 196 (maximum) and 222 (curve). The EXP 1
// page adds the volume row at y 275: minimum at 40, maximum at 167, curve at 306.

constexpr float kColumns[] = {55.0f, 185.0f, 312.0f, 440.0f};
constexpr float kControlW = 60.0f, kControlH = 20.0f;

void pedalPage (Language l, juce::Graphics& g, bool first)
{
    pageTitle (g, tr (l, first ? "EXP 1 Settings" : "EXP 2 Settings"));
    const std::pair<float, const char*> rows[] = {{71.0f, "Module"}, {95.0f, "Effect type"}, {119.0f, "Parameter"},
                                                  {171.0f, "Min"},   {196.0f, "Max"},        {222.0f, "Curve"}};
    for (int c = 0; c < 4; ++c)
    {
        const auto x = kColumns[c];
        drawGroup (g, {x - 4.0f, 40.0f, kControlW + 8.0f, 208.0f});
        drawText (g, tr (l, "Target") + " " + juce::String (c + 1), {x - 4.0f, 44.0f, kControlW + 8.0f, 20.0f}, 11.0f,
                  palette::gold);
        for (const auto& row : rows)
            drawControlWell (g, {x, row.first, kControlW, kControlH});
    }
    for (const auto& [y, key] : rows)
        drawCaption (g, tr (l, key), {2.0f, y, kColumns[0] - 9.0f, kControlH});
    // The pedal's range below the target it moves.
    g.setColour (palette::gold.withAlpha (0.2f));
    for (const auto x : kColumns)
        g.fillRect (x + 4.0f, 155.0f, kControlW - 8.0f, 1.0f);

    if (!first)
        return;
    drawHeading (g, tr (l, "Volume"), {12.0f, 252.0f, kPageWidth - 24.0f, 18.0f});
    const std::tuple<float, float, const char*> volume[] = {
        {40.0f, 4.0f, "Min"}, {167.0f, 110.0f, "Max"}, {306.0f, 236.0f, "Curve"}};
    for (const auto& [x, captionX, key] : volume)
    {
        drawControlWell (g, {x, 275.0f, kControlW, kControlH});
        drawCaption (g, tr (l, key), {captionX, 275.0f, x - captionX - 6.0f, kControlH},
                     juce::Justification::centredRight);
    }
}

//==============================================================================
// The quick-knob page, drawn at the page's width: three knob columns at x 59, 224 and 386, boxes
// 93 x 24 at y 63 (target), 89 (effect) and 115 (parameter).

constexpr float kKnobColumns[] = {59.0f, 224.0f, 386.0f};

void smallKnob (juce::Graphics& g, juce::Point<float> centre, int index)
{
    drawKnobCap (g, centre, 7.0f);
    drawKnobPointer (g, centre, 7.0f, -1.6f + 1.6f * (float)index, palette::goldBright);
}

void quickKnobPage (Language l, juce::Graphics& g, bool large)
{
    pageTitle (g, tr (l, large ? "Quick Knobs" : "Quick Access Para"));
    const std::pair<float, const char*> rows[] = {{63.0f, "Target"}, {89.0f, "Effect type"}, {115.0f, "Parameter"}};
    for (int k = 0; k < 3; ++k)
    {
        const auto x = kKnobColumns[k];
        drawGroup (g, {x - 6.0f, 34.0f, 105.0f, 114.0f});
        smallKnob (g, {x + 10.0f, 47.0f}, k);
        drawText (g, tr (l, "Knob") + " " + juce::String (k + 1), {x + 22.0f, 37.0f, 70.0f, 20.0f}, 11.0f,
                  palette::gold, juce::Justification::centredLeft);
        for (const auto& row : rows)
            drawControlWell (g, {x, row.first, 93.0f, 24.0f});
    }
    for (const auto& [y, key] : rows)
        drawCaption (g, tr (l, key), {2.0f, y, kKnobColumns[0] - 10.0f, 24.0f});
}

const PictureRegistrar ctrlExp (
    [] (std::vector<Picture>& pictures)
    {
        addForLanguages (pictures, "Background/", "controlTarget_BG.png", "controlTarget_BG_cn.png", 465, 112,
                         controlTargets);
        for (const auto* module : kModuleNames)
            for (const bool on : {true, false})
                pictures.push_back ({juce::String ("Switch/") + module + (on ? "_on.png" : "_off.png"), 51, 16,
                                     [module = juce::String (module), on] (juce::Graphics& g, float w, float h)
                                     { drawModuleSwitch (g, w, h, module, on); }});

        addForLanguages (pictures, "Background/", "exp1_bg.png", "exp1_bg_cn.png", 505, 304,
                         [] (Language l, juce::Graphics& g, float, float) { pedalPage (l, g, true); });
        addForLanguages (pictures, "Background/", "exp2_bg.png", "exp2_bg_cn.png", 505, 256,
                         [] (Language l, juce::Graphics& g, float, float) { pedalPage (l, g, false); });
        addForLanguages (pictures, "Background/", "Quick_Access_Knob_BG.png", "Quick_Access_Knob_BG_cn.png", 505, 156,
                         [] (Language l, juce::Graphics& g, float, float) { quickKnobPage (l, g, true); });
        addForLanguages (pictures, "Background/", "Quick_Access_Knob_BG_zr30.png", "Quick_Access_Knob_BG_zr30_cn.png",
                         505, 156, [] (Language l, juce::Graphics& g, float, float) { quickKnobPage (l, g, false); });
    });
} // namespace
} // namespace assetgen
