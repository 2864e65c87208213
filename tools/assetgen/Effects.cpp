// One picture per catalogue entry, at the entry's "Image" path: pedals for the stomp effects, amps,
// speaker cabinets sized by their speakers, rack EQs, and a placeholder for the user IR slots.
#include "Catalogue.h"
#include "Drawing.h"

#include <map>

namespace assetgen
{
namespace
{
// Turns catalogue entries into small product pictures using only vector drawing. At registration
// each distinct image path gets one callback holding its own copy of an entry; when that callback
// runs, drawEffect picks a drawing routine from the entry's module, name and fader count. The
// routines share no mutable state: colours, knob positions and fader levels are computed from the
// entry's fields, so an unchanged entry gives the same picture on every run. Most layout numbers
// are fixed pixel offsets chosen for this canvas size, so changing the size means rechecking them.
constexpr int kPictureWidth = 140;
constexpr int kPictureHeight = 92;

// Looks up a base hue by category, then shifts it by the entry's name, so effects of one category
// look related but not identical. A category missing from the table falls back to mid grey instead
// of failing; the match is exact, including case.
juce::Colour categoryColour (const CatalogueEntry& entry)
{
    static const std::map<juce::String, juce::uint32> colours{
        {"Dynamics", 0xff2f6fa8},   {"Filter", 0xff7b4fa3},     {"Boost", 0xffd0a040},    {"Overdrive", 0xff3f8f55},
        {"Distortion", 0xffd06a2a}, {"Fuzz", 0xffb8342e},       {"Lo-Fi", 0xff6d7076},    {"Gate", 0xff4a4d54},
        {"EQ", 0xff8c8f96},         {"Modulation", 0xff2a9a9a}, {"Pitch", 0xff8e5fc0},    {"Delay", 0xff3460b0},
        {"Reverb", 0xff5a4fb0},     {"Clean", 0xffc9c2b0},      {"Crunch", 0xffc9a25a},   {"Lead", 0xff33302c},
        {"High Gain", 0xff8e2a2a},  {"Bass", 0xff2d4f7a},       {"Acoustic", 0xff9a6a3a},
    };
    const auto found = colours.find (entry.category);
    return variantOf (juce::Colour (found != colours.end() ? found->second : 0xff707070), entry.name);
}

// Maps a proportion of 0 to 1 onto a 270 degree sweep: 0 points to -135 degrees, 0.5 straight up
// and 1 to +135 degrees. The cap goes first because the pointer lies on top of it.
void drawSmallKnob (juce::Graphics& g, juce::Point<float> centre, float radius, float proportion)
{
    drawKnobCap (g, centre, radius);
    drawKnobPointer (g, centre, radius, juce::MathConstants<float>::pi * (-0.75f + 1.5f * proportion), palette::text);
}

/** A knob row centred at y over the width of the area. */
void drawKnobRow (juce::Graphics& g, juce::Rectangle<float> area, int count, float radius, const juce::String& seed)
{
    // The width is split into equal cells with a knob in the middle of each, so count must be at
    // least 1; the callers clamp it. Three knobs over 54 give cells of 18, with centres at 9, 27
    // and 45.
    const auto step = area.getWidth() / (float)count;
    for (int i = 0; i < count; ++i)
    {
        // Each knob takes its own three bits of the seed's hash, giving one of eight positions
        // from 0/7 to 7/7. The settings look random yet stay the same between runs, and change if
        // the seed text does. Seven knobs shift by at most 18, well inside a 32-bit hash.
        const auto proportion = (float)((seed.hashCode() >> (i * 3)) & 7) / 7.0f;
        drawSmallKnob (g, {area.getX() + step * ((float)i + 0.5f), area.getCentreY()}, radius, proportion);
    }
}

void drawPedal (juce::Graphics& g, float w, float h, const CatalogueEntry& entry)
{
    const auto colour = categoryColour (entry);
    // At the registered height of 92 the body is 86 high and runs from y 3 to 89. The plate and
    // lamp below are placed from its top and the footswitch from its bottom, so a change of height
    // moves them relative to each other.
    const auto body = juce::Rectangle<float> (64.0f, h - 6.0f).withCentre ({w * 0.5f, h * 0.5f});
    g.setColour (juce::Colours::black.withAlpha (0.5f));
    g.fillRoundedRectangle (body.translated (1.5f, 2.0f), 6.0f);
    g.setGradientFill (juce::ColourGradient (colour.brighter (0.25f), body.getX(), body.getY(), colour.darker (0.35f),
                                             body.getRight(), body.getBottom(), false));
    g.fillRoundedRectangle (body, 6.0f);
    g.setColour (juce::Colours::white.withAlpha (0.25f));
    g.drawRoundedRectangle (body.reduced (0.5f), 6.0f, 1.0f);

    // The clamp keeps at least one knob on a pedal whose entry lists none, and at most two rows of
    // three, which is all the space above the name plate holds.
    const auto knobs = juce::jlimit (1, 6, entry.knobs);
    // Two rows take y 10 to 44 and a single row y 10 to 30; the name plate starts at y 47, so both
    // end above it.
    const auto top = body.reduced (5.0f).withHeight (knobs > 3 ? 34.0f : 20.0f).translated (0.0f, 2.0f);
    if (knobs > 3)
    {
        drawKnobRow (g, top.withHeight (17.0f), 3, 6.5f, entry.name);
        // The suffix gives the second row a different hash, so it does not simply repeat the knob
        // positions of the first. Five knobs become a row of three and a row of two.
        drawKnobRow (g, top.withTrimmedTop (17.0f), knobs - 3, 6.5f, entry.name + "2");
    }
    else
        drawKnobRow (g, top, knobs, 7.5f, entry.name);

    auto plate =
        juce::Rectangle<float> (body.getWidth() - 8.0f, 16.0f).withCentre ({body.getCentreX(), body.getY() + 52.0f});
    g.setColour (juce::Colours::black.withAlpha (0.55f));
    g.fillRoundedRectangle (plate, 3.0f);
    drawFittedText (g, entry.name, plate.reduced (2.0f, 0.0f), palette::text, 8.5f);

    drawLamp (g, juce::Rectangle<float> (9.0f, 9.0f).withCentre ({body.getCentreX(), body.getY() + 66.0f}), true,
              palette::red);
    const auto footswitch = juce::Point<float> (body.getCentreX(), body.getBottom() - 10.0f);
    g.setColour (juce::Colour (0xffc8cbd0));
    g.fillEllipse (juce::Rectangle<float> (14.0f, 14.0f).withCentre (footswitch));
    drawKnobCap (g, footswitch, 5.5f);
}

void drawAmp (juce::Graphics& g, float w, float h, const CatalogueEntry& entry)
{
    const auto accent = categoryColour (entry);
    // These categories are drawn as a separate head, 50 high, with part of a cabinet under it; the
    // others become a combo that fills nearly the whole height.
    const bool head = entry.category == "Lead" || entry.category == "High Gain" || entry.category == "Bass";
    const auto box = juce::Rectangle<float> (124.0f, head ? 50.0f : h - 8.0f).withCentre ({w * 0.5f, h * 0.5f});
    const auto tolex = entry.category == "Acoustic" ? juce::Colour (0xff6b4423) : juce::Colour (0xff1f2023);
    g.setColour (juce::Colours::black.withAlpha (0.5f));
    g.fillRoundedRectangle (box.translated (1.5f, 2.0f), 5.0f);
    g.setColour (tolex);
    g.fillRoundedRectangle (box, 5.0f);
    g.setColour (juce::Colours::white.withAlpha (0.18f));
    g.drawRoundedRectangle (box.reduced (0.5f), 5.0f, 1.0f);

    // Control panel with knobs and a pilot lamp.
    const auto panel = box.reduced (6.0f).withHeight (18.0f);
    g.setGradientFill (juce::ColourGradient (accent.brighter (0.3f), panel.getX(), panel.getY(), accent.darker (0.3f),
                                             panel.getX(), panel.getBottom(), false));
    g.fillRoundedRectangle (panel, 2.5f);
    // The right 16 of the panel is kept for the pilot lamp, which leaves 96 for the knobs. At the
    // upper limit of seven, each cell is about 13.7 wide and a knob 11, so they do not touch.
    drawKnobRow (g, panel.withTrimmedRight (16.0f), juce::jlimit (3, 7, entry.knobs), 5.5f, entry.name);
    drawLamp (g, panel.withTrimmedLeft (panel.getWidth() - 16.0f).reduced (3.0f), true, palette::red);

    // Grille with the model name as a logo.
    const auto grille = box.reduced (6.0f).withTrimmedTop (22.0f);
    const auto cloth = entry.category == "Clean" || entry.category == "Acoustic" ? juce::Colour (0xff8a7f68)
                                                                                 : juce::Colour (0xff3a3b3f);
    g.setColour (cloth);
    g.fillRoundedRectangle (grille, 2.0f);
    {
        // The saved state limits the clip to this block; without the restore, the logo and the
        // cabinet below would be cut to the grille as well.
        juce::Graphics::ScopedSaveState clip (g);
        g.reduceClipRegion (grille.toNearestInt());
        g.setColour (cloth.darker (0.35f));
        // Each line rises at 45 degrees, moving right by the grille's height. Starting one height
        // left of the grille lets the lines cover its upper left corner too, and the clip removes
        // what sticks out.
        for (float x = grille.getX() - grille.getHeight(); x < grille.getRight(); x += 4.0f)
            g.drawLine (x, grille.getBottom(), x + grille.getHeight(), grille.getY(), 0.6f);
    }
    const auto logo = juce::Rectangle<float> (grille.getWidth() * 0.8f, 12.0f).withCentre (grille.getCentre());
    drawFittedText (g, entry.name, logo, head ? palette::goldBright : juce::Colour (0xfff4efe2), 10.0f);

    if (head) // a glimpse of the cabinet below the head
    {
        // For a picture 92 high the head ends at y 71, so this is 19 high, centred at 82.5, and
        // runs from y 73 to the bottom edge.
        const auto cab = juce::Rectangle<float> (120.0f, h - box.getBottom() - 2.0f)
                             .withCentre ({w * 0.5f, (box.getBottom() + h) * 0.5f + 1.0f});
        g.setColour (juce::Colour (0xff1a1b1e));
        g.fillRect (cab);
        g.setColour (juce::Colour (0xff3a3b3f));
        g.fillRect (cab.reduced (5.0f, 3.0f));
    }
}

/** Speaker columns and rows from a size like "4x12"; larger speakers get larger cones. */
void drawCabinet (juce::Graphics& g, float w, float h, const CatalogueEntry& entry)
{
    // Takes the last word of the name, so "4x12" gives count 4 and inches 12. A last word without
    // an "x" or digits parses as zeros, which draws one speaker in a box 50 high.
    const auto size = entry.name.fromLastOccurrenceOf (" ", false, false);
    const auto count = size.upToFirstOccurrenceOf ("x", false, false).getIntValue();
    const auto inches = size.fromFirstOccurrenceOf ("x", false, false).getIntValue();
    // The grid is at most 2 by 2: a count of 2 or 3 gives two side by side, and 4 or more gives
    // four.
    const auto columns = count >= 2 ? 2 : 1;
    const auto rows = count >= 4 ? 2 : 1;
    // Larger speakers and more of them make a larger box; a 4x12 fills the picture's height.
    const auto boxHeight = rows == 2 ? h - 4.0f : 50.0f + (float)inches * 2.6f;
    // The 18 covers the margins above and below the speakers. A 4x12 is 88 high with cones of 35,
    // so 84 wide; a 2x12 is 81.2 high with cones of 63.2 and would be 140.4 wide, so it is capped
    // at 136 to stay inside the picture.
    const auto cone = (boxHeight - 18.0f) / (float)rows;
    const auto box = juce::Rectangle<float> (juce::jmin (w - 4.0f, (float)columns * cone + 14.0f), boxHeight)
                         .withCentre ({w * 0.5f, h * 0.5f});
    const auto tolex = variantOf (juce::Colour (0xff2a2b2f), entry.name);
    g.setColour (juce::Colours::black.withAlpha (0.5f));
    g.fillRoundedRectangle (box.translated (1.5f, 2.0f), 4.0f);
    g.setColour (tolex);
    g.fillRoundedRectangle (box, 4.0f);
    g.setColour (palette::gold.withAlpha (0.5f));
    g.drawRoundedRectangle (box.reduced (2.0f), 3.0f, 0.8f);

    // The grille cloth tells the voicings apart.
    static const std::map<juce::String, juce::uint32> cloths{
        {"Vintage", 0xff8f8160}, {"Modern", 0xff2e2f33}, {"Bright", 0xff9a9ea6}, {"Warm", 0xff6e5440},
        {"Dark", 0xff232427},    {"Tight", 0xff3b3c40},  {"Open", 0xffa59472},   {"Boutique", 0xff5e2b2b},
        {"Studio", 0xff55585e},  {"Classic", 0xff7d6f55}};
    // The first word of the name selects the cloth; an unlisted word gets a neutral dark grey.
    const auto voice = cloths.find (entry.name.upToFirstOccurrenceOf (" ", false, false));
    // The extra trim at the bottom leaves a strip of 12 under the baffle, where the name is
    // written last.
    const auto baffle = box.reduced (6.0f).withTrimmedBottom (6.0f);
    g.setColour (juce::Colour (voice != cloths.end() ? voice->second : 0xff3b3c40));
    g.fillRect (baffle);
    const auto cellW = baffle.getWidth() / (float)columns;
    const auto cellH = baffle.getHeight() / (float)rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
        {
            const auto centre = juce::Point<float> (baffle.getX() + cellW * ((float)c + 0.5f),
                                                    baffle.getY() + cellH * ((float)r + 0.5f));
            // Using the smaller cell side keeps the cones round and inside their cells when the
            // box width was capped; 0.44 instead of 0.5 leaves a gap between neighbours.
            const auto radius = juce::jmin (cellW, cellH) * 0.44f;
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xff17181a), centre.x, centre.y,
                                                     juce::Colour (0xff4a4c51), centre.x + radius, centre.y, true));
            g.fillEllipse (juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre));
            g.setColour (juce::Colour (0xff8a8d93));
            g.fillEllipse (juce::Rectangle<float> (radius * 0.6f, radius * 0.6f).withCentre (centre));
        }
    drawFittedText (g, entry.name, box.withTrimmedTop (box.getHeight() - 8.0f).reduced (4.0f, 0.0f),
                    palette::goldBright, 6.5f);
}

