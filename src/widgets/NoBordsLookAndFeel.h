#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Fills a button's area less its right-most column and bottom row with the colour the framework
    passes; no outline, rounding or shading, the same in every mouse state. The flat looks share it. */
void drawFlatButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour);

/** Styles a slider's value box as white text on black with no visible outline, at rest or while
    editing; returns the label. The flat and slider looks share it. */
juce::Label* styleValueBox (juce::Label* label);

/** The flat general look of pages and dialogs: flat buttons, bare text fields, dark popup menus with
    a gold highlight, outlined combo boxes, white-on-black slider value boxes, a picture browse button
    for file-name choosers, small fonts at the UI scale. It sets no colours itself. */
class NoBordsLookAndFeel : public juce::LookAndFeel_V4
{
public:
    NoBordsLookAndFeel() = default;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void fillTextEditorBackground (juce::Graphics&, int width, int height, juce::TextEditor&) override;
    void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;
    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;
    juce::Font getPopupMenuFont() override;
    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY, int buttonW,
                       int buttonH, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    juce::Font getLabelFont (juce::Label&) override;
    juce::Label* createSliderTextBox (juce::Slider&) override;
    juce::Button* createFilenameComponentBrowseButton (const juce::String& text) override;
    void layoutFilenameComponent (juce::FilenameComponent&, juce::ComboBox* filenameBox,
                                  juce::Button* browseButton) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NoBordsLookAndFeel)
};
