// Renders every generated picture into one contact sheet (build/test-output/contact-sheet.png):
// the control pictures at the window scales 0.8 to 2.0, module and microphone pictures, a few
// parameter pages laid out from the catalogue, every effect picture, and the screens' pictures in
// place, by screen, in both languages.
#include "ScreenPreviews.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace
{
const juce::Colour kSheetBackground{0xff1b1c1f};
// Shared by the row wrap, the headings and the final crop. Pictures may reach x = 1790, which
// leaves a margin of 10 on either side.
constexpr int kSheetWidth = 1800;

// Reads the file from the built data folder on each call, with no cache. A file that does not
// decode comes back as an invalid image of size 0 x 0, not as an exception.
juce::Image picture (const juce::String& path)
{
    return juce::ImageFileFormat::loadFrom (builtDataFolder().getChildFile (path));
}

/** Draws pictures left to right in rows, as the editor does: stretched into a scaled rectangle. */
class Sheet
{
public:
    // Only a reference to the graphics is kept, so the context must outlive the sheet.
    explicit Sheet (juce::Graphics& graphics)
        : g (graphics)
    {
    }

    // Closes the open row first, so the text never lands beside pictures. On a fresh sheet (y =
    // 10) the row is empty and adds nothing: the text is drawn at y = 18 and the pictures below it
    // start at y = 44.
    void heading (const juce::String& text)
    {
        newRow();
        y += 8;
        g.setColour (juce::Colour (0xffd9b776));
        g.setFont (16.0f);
        g.drawText (text, 10, y, kSheetWidth - 20, 20, juce::Justification::centredLeft);
        y += 26;
    }

    // Draws the part of the image given by source into a w x h cell at the pen, then moves the
    // pen. The other overloads end up here, so wrapping and row height are handled in one place.
    void place (const juce::Image& image, juce::Rectangle<float> source, float w, float h)
    {
        // At x = 10 a picture 1780 wide still fits, since 1790 is not beyond the limit. A wider
        // one is drawn anyway at the start of a row, where newRow() changes nothing, and is cut at
        // the sheet's edge.
        if (x + (int)w > kSheetWidth - 10)
            newRow();
        g.drawImage (image.getClippedImage (source.toNearestInt()), {(float)x, (float)y, w, h},
                     juce::RectanglePlacement::stretchToFit);
        // The pen moves by whole pixels: a knob of 48 * 0.8 = 38.4 counts as 38 and, with the gap
        // of 8, takes x from 10 to 56.
        x += (int)w + 8;
        rowHeight = juce::jmax (rowHeight, (int)h);
    }

    // Keeps the image's proportions. Screens rendered at 2.0 are passed with 0.5 or 0.25 to bring
    // them back to a size that fits the sheet.
    void place (const juce::Image& image, float scale = 1.0f)
    {
        place (image, image.getBounds().toFloat(), (float)image.getWidth() * scale, (float)image.getHeight() * scale);
    }

    // Stretches the whole picture to w x h whatever size the file has, so callers give the size
    // the control has on screen.
    void place (const juce::String& path, float w, float h)
    {
        const auto image = picture (path);
        place (image, image.getBounds().toFloat(), w, h);
    }

    // Takes 64 pixels of the row but neither wraps nor raises rowHeight. It belongs at the start
    // of a row that pictures will follow; a row holding only a label would advance y by just 8.
    void label (const juce::String& text)
    {
        g.setColour (juce::Colours::white);
        g.setFont (12.0f);
        g.drawText (text, x, y, 60, 20, juce::Justification::centredLeft);
        x += 64;
    }

    // Does nothing to y while the row is empty (x still 10), so calling it right after heading()
    // or twice in a row leaves no gap. Otherwise y moves below the tallest picture of the row plus
    // 8.
    void newRow()
    {
        if (x > 10)
            y += rowHeight + 8;
        x = 10;
        rowHeight = 0;
    }

    juce::Graphics& g;
    // The pen: top left corner of the next picture, and the tallest height placed in the current
    // row. y is final only after newRow(), because an open row is not yet counted in it.
    int x = 10, y = 10, rowHeight = 0;
};

// One row of controls for the scale s. Sizes multiplied by s grow with the window; the lever, the
// lamps and the thickness of the volume bar are passed as fixed pixels and look the same in each
// row.
void controlsAtScale (Sheet& sheet, float s)
{
    sheet.newRow();
    sheet.label ("x" + juce::String (s, 1));
    const auto strip = picture ("Knob/knob.png");
    const auto frameSide = (float)strip.getWidth();
    // The strip stacks square frames from top to bottom, so height / width is their number.
    const auto frames = strip.getHeight() / strip.getWidth();
    for (int i = 0; i < 5; ++i)
    {
        // Spreads five samples from the first frame to the last. With 61 frames the integer
        // division gives 0, 15, 30, 45 and 60.
        const auto frame = (frames - 1) * i / 4;
        sheet.place (strip, {0.0f, (float)frame * frameSide, frameSide, frameSide}, 48 * s, 48 * s);
    }
    for (const auto* name : {"Switch/param_switch_on.png", "Switch/param_switch_off.png", "Switch/power_switch_on.png",
                             "Switch/power_switch_off.png"})
        sheet.place (name, 44 * s, 28 * s);
    sheet.place ("Switch/AMP_switch_on.png", 63 * s, 22 * s);
    sheet.place ("Switch/AMP_switch_off.png", 63 * s, 22 * s);
    sheet.place ("Background/combox_background.png", 28 * s, 72 * s);
    sheet.place ("Background/combox_lever.png", 30, 13);
    sheet.place ("Background/bright_lamp.png", 18, 18);
    sheet.place ("Background/dark_lamp.png", 18, 18);
    sheet.place ("Background/volume_background.png", 150 * s, 22 * s);
    sheet.place ("Background/volume.png", 90 * s, 5);
    sheet.place ("ButtonImage/volume_slider.png", 11 * s, 19 * s);
    sheet.place ("ButtonImage/volume_slider_click.png", 11 * s, 19 * s);
    sheet.place ("Background/eq_slider_background.png", 25 * s, 150 * s);
    sheet.place ("ButtonImage/eq_slider.png", 25 * s, 18 * s);
    sheet.place ("ButtonImage/eq_slider_click.png", 25 * s, 18 * s);
}

/** One parameter page of an effect: its knobs, switches and selectors where the catalogue puts them. */
juce::Image pagePreview (const juce::XmlElement& algorithm)
{
    // The canvas starts out cleared and has the size at which the test later places it, 448 x 266,
    // so catalogue coordinates map to pixels one to one.
    juce::Image page (juce::Image::ARGB, 448, 266, true);
    juce::Graphics g (page);
    g.fillAll (juce::Colour (0xff26282c));
    const auto strip = picture ("Knob/knob.png");
    const auto side = (float)strip.getWidth();
    for (auto* c : algorithm.getChildIterator())
    {
        // For knobs, switches and selectors the catalogue gives the centre, so each branch
        // subtracts half the size. An absent attribute reads as 0, which is harmless for sliders:
        // they use X and Y instead.
        const auto cx = c->getIntAttribute ("CenterX"), cy = c->getIntAttribute ("CenterY");
        const auto w = c->getIntAttribute ("SizeW"), h = c->getIntAttribute ("SizeH");
        const auto name = c->getStringAttribute ("Name");
        g.setColour (juce::Colours::white);
        g.setFont (11.0f);
        if (c->hasTagNameIgnoringNamespace ("Knob"))
        {
            // Makes room for the name above and the value below while the knob stays on its
            // centre. For cx = cy = 100 and a size of 50 x 50 the box is x 75, y 65 to 131: name
            // at 65 to 75, knob at 75 to 125, value at 121 to 131.
            const juce::Rectangle<int> bounds (cx - w / 2, cy - h / 2 - 10, w, h + 16);
            // The middle frame, to match the value 50 drawn below. The division is done in
            // integers before the cast, so the result is a whole frame: (61 - 1) / 2 = 30.
            const auto frame = (float)((strip.getHeight() / strip.getWidth() - 1) / 2);
            g.drawText (name, bounds.withHeight (10), juce::Justification::centred);
            g.drawImage (strip.getClippedImage (juce::Rectangle<float> (0.0f, frame * side, side, side).toNearestInt()),
                         bounds.withTrimmedTop (10).withHeight (w).toFloat(), juce::RectanglePlacement::stretchToFit);
            g.setFont (9.0f);
            g.drawText ("50", bounds.withTop (bounds.getBottom() - 10), juce::Justification::centred);
        }
        else if (c->hasTagNameIgnoringNamespace ("Switch"))
        {
            // The caption starts 15 above the bottom of the extended box and so overlaps the
            // picture's lower 5 pixels. With cy = 100 and h = 28 the picture covers 86 to 114 and
            // the caption 109 to 121.
            const juce::Rectangle<int> bounds (cx - w / 2, cy - h / 2, w, h + 10);
            g.drawImage (picture (c->getStringAttribute ("On")), bounds.withHeight (h).toFloat());
            g.drawText (name, bounds.withTop (bounds.getBottom() - 15).withHeight (12), juce::Justification::centred);
        }
        else if (c->hasTagNameIgnoringNamespace ("Combox"))
        {
            // The box sits 15 pixels lower than its catalogue centre. The background keeps its
            // fixed 28 x 72 whatever w and h say; w only limits the width of the item names.
            const juce::Rectangle<int> bounds (cx - w / 2, cy - h / 2 + 15, w, h);
            g.drawImage (picture ("Background/combox_background.png"),
                         {(float)bounds.getX(), (float)bounds.getY(), 28, 72});
            // Shares the 72 pixels of the background equally among the items. Three items get 24
            // each, and centring 12 pixels in each band puts their tops at 6, 30 and 54.
            const auto band = 72.0f / (float)c->getNumChildElements();
            int i = 0;
            for (auto* item : c->getChildIterator())
            {
                const auto top = (float)bounds.getY() + band * (float)i + (band - 12) * 0.5f;
                // The first item is shown as the selected one: it alone gets the lever and the
                // bright lamp.
                if (i == 0)
                    g.drawImage (picture ("Background/combox_lever.png"), {(float)bounds.getX(), top, 30, 13});
                g.drawImage (picture (i == 0 ? "Background/bright_lamp.png" : "Background/dark_lamp.png"),
                             {(float)bounds.getX() + 30, top, 18, 18});
                g.setFont (10.0f);
                g.drawText (item->getStringAttribute ("Name"), bounds.getX() + 52, (int)top, w - 52, 20,
                            juce::Justification::centredLeft);
                ++i;
            }
        }
        else if (c->hasTagNameIgnoringNamespace ("Slider"))
        {
            // Unlike the other controls, a slider is placed by its top left corner.
            const juce::Rectangle<float> bounds ((float)c->getIntAttribute ("X"), (float)c->getIntAttribute ("Y"),
                                                 (float)w, (float)h);
            // The name decides the layout: "Volume" is a horizontal bar with its caption in the 50
            // pixels to the left, any other slider a vertical one with its caption underneath.
            if (name == "Volume")
            {
                g.drawImage (picture ("Background/volume_background.png"),
                             bounds.withTrimmedTop (1).withTrimmedBottom (1));
                g.drawImage (picture ("ButtonImage/volume_slider.png"),
                             {bounds.getCentreX(), bounds.getY() + 5, 11, 19});
                g.drawText (name, bounds.withX (bounds.getX() - 50).withWidth (50).withHeight (15),
                            juce::Justification::centredLeft);
            }
            else
            {
                g.drawImage (picture ("Background/eq_slider_background.png"), bounds);
                // The handle is 25 x 18: subtracting 9 from the centre puts it at half height, and
                // the shift of 1.5 centres it on a track 22 wide.
                g.drawImage (picture ("ButtonImage/eq_slider.png"),
                             {bounds.getX() - 1.5f, bounds.getCentreY() - 9, 25, 18});
                g.setFont (10.0f);
                g.drawText (name, bounds.withY (bounds.getBottom()).withWidth (50).withHeight (12),
                            juce::Justification::centredLeft);
            }
        }
    }
    return page;
}
/** Every screen's pictures in place, by screen; English and Chinese side by side. */
void screenPictures (Sheet& sheet)
{
    using namespace screen_previews;
    const auto en = Language::english, zh = Language::chinese;
    sheet.heading ("Editor screen at 1.0 (ZR300, factory bank, EQ page) and 0.8 (ZR30, user bank, cabinet page)");
    sheet.place (editorScreen (false, Bank::factory, en, 1.0f, false));
    sheet.place (editorScreen (true, Bank::user, zh, 0.8f, true));
    sheet.heading ("Editor screen at 2.0, shown at half size: no bank (ZR300), cabinet page");
    sheet.place (editorScreen (false, Bank::none, en, 2.0f, true), 0.5f);
    sheet.place (editorScreen (true, Bank::factory, zh, 2.0f, false), 0.5f);
    sheet.heading ("Signal-chain editor at 1.0 and 0.8");
    sheet.place (chainEditor (en, 1.0f));
    sheet.place (chainEditor (zh, 0.8f));
    sheet.heading ("CTRL/EXP dialog pages at 1.0: CTRL, EXP 1, EXP 2, quick knobs (ZR300, then ZR30)");
    for (const auto language : {en, zh})
    {
        // Gives each language a row of its own. For the first language the heading has already
        // left an empty row, so this adds no space.
        sheet.newRow();
        // Only the last page in Chinese is rendered for the ZR30; the other seven pictures show
        // the ZR300.
        for (int page = 0; page < 4; ++page)
            sheet.place (ctrlExpDialog (language, page == 3 && language == zh, page, 1.0f), 0.66f);
    }
    sheet.heading ("CTRL/EXP dialog at 2.0, shown at half size");
    sheet.place (ctrlExpDialog (en, false, 1, 2.0f), 0.5f);
    sheet.place (ctrlExpDialog (zh, true, 3, 2.0f), 0.5f);
    sheet.heading ("Global settings screens at 1.0: ZR300 pedal, one and two footswitches; ZR30 two footswitches");
    for (const auto language : {en, zh})
    {
        sheet.newRow();
        for (int type = 0; type < 3; ++type)
            sheet.place (settingsScreen (language, false, type, 1.0f), 0.5f);
        sheet.place (settingsScreen (language, true, 2, 1.0f), 0.5f);
    }
    sheet.heading ("Settings pages at 1.0: About, firmware update, Help and MIDI buttons (ZR300; ZR30 in Chinese)");
    for (const auto language : {en, zh})
    {
        sheet.newRow();
        // The language also selects the model here: English pages show the ZR300, Chinese ones the
        // ZR30.
        for (int page = 0; page < 3; ++page)
            sheet.place (settingsPage (language, language == zh, page, 1.0f), 0.6f);
    }
    sheet.heading ("Settings screen at 2.0, shown at quarter size");
    sheet.place (settingsScreen (zh, false, 2, 2.0f), 0.25f);
    sheet.place (settingsPage (en, true, 1, 2.0f), 0.25f);
}
} // namespace

