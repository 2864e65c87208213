// The patch header bar: the display behind the patch number and name (with the bay of the previous
// and next buttons), the tempo display with its caption, and the bar's picture buttons.
#include "Drawing.h"
#include "Texts.h"

namespace assetgen
{
namespace
{
// The bar's children, relative to the display picture, which the bar draws at (9, 0).
const juce::Rectangle<float> kNumber{1.0f, 1.0f, 50.0f, 34.0f};
const juce::Rectangle<float> kName{54.0f, 5.0f, 123.0f, 27.0f};
constexpr float kButtonBay = 181.0f; // previous at 183, next at 217, 32 wide each

void presetScreen (juce::Graphics& g, float w, float h)
{
    const juce::Rectangle<float> all (w, h);
    drawPanel (g, all.reduced (0.5f), 6.0f, palette::panelLight);
    const auto screen = all.withRight (kButtonBay - 1.0f).reduced (2.0f, 2.0f);
    drawDisplayWindow (g, screen, 5.0f);
    g.setColour (palette::gold.withAlpha (0.10f));
    g.fillRoundedRectangle (screen.withRight (kNumber.getRight()).reduced (1.0f), 4.0f);
    g.setColour (palette::gold.withAlpha (0.45f));
    g.fillRect (kName.getX() - 1.5f, 8.0f, 1.0f, h - 16.0f);
    // A faint line under the name, where it can be edited.
    g.setColour (juce::Colours::white.withAlpha (0.10f));
    g.fillRect (kName.getX() + 4.0f, kName.getBottom() - 1.0f, kName.getWidth() - 10.0f, 1.0f);
}

void tempoDisplay (Language language, juce::Graphics& g, float w, float h)
{
    const juce::Rectangle<float> all (w, h);
    const auto display = juce::Rectangle<float> (57.0f, 1.0f, w - 58.0f, h - 2.0f);
    drawShrunkText (g, tr (language, "Tempo"), all.withRight (display.getX() - 4.0f), 11.0f, palette::gold,
                    juce::Justification::centredRight);
    drawDisplayWindow (g, display, 4.0f);
}

//==============================================================================
// Icons of the bar's buttons, in a unit square.

juce::Path pencilPath()
{
    juce::Path p;
    p.startNewSubPath (0.15f, 0.85f);
    p.lineTo (0.2f, 0.62f);
    p.lineTo (0.72f, 0.1f);
    p.lineTo (0.9f, 0.28f);
    p.lineTo (0.38f, 0.8f);
    p.closeSubPath();
    p.startNewSubPath (0.62f, 0.2f);
    p.lineTo (0.8f, 0.38f);
    return p;
}

juce::Path diskPath()
{
    juce::Path p;
    p.startNewSubPath (0.1f, 0.1f);
    p.lineTo (0.75f, 0.1f);
    p.lineTo (0.9f, 0.25f);
    p.lineTo (0.9f, 0.9f);
    p.lineTo (0.1f, 0.9f);
    p.closeSubPath();
    p.addRectangle (0.28f, 0.1f, 0.4f, 0.24f);
    p.addRectangle (0.25f, 0.55f, 0.5f, 0.35f);
    return p;
}

/** An arrow into a tray (import) or out of it (export). */
juce::Path trayArrowPath (bool into)
{
    juce::Path p;
    p.startNewSubPath (0.1f, 0.6f);
    p.lineTo (0.1f, 0.9f);
    p.lineTo (0.9f, 0.9f);
    p.lineTo (0.9f, 0.6f);
    p.startNewSubPath (0.5f, 0.08f);
    p.lineTo (0.5f, 0.66f);
    const auto tipY = into ? 0.66f : 0.08f, backY = into ? 0.44f : 0.3f;
    p.startNewSubPath (0.3f, backY);
    p.lineTo (0.5f, tipY);
    p.lineTo (0.7f, backY);
    return p;
}

juce::Path chevronPath (bool left)
{
    juce::Path p;
    p.startNewSubPath (left ? 0.68f : 0.32f, 0.12f);
    p.lineTo (left ? 0.3f : 0.7f, 0.5f);
    p.lineTo (left ? 0.68f : 0.32f, 0.88f);
    return p;
}

const PictureRegistrar headerBar (
    [] (std::vector<Picture>& pictures)
    {
        pictures.push_back ({"Background/preset_screen.png", 252, 37, presetScreen});
        addForLanguages (pictures, "Background/", "tempo.png", "tempo_cn.png", 110, 27, tempoDisplay);

        addIconButton (pictures, "previous", 32, 32, [] { return chevronPath (true); });
        addIconButton (pictures, "next", 32, 32, [] { return chevronPath (false); });
        captionButtonForLanguages (pictures, "CTRL_EXP", 64, 31, "CTRL/EXP", 12.0f, nullptr);
        captionButtonForLanguages (pictures, "RenameBtn", 74, 31, "Rename", 12.0f, pencilPath);
        captionButtonForLanguages (pictures, "SaveBtn", 62, 31, "Save", 12.0f, diskPath);
        captionButtonForLanguages (pictures, "importBtn", 72, 31, "Import", 12.0f, [] { return trayArrowPath (true); });
        captionButtonForLanguages (pictures, "export", 72, 31, "Export", 12.0f, [] { return trayArrowPath (false); });
    });
} // namespace
} // namespace assetgen