void drawUserIR (juce::Graphics& g, float w, float h)
{
    const auto box = juce::Rectangle<float> (96.0f, 80.0f).withCentre ({w * 0.5f, h * 0.5f});
    drawPanel (g, box, 5.0f, palette::panel);
    juce::Path outline;
    outline.addRoundedRectangle (box.reduced (5.0f), 3.0f);
    juce::Path dashed;
    const float dashes[] = {4.0f, 3.0f};
    // The result is already the outline of the dashes, 4 on and 3 off, so it is filled below
    // rather than stroked.
    juce::PathStrokeType (1.0f).createDashedStroke (dashed, outline, dashes, 2);
    g.setColour (palette::gold.withAlpha (0.7f));
    g.fillPath (dashed);
    juce::Path impulse; // a decaying impulse response
    const auto area = box.reduced (12.0f, 22.0f).translated (0.0f, -4.0f);
    impulse.startNewSubPath (area.getX(), area.getCentreY());
    for (int i = 0; i <= 60; ++i)
    {
        const auto t = (float)i / 60.0f;
        // The factor falls from 1 to about 0.007 across the width while the cosine makes a little
        // over six swings. With 60 steps each swing gets about nine points, enough to look smooth;
        // a faster cosine needs more steps.
        const auto amplitude = std::exp (-5.0f * t) * std::cos (t * 40.0f);
        impulse.lineTo (area.getX() + area.getWidth() * t, area.getCentreY() - amplitude * area.getHeight() * 0.5f);
    }
    g.setColour (palette::goldBright);
    g.strokePath (impulse, juce::PathStrokeType (1.4f));
    drawFittedText (g, "IR", box.withTrimmedTop (box.getHeight() - 20.0f), palette::text, 11.0f);
}

