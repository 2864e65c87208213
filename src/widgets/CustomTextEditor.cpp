/*
 * Implements a small number box and the marker that stands for a value it cannot show. Typing and
 * arrow clicks both put a number within the bounds into the field, store it and report it. Text
 * set through showText also raises the field's change notification, which comes back through
 * acceptTypedText; the marker is set without one. Code that reads the number must therefore check
 * for the marker first.
 */
#include "widgets/CustomTextEditor.h"

#include "widgets/DefaultLookAndFeel.h"
#include "widgets/Pictures.h"

void no_value::dim (juce::Component& control, bool dimmed)
{
    control.setAlpha (dimmed ? kAlpha : 1.0f);
}

void no_value::showIn (juce::TextEditor& field)
{
    // Dimmed as a combo box's text when nothing is selected.
    field.setColour (juce::TextEditor::textColourId,
                     field.findColour (juce::TextEditor::textColourId).withMultipliedAlpha (kAlpha));
    // The field gives inserted text the colour set at that moment, so the marker stays dimmed
    // after the override is removed. No notification is sent, so showing the marker reports
    // nothing.
    field.setText (kText, false);
    field.removeColour (juce::TextEditor::textColourId);
}

bool no_value::isShownIn (const juce::TextEditor& field)
{
    return field.getText() == kText;
}

//==============================================================================
CustomTextEditor::CustomTextEditor (int max, int min)
    : maxValue (max)
    , minValue (min)
{
    for (auto* button : {&previousButton, &nextButton})
    {
        addAndMakeVisible (*button);
        button->addListener (this);
    }
    setButtonPictures (previousButton, "up");
    setButtonPictures (nextButton, "down");

    addAndMakeVisible (editor);
    editor.setSelectAllWhenFocused (true);
    // The restriction applies to typed text only, so the marker can still be set from code.
    editor.setInputRestrictions (3, "0123456789");
    const juce::Colour transparent (0x00ffffff);
    editor.setColour (juce::TextEditor::outlineColourId, transparent);
    editor.setColour (juce::TextEditor::focusedOutlineColourId, transparent);
    editor.setColour (juce::TextEditor::backgroundColourId, transparent);
    editor.setFont (scaledFont (10.0f));
    editor.addListener (this);
}

CustomTextEditor::~CustomTextEditor()
{
    editor.removeListener (this);
    previousButton.removeListener (this);
    nextButton.removeListener (this);
}

// Text without a leading number, such as an empty field, reads as 0.
int CustomTextEditor::shownNumber() const
{
    return editor.getText().getIntValue();
}

void CustomTextEditor::showText (int number)
{
    editor.setText (juce::String (number), true);
}

void CustomTextEditor::setValue (int v)
{
    v = juce::jlimit (minValue, maxValue, v);
    showText (v);
    value = v;
}

void CustomTextEditor::showStored (int stored)
{
    if (stored >= minValue && stored <= maxValue)
        return setValue (stored);
    // Kept as the starting point for the arrows. value is left alone, so getValue still returns
    // the last accepted number.
    outside = stored;
    no_value::showIn (editor);
}

bool CustomTextEditor::showsNoNumber() const
{
    return no_value::isShownIn (editor);
}

void CustomTextEditor::paint (juce::Graphics& g)
{
    const auto w = (float)getWidth();
    const auto h = (float)getHeight();
    g.setColour (juce::Colour (0xff808080));

    juce::Path dividers;
    dividers.startNewSubPath (w - 18.0f, 0.0f);
    dividers.lineTo (w - 18.0f, h);
    dividers.startNewSubPath (w - 18.0f, h * 0.5f);
    dividers.lineTo (w, h * 0.5f);
    g.strokePath (dividers, juce::PathStrokeType (1.0f));

    juce::Path frame;
    frame.addRectangle (0.0f, 0.0f, w, h);
    // The stroke is centred on the component's edge, so only its inner half is visible.
    g.strokePath (frame, juce::PathStrokeType (2.0f));
}

void CustomTextEditor::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    editor.setBounds (2, 2, w - 17, h - 4);
    previousButton.setBounds (w - 14, 2, 10, 6);
    nextButton.setBounds (w - 14, h / 2 + 2, 10, 6);
}

void CustomTextEditor::buttonClicked (juce::Button* button)
{
    // The marker has no number to read, so the step starts from the stored value. With bounds
    // 0..100 and 130 stored, either arrow gives 100, as 129 and 131 are both limited to it.
    auto t = showsNoNumber() ? outside : shownNumber();
    if (button == &previousButton)
        t = juce::jlimit (minValue, maxValue, t - 1);
    else if (button == &nextButton)
        t = juce::jlimit (minValue, maxValue, t + 1);

    showText (t);
    value = t;
    if (onValueChanged)
        onValueChanged (t);
}

void CustomTextEditor::acceptTypedText()
{
    // The marker is shown, not typed (the field takes digits only): there is nothing to accept.
    if (showsNoNumber())
        return;
    // Clamps what was typed: with bounds 1..10, 25 becomes 10, and an emptied field, read as 0,
    // becomes 1. The corrected text raises another notification, which finds a number within the
    // bounds and changes nothing more.
    const auto t = shownNumber();
    if (t > maxValue)
        showText (maxValue);
    else if (t < minValue)
        showText (minValue);

    // Read again from the field, since the text may just have been replaced by a bound.
    value = shownNumber();
    if (onValueChanged)
        onValueChanged (value);
}

void CustomTextEditor::textEditorTextChanged (juce::TextEditor&)
{
    acceptTypedText();
}

void CustomTextEditor::textEditorReturnKeyPressed (juce::TextEditor&)
{
    acceptTypedText();
}
