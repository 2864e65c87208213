#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** How every control shows a stored value it cannot show (outside its range, none of its items):
    dimmed to this opacity, as a combo box draws its text for nothing selected, with this text where
    it would show a number. */
namespace no_value
{
inline constexpr const char* kText = "---";
inline constexpr float kAlpha = 0.5f;

/** Dims a control to kAlpha while it cannot show its stored value; whole again once it can. */
void dim (juce::Component& control, bool dimmed);
/** Puts the marker into a text field, dimmed; what the user types next has the field's own colour. */
void showIn (juce::TextEditor& field);
/** Whether a text field shows the marker. */
bool isShownIn (const juce::TextEditor& field);
} // namespace no_value

/** A bounded whole-number box: a three-digit field with two small arrow buttons at its right edge,
    framed in grey. Every change, typed or clicked, ends in onValueChanged with the new number; the
    field's text is the source of every computation.

    A stored value outside the bounds (showStored) is no number the box can show: the field shows
    the marker no_value::kText, dimmed, and reports nothing for it; the arrows step from the stored value
    into the bounds, and a typed number replaces the marker. */
class CustomTextEditor : public juce::Component, public juce::Button::Listener, public juce::TextEditor::Listener
{
public:
    /** Note the order: upper bound first. */
    CustomTextEditor (int max, int min);
    ~CustomTextEditor() override;

    /** Shows a model value, clamped into the bounds. Never calls onValueChanged itself; a changed
        text is reported later by the field's change notification. */
    void setValue (int v);

    /** Shows a stored value: one within the bounds as setValue does, one outside them as the
        marker. Never calls onValueChanged itself. */
    void showStored (int stored);
    /** Whether the field shows the marker of a stored value outside the bounds. */
    bool showsNoNumber() const;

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
    /** The stored value the marker stands for. */
    int outside = 0;
    juce::TextEditor editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomTextEditor)
};
