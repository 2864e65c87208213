/*
 * Paints a tips picture scaled to the overlay's width and lets its one button detach the overlay
 * from its parent, leaving ownership untouched.
 */
#include "app/TipsView.h"

#include "widgets/Pictures.h"

DemoVersionTip::DemoVersionTip()
{
    skipButton.setButtonText (juce::translate ("Skip"));
    skipButton.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    skipButton.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
    addAndMakeVisible (skipButton);
    skipButton.setLookAndFeel (&buttonLook);
    skipButton.addListener (this);
}

DemoVersionTip::~DemoVersionTip()
{
    skipButton.removeListener (this);
    skipButton.setLookAndFeel (nullptr);
}

void DemoVersionTip::paint (juce::Graphics& g)
{
    // The file name is translated too, so the current language selects the picture.
    const auto picture = loadPicture ("Background/" + juce::translate ("tips"));
    if (!picture.isValid())
        return;
    const auto w = getWidth();
    // The product is formed in 64 bits before dividing: width 1000 with a 2000 x 1144 picture
    // gives height 572.
    const auto h = (int)((juce::int64)w * picture.getHeight() / picture.getWidth());
    g.drawImage (picture, 0, 0, w, h, 0, 0, picture.getWidth(), picture.getHeight());
}

void DemoVersionTip::resized()
{
    skipButton.setBounds ((getWidth() - 60) / 2, getHeight() - 70, 60, 30);
}

void DemoVersionTip::buttonClicked (juce::Button*)
{
    if (auto* parent = getParentComponent())
        parent->removeChildComponent (this);
}
