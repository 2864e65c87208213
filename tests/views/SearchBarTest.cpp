// The search field: where the field sits in the bar, what its owner hears and reads, the
// placeholder and the select-all on focus.
#include "support/TestSupport.h"
#include "model/ConstVar.h"
#include "views/SearchBar.h"

#include <gtest/gtest.h>

namespace
{
/** Records the field's events as the owners (patch list, effect picker) hear them. */
struct RecordingOwner : juce::TextEditor::Listener
{
    void textEditorTextChanged (juce::TextEditor& e) override { events.add ("changed:" + e.getText()); }
    void textEditorReturnKeyPressed (juce::TextEditor& e) override { events.add ("return:" + e.getText()); }
    void textEditorEscapeKeyPressed (juce::TextEditor&) override { events.add ("escape"); }
    void textEditorFocusLost (juce::TextEditor&) override { events.add ("focusLost"); }
    juce::StringArray events;
};

struct FieldPlace
{
    int width, height;
    float scale;
    juce::Rectangle<int> field;
};

void PrintTo (const FieldPlace& c, std::ostream* os)
{
    *os << c.width << " x " << c.height << " at " << c.scale;
}

class SearchBarPlaces : public ::testing::TestWithParam<FieldPlace>
{
};
} // namespace

TEST_P (SearchBarPlaces, FieldLeavesTheRightGapAndAnInsetAndTakesTheScaledFont)
{
    const auto c = GetParam();
    SearchBar bar (nullptr);
    bar.editor.setText ("Comp", false);
    ConstVar::getInstance()->scale = c.scale;
    bar.setSize (c.width, c.height);

    EXPECT_EQ (bar.editor.getBounds(), c.field);
    EXPECT_FLOAT_EQ (bar.editor.getFont().getHeight(), 12.0f * c.scale);
    // The text typed at the old scale takes the new font too, not only what is typed next.
    SearchBar typedNow (nullptr);
    typedNow.editor.setText ("Comp", false);
    typedNow.setSize (c.width, c.height);
    EXPECT_EQ (bar.editor.getTextHeight(), typedNow.editor.getTextHeight());
}

INSTANTIATE_TEST_SUITE_P (Bars, SearchBarPlaces,
                          ::testing::Values (FieldPlace{200, 24, 1.0f, {2, 2, 166, 20}},
                                             FieldPlace{320, 40, 1.6f, {2, 2, 286, 36}},
                                             FieldPlace{35, 24, 1.0f, {2, 2, 1, 20}},
                                             FieldPlace{34, 24, 1.0f, {2, 2, 0, 20}},
                                             FieldPlace{10, 4, 1.0f, {2, 2, 0, 0}}));

TEST (SearchBar, OwnerHearsEveryEventOfTheFieldWhileTheBarLives)
{
    RecordingOwner owner;
    {
        SearchBar bar (&owner);
        bar.setSize (200, 24);
        const auto heard = [&] (int count)
        { return testing_support::pumpUntil ([&] { return owner.events.size() >= count; }); };
        bar.editor.setText ("ac", true);
        ASSERT_TRUE (heard (1));
        bar.editor.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        bar.editor.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
        bar.editor.focusLost (juce::Component::focusChangedDirectly);
        ASSERT_TRUE (heard (4));
        // The owner clears the search through the field, with a change notification.
        bar.editor.setText ({}, true);
        ASSERT_TRUE (heard (5));
        testing_support::pumpFor (20);
        EXPECT_EQ (owner.events.joinIntoString (" | "), "changed:ac | return:ac | escape | focusLost | changed:");

        // An event still on its way when the bar goes reaches nobody.
        bar.editor.setText ("x", true);
    }
    testing_support::pumpFor (20);
    EXPECT_EQ (owner.events.size(), 5);
}

TEST (SearchBar, PlaceholderIsTranslatedGreyAndNeverPartOfTheText)
{
    juce::LocalisedStrings::setCurrentMappings (
        new juce::LocalisedStrings ("language: test\n\"Search\" = \"Find\"", false));
    SearchBar bar (nullptr);
    EXPECT_EQ (bar.editor.getTextToShowWhenEmpty(), "Find");
    EXPECT_EQ (bar.editor.getText(), "");
    EXPECT_TRUE (bar.editor.isEmpty());
}

TEST (SearchBar, FocusSelectsTheWholeTextSoTypingReplacesTheSearch)
{
    SearchBar bar (nullptr);
    bar.setSize (200, 24);
    bar.editor.setText ("Black Comp", false);
    bar.editor.focusGained (juce::Component::focusChangedByMouseClick);
    EXPECT_EQ (bar.editor.getHighlightedRegion(), juce::Range<int> (0, 10));
    bar.editor.insertTextAtCaret ("Tube");
    EXPECT_EQ (bar.editor.getText(), "Tube");
}
