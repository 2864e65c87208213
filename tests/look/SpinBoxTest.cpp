// The numeric spin box: bounds and steps of its arrow buttons, correction of typed numbers, model
// values shown clamped, and what reaches the owner's callback (at once and after the field's
// change notification).
#include "LookTestSupport.h"

#include "widgets/CustomTextEditor.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

using testing_support::pumpFor;

namespace
{
// Searches direct children only and returns the first that has the type and, if one is given, the
// name. It throws when there is none, so a renamed button fails the test instead of giving a null
// reference.
template <typename T> T& child (juce::Component& parent, const juce::String& name = {})
{
    for (auto* c : parent.getChildren())
        if (auto* typed = dynamic_cast<T*> (c); typed != nullptr && (name.isEmpty() || c->getName() == name))
            return *typed;
    throw std::runtime_error ("no such child");
}

struct Box
{
    Box (int max, int min)
        : box (max, min)
    {
        box.setSize (40, 18);
        // The callback keeps this object's address, so a Box must stay where it was built and not
        // be copied or moved.
        box.onValueChanged = [this] (int v) { calls.push_back (v); };
    }

    juce::TextEditor& field() { return child<juce::TextEditor> (box); }
    // Calls the handler directly. Unlike triggerClick it posts nothing, so the reports are in
    // calls as soon as it returns.
    void click (const char* name) { box.buttonClicked (&child<juce::ImageButton> (box, name)); }
    // Replaces the whole text the way typing does. insertTextAtCaret passes through the field's
    // input filter, which setText would skip.
    void type (const juce::String& text)
    {
        field().selectAll();
        field().insertTextAtCaret (text);
    }
    /** Shows a start value and forgets what that reported. */
    void start (int v)
    {
        // The field reports its change by a message. Pumping before the clear keeps that report
        // out of the counts of the case that follows.
        box.setValue (v);
        pumpFor (30);
        calls.clear();
    }

    CustomTextEditor box;
    std::vector<int> calls;
};

struct Click
{
    const char* button;
};
struct Type
{
    const char* text;
};
struct SetValue
{
    int value;
};
} // namespace

TEST (SpinBox, StepsCorrectionsAndModelValues)
{
    struct Case
    {
        const char* what;
        int max, min;
        int start; // -1: the box as built, empty
        std::variant<Click, Type, SetValue> action;
        std::vector<int> callsAtOnce;
        const char* text;
        std::vector<int> callsAfterNotification;
    };
    // The second list includes the first, as calls is not cleared in between. A step from 100 to
    // 99 reports at once and again on the notification, {99, 99}; at the bound the text does not
    // change, so one report remains. "-12a45" keeps its first three digits, 124, and is then
    // lowered to 100.
    const Case cases[] = {
        {"next at the upper bound keeps it", 100, 0, 100, Click{"next"}, {100}, "100", {100}},
        {"previous steps down", 100, 0, 100, Click{"previous"}, {99}, "99", {99, 99}},
        {"next steps up", 100, 0, 41, Click{"next"}, {42}, "42", {42, 42}},
        {"previous at the lower bound keeps it", 100, 5, 5, Click{"previous"}, {5}, "5", {5}},
        {"previous on an empty field lands on the lower bound", 100, 5, -1, Click{"previous"}, {5}, "5", {5, 5}},
        {"next on an empty field steps from 0", 100, 0, -1, Click{"next"}, {1}, "1", {1, 1}},
        {"typed in range", 100, 0, 10, Type{"42"}, {}, "42", {42}},
        {"typed above is corrected", 100, 0, 10, Type{"150"}, {}, "100", {100, 100}},
        {"emptied is raised to the lower bound", 100, 5, 10, Type{""}, {}, "5", {5, 5}},
        {"typed below is raised", 100, 20, 50, Type{"7"}, {}, "20", {20, 20}},
        {"only three digits are taken", 100, 0, 10, Type{"-12a45"}, {}, "100", {100, 100}},
        {"model value in range", 100, 0, 10, SetValue{64}, {}, "64", {64}},
        {"model value above", 100, 0, 10, SetValue{120}, {}, "100", {100}},
        {"model value below", 100, 0, 10, SetValue{-3}, {}, "0", {0}},
        {"model value already shown reports nothing", 100, 0, 10, SetValue{10}, {}, "10", {}},
    };
    for (const auto& c : cases)
    {
        Box b (c.max, c.min);
        if (c.start >= 0)
            b.start (c.start);

        if (auto* click = std::get_if<Click> (&c.action))
            b.click (click->button);
        else if (auto* type = std::get_if<Type> (&c.action))
            b.type (type->text);
        else
            b.box.setValue (std::get<SetValue> (c.action).value);
        // Checked before any pumping, so it holds only what the action reported by itself; typing
        // and setValue report nothing yet.
        EXPECT_EQ (b.calls, c.callsAtOnce) << c.what;

        pumpFor (30);
        EXPECT_EQ (b.field().getText(), c.text) << c.what;
        EXPECT_EQ (b.calls, c.callsAfterNotification) << c.what;
        EXPECT_EQ (b.box.getValue(), juce::String (c.text).getIntValue()) << c.what;
    }
}

TEST (SpinBox, ReturnKeyAppliesTheSameCorrection)
{
    Box b (100, 0);
    // The false suppresses the change notification, so the correction and its single report can
    // come only from the return key handler.
    b.field().setText ("250", false);
    b.box.textEditorReturnKeyPressed (b.field());
    EXPECT_EQ (b.field().getText(), "100");
    EXPECT_EQ (b.calls, std::vector<int> ({100}));
}

TEST (SpinBox, ArrowButtonsSitAtTheRightEdgeBesideTheField)
{
    Box b (100, 0);
    // Replaces the 40 by 18 of the constructor and lays the box out again. The field ends at x 35
    // and the buttons start at 36; the lower one ends at 18, which leaves the same 2 pixel margin
    // as at the top.
    b.box.setSize (50, 20);
    EXPECT_EQ (b.field().getBounds(), juce::Rectangle<int> (2, 2, 33, 16));
    EXPECT_EQ (child<juce::ImageButton> (b.box, "previous").getBounds(), juce::Rectangle<int> (36, 2, 10, 6));
    EXPECT_EQ (child<juce::ImageButton> (b.box, "next").getBounds(), juce::Rectangle<int> (36, 12, 10, 6));
}
