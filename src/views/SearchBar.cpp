/*
 * Wraps one text field whose events go directly to the owner, and draws the rounded outline around
 * it while the field's own outline stays transparent.
 */
#include "views/SearchBar.h"

#include "widgets/DefaultLookAndFeel.h"

namespace
{
constexpr float kFontHeight = 12.0f;
/** The right part of the bar that the field leaves empty. */
constexpr int kRightGap = 30;
constexpr int kFieldInset = 2;
const juce::Colour outlineColour{0xff999999};
} // namespace

SearchBar::SearchBar (juce::TextEditor::Listener* listener)
    : owner (listener)
{
    addAndMakeVisible (editor);
    editor.setMultiLine (false);
    editor.setJustification (juce::Justification::centredLeft);
    editor.setTextToShowWhenEmpty (juce::translate ("Search"), juce::Colours::grey);
    if (owner != nullptr)
        editor.addListener (owner);
    editor.setColour (juce::TextEditor::outlineColourId, juce::Colour (0x00ffffff));
    editor.setLookAndFeel (&noBordsLook);
    editor.setFont (scaledFont (kFontHeight));
    editor.setSelectAllWhenFocused (true);
}

SearchBar::~SearchBar()
{
    if (owner != nullptr)
        editor.removeListener (owner);
    editor.setLookAndFeel (nullptr);
}

void SearchBar::paint (juce::Graphics& g)
{
    g.setColour (outlineColour);
    // Inset 2 pixels at the left and right: a bar 200 wide gets an outline from x 2 to 198.
    g.drawRoundedRectangle (2.0f, 0.0f, (float)(getWidth() - 4), (float)getHeight(), 11.0f, 1.0f);
}

void SearchBar::resized()
{
    const auto font = scaledFont (kFontHeight);
    editor.setFont (font);
    // setFont covers only text added later, so text already typed is changed here.
    editor.applyFontToAllText (font);

    auto area = getLocalBounds();
    // A 200 by 24 bar gives a field of 166 by 20 at (2, 2); a bar narrower than the gap leaves no
    // width.
    area.removeFromRight (juce::jmin (area.getWidth(), kRightGap));
    editor.setBounds (area.reduced (kFieldInset));
}
