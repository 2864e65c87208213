// Headless renders of the two name dialogs in their windows, at scales 1.0 and 1.6 in both
// languages, written to build/test-output/editor/ for a look and checked for what can fail there.
#include "EditorTestSupport.h"
#include "look/LookTestSupport.h"
#include "sim/HeadlessDisplay.h"

#include "editor/IRRename.h"
#include "editor/InputName.h"
#include "widgets/DocumentWindowLook.h"

using namespace looktest;

namespace
{
// Each run gets one pair of language and scale.
class NameDialogRenders : public editor_test::EditorFixture,
                          public ::testing::WithParamInterface<std::tuple<Language, float>>
{
protected:
    NameDialogRenders() { sim::ensureDisplay(); }
};

/** Dresses a dialog window as the screen opens it (MainView::openWindow), off the desktop. */
void dress (juce::DocumentWindow& window, juce::LookAndFeel& look, float scale)
{
    window.setLookAndFeel (&look);
    // With the native title bar off, the look draws the bar and its text, so they appear in the
    // snapshot.
    window.setUsingNativeTitleBar (false);
    window.setTitleBarTextCentred (false);
    // The bar keeps this height at both scales; only the window's size below is scaled, e.g. 660 x
    // 1.6 = 1056 wide.
    window.setTitleBarHeight (30);
    window.setSize ((int)(660.0f * scale), (int)((float)name_dialog::kWindowHeight * scale));
}

/** The label shows its whole text: the font fits its height and the text its width. */
void expectLegible (const juce::Label& label)
{
    const auto font = label.getFont();
    // A label squeezes or cuts text that does not fit instead of reporting it, so the text is
    // measured here on one line at the font's full size.
    EXPECT_LE (font.getHeight(), (float)label.getHeight()) << label.getText();
    EXPECT_LE (font.getStringWidthFloat (label.getText()), (float)label.getWidth()) << label.getText();
}

/** The parts lie inside the content, side by side without overlapping. */
void expectSideBySide (const juce::Component& content, std::initializer_list<const juce::Component*> parts)
{
    // Stays null for the first part, which has no left neighbour. Pass the parts from left to
    // right, as direct children of `content`, since getBounds is relative to the parent.
    const juce::Component* previous = nullptr;
    for (const auto* part : parts)
    {
        EXPECT_TRUE (content.getLocalBounds().contains (part->getBounds())) << part->getName();
        if (previous != nullptr)
        {
            // getRight is the first column outside the part, so equal values mean that the two
            // touch without overlapping.
            EXPECT_LE (previous->getRight(), part->getX()) << part->getName();
        }
        previous = part;
    }
}
} // namespace

TEST_P (NameDialogRenders, ShowTheirPartsWholeInTheWindowsLook)
{
    const auto [lang, scale] = GetParam();
    ScopedDefaultLook scoped;
    // Set before the windows are built: translate picks the text at the moment it is called.
    ScopedLanguage language (lang);
    ScopedScale scaled (scale);
    const auto chinese = lang == Language::chinese;
    // Differs in each of the four runs, so no run overwrites another's pictures.
    const auto tag = languageTag (lang) + "_" + juce::String (scale, 1);
    // Declared before the windows so that it outlives them: setLookAndFeel does not take
    // ownership.
    DocumentWindowLook look;

    // A model of its own, so the name set next leaves the library's patch as it is.
    PresetModel patch (library().userPresets[13]);
    patch.name = "Clean Lead";
    InputNameWindow save (juce::translate ("Save"), nullptr, patch, 13, false);
    dress (save, look, scale);
    testing_support::writeSnapshot (save, "editor/name_save_" + tag);
    const auto& content = save.content;
    EXPECT_EQ (containsChinese (save.getName()), chinese);
    EXPECT_EQ (containsChinese (content.confirmButton.getButtonText()), chinese);
    // Slots count from 0 and a bank holds three: 13 / 3 = 4 remainder 1, shown as bank 05, patch
    // 2.
    EXPECT_EQ (content.slotButton.getButtonText(), "P05-2");
    EXPECT_FLOAT_EQ (content.nameLabel.getFont().getHeight(), 15.0f * scale);
    expectLegible (content.nameLabel);
    expectSideBySide (content, {&content.slotButton, &content.nameLabel, &content.confirmButton});

    // Only the title differs from the arguments of the save window, so it is the title that makes
    // the slot button go.
    InputNameWindow rename (juce::translate ("Rename"), nullptr, patch, 13, false);
    dress (rename, look, scale);
    testing_support::writeSnapshot (rename, "editor/name_rename_" + tag);
    EXPECT_FALSE (rename.content.slotButton.isVisible());

    IRRenameWindow ir ("Jazzy Cab 412", 145, nullptr, false);
    dress (ir, look, scale);
    testing_support::writeSnapshot (ir, "editor/name_ir_" + tag);
    EXPECT_EQ (containsChinese (ir.getName()), chinese);
    EXPECT_TRUE (ir.getName().startsWith ("IR "));
    EXPECT_FLOAT_EQ (ir.content.nameLabel.getFont().getHeight(), 15.0f * scale);
    expectLegible (ir.content.nameLabel);
    expectSideBySide (ir.content, {&ir.content.nameLabel, &ir.content.saveButton});
}

INSTANTIATE_TEST_SUITE_P (LanguagesAndScales, NameDialogRenders,
                          ::testing::Combine (::testing::Values (Language::english, Language::chinese),
                                              ::testing::Values (1.0f, 1.6f)));
