/*
 * Paints still pictures of the editor's screens from the built data folder, without creating any
 * of its views. Each public function makes a Screen measured in reference units times a scale,
 * paints the background first and the controls over it, and ends with finish(), which hands over
 * the image. Captions and many picture names go through tr(), so the language file decides both
 * the wording and which localised picture is used. A picture that cannot be loaded is left out
 * without an error. The loaded language files and the typeface are kept between calls.
 */
#include "ScreenPreviews.h"

#include "support/TestSupport.h"

#include "BinaryData.h"

#include <memory>

using namespace testing_support;

namespace screen_previews
{
namespace
{
// Each language file is loaded on first use and kept in its own slot. This goes past JUCE's global
// current mappings, so drawing a Chinese screen does not change the language for the rest of the
// process.
const juce::LocalisedStrings& strings (Language language)
{
    static std::unique_ptr<juce::LocalisedStrings> loaded[2];
    auto& slot = loaded[language == Language::english ? 0 : 1];
    if (slot == nullptr)
        slot = std::make_unique<juce::LocalisedStrings> (
            builtDataFolder().getChildFile ("File").getChildFile (
                language == Language::english ? "English.lng" : "SimplifiedChinese.lng"),
            false);
    return *slot;
}

// A key without an entry comes back unchanged, so a picture name that is the same in every
// language still leads to its file.
juce::String tr (Language language, const juce::String& key)
{
    return strings (language).translate (key);
}

// The typeface is created once and shared. The height is in pixels of the image, so the caller
// multiplies by the scale first.
juce::Font embeddedFont (float height)
{
    static const juce::Typeface::Ptr face = juce::Typeface::createSystemTypefaceFor (
        BinaryData::temp_binary_data_1, (size_t)BinaryData::temp_binary_data_1Size);
    return juce::Font (face).withHeight (height);
}

// A missing or unreadable file gives an invalid image, so the caller must check isValid() before
// using its size.
juce::Image load (const juce::String& path)
{
    return juce::ImageFileFormat::loadFrom (builtDataFolder().getChildFile (path));
}

/** Draws pictures the way the views do: a rectangle of reference units, scaled and truncated. */
class Screen
{
public:
    // The size is truncated to whole pixels and the image starts out transparent. 1000 x 572 at
    // scale 1.5 gives 1500 x 858.
    Screen (float scaleIn, int w, int h)
        : s (scaleIn)
        , image (juce::Image::ARGB, (int)((float)w * s), (int)((float)h * s), true)
        , g (std::make_unique<juce::Graphics> (image))
    {
        g->setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    }

    /** A picture stretched into (x, y, w, h) x scale. */
    void draw (const juce::String& path, float x, float y, float w, float h)
    {
        // Each of the four values is truncated on its own. At scale 1.5, the bar at (465, 252,
        // 340, 16) lands on (697, 378, 510, 24).
        drawPixels (path, {(int)(x * s), (int)(y * s), (int)(w * s), (int)(h * s)});
    }

    // Takes an area already in pixels, for parts whose offset or size does not grow with the
    // scale.
    void drawPixels (const juce::String& path, juce::Rectangle<int> area)
    {
        const auto picture = load (path);
        if (picture.isValid())
            g->drawImage (picture, area.toFloat(), juce::RectanglePlacement::stretchToFit);
    }

    /** A picture at (x, y) x scale, width w x scale, its height following its proportions. */
    int drawWide (const juce::String& path, float x, float y, float w)
    {
        const auto picture = load (path);
        if (!picture.isValid())
            return 0;
        const auto width = (int)(w * s);
        // The height follows from the truncated width, in whole numbers. At scale 1.5 a width of
        // 487 becomes 730, and a picture of 974 x 400 is drawn 299 high. The result is in pixels,
        // so a caller that stacks pictures in reference units divides it by the scale.
        const auto height = width * picture.getHeight() / picture.getWidth();
        g->drawImage (picture, juce::Rectangle<int> ((int)(x * s), (int)(y * s), width, height).toFloat(),
                      juce::RectanglePlacement::stretchToFit);
        return height;
    }

    // The base name may be a translated one; the ending selects the state, such as "_hovering.png"
    // for a button under the mouse.
    void button (const juce::String& base, float x, float y, float w, float h, const char* ending = ".png")
    {
        draw ("ButtonImage/" + base + ending, x, y, w, h);
    }

