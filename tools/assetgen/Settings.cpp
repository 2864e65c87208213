// The caption pictures of the global settings screens, in English and Simplified Chinese: the main
// background of each model, the external-footswitch strips (one or two footswitches on the EXP 2
// jack) and the language strip. They are 487 units wide, the screens' design width; every caption
// sits beside or above the place the screen gives its control (src/settings/GlobalSettingsDesigns),
// so a control never covers text.
#include "Drawing.h"
#include "Texts.h"

namespace assetgen
{
namespace
{
constexpr float kWidth = 487.0f;
const juce::Colour kScreenBackground{0xff181817};

void caption (juce::Graphics& g, Language l, const char* key, juce::Rectangle<float> area,
              juce::Justification justification = juce::Justification::centredRight)
{
    auto font = productFont (10.5f);
    const auto text = tr (l, key);
    while (font.getHeight() > 6.0f && font.getStringWidthFloat (text) > area.getWidth())
        font.setHeight (font.getHeight() * 0.94f);
    g.setFont (font);
    g.setColour (palette::text.withAlpha (0.85f));
    g.drawText (text, area, justification, false);
}

/** A gold heading at the top left of a group, with a faint rule after it. */
void heading (juce::Graphics& g, Language l, const char* key, float x, float y, float right)
{
    const auto font = productFont (11.0f);
    const auto text = tr (l, key);
    g.setFont (font);
    g.setColour (palette::gold);
    g.drawText (text, juce::Rectangle<float> (x, y, right - x, 14.0f), juce::Justification::centredLeft, false);
    const auto end = x + font.getStringWidthFloat (text) + 8.0f;
    g.setColour (palette::gold.withAlpha (0.25f));
    g.fillRect (end, y + 7.0f, juce::jmax (0.0f, right - end), 1.0f);
}

/** The picture's panel. */
void panel (juce::Graphics& g, float w, float h)
{
    g.fillAll (kScreenBackground);
    drawPanel (g, {4.0f, 1.0f, w - 8.0f, h - 2.0f}, 6.0f, palette::panel);
}

/** A faint rule between two groups of controls. */
void separator (juce::Graphics& g, float y)
{
    g.setColour (juce::Colours::white.withAlpha (0.07f));
    g.fillRect (12.0f, y, kWidth - 24.0f, 1.0f);
}

/** A caption to the left of a control whose place starts at controlX. */
void rowCaption (juce::Graphics& g, Language l, const char* key, float controlX, float y, float height)
{
    caption (g, l, key, {12.0f, y, controlX - 18.0f, height});
}

struct Footswitches
{
    std::vector<float> columns; // x of the tap and hold boxes, 78 wide
    float headingY, tapY, holdY;
    std::vector<float> pairs; // x of the pair boxes, 78 wide
    float pairHeadingY, pairY;
};

void footswitchGroups (juce::Graphics& g, Language l, const Footswitches& f)
{
    static const char* const names[] = {"Footswitch 1", "Footswitch 2", "Footswitch 3", "Footswitch 4"};
    static const char* const pairNames[] = {"Footswitch 1 + 2", "Footswitch 2 + 3", "Footswitch 3 + 4"};

    heading (g, l, "Footswitches", 12.0f, f.headingY, kWidth - 12.0f);
    for (size_t i = 0; i < f.columns.size(); ++i)
        caption (g, l, names[i], {f.columns[i], f.tapY - 17.0f, 78.0f, 14.0f}, juce::Justification::centred);
    const auto rowLabelWidth = f.columns.front() - 14.0f;
    caption (g, l, "Tap", {8.0f, f.tapY, rowLabelWidth, 24.0f});
    caption (g, l, "Hold", {8.0f, f.holdY, rowLabelWidth, 24.0f});

    heading (g, l, "Footswitch Pairs", 12.0f, f.pairHeadingY, kWidth - 12.0f);
    for (size_t i = 0; i < f.pairs.size(); ++i)
        caption (g, l, pairNames[i], {f.pairs[i] - 20.0f, f.pairY - 17.0f, 118.0f, 14.0f},
                 juce::Justification::centred);
}

/** One model's main picture: the captions of its rows (key, x of the control, y, height), the rules
    between its groups, and its footswitch groups. */
struct MainPicture
{
    struct Row
    {
        const char* key;
        float controlX, y, height;
    };
    std::vector<Row> rows;
    std::vector<float> separators;
    Footswitches footswitches;
};

void mainBackground (const MainPicture& picture, Language l, juce::Graphics& g, float w, float h)
{
    panel (g, w, h);
    for (const auto& row : picture.rows)
        rowCaption (g, l, row.key, row.controlX, row.y, row.height);
    for (auto y : picture.separators)
        separator (g, y);
    footswitchGroups (g, l, picture.footswitches);
}

const MainPicture zr300Picture{
    {{"Input Level", 80.0f, 19.5f, 16.0f},
     {"Unbalanced Output", 179.0f, 53.5f, 20.0f},
     {"Balanced Output", 179.0f, 78.5f, 20.0f},
     {"NO Cab Output 1", 179.0f, 115.0f, 20.0f},
     {"NO Cab Output 2", 179.0f, 140.0f, 20.0f},
     {"USB Audio Left", 179.0f, 193.5f, 20.0f},
     {"USB Audio Right", 179.0f, 218.5f, 20.0f},
     {"USB Gain", 100.0f, 258.5f, 16.0f},
     {"USB Out Gain", 100.0f, 281.0f, 16.0f},
     {"Bank Pre-select", 179.0f, 330.0f, 20.0f},
     {"EXP 2 Jack", 182.0f, 547.5f, 20.0f}},
    {106.0f, 176.0f, 248.0f, 313.0f, 534.0f},
    {{38.0f, 158.0f, 278.0f, 398.0f}, 362.0f, 400.0f, 426.0f, {65.0f, 230.0f, 391.0f}, 459.0f, 497.0f},
};

const MainPicture zr30Picture{
    {{"Input Level", 80.0f, 19.5f, 16.0f},
     {"NO Cab Output 1", 179.0f, 53.0f, 20.0f},
     {"NO Cab Output 2", 179.0f, 78.0f, 20.0f},
     {"USB Audio Left", 179.0f, 133.5f, 20.0f},
     {"USB Audio Right", 179.0f, 157.5f, 20.0f},
     {"USB Gain", 100.0f, 198.5f, 16.0f},
     {"USB Out Gain", 100.0f, 223.0f, 16.0f},
     {"Bank Pre-select", 179.0f, 270.0f, 20.0f},
     {"EXP 2 Jack", 162.0f, 487.5f, 20.0f}},
    {44.0f, 116.0f, 188.0f, 254.0f, 473.0f},
    {{60.0f, 222.0f, 384.0f}, 302.0f, 340.0f, 366.0f, {65.0f, 310.0f}, 398.0f, 435.0f},
};

// The strip below the main picture starts 7 units under it; its boxes sit 42 units into it.
constexpr float kStripBoxY = 42.0f;

void externalFootswitches (Language l, juce::Graphics& g, float w, float h, bool two)
{
    panel (g, w, h);
    heading (g, l, "External Footswitch", 12.0f, 6.0f, w - 12.0f);
    if (two)
    {
        caption (g, l, "Left", {42.0f, kStripBoxY - 16.0f, 160.0f, 14.0f}, juce::Justification::centredLeft);
        caption (g, l, "Right", {283.0f, kStripBoxY - 16.0f, 160.0f, 14.0f}, juce::Justification::centredLeft);
    }
    else
    {
        caption (g, l, "Footswitch", {42.0f, kStripBoxY - 16.0f, 160.0f, 14.0f}, juce::Justification::centredLeft);
    }
}

void languageStrip (Language l, juce::Graphics& g, float w, float h)
{
    panel (g, w, h);
    rowCaption (g, l, "Language", 107.0f, 18.0f, 18.0f);
}

void addBothLanguages (std::vector<Picture>& pictures, const juce::String& name, int h, LanguageDraw draw)
{
    addForLanguages (pictures, "Background/", name, name.upToLastOccurrenceOf (".png", false, false) + "_cn.png",
                     (int)kWidth, h, std::move (draw));
}

const PictureRegistrar settings (
    [] (std::vector<Picture>& pictures)
    {
        addBothLanguages (pictures, "General_Settings_background.png", 580,
                          [] (Language l, juce::Graphics& g, float w, float h)
                          { mainBackground (zr300Picture, l, g, w, h); });
        addBothLanguages (pictures, "General_Settings_background_zr30.png", 522,
                          [] (Language l, juce::Graphics& g, float w, float h)
                          { mainBackground (zr30Picture, l, g, w, h); });
        for (const juce::String suffix : {"", "_zr30"})
        {
            addBothLanguages (pictures, "tap_background" + suffix + ".png", 72,
                              [] (Language l, juce::Graphics& g, float w, float h)
                              { externalFootswitches (l, g, w, h, false); });
            addBothLanguages (pictures, "double_tap_background" + suffix + ".png", 72,
                              [] (Language l, juce::Graphics& g, float w, float h)
                              { externalFootswitches (l, g, w, h, true); });
        }
        addBothLanguages (pictures, "language_background.png", 50, languageStrip);
    });
} // namespace
} // namespace assetgen
