// The editor screen's backgrounds (per model, and per bank: the lit tab of the patch list) and its
// own picture buttons: settings, Load IR and the signal-chain editor. The backgrounds leave every
// view's place empty: the views paint themselves over the panels drawn here.
#include "Drawing.h"
#include "Texts.h"

namespace assetgen
{
namespace
{
// Where the views lie on the 1000 x 572 screen (the editor screen's layout at scale 1).
const juce::Rectangle<float> kTopControls{210.0f, 21.0f, 422.0f, 44.0f}; // settings button and drum panel
const juce::Rectangle<float> kHeaderBar{205.0f, 78.0f, 775.0f, 37.0f};   // the bar starts at 200, its display at 209
const juce::Rectangle<float> kPatchList{16.0f, 78.0f, 185.0f, 482.0f};
const juce::Rectangle<float> kStrip{210.0f, 120.0f, 775.0f, 122.0f};
const juce::Rectangle<float> kVolumeRow{362.0f, 246.0f, 623.0f, 28.0f};
const juce::Rectangle<float> kEffectPicker{210.0f, 291.0f, 150.0f, 266.0f};
const juce::Rectangle<float> kDescription{370.0f, 291.0f, 150.0f, 266.0f};
const juce::Rectangle<float> kPage{533.0f, 291.0f, 448.0f, 266.0f};

// The module tiles: first at x 230 (the strip's 20 plus its frame's 210), every 83, 63 wide; the
// picture 61 high starts 25 below the tile's top at y 128.
constexpr float kTileX = 230.0f, kTileStep = 83.0f, kTileW = 63.0f, kTileTop = 128.0f;
constexpr float kTilePictureMiddle = kTileTop + 25.0f + 30.5f;

enum class Bank
{
    none,
    factory,
    user
};

void areaPanel (juce::Graphics& g, juce::Rectangle<float> area, float corner = 8.0f)
{
    drawPanel (g, area, corner, palette::panel);
    g.setColour (palette::gold.withAlpha (0.18f));
    g.drawRoundedRectangle (area.reduced (0.5f), corner, 1.0f);
}

/** A panel whose top band carries a view's own title: a slightly lighter head over a thin line. */
void titledPanel (juce::Graphics& g, juce::Rectangle<float> area, float head)
{
    areaPanel (g, area);
    auto band = area.reduced (1.0f).withHeight (head);
    g.setColour (juce::Colours::white.withAlpha (0.04f));
    g.fillRoundedRectangle (band, 7.0f);
    g.setColour (palette::gold.withAlpha (0.25f));
    g.fillRect (area.getX() + 8.0f, area.getY() + head, area.getWidth() - 16.0f, 1.0f);
}

void patchListPanel (juce::Graphics& g, Bank bank)
{
    areaPanel (g, kPatchList);
    // Two tabs of 26 over the list: factory on the left, user on the right.
    const auto tabs = kPatchList.withHeight (26.0f);
    const auto factory = tabs.withWidth (tabs.getWidth() * 0.5f);
    const auto user = tabs.withTrimmedLeft (tabs.getWidth() * 0.5f);
    for (const auto& [tab, lit] : {std::pair (factory, bank == Bank::factory), std::pair (user, bank == Bank::user)})
    {
        const auto face = tab.reduced (2.0f, 2.0f);
        g.setColour (lit ? palette::gold.withAlpha (0.16f) : juce::Colours::black.withAlpha (0.22f));
        g.fillRoundedRectangle (face, 5.0f);
        if (lit)
        {
            g.setColour (palette::gold);
            // Under the face, clear of the tab's two lines of text.
            g.fillRoundedRectangle (face.getX() + 6.0f, face.getBottom() + 0.25f, face.getWidth() - 12.0f, 1.5f, 0.75f);
        }
    }
    g.setColour (palette::gold.withAlpha (0.25f));
    g.fillRect (kPatchList.getX() + 6.0f, tabs.getBottom() + 0.5f, kPatchList.getWidth() - 12.0f, 1.0f);

    // The list's own area (rows are drawn by the list: shaded bands and the gold current row).
    const juce::Rectangle<float> rows (kPatchList.getX() + 2.0f, 136.0f, kPatchList.getWidth() - 4.0f, 412.0f);
    g.setColour (juce::Colours::black.withAlpha (0.25f));
    g.fillRoundedRectangle (rows, 4.0f);
}

/** The chain strip: one dim arrow in each gap between tile places, from the input to the output. */
void stripPanel (juce::Graphics& g)
{
    areaPanel (g, kStrip);
    const auto y = kTilePictureMiddle;
    g.setColour (palette::gold.withAlpha (0.35f));
    auto arrow = [&g, y] (float from, float to)
    {
        g.drawLine (from, y, to - 4.0f, y, 1.5f);
        juce::Path head;
        head.addTriangle (to - 6.0f, y - 3.5f, to - 6.0f, y + 3.5f, to, y);
        g.fillPath (head);
    };
    // The input jack, then the gaps between the nine places, then the output.
    g.drawEllipse (juce::Rectangle<float> (8.0f, 8.0f).withCentre ({kStrip.getX() + 7.0f, y}), 1.5f);
    arrow (kStrip.getX() + 12.0f, kTileX - 2.0f);
    for (int i = 0; i < 8; ++i)
    {
        const auto gapStart = kTileX + kTileStep * (float)i + kTileW;
        arrow (gapStart + 3.0f, gapStart + (kTileStep - kTileW) - 3.0f);
    }
    const auto lastEnd = kTileX + kTileStep * 8.0f + kTileW;
    arrow (lastEnd + 3.0f, kStrip.getRight() - 10.0f);
    g.drawEllipse (juce::Rectangle<float> (8.0f, 8.0f).withCentre ({kStrip.getRight() - 6.0f, y}), 1.5f);
}

void editorBackground (juce::Graphics& g, float w, float h, bool large, Bank bank)
{
    drawScreenBackground (g, w, h, palette::background);
    drawBrand (g, {24.0f, 16.0f}, large ? "ZR300  EDITOR" : "ZR30  EDITOR");

    drawFramedPanel (g, kTopControls, 0.55f, 8.0f);
    areaPanel (g, kHeaderBar, 6.0f);
    patchListPanel (g, bank);
    stripPanel (g);

    g.setColour (juce::Colours::white.withAlpha (0.03f));
    g.fillRoundedRectangle (kVolumeRow, 6.0f);

    titledPanel (g, kEffectPicker, 25.0f);
    titledPanel (g, kDescription, 25.0f);
    // The effect picture's window in the description: 30 below its top, 100 high.
    const juce::Rectangle<float> picture (kDescription.getX() + 6.0f, kDescription.getY() + 30.0f,
                                          kDescription.getWidth() - 12.0f, 100.0f);
    g.setColour (juce::Colours::black.withAlpha (0.22f));
    g.fillRoundedRectangle (picture, 5.0f);
    areaPanel (g, kPage);
}

//==============================================================================
juce::Path gearPath()
{
    juce::Path p;
    p.addEllipse (0.32f, 0.32f, 0.36f, 0.36f);
    for (int i = 0; i < 8; ++i)
    {
        const auto a = juce::MathConstants<float>::twoPi * (float)i / 8.0f;
        p.startNewSubPath (0.5f + 0.3f * std::cos (a), 0.5f + 0.3f * std::sin (a));
        p.lineTo (0.5f + 0.5f * std::cos (a), 0.5f + 0.5f * std::sin (a));
    }
    return p;
}

/** Three linked blocks: the signal chain. */
juce::Path chainPath()
{
    juce::Path p;
    for (int i = 0; i < 3; ++i)
        p.addRoundedRectangle (0.36f * (float)i, 0.32f, 0.28f, 0.36f, 0.06f);
    p.startNewSubPath (0.28f, 0.5f);
    p.lineTo (0.36f, 0.5f);
    p.startNewSubPath (0.64f, 0.5f);
    p.lineTo (0.72f, 0.5f);
    return p;
}

/** The signal-chain button: an icon square at its left; its caption is painted by the screen under
    the button's transparent rest, which shows a frame only while pointed at or pressed. */
void drawChainButton (juce::Graphics& g, juce::Rectangle<float> area, ButtonState state)
{
    const auto iconArea = area.withWidth (area.getHeight());
    if (state != ButtonState::normal)
    {
        g.setColour (palette::gold.withAlpha (state == ButtonState::click ? 0.14f : 0.07f));
        g.fillRoundedRectangle (area.reduced (1.0f), 6.0f);
        g.setColour (palette::gold.withAlpha (0.6f));
        g.drawRoundedRectangle (area.reduced (1.0f), 6.0f, 1.0f);
    }
    drawButtonFace (g, iconArea.reduced (2.0f), state);
    g.setColour (iconColour (state));
    g.strokePath (fitInto (chainPath(), iconArea.reduced (7.0f)),
                  juce::PathStrokeType (1.4f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

const PictureRegistrar editor (
    [] (std::vector<Picture>& pictures)
    {
        const std::pair<Bank, const char*> banks[] = {
            {Bank::none, ""}, {Bank::factory, "_left"}, {Bank::user, "_right"}};
        for (const bool large : {true, false})
            for (const auto& [bank, ending] : banks)
                pictures.push_back ({juce::String ("Background/background") + ending + (large ? "" : "_zr30") + ".png",
                                     1000, 572, [large, bank = bank] (juce::Graphics& g, float w, float h) {
                                         editorBackground (g, w, h, large, bank);
                                     }});

        // The settings button carries no text, but its base name is translated, so both exist.
        for (const auto* name : {"Manu", "Manu_cn"})
            addIconButton (pictures, name, 36, 36, gearPath, true, 0.5f);

        textButtonForLanguages (pictures, "Load_IR_File", 75, 20,
                                [] (Language l, juce::Graphics& g, juce::Rectangle<float> area, ButtonState state)
                                {
                                    goldButtonFace (g, area, state);
                                    drawShrunkText (g, tr (l, "Load IR"), area.reduced (6.0f, 1.0f), 11.0f,
                                                    palette::background);
                                });

        addButtonTriple (pictures, "manageSignalChain", 136, 28, drawChainButton);
    });
} // namespace
} // namespace assetgen