    void text (const juce::String& t, float x, float y, float w, float h, float height, juce::Colour colour,
               juce::Justification justification = juce::Justification::centredLeft)
    {
        g->setColour (colour);
        g->setFont (embeddedFont (height * s));
        // Unlike the pictures, the text area is scaled without truncation. Text too long for it is
        // cut off with an ellipsis.
        g->drawText (t, juce::Rectangle<float> (x, y, w, h) * s, justification, true);
    }

    juce::Image finish()
    {
        // The graphics context is destroyed before the image is handed out, so that its drawing is
        // complete. It must be the last call, as the drawing methods use g, which is null from
        // here on.
        g.reset();
        return image;
    }

    // The order of these members matters: the image is sized with s, and the context draws into
    // the image, so it has to be created after it and destroyed before it.
    float s;
    juce::Image image;
    std::unique_ptr<juce::Graphics> g;
};

// The names are also parts of picture file names, and the positions are used as numbers below: 3
// is NR, 4 is CAB and 5 is EQ. A change of order has to be carried through there.
constexpr const char* kModules[] = {"FX1", "FX2", "AMP", "NR", "CAB", "EQ", "FX3", "DLY", "RVB"};

void settingsFrame (Screen& screen, Language language, bool zr30)
{
    auto& g = *screen.g;
    g.fillAll (juce::Colour (0xff181817));
    const auto s = screen.s;
    g.setColour (juce::Colour (0xffcccccc));
    g.drawLine (128 * s, 0, 128 * s, 420 * s, 1.0f);
    g.setColour (juce::Colour (0xffd9b776));
    g.drawRect (screen.image.getBounds().toFloat(), 2.0f);
    const char* menu300[] = {"General Settings", "MIDI", "About", "Update Firmware", "Help", "Release Notes"};
    const char* menu30[] = {"General Settings", "About", "Update Firmware", "Help", "Release Notes"};
    // Must match the length of the menu chosen in the loop; the ZR30 menu has no MIDI entry and so
    // is one shorter.
    const auto count = zr30 ? 5 : 6;
    // text() multiplies by the scale, so 13 / s and 20 / s remain 13 and 20 pixels at any scale
    // while the rest grows. At scale 2 the third entry starts at ((6.5 + 4) x 2, (10 + 60) x 2) =
    // (21, 140).
    for (int k = 0; k < count; ++k)
        screen.text (tr (language, zr30 ? menu30[k] : menu300[k]), 13.0f / s + 4, 20.0f / s + 30.0f * (float)k, 99, 30,
                     10, juce::Colours::white);
}
} // namespace

juce::Image editorScreen (bool zr30, Bank bank, Language language, float scale, bool cabinetPage)
{
    Screen screen (scale, 1000, 572);
    const juce::String model = zr30 ? "_zr30" : "";
    // A bank that is neither factory nor user adds no ending. The bank comes before the model in
    // the name: the factory bank on the ZR30 uses "background_left_zr30.png".
    const juce::String ending = bank == Bank::factory ? "_left" : bank == Bank::user ? "_right" : "";
    screen.draw ("Background/background" + ending + model + ".png", 0, 0, 1000, 572);
    screen.button (tr (language, "Manu"), 218, 25, 36, 36);

    // The drum panel at (260, 25), its play switch at (92, 7) inside.
    screen.draw (language == Language::english ? "Background/drum_bg.png" : "Background/drum_bg_ch.png", 260, 25, 364,
                 36);
    screen.draw ("Background/play.png", 260 + 92, 25 + 7, 23, 23);
    screen.text ("8-Beat 1", 260 + 163, 25 + 2, 70, 18, 10, juce::Colours::white, juce::Justification::centred);
    screen.text ("120BPM", 260 + 296, 25 + 7, 61, 22, 12, juce::Colours::white, juce::Justification::centred);

    // The header bar at (200, 78).
    screen.draw ("Background/" + tr (language, "tempo.png"), 200 + 645, 78 + 4, 110, 27);
    screen.draw ("Background/preset_screen.png", 200 + 9, 78, 252, 37);
    screen.text (bank == Bank::factory ? "F01-1" : "P01-1", 200 + 10, 78 + 1, 50, 34, 15, juce::Colours::white,
                 juce::Justification::centred);
    screen.text ("Crystal Lead", 200 + 63, 78 + 5, 123, 27, 14, juce::Colours::white);
    screen.text ("120BPM", 200 + 704, 78 + 7, 47, 21, 12, juce::Colours::white, juce::Justification::centred);
    const std::tuple<const char*, float, float> buttons[] = {
        {"previous", 192, 32}, {"next", 226, 32},      {"CTRL_EXP", 266, 64}, {"RenameBtn", 338, 74},
        {"SaveBtn", 419, 62},  {"importBtn", 489, 72}, {"export", 569, 72}};
    // The width tells the two kinds apart: the arrows are 32 x 32, the captioned buttons 31 high.
    // The x values count from the header's left edge at 200.
    for (const auto& [name, x, w] : buttons)
        screen.button (tr (language, name), 200 + x, 78 + 3, w, w == 32 ? 32 : 31);

    // The module tiles in the strip at (210, 125): switch, picture and caption.
    for (int i = 0; i < 9; ++i)
    {
        // The strip starts at 210, the first tile 20 further in, and the tiles repeat every 83
        // units, so the CAB tile (i = 4) is at 562.
        const auto x = 210 + 20 + 83 * i;
        const juce::String module = kModules[i];
        // NR is shown switched off, so the picture has both states of the switch.
        screen.draw ("Switch/" + module + (i == 3 ? "_switch_off.png" : "_switch_on.png"), (float)x, 128, 63, 22);
        screen.draw ("Background/" + module + ".png", (float)x + 1, 128 + 25, 61, 61);
        screen.text (i == 4 ? "Vintage 1x8" : module, (float)x, 128 + 91, 63, 10, 9, juce::Colours::white,
                     juce::Justification::centred);
        // The frame marks the module whose page is drawn below, so this choice has to agree with
        // the cabinetPage branch further down.
        if (i == (cabinetPage ? 4 : 5))
        {
            screen.g->setColour (juce::Colour (0xffd9b776));
            screen.g->drawRect (juce::Rectangle<float> ((float)x, 128 + 24, 63, 63) * screen.s, 1.0f);
        }
    }

    screen.button ("manageSignalChain", 211, 243, 136, 28);
    screen.text (tr (language, "manageSignalChain"), 240, 246, 132, 28, 12, juce::Colour (0xffd9b776));
    screen.text (tr (language, "Patch Volume"), 367, 250, 90, 20, 12, juce::Colours::white,
                 juce::Justification::centred);
    screen.draw ("Background/volume_background.png", 465, 252, 340, 16);

    if (cabinetPage)
    {
        screen.button (tr (language, "Load_IR_File"), 293, 293, 75, 20);
        // The cabinet page at (533, 291): the cabinet, the ball at its middle, the microphone.
        const auto s = screen.s;
        const auto side = (int)(205 * s);
        // The offsets 33 and 15 are pixels added after scaling, so they stay the same at any scale
        // while the cabinet itself grows.
        screen.drawPixels ("Background/CabBackGround.png", {(int)(533 * s) + 33, (int)(291 * s) + 15, side, side});
        // Half of the room left beside the 50-pixel ball puts it in the middle: 77 pixels at scale
        // 1 (77.5 truncated) and 180 at scale 2.
        const auto travel = (int)((205 * s - 50) * 0.5f);
        screen.drawPixels ("Cab_mic/5.png", {(int)(533 * s) + 33 + travel, (int)(291 * s) + 15 + travel, 50, 50});
        screen.draw ("MIC/Dynamic.png", 533 + 318, 291 + 145, 80, 80);
    }
    else
    {
        // The EQ page at (533, 291): the band EQ's background and its faders.
        screen.draw ("Background/eq_background.png", 533 + 20, 291 + 20, 409, 185);
        const float xs[] = {60, 136, 212, 288, 364};
        for (int i = 0; i < 5; ++i)
        {
            screen.draw ("Background/eq_slider_background.png", 533 + xs[i], 291 + 32, 25, 150);
            // The faders stand at three heights in turn, 389, 369 and 349, then 389 and 369 again,
            // so that the bands do not look alike.
            screen.draw ("ButtonImage/eq_slider.png", 533 + xs[i] - 1.5f, 291 + 32 + 66 - 20.0f * (float)(i % 3), 25,
                         18);
        }
        screen.draw ("Background/volume_background.png", 533 + 100, 291 + 226, 300, 22);
    }
    return screen.finish();
}

juce::Image chainEditor (Language language, float scale)
{
    auto under = editorScreen (false, Bank::user, language, scale, false);
    Screen screen (scale, 1000, 572);
    // The editor screen is made with the same scale and reference size, so it covers this image
    // exactly and needs no resampling. It must go in first, to show wherever the chain's
    // background is transparent.
    screen.g->drawImageAt (under, 0, 0);
    screen.draw ("Background/signalChainBackground.png", 0, 0, 1000, 572);
    // Each entry is an index into kModules, and each index occurs once, so no module is lost or
    // doubled by the move.
    const int order[] = {2, 0, 1, 3, 4, 5, 6, 7, 8}; // AMP moved first
    for (int i = 0; i < 9; ++i)
    {
        const juce::String module = kModules[order[i]];
        screen.draw ("Background/" + module + ".png", 216 + 80.0f * (float)i + 14, 140 + 4, 52, 52);
        screen.text (module, 216 + 80.0f * (float)i, 140 + 58, 80, 16, 11, juce::Colours::white,
                     juce::Justification::centred);
    }
    screen.button (tr (language, "sureImage"), 450, 236, 74, 33);
    screen.button (tr (language, "cancelImage"), 650, 236, 74, 33, "_hovering.png");
    return screen.finish();
}

juce::Image ctrlExpDialog (Language language, bool zr30, int page, float scale)
{
    Screen screen (scale, 660, 410);
    auto& g = *screen.g;
    const auto s = screen.s;
    g.fillAll (juce::Colour (0xff181817));
    g.setColour (juce::Colour (0xffd9b776));
    g.drawRect (screen.image.getBounds().toFloat(), 2.0f);
    g.setColour (juce::Colour (0xffcccccc));
    g.drawLine (130 * s, 22 * s, 130 * s, 406 * s, 1.0f);
    const char* tabs[] = {"Current Settings", "CTLRL Target", "EXP 1 Settings", "EXP 2 Settings",
                          zr30 ? "Quick Access Para" : "Quick Knobs"};
    // Pages 0 to 3 belong to tabs 1 to 4, so the first tab is not highlighted on any page. The
    // page is used as an index here and must stay in that range.
    const int tabOfPage[] = {1, 2, 3, 4};
    for (int j = 0; j < 5; ++j)
    {
        const juce::Rectangle<float> tab (13.0f / s, 20.0f / s + 30.0f * (float)j, 103, 30);
        if (j == tabOfPage[page])
        {
            g.setColour (juce::Colour (0xffd9b776));
            // The highlight is filled before the caption is drawn; the other way round it would
            // cover the black text.
            g.fillRect (tab * s);
        }
        screen.text (tr (language, tabs[j]), tab.getX(), tab.getY(), tab.getWidth(), tab.getHeight(), 10,
                     j == tabOfPage[page] ? juce::Colours::black : juce::Colours::white, juce::Justification::centred);
    }
    // The page at (140, 10), 505 wide.
    switch (page)
    {
        case 0:
            screen.drawWide ("Background/" + tr (language, "controlTarget_BG"), 140 + 20, 10 + 20, 465);
            // Five switches to a row: k = 7 is in column 2 of the second row, at (360, 108). FX1,
            // NR and FX3 are shown on, the others off.
            for (int k = 0; k < 9; ++k)
                screen.draw ("Switch/" + juce::String (kModules[k]) + (k % 3 == 0 ? "_on.png" : "_off.png"),
                             140 + 60 + 80.0f * (float)(k % 5), 10 + 70 + 28.0f * (float)(k / 5), 51, 16);
            break;
        case 1:
            screen.drawWide ("Background/" + tr (language, "exp1_bg.png"), 140, 10, 505);
            break;
        case 2:
            screen.drawWide ("Background/" + tr (language, "exp2_bg.png"), 140, 10, 505);
            break;
        default:
            screen.drawWide ("Background/" + tr (language, zr30 ? "Quick_Access_Knob_BG_zr30" : "Quick_Access_Knob_BG"),
                             140, 10, 505);
            break;
    }
    return screen.finish();
}

juce::Image settingsScreen (Language language, bool zr30, int exp2Type, float scale)
{
    // The content is as tall as the screen needs, so the whole screen shows.
    const juce::String model = zr30 ? "_zr30" : "";
    // Works out in reference units how tall a picture will be at 487 wide, because the image has
    // to be sized before there is a Screen to draw on. A missing picture counts as 0 and takes no
    // room.
    const auto pictureHeight = [&] (const juce::String& key)
    {
        const auto p = load ("Background/" + tr (language, key));
        return p.isValid() ? 487.0f * (float)p.getHeight() / (float)p.getWidth() : 0.0f;
    };
    // Type 2 selects the double tap section and type 1 the single tap one; any other value leaves
    // the section out, along with its gap.
    const auto external = exp2Type == 2   ? "double_tap_background" + model + ".png"
                          : exp2Type == 1 ? "tap_background" + model + ".png"
                                          : juce::String();
    const auto total = pictureHeight ("General_Settings_background" + model + ".png") + 7 +
                       (external.isEmpty() ? 0.0f : pictureHeight (external) + 7) +
                       pictureHeight ("language_background.png");
    // The 40 extra units are the 20 above the page and as much below it. A total of 500 gives a
    // height of 540, while 380 would give 420 and is raised to 440.
    Screen screen (scale, 660, (int)juce::jmax (440.0f, total + 40));
    settingsFrame (screen, language, zr30);
    const auto s = screen.s;
    // The page at (132, 20) x scale; the screen inside is 487 x scale wide.
    const auto x = 132.0f, top = 20.0f;
    // drawWide() returns pixels, so dividing by s brings y back to reference units. y counts from
    // the top of the page, and the gaps of 7 must match those in the total above, or the last
    // picture would not fit the height.
    auto y = (float)screen.drawWide ("Background/" + tr (language, "General_Settings_background" + model + ".png"), x,
                                     top, 487) /
             s;
    y += 7;
    if (external.isNotEmpty())
        y += (float)screen.drawWide ("Background/" + tr (language, external), x, top + y, 487) / s + 7;
    screen.drawWide ("Background/" + tr (language, "language_background.png"), x, top + y, 487);
    return screen.finish();
}

// Page 0 is About and page 1 the firmware update, which gets a taller image. Any other number
// draws the Help group and the MIDI mapping button together on one picture.
juce::Image settingsPage (Language language, bool zr30, int page, float scale)
{
    Screen screen (scale, 660, page == 1 ? 640 : 440);
    settingsFrame (screen, language, zr30);
    const auto x = 132.0f, y = 20.0f;
    if (page == 0)
    {
        // The About content is 487 wide; its buttons follow its width.
        screen.drawWide ("Background/" + tr (language, "about.png"), x, y, 487);
        screen.button (tr (language, "know_more"), x + 380, y + 293, 100, 24);
        screen.button (tr (language, "Feedback"), x + 185, y + 348, 88, 24, "_hovering.png");
    }
    else if (page == 1)
    {
        screen.drawWide ("Background/" + tr (language, zr30 ? "update_firmware_zr30" : "update_firmware"), x, y, 487);
    }
    else
    {
        // Help: the two manual buttons in their group; MIDI: the mapping button under the channel.
        screen.g->setColour (juce::Colours::white.withAlpha (0.4f));
        // Only the rectangle is scaled; the corner radius of 4 and the line width of 1 stay in
        // pixels.
        screen.g->drawRoundedRectangle (juce::Rectangle<float> (x + 13, y + 11, 465, 66) * screen.s, 4.0f, 1.0f);
        screen.text (tr (language, "Help:"), x + 20, y + 4, 100, 14, 11, juce::Colours::white);
        screen.button (tr (language, "ENManual"), x + 50, y + 39, 88, 24);
        screen.button (tr (language, "CNManual"), x + 170, y + 39, 88, 24, "_hovering.png");
        screen.text (tr (language, "MIDI CC Mapping "), x + 11, y + 156, 136, 13, 12, juce::Colours::white);
        // The button is centred in a page 505 wide. The division is between whole numbers, so the
        // offset is 202 and not 202.5, which puts the button at x = 334.
        screen.button (tr (language, "know_more"), x + (505 - 100) / 2, y + 150, 100, 24);
    }
    return screen.finish();
}
} // namespace screen_previews