void drawRackEq (juce::Graphics& g, float w, float h, const CatalogueEntry& entry)
{
    const auto box = juce::Rectangle<float> (128.0f, 70.0f).withCentre ({w * 0.5f, h * 0.5f});
    drawPanel (g, box, 4.0f, juce::Colour (0xff2e3035));
    // Keeps the division below valid for an entry without faders, although drawEffect sends only
    // entries with at least one here.
    const auto faders = juce::jmax (1, entry.faders);
    const auto area = box.reduced (10.0f, 8.0f).withTrimmedBottom (12.0f);
    const auto step = area.getWidth() / (float)faders;
    for (int i = 0; i < faders; ++i)
    {
        const auto x = area.getX() + step * ((float)i + 0.5f);
        g.setColour (juce::Colours::black.withAlpha (0.7f));
        g.fillRoundedRectangle (x - 1.5f, area.getY(), 3.0f, area.getHeight(), 1.5f);
        // A sine over the index gives a wavy curve between 0.15 and 0.85, so handles stay clear of
        // the slot ends. The fader count shifts the phase, so EQs with different counts show
        // different curves.
        const auto level = 0.5f + 0.35f * std::sin ((float)i * 1.3f + (float)faders);
        const auto y = area.getY() + area.getHeight() * (1.0f - level);
        g.setColour (palette::gold);
        // Handles narrow as faders crowd together: ten faders have a step of 10.8 and handles 8.8
        // wide, while five have a step of 21.6 and stop at 10.
        g.fillRoundedRectangle (juce::jmin (step - 2.0f, 10.0f) * -0.5f + x, y - 2.5f, juce::jmin (step - 2.0f, 10.0f),
                                5.0f, 1.0f);
    }
    drawFittedText (g, entry.name, box.withTrimmedTop (box.getHeight() - 14.0f).reduced (6.0f, 0.0f), palette::text,
                    8.5f);
}

