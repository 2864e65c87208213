#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The title bar of dialog windows: a gold frame on the left, top and right, the name in white,
    and a picture close button as the only title-bar button. */
class DocumentWindowLook : public juce::LookAndFeel_V4
{
public:
    DocumentWindowLook() = default;

    void drawDocumentWindowTitleBar (juce::DocumentWindow&, juce::Graphics&, int w, int h, int titleSpaceX,
                                     int titleSpaceW, const juce::Image* icon, bool drawTitleTextOnLeft) override;
    /** The close button only; no button for any other type. */
    juce::Button* createDocumentWindowButton (int buttonType) override;
    void positionDocumentWindowButtons (juce::DocumentWindow&, int titleBarX, int titleBarY, int titleBarW,
                                        int titleBarH, juce::Button* minimiseButton, juce::Button* maximiseButton,
                                        juce::Button* closeButton, bool positionTitleBarButtonsOnLeft) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DocumentWindowLook)
};

/** The gold frame of a dialog's content on its left, bottom and right edges; the title bar's frame
    closes it at the top. */
void drawDialogContentFrame (juce::Graphics& g, const juce::Component& content);
