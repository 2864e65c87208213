#include "widgets/DocumentWindowLook.h"

#include "widgets/Pictures.h"
#include "widgets/DefaultLookAndFeel.h"

namespace
{
/** A gold open frame over a w x h area: down the left edge, along the top or the bottom, up or down
    the right edge. */
void strokeOpenFrame (juce::Graphics& g, float w, float h, bool alongTheTop)
{
    const auto along = alongTheTop ? 0.0f : h;
    juce::Path frame;
    frame.startNewSubPath (0.0f, h - along);
    frame.lineTo (0.0f, along);
    frame.lineTo (w, along);
    frame.lineTo (w, h - along);
    g.setColour (lookColours::gold);
    g.strokePath (frame, juce::PathStrokeType (2.0f));
}
} // namespace

void drawDialogContentFrame (juce::Graphics& g, const juce::Component& content)
{
    strokeOpenFrame (g, (float)content.getWidth(), (float)content.getHeight(), false);
}

void DocumentWindowLook::drawDocumentWindowTitleBar (juce::DocumentWindow& window, juce::Graphics& g, int w, int h, int,
                                                     int, const juce::Image*, bool)
{
    strokeOpenFrame (g, (float)w, (float)h, true);

    g.setColour (juce::Colours::white);
    g.setFont (scaledFont (16.0f));
    g.drawText (window.getName(), juce::Rectangle<float> (10.0f, 0.0f, (float)(w - 40), (float)h),
                juce::Justification::left, true);
}

juce::Button* DocumentWindowLook::createDocumentWindowButton (int buttonType)
{
    if (buttonType != juce::DocumentWindow::closeButton)
        return nullptr;
    auto* button = new juce::ImageButton();
    setButtonPictures (*button, "close");
    return button;
}

void DocumentWindowLook::positionDocumentWindowButtons (juce::DocumentWindow&, int titleBarX, int, int titleBarW,
                                                        int titleBarH, juce::Button*, juce::Button*,
                                                        juce::Button* closeButton, bool)
{
    if (closeButton == nullptr)
        return;
    const auto side = juce::jmin (titleBarH - 6, 30);
    closeButton->setBounds (titleBarX + titleBarW - titleBarH, (titleBarH - side) / 2, side, side);
}