// The order of tests matters for the last two cases: an EQ without faders falls through to the
// pedal, as does any module not named here. A cabinet with an empty name is taken as a user IR
// slot, which also keeps drawCabinet from parsing an empty name.
void drawEffect (juce::Graphics& g, float w, float h, const CatalogueEntry& entry)
{
    if (entry.module == "AMP")
        drawAmp (g, w, h, entry);
    else if (entry.module == "CAB")
        entry.name.isEmpty() ? drawUserIR (g, w, h) : drawCabinet (g, w, h, entry);
    else if (entry.module == "EQ" && entry.faders > 0)
        drawRackEq (g, w, h, entry);
    else
        drawPedal (g, w, h, entry);
}

// Nothing refers to this object by name; constructing it at static initialisation hands over the
// function that adds the pictures.
const PictureRegistrar effects (
    [] (std::vector<Picture>& pictures)
    {
        juce::StringArray seen; // the ten user IR slots share one picture
        for (const auto& entry : catalogueEntries())
            if (entry.image.isNotEmpty() && !seen.contains (entry.image))
            {
                // The first entry with a given path decides the picture; later entries with the
                // same path are skipped, even if their other fields differ.
                seen.add (entry.image);
                // The entry is captured by value, so the callback can run after this loop has
                // ended without depending on the loop's reference.
                pictures.push_back ({entry.image, kPictureWidth, kPictureHeight,
                                     [entry] (juce::Graphics& g, float w, float h) { drawEffect (g, w, h, entry); }});
            }
    });
} // namespace
} // namespace assetgen
