/*
 * Draws dialog windows with a gold frame in two open parts: the title bar has the left, top and
 * right sides, and drawDialogContentFrame adds the left, bottom and right sides of the content. A
 * change to the colour or width of one part has to be made in the other too.
 */
#include "widgets/DocumentWindowLook.h"

#include "widgets/Pictures.h"
#include "widgets/DefaultLookAndFeel.h"

void DocumentWindowLook::drawDocumentWindowTitleBar (juce::DocumentWindow& window, juce::Graphics& g, int w, int h, int,
                                                     int, const juce::Image*, bool)
{
    juce::Path frame;
    frame.startNewSubPath (0.0f, (float)h);
    frame.lineTo (0.0f, 0.0f);
    frame.lineTo ((float)w, 0.0f);
    frame.lineTo ((float)w, (float)h);
    g.setColour (lookColours::gold);
    g.strokePath (frame, juce::PathStrokeType (2.0f));

    g.setColour (juce::Colours::white);
    g.setFont (scaledFont (16.0f));
    // The text runs from 10 to w - 30, clear of the right end, and a longer name is cut with an
    // ellipsis.
    g.drawText (window.getName(), juce::Rectangle<float> (10.0f, 0.0f, (float)(w - 40), (float)h),
                juce::Justification::left, true);
}

// The window owns the returned button; null means it has no button of that kind.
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
    // A bar 30 high gives a button of 24 placed 3 down; a bar 50 high gives the largest size, 30,
    // placed 10 down.
    const auto side = juce::jmin (titleBarH - 6, 30);
    closeButton->setBounds (titleBarX + titleBarW - titleBarH, (titleBarH - side) / 2, side, side);
}

void drawDialogContentFrame (juce::Graphics& g, const juce::Component& content)
{
    const auto w = (float)content.getWidth(), h = (float)content.getHeight();
    juce::Path frame;
    frame.startNewSubPath (0.0f, 0.0f);
    frame.lineTo (0.0f, h);
    frame.lineTo (w, h);
    frame.lineTo (w, 0.0f);
    g.setColour (lookColours::gold);
    // Butt caps end the sides exactly at the content's top edge, where the title bar's lines stop.
    g.strokePath (frame, juce::PathStrokeType (2.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}
