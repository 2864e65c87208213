// The settings window's pages besides the global settings screens, in both languages: the About
// picture with the places of its two buttons, the firmware-update instructions of each model, and
// the picture buttons of the MIDI, Help and About pages.
#include "Drawing.h"
#include "Texts.h"

namespace assetgen
{
namespace
{
// At this width the cast to int in the registrations below loses nothing.
constexpr float kDesignWidth = 487.0f; // the pages' content is 487 wide at scale 1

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
    // Both captions are right-justified and share the y and height of the button they belong to,
    // so text and button line up on one centre line. The first ends at x = 20 + 352 = 372 and the
    // second at 20 + 157 = 177, 8 units before the buttons at 380 and 185; moving a button means
    // moving its caption too.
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
    // Both areas are centred on x = 108 + 135 = 138 + 105 = 243, the middle of the 487 units, and
    // end above the first card at y = 222.
    const auto unitArea = large ? juce::Rectangle<float> (108.0f, 50.0f, 270.0f, 148.0f)
                                : juce::Rectangle<float> (138.0f, 54.0f, 210.0f, 132.0f);
    drawUnit (g, unitArea, large, true, 0.65f);

    // These sentences are look-up keys as well as the English wording: rewording one here without
    // changing its key in the language files leaves that step untranslated.
    const char* steps[] = {
        "Export your user patches first: a firmware update deletes them.",
        "Download the firmware file for your unit from the Orvane website.",
        "Connect the unit with a USB data cable and start it in its update mode, as its user manual describes.",
        "The editor then shows its update screen: click Update firmware and choose the firmware file.",
        "Wait until the editor reports that the update has succeeded. Do not unplug the unit meanwhile.",
        "Restart the unit.",
    };
    // Cards are 48 high at a pitch of 56, so the sixth starts at 222 + 5 * 56 = 502 and ends at
    // 550, inside the height of 560 registered below. A seventh would start at 558 and be cut off.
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
        // The test is tied to the position of the step that mentions the button, so the number
        // must follow that step if the list is reordered. Taking 104 for the button and 8 for a
        // gap leaves 401 - 112 = 289 units for the text.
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
    // A circle holding a stem with a dot above it; y grows downwards, so the dot at 0.2 lies over
    // the stem that starts at 0.45.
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
    // JUCE measures arc angles clockwise from the top, so the sweep from 0.6 to 2 pi - 0.3 leaves
    // a gap across the top. The arrowhead's corner at (0.72, 0.1) sits near the arc's start at
    // about (0.74, 0.15).
    p.addCentredArc (0.5f, 0.5f, 0.42f, 0.42f, 0.0f, 0.6f, juce::MathConstants<float>::twoPi - 0.3f, true);
    p.startNewSubPath (0.5f, 0.0f);
    p.lineTo (0.72f, 0.1f);
    p.lineTo (0.55f, 0.28f);
    return p;
}

const PictureRegistrar settingsPages (
    [] (std::vector<Picture>& pictures)
    {
        // The flag is captured by value because the function stored in the picture runs after this
        // loop has ended.
        for (const bool large : {true, false})
            addForLanguages (pictures, "Background/", large ? "update_firmware.png" : "update_firmware_zr30.png",
                             large ? "update_firmware_cn.png" : "update_firmware_zr30_cn.png", (int)kDesignWidth, 560,
                             [large] (Language l, juce::Graphics& g, float w, float h)
                             { firmwarePicture (l, g, w, h, large); });
        addForLanguages (pictures, "Background/", "about.png", "about_cn.png", (int)kDesignWidth, 390, aboutPicture);

        // The first two sizes repeat the button places given for the About picture, 100 x 24 and
        // 88 x 24, and must change along with them.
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
