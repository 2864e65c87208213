#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** A bounded whole-number box: a three-digit field with two small arrow buttons at its right edge,
    framed in grey. Every change, typed or clicked, ends in onValueChanged with the new number; the
    field's text is the source of every computation. */
class CustomTextEditor : public juce::Component, public juce::Button::Listener, public juce::TextEditor::Listener
{
public:
    /** Note the order: upper bound first. */
    CustomTextEditor (int max, int min);
    ~CustomTextEditor() override;

    /** Shows a model value, clamped into the bounds. Never calls onValueChanged itself; a changed
        text is reported later by the field's change notification. */
    void setValue (int v);

    /** The last accepted number. */
    int getValue() const { return value; }

    void paint (juce::Graphics&) override;
    void resized() override;
    /** "previous" lowers the number by one, "next" raises it by one, within the bounds. */
    void buttonClicked (juce::Button*) override;
    /** A typed number outside the bounds is replaced by the bound it passed. */
    void textEditorTextChanged (juce::TextEditor&) override;
    void textEditorReturnKeyPressed (juce::TextEditor&) override;

    std::function<void (int)> onValueChanged;

private:
    void acceptTypedText();
    void showText (int number);
    int shownNumber() const;

    juce::ImageButton previousButton{"previous"};
    juce::ImageButton nextButton{"next"};
    int maxValue;
    int minValue;
    int value = 0;
    juce::TextEditor editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomTextEditor)
};
