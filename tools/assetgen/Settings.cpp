// The settings window's pictures in both languages: the global settings screens' caption pictures
// of both models (the main picture, the external-footswitch pictures and the language picture,
// drawn one below the other in a design 487 wide), the buttons of the MIDI, Help and About pages,
// the About picture and the firmware-update instructions of each model.
#include "Drawing.h"
#include "Texts.h"

namespace assetgen
{
namespace
{
constexpr float kDesignWidth = 487.0f;

//==============================================================================
// The global settings screens. Each control's place is its place on the screen (design units); a
// row's caption lies to its left, a group's name at the right end of its frame, a heading at its top.

struct Row
{
    const char* caption;
    juce::Rectangle<float> control;
    bool slider = false; // sliders draw their own track; only combo boxes get a well
};

struct Group
{
    juce::Rectangle<float> frame;
    const char* name = nullptr;    // at the frame's right, beside the boxes
    const char* heading = nullptr; // at the frame's top
    std::vector<Row> rows;
    // Columns of footswitch boxes: a name over each box of the first row.
    std::vector<const char*> columns;
};

void drawGroups (Language l, juce::Graphics& g, const std::vector<Group>& groups)
{
    for (const auto& gr : groups)
    {
        drawGroup (g, gr.frame);
        if (gr.heading != nullptr)
            drawHeading (g, tr (l, gr.heading),
                         {gr.frame.getX() + 8.0f, gr.frame.getY() + 3.0f, gr.frame.getWidth() - 16.0f, 16.0f}, 11.5f);
        if (gr.name != nullptr)
            drawShrunkText (g, tr (l, gr.name),
                            {292.0f, gr.frame.getY(), gr.frame.getRight() - 300.0f, gr.frame.getHeight()}, 11.5f,
                            palette::gold, juce::Justification::centredRight);
        for (size_t i = 0; i < gr.rows.size(); ++i)
        {
            const auto& row = gr.rows[i];
            if (!row.slider)
                drawControlWell (g, row.control);
            if (row.caption != nullptr)
            {
                const auto left = gr.frame.getX() + 8.0f;
                drawCaption (g, tr (l, row.caption),
                             {left, row.control.getY(), row.control.getX() - left - 8.0f, row.control.getHeight()});
            }
            if (i < gr.columns.size())
                drawShrunkText (g, tr (l, gr.columns[i]),
                                row.control.withY (row.control.getY() - 19.0f).withHeight (17.0f), 10.5f,
                                palette::gold);
        }
    }
}

/** Footswitch boxes: a tap row and a hold row of one box per footswitch. */
std::vector<Row> footswitchRows (std::initializer_list<float> xs, float tapY)
{
    std::vector<Row> rows;
    bool first = true;
    for (const auto x : xs)
    {
        rows.push_back ({first ? "Tap" : nullptr, {x, tapY, 78.0f, 24.0f}});
        first = false;
    }
    first = true;
    for (const auto x : xs)
    {
        rows.push_back ({first ? "Hold" : nullptr, {x, tapY + 26.0f, 78.0f, 24.0f}});
        first = false;
    }
    return rows;
}

std::vector<Group> settingsZR300()
{
    return {
        {{0, 8, kDesignWidth, 36}, nullptr, nullptr, {{"Input Level", {80, 19.5f, 353, 16}, true}}, {}},
        {{0, 48, kDesignWidth, 56},
         "Output Level",
         nullptr,
         {{"Unbalanced Output", {179, 53.5f, 103, 20}}, {"Balanced Output", {179, 78.5f, 103, 20}}},
         {}},
        {{0, 108, kDesignWidth, 58},
         "NO Cab",
         nullptr,
         {{"Unbalanced Output", {179, 115, 103, 20}}, {"Balanced Output", {179, 140, 103, 20}}},
         {}},
        {{0, 186, kDesignWidth, 58},
         "USB Audio",
         nullptr,
         {{"Left Channel", {179, 193.5f, 103, 20}}, {"Right Channel", {179, 218.5f, 103, 20}}},
         {}},
        {{0, 250, kDesignWidth, 54},
         nullptr,
         nullptr,
         {{"USB Gain", {100, 258.5f, 333, 16}, true}, {"USB Out Gain", {100, 281, 333, 16}, true}},
         {}},
        {{0, 321, kDesignWidth, 38}, nullptr, nullptr, {{"Bank Pre-select", {179, 330, 103, 20}}}, {}},
        {{0, 362, kDesignWidth, 94},
         nullptr,
         "Footswitches",
         footswitchRows ({40, 162, 284, 405}, 400),
         {"FS1", "FS2", "FS3", "FS4"}},
        {{0, 460, kDesignWidth, 66},
         nullptr,
         "Footswitch Pairs",
         {{nullptr, {65, 497, 78, 24}}, {nullptr, {230, 497, 78, 24}}, {nullptr, {391, 497, 78, 24}}},
         {"FS1 + FS2", "FS2 + FS3", "FS3 + FS4"}},
        {{0, 538, kDesignWidth, 38}, nullptr, nullptr, {{"EXP 2 Jack", {182, 547.5f, 120, 20}}}, {}},
    };
}

std::vector<Group> settingsZR30()
{
    return {
        {{0, 8, kDesignWidth, 36}, nullptr, nullptr, {{"Input Level", {80, 19.5f, 353, 16}, true}}, {}},
        {{0, 47, kDesignWidth, 56},
         "NO Cab",
         nullptr,
         {{"Output 1", {179, 53, 103, 20}}, {"Output 2", {179, 78, 103, 20}}},
         {}},
        {{0, 126, kDesignWidth, 58},
         "USB Audio",
         nullptr,
         {{"Left Channel", {179, 133.5f, 103, 20}}, {"Right Channel", {179, 157.5f, 103, 20}}},
         {}},
        {{0, 190, kDesignWidth, 55},
         nullptr,
         nullptr,
         {{"USB Gain", {100, 198.5f, 333, 16}, true}, {"USB Out Gain", {100, 223, 333, 16}, true}},
         {}},
        {{0, 261, kDesignWidth, 38}, nullptr, nullptr, {{"Bank Pre-select", {179, 270, 103, 20}}}, {}},
        {{0, 302, kDesignWidth, 94},
         nullptr,
         "Footswitches",
         footswitchRows ({60, 222, 384}, 340),
         {"FS1", "FS2", "FS3"}},
        {{0, 398, kDesignWidth, 66},
         nullptr,
         "Footswitch Pairs",
         {{nullptr, {65, 435, 78, 24}}, {nullptr, {310, 435, 78, 24}}},
         {"FS1 + FS2", "FS2 + FS3"}},
        {{0, 478, kDesignWidth, 38}, nullptr, nullptr, {{"EXP 2 Jack", {162, 487.5f, 120, 20}}}, {}},
    };
} // The external-footswitch pictures start 7 below the main picture; their boxes lie 42 below their
// top (at design y 629 under the ZR300's 580-high picture, 571 under the ZR30's 522-high one).
constexpr float kMainHeightZR300 = 580.0f, kMainHeightZR30 = 522.0f, kExternalHeight = 70.0f;

void externalFootswitches (Language l, juce::Graphics& g, bool two)
{
    const std::vector<Row> boxes = two ? std::vector<Row>{{nullptr, {42, 42, 78, 20}}, {nullptr, {283, 42, 78, 20}}}
                                       : std::vector<Row>{{nullptr, {42, 42, 78, 20}}};
    std::vector<const char*> names =
        two ? std::vector<const char*>{"Left Footswitch", "Right Footswitch"} : std::vector<const char*>{"Footswitch"};
    drawGroups (l, g, {{{0, 0, kDesignWidth, kExternalHeight - 2.0f}, nullptr, "External Footswitch", boxes, names}});
}

// The language box lies 18 below the language picture's top (19 while the EXP 2 jack holds a pedal).
void languagePicture (Language l, juce::Graphics& g, float, float h)
{
    drawGroups (l, g, {{{0, 8, kDesignWidth, h - 9.0f}, nullptr, nullptr, {{"Language", {107, 18, 353, 18}}}, {}}});
}

//==============================================================================
// The About picture: the buttons lie at (380, 293, 100, 24) and (185, 348, 88, 24).

void aboutPicture (Language l, juce::Graphics& g, float w, float)
{
    drawBrand (g, {20.0f, 14.0f}, "EDITOR  1.2.6");
    drawUnit (g, {24.0f, 84.0f, 228.0f, 124.0f}, true, true, 0.55f);
    drawUnit (g, {282.0f, 96.0f, 176.0f, 104.0f}, false, true, 0.5f);
    drawText (g, tr (l, "Editor and librarian for the Orvane ZR300 and ZR30 guitar multi-effects units."),
              {20.0f, 222.0f, w - 40.0f, 44.0f}, 13.0f, palette::text, juce::Justification::centredLeft, 2);
    g.setColour (palette::gold.withAlpha (0.25f));
    g.fillRect (20.0f, 278.0f, w - 40.0f, 1.0f);
    drawCaption (g, tr (l, "Learn more about Orvane on our website."), {20.0f, 293.0f, 352.0f, 24.0f},
                 juce::Justification::centredRight, 12.0f);
    drawCaption (g, tr (l, "Questions or suggestions?"), {20.0f, 348.0f, 157.0f, 24.0f},
                 juce::Justification::centredRight, 12.0f);
}

//==============================================================================
// The firmware-update instructions: numbered steps beside the unit of the model.

void firmwarePicture (Language l, juce::Graphics& g, float w, float, bool large)
{
    drawText (g, tr (l, "Update Firmware") + "  " + (large ? "ZR300" : "ZR30"), {20.0f, 12.0f, w - 40.0f, 26.0f}, 17.0f,
              palette::goldBright, juce::Justification::centredLeft);
    const auto unitArea = large ? juce::Rectangle<float> (108.0f, 50.0f, 270.0f, 148.0f)
                                : juce::Rectangle<float> (138.0f, 54.0f, 210.0f, 132.0f);
    drawUnit (g, unitArea, large, true, 0.65f);

    const char* steps[] = {
        "Export your user patches first: a firmware update deletes them.",
        "Download the firmware file for your unit from the Orvane website.",
        "Connect the unit with a USB data cable and start it in its update mode, as its user manual describes.",
        "The editor then shows its update screen: click Update firmware and choose the firmware file.",
        "Wait until the editor reports that the update has succeeded. Do not unplug the unit meanwhile.",
        "Restart the unit.",
    };
    float y = 222.0f;
    int number = 1;
    for (const auto* step : steps)
    {
        const juce::Rectangle<float> card (16.0f, y, w - 32.0f, 48.0f);
        drawGroup (g, card);
        const auto badge = juce::Rectangle<float> (24.0f, 24.0f).withCentre ({card.getX() + 22.0f, card.getCentreY()});
        g.setColour (palette::gold);
        g.fillEllipse (badge);
        drawText (g, juce::String (number), badge, 13.0f, palette::background);
        auto textArea = card.withTrimmedLeft (44.0f).withTrimmedRight (10.0f);
        if (number == 4)
        {
            // The update screen's button, as the user will see it.
            const auto button = textArea.removeFromRight (104.0f).withSizeKeepingCentre (100.0f, 26.0f);
            goldButtonFace (g, button, ButtonState::normal);
            drawShrunkText (g, tr (l, "Update firmware"), button.reduced (8.0f, 2.0f), 11.0f, palette::background);
            textArea.removeFromRight (8.0f);
        }
        drawText (g, tr (l, step), textArea, 12.0f, palette::text, juce::Justification::centredLeft, 2);
        y += 56.0f;
        ++number;
    }
}

//==============================================================================
juce::Path documentPath()
{
    juce::Path p;
    p.startNewSubPath (0.2f, 0.0f);
    p.lineTo (0.62f, 0.0f);
    p.lineTo (0.85f, 0.23f);
    p.lineTo (0.85f, 1.0f);
    p.lineTo (0.2f, 1.0f);
    p.closeSubPath();
    for (const auto y : {0.45f, 0.62f, 0.79f})
    {
        p.startNewSubPath (0.34f, y);
        p.lineTo (0.7f, y);
    }
    return p;
}

juce::Path linkPath()
{
    juce::Path p;
    p.addEllipse (0.0f, 0.0f, 1.0f, 1.0f);
    p.startNewSubPath (0.5f, 0.45f);
    p.lineTo (0.5f, 0.78f);
    p.addEllipse (0.45f, 0.2f, 0.1f, 0.1f);
    return p;
}

juce::Path mailPath()
{
    juce::Path p;
    p.addRectangle (0.0f, 0.15f, 1.0f, 0.7f);
    p.startNewSubPath (0.0f, 0.15f);
    p.lineTo (0.5f, 0.55f);
    p.lineTo (1.0f, 0.15f);
    return p;
}

juce::Path refreshPath()
{
    juce::Path p;
    p.addCentredArc (0.5f, 0.5f, 0.42f, 0.42f, 0.0f, 0.6f, juce::MathConstants<float>::twoPi - 0.3f, true);
    p.startNewSubPath (0.5f, 0.0f);
    p.lineTo (0.72f, 0.1f);
    p.lineTo (0.55f, 0.28f);
    return p;
}

const PictureRegistrar settings (
    [] (std::vector<Picture>& pictures)
    {
        for (const bool large : {true, false})
        {
            const juce::String suffix = large ? "" : "_zr30";
            const auto height = (int)(large ? kMainHeightZR300 : kMainHeightZR30);
            addForLanguages (pictures, "Background/", "General_Settings_background" + suffix + ".png",
                             "General_Settings_background" + suffix + "_cn.png", (int)kDesignWidth, height,
                             [large] (Language l, juce::Graphics& g, float, float)
                             { drawGroups (l, g, large ? settingsZR300() : settingsZR30()); });
            for (const bool two : {false, true})
            {
                const juce::String base = juce::String (two ? "double_tap_background" : "tap_background") + suffix;
                addForLanguages (
                    pictures, "Background/", base + ".png", base + "_cn.png", (int)kDesignWidth, (int)kExternalHeight,
                    [two] (Language l, juce::Graphics& g, float, float) { externalFootswitches (l, g, two); });
            }
            addForLanguages (pictures, "Background/", large ? "update_firmware.png" : "update_firmware_zr30.png",
                             large ? "update_firmware_cn.png" : "update_firmware_zr30_cn.png", (int)kDesignWidth, 560,
                             [large] (Language l, juce::Graphics& g, float w, float h)
                             { firmwarePicture (l, g, w, h, large); });
        }
        addForLanguages (pictures, "Background/", "language_background.png", "language_background_cn.png",
                         (int)kDesignWidth, 46, languagePicture);
        addForLanguages (pictures, "Background/", "about.png", "about_cn.png", (int)kDesignWidth, 390, aboutPicture);

        captionButtonForLanguages (pictures, "know_more", 100, 24, "Learn more", 11.0f, linkPath);
        captionButtonForLanguages (pictures, "Feedback", 88, 24, "Send feedback", 11.0f, mailPath);
        captionButtonForLanguages (pictures, "ENManual", 88, 24, "English", 11.0f, documentPath);
        captionButtonForLanguages (pictures, "CNManual", 88, 24, "Chinese", 11.0f, documentPath);
        // Named by the language files' button resources; no page places them yet.
        captionButtonForLanguages (pictures, "ShowTips", 100, 24, "Show tips", 11.0f, linkPath);
        captionButtonForLanguages (pictures, "check_update", 100, 24, "Check for updates", 11.0f, refreshPath);
    });
} // namespace
} // namespace assetgen