TEST (ContactSheet, EveryPictureDecodesAndTheSheetIsWritten)
{
    const auto root = builtDataFolder();
    // Searches the subfolders too, so pictures that are never placed on the sheet are checked as
    // well. EXPECT keeps the loop going, and each broken file is named by its relative path.
    for (const auto& entry : juce::RangedDirectoryIterator (root, true, "*.png", juce::File::findFiles))
    {
        EXPECT_TRUE (juce::ImageFileFormat::loadFrom (entry.getFile()).isValid())
            << entry.getFile().getRelativePathFrom (root);
    }

    auto catalogue = juce::XmlDocument::parse (root.getChildFile ("File/algorithm.xml"));
    ASSERT_NE (catalogue, nullptr);
    // Picture paths without repeats, in catalogue order; effects sharing a picture add it once.
    std::vector<juce::String> effectPictures;
    // These point into the parsed catalogue, which must stay alive until the parameter pages are
    // drawn.
    std::vector<const juce::XmlElement*> previews;
    for (auto* module : catalogue->getChildByName ("Modules")->getChildIterator())
        for (auto* algorithm : module->getChildIterator())
        {
            // Entries without a name are skipped, which is why the picture for user IRs is added
            // by hand after the loop.
            if (algorithm->getStringAttribute ("Name").isNotEmpty() &&
                std::find (effectPictures.begin(), effectPictures.end(), algorithm->getStringAttribute ("Image")) ==
                    effectPictures.end())
                effectPictures.push_back (algorithm->getStringAttribute ("Image"));
            if (juce::StringArray{"Auto Wah", "Modern Metal", "Harmonizer", "Tape Echo", "Band EQ 10", "Para EQ"}
                    .contains (algorithm->getStringAttribute ("Name")))
                previews.push_back (algorithm);
        }
    effectPictures.push_back ("Image/CAB/User IR.png");

    // The height is an upper limit, as the layout is known only once everything is drawn. Whatever
    // lies below 16000 is lost; the unused rest is cropped before writing.
    juce::Image sheetImage (juce::Image::ARGB, kSheetWidth, 16000, true);
    int usedHeight = 0;
    {
        // This scope ends the drawing context before the image is read for writing.
        juce::Graphics g (sheetImage);
        g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
        g.fillAll (kSheetBackground);
        Sheet sheet (g);
        sheet.heading ("Controls at window scales 0.8, 1.0, 1.5 and 2.0");
        for (const auto s : {0.8f, 1.0f, 1.5f, 2.0f})
            controlsAtScale (sheet, s);
        sheet.heading ("Module tiles at 1.0 and 2.0; microphones");
        for (const auto s : {1.0f, 2.0f})
            for (const auto* module : {"FX1", "FX2", "AMP", "NR", "CAB", "EQ", "FX3", "DLY", "RVB"})
                sheet.place (juce::String ("Background/") + module + ".png", 61 * s, 61 * s);
        for (const auto* mic : {"Dynamic", "Condenser", "Ribbon", "Small Condenser"})
            sheet.place (juce::String ("MIC/") + mic + ".png", 80, 80);
        sheet.heading ("Parameter pages at 1.0; EQ page backgrounds");
        for (const auto* algorithm : previews)
        {
            const auto page = pagePreview (*algorithm);
            sheet.place (page, page.getBounds().toFloat(), 448, 266);
        }
        sheet.place ("Background/eq_background.png", 409, 185);
        sheet.place ("Background/background_50.png", 409, 185);
        sheet.heading ("Cabinet page at 1.0: the cabinet, the ball by distance (Cab_mic 1 to 20)");
        sheet.place ("Background/CabBackGround.png", 205, 205);
        for (int n = 1; n <= 20; ++n)
            sheet.place ("Cab_mic/" + juce::String (n) + ".png", 50, 50);
        sheet.heading ("Effect pictures at 1.0");
        for (const auto& path : effectPictures)
            sheet.place (path, 140, 92);
        screenPictures (sheet);
        // Closes the last row so that y lies below its pictures; without this the crop would cut
        // them off.
        sheet.newRow();
        usedHeight = sheet.y + 10;
    }
    const auto sheetFile = juce::File (ORVANE_BUILD_DIR).getChildFile ("test-output/contact-sheet.png");
    sheetFile.getParentDirectory().createDirectory();
    // FileOutputStream appends to an existing file, so a sheet from an earlier run would otherwise
    // stay in front of the new one.
    sheetFile.deleteFile();
    juce::FileOutputStream out (sheetFile);
    ASSERT_TRUE (out.openedOk());
    // The smaller of the two heights keeps the crop inside the image if the layout ran past its
    // end.
    EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (
        sheetImage.getClippedImage ({0, 0, kSheetWidth, juce::jmin (usedHeight, sheetImage.getHeight())}), out));
}
