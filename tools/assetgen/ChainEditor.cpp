// The signal-chain order editor: its background over the whole editor screen (the screen dimmed,
// a card with nine places for the module items) and its OK and Cancel buttons. The background's
// name is not translated, so it carries no words: the places are numbered, the flow is drawn.
#include "Drawing.h"
#include "Texts.h"

namespace assetgen
{
namespace
{
// The editor's layout at scale 1: the strip of items at (216, 140), each item 80 x 80; OK at
// (450, 236) and Cancel at (650, 236), 74 x 33.
constexpr float kStripX = 216.0f, kStripY = 140.0f, kItem = 80.0f;
constexpr int kItems = 9;

void chainBackground (juce::Graphics& g, float w, float h)
{
    g.setColour (juce::Colours::black.withAlpha (0.72f));
    g.fillRect (0.0f, 0.0f, w, h);

    const juce::Rectangle<float> card (186.0f, 100.0f, 780.0f, 190.0f);
    g.setColour (juce::Colours::black.withAlpha (0.4f));
    g.fillRoundedRectangle (card.translated (0.0f, 6.0f).expanded (3.0f), 14.0f);
    drawFramedPanel (g, card, 0.97f, 12.0f);

    const auto y = kStripY + kItem * 0.5f;
    for (int i = 0; i < kItems; ++i)
    {
        const juce::Rectangle<float> place (kStripX + kItem * (float)i, kStripY, kItem, kItem);
        g.setColour (juce::Colours::black.withAlpha (0.28f));
        g.fillRoundedRectangle (place.reduced (4.0f), 6.0f);
        g.setColour (palette::gold.withAlpha (0.12f));
        g.drawRoundedRectangle (place.reduced (4.5f), 6.0f, 1.0f);
        drawText (g, juce::String (i + 1), place.withY (kStripY - 16.0f).withHeight (14.0f), 10.0f,
                  palette::gold.withAlpha (0.7f));
    }

    // The signal enters at the left and leaves at the right of the places.
    g.setColour (palette::gold.withAlpha (0.6f));
    const auto first = kStripX, last = kStripX + kItem * (float)kItems;
    g.drawEllipse (juce::Rectangle<float> (9.0f, 9.0f).withCentre ({first - 16.0f, y}), 1.5f);
    g.drawLine (first - 11.0f, y, first - 3.0f, y, 1.5f);
    g.drawLine (last + 3.0f, y, last + 12.0f, y, 1.5f);
    juce::Path head;
    head.addTriangle (last + 12.0f, y - 4.0f, last + 12.0f, y + 4.0f, last + 19.0f, y);
    g.fillPath (head);

    g.setColour (palette::gold.withAlpha (0.25f));
    g.fillRect (card.getX() + 24.0f, 228.0f, card.getWidth() - 48.0f, 1.0f);
}

const PictureRegistrar chainEditor (
    [] (std::vector<Picture>& pictures)
    {
        pictures.push_back ({"Background/signalChainBackground.png", 1000, 572, chainBackground});
        textButtonForLanguages (pictures, "sureImage", 74, 33,
                                [] (Language l, juce::Graphics& g, juce::Rectangle<float> area, ButtonState state)
                                {
                                    goldButtonFace (g, area.reduced (0.0f, 2.0f), state);
                                    drawShrunkText (g, tr (l, "OK"), area.reduced (8.0f, 2.0f), 14.0f,
                                                    palette::background);
                                });
        textButtonForLanguages (pictures, "cancelImage", 74, 33,
                                [] (Language l, juce::Graphics& g, juce::Rectangle<float> area, ButtonState state)
                                {
                                    drawButtonFace (g, area.reduced (0.0f, 2.0f), state);
                                    drawShrunkText (g, tr (l, "Cancel"), area.reduced (8.0f, 2.0f), 14.0f,
                                                    iconColour (state));
                                });
    });
} // namespace
} // namespace assetgen
