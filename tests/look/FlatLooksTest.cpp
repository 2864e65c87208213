// The flat button looks: a flat background in every mouse state, and their text-button fonts.
#include "LookTestSupport.h"

#include "widgets/ButtonLookAndFeel.h"
#include "widgets/GroupButtonLookAndFeel.h"
#include "widgets/NoBordsLook.h"
#include "widgets/NoBordsLookAndFeel.h"
#include "widgets/SliderLookAndFeel.h"

#include <gtest/gtest.h>

using namespace looktest;

TEST (FlatLooks, ButtonBackgroundIsTheButtonsColourInEveryStateWithoutOutline)
{
    NoBordsLook noBords;
    GroupButtonLookAndFeel group;
    for (juce::LookAndFeel_V4* look : std::initializer_list<juce::LookAndFeel_V4*>{&noBords, &group})
    {
        juce::TextButton button ("User");
        button.setLookAndFeel (look);
        // Two distinct colours, so a look that ignores the toggle state cannot pass.
        button.setColour (juce::TextButton::buttonColourId, juce::Colours::red);
        button.setColour (juce::TextButton::buttonOnColourId, juce::Colours::blue);
        button.setSize (30, 12);
        for (const bool on : {false, true})
        {
            button.setToggleState (on, juce::dontSendNotification);
            const auto colour = on ? juce::Colours::blue : juce::Colours::red;
            // Down without over is left out, since a mouse button is pressed while the pointer is
            // on the button.
            for (const auto& [over, down] : {std::pair{false, false}, {true, false}, {true, true}})
            {
                // Calls the look directly with each mouse state; the expected colour is the same
                // for all three, so any highlight fails.
                const auto image = render (
                    30, 12, [&] (juce::Graphics& g) { look->drawButtonBackground (g, button, colour, over, down); });
                // The fill covers 29 x 11 of the 30 x 12 image. The next two checks confirm that
                // column 29 and row 11 stay transparent.
                EXPECT_EQ (boundsOf (image, colour, 0), juce::Rectangle<int> (0, 0, 29, 11));
                EXPECT_EQ (image.getPixelAt (29, 5).getAlpha(), 0);
                EXPECT_EQ (image.getPixelAt (5, 11).getAlpha(), 0);
            }
            // What the button itself paints: its own colour for the toggle state, no frame.
            const auto snapshot = button.createComponentSnapshot (button.getLocalBounds());
            // Here the button picks the colour itself, and the corner pixel would show an outline
            // if there were one.
            EXPECT_EQ (snapshot.getPixelAt (0, 0), colour) << on;
        }
        button.setLookAndFeel (nullptr);
    }
}

TEST (FlatLooks, TextButtonFontsFollowTheUiScale)
{
    NoBordsLookAndFeel noBords;
    GroupButtonLookAndFeel group;
    ButtonLookAndFeel plain;
    SliderLookAndFeel settings;
    // Font heights at scale 1.0; at 1.5 the test expects 15 for the 10s and 18 for the 12s.
    const std::pair<juce::LookAndFeel_V4*, float> cases[] = {
        {&noBords, 10.0f}, {&group, 12.0f}, {&plain, 12.0f}, {&settings, 10.0f}};
    juce::TextButton button;
    for (const auto& [look, height] : cases)
    {
        ScopedScale scale (1.5f);
        // The button height passed is 20 in every case, so the result has to come from the scale.
        EXPECT_FLOAT_EQ (look->getTextButtonFont (button, 20).getHeight(), height * 1.5f);
    }
}
