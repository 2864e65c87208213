// The patch-name and IR-name dialogs: what they accept, cut and refuse, what they report, and how
// the editor screen opens and closes them.
#include "EditorTestSupport.h"
#include "sim/HeadlessDisplay.h"

#include "editor/IRRename.h"
#include "editor/InputName.h"
#include "editor/MainView.h"
#include "model/ConstVar.h"
#include "platform/MessageBoxes.h"
#include "platform/PopupMenus.h"

using editor_test::EditorFixture;

namespace
{
// The recorder's notice lines put the kind of box before the text, so the expected strings here
// carry "warning: " in front of the dialog's own words.
constexpr const char* kUnsupported =
    "warning: The patch name you entered contains unsupported characters. Please check and re-enter.";
constexpr const char* kEmpty = "warning: Name must not be empty,Please Input Name!";

// Joins both arguments with a bar, so one comparison of the list checks the name, the slot and the
// number of calls: "Clean Lead" for slot 7 is recorded as "Clean Lead|7".
struct SaveRecorder : RenameAndSaveListener
{
    void saveItem (juce::String name, juce::String slot) override { calls.add (name + "|" + slot); }
    juce::StringArray calls;
};

struct IRRecorder : RenameAndSaveIRListener
{
    void renameIR (juce::String name, int code) override { calls.add (name + "|" + juce::String (code)); }
    juce::StringArray calls;
};

// Builds the character from its code, because a juce::String made from a plain char literal must
// be ASCII and 0xE9 is not.
juce::String withCharacter (const char* before, juce::juce_wchar c, const char* after = "")
{
    return juce::String (before) + juce::String::charToString (c) + after;
}

class NameDialogs : public EditorFixture
{
protected:
    NameDialogs() { sim::ensureDisplay(); }

    platform::RecordingMessageBoxes boxes;
    platform::RecordingPopupMenus menus;
};
} // namespace

TEST_F (NameDialogs, ConfirmingANameAcceptsCutsOrRefusesIt)
{
    // Each row goes through both dialogs, so one set of expectations holds for the patch name and
    // the IR name alike.
    const struct
    {
        const char* what;
        juce::String typed;
        juce::String reported; // empty: nothing reported
        juce::String labelAfter;
        const char* notice;
    } cases[] = {
        {"plain", "Clean Lead", "Clean Lead", "Clean Lead", nullptr},
        {"20 letters: the first 16 reported", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOPQRST",
         nullptr},
        {"blanks only", "   ", "   ", "   ", nullptr},
        {"the last character kept, 0x7D", "Lead}", "Lead}", "Lead}", nullptr},
        {"a tilde is not kept by the unit", "Hall~", {}, "Hall", kUnsupported},
        {"DEL", withCharacter ("Amp", 0x7F), {}, "Amp", kUnsupported},
        {"above 0x7F", withCharacter ("Amp", 0xE9, "x"), {}, "Amp", kUnsupported},
        {"a tab", withCharacter ("Hall", '\t'), {}, "Hall", kUnsupported},
        {"a refused character past 16 is cut off first", withCharacter ("ABCDEFGHIJKLMNOP", 0xE9), "ABCDEFGHIJKLMNOP",
         withCharacter ("ABCDEFGHIJKLMNOP", 0xE9), nullptr},
        {"empty", "", {}, "", kEmpty},
    };
    PresetModel patch (library().userPresets[0]);
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        boxes.notices.clear();
        SaveRecorder saves;
        IRRecorder renames;
        // Dialogs and recorders are new in each pass. The 7 given here, not the number of the
        // patch copied from slot 0, is the slot the save must report.
        InputName patchName (juce::translate ("Rename"), &saves, patch, 7);
        IRRename irName ("Old IR", 145, &renames);

        // Set without notification, so the label's own edit handling does not run and the button
        // meets the raw text. That is why the 20 letters are still in the label afterwards
        // although only 16 are reported.
        patchName.nameLabel.setText (c.typed, juce::dontSendNotification);
        patchName.confirmButton.triggerClick();
        irName.nameLabel.setText (c.typed, juce::dontSendNotification);
        irName.saveButton.triggerClick();
        // triggerClick only posts a message; neither button has acted until the message loop has
        // run.
        testing_support::pumpFor (5);

        // An empty `reported` means that no call is expected at all. The three blanks are not
        // empty, so that row expects "   |7" and "   |145".
        const auto expected = [&] (const juce::String& slot)
        { return c.reported.isEmpty() ? juce::StringArray() : juce::StringArray (c.reported + "|" + slot); };
        EXPECT_EQ (saves.calls, expected ("7"));
        EXPECT_EQ (renames.calls, expected ("145"));
        EXPECT_EQ (patchName.nameLabel.getText(), c.labelAfter);
        EXPECT_EQ (irName.nameLabel.getText(), c.labelAfter);
        // Both dialogs refuse the same text, so a refused row gives the same notice twice.
        EXPECT_EQ (boxes.noticeLines(),
                   c.notice != nullptr ? juce::StringArray (c.notice, c.notice) : juce::StringArray());
    }
}

TEST_F (NameDialogs, TheIRNameIsKeptToWhatTheUnitKeepsAsItIsEdited)
{
    const struct
    {
        juce::String committed;
        juce::String label;
    } cases[] = {
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},
        {withCharacter ("Hall", '\t'), "Hall"},
        {withCharacter ("Room", 0xE9, " 2"), "Room"},
        {"Plate 2", "Plate 2"},
    };
    for (const auto& c : cases)
    {
        IRRename dialog ("Old IR", 145, nullptr);
        // The synchronous notification runs the label's edit handling before setText returns, so
        // no pumping is needed. A refused character takes everything after it along: "Room", 0xE9,
        // " 2" leaves "Room", not "Room 2".
        dialog.nameLabel.setText (c.committed, juce::sendNotificationSync);
        EXPECT_EQ (dialog.nameLabel.getText(), c.label) << c.committed;
    }
}

TEST_F (NameDialogs, SaveReportsTheSlotChosenOrTheCurrentOne)
{
    // Menu items count from 1, because 0 means dismissed, while slots count from 0. Item 14 is
    // therefore slot 13, and with three patches to a bank 13 = 4 * 3 + 1 is shown as P05-2. Slot
    // 40 = 13 * 3 + 1 is P14-2.
    const struct
    {
        const char* what;
        int menuItem; // 0 dismissed
        const char* slot;
        const char* buttonText;
    } cases[] = {
        {"P05-2 chosen", 14, "13", "P05-2"},
        {"menu dismissed", 0, "40", "P14-2"},
    };
    PresetModel patch (library().userPresets[0]);
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        menus.shown.clear();
        SaveRecorder saves;
        InputName dialog (juce::translate ("Save"), &saves, patch, 40);
        EXPECT_TRUE (dialog.slotButton.isVisible());
        EXPECT_EQ (dialog.slotButton.getButtonText(), "P14-2");

        dialog.slotButton.triggerClick();
        testing_support::pumpFor (5);
        // Stops the test when no menu came up, since the lines below index the first one.
        ASSERT_EQ (menus.shown.size(), 1u);
        EXPECT_EQ (menus.shown[0].items.size(), 99);
        EXPECT_EQ (menus.shown[0].items[0], "1 P01-1");
        EXPECT_EQ (menus.shown[0].items[98], "99 P33-3");
        menus.choose (0, c.menuItem);
        EXPECT_EQ (dialog.slotButton.getButtonText(), c.buttonText);

        dialog.nameLabel.setText ("Clean Lead", juce::dontSendNotification);
        dialog.confirmButton.triggerClick();
        testing_support::pumpFor (5);
        EXPECT_EQ (saves.calls, juce::StringArray (juce::String ("Clean Lead|") + c.slot));
    }

    // A rename keeps its slot, so the button is not merely hidden but has no parent component at
    // all.
    InputName rename (juce::translate ("Rename"), nullptr, patch, 40);
    EXPECT_FALSE (rename.slotButton.isVisible());
    EXPECT_EQ (rename.slotButton.getParentComponent(), nullptr);
}

TEST_F (NameDialogs, TheScreenOpensSaveAndTheSaveClosesIt)
{
    // The window size checked below depends on this scale: 1056 by 320 is 660 by 200 times 1.6.
    ConstVar::getInstance()->scale = 1.6f;
    MainView view;
    view.windowsOnDesktop = false;
    // setCurrentPreset counts from 1: patch 8 is userPresets[7], and 7 = 2 * 3 + 1 gives the P03-2
    // expected on the button.
    library().setCurrentPreset (PRESETS_USER, 8);

    view.edits().savePresetChoose (nullptr);
    ASSERT_EQ (view.openWindows.size(), 1);
    auto* window = dynamic_cast<InputNameWindow*> (view.openWindows[0].getComponent());
    ASSERT_NE (window, nullptr);
    EXPECT_EQ (window->getName(), "Save");
    EXPECT_EQ (window->getWidth(), 1056);
    EXPECT_EQ (window->getHeight(), 320);
    EXPECT_TRUE (window->isCurrentlyModal());
    EXPECT_EQ (window->content.slotButton.getButtonText(), "P03-2");

    window->content.nameLabel.setText ("Stored", juce::dontSendNotification);
    const auto frames = sentBy ([&] { window->content.confirmButton.triggerClick(); });
    testing_support::pumpFor (5);
    EXPECT_EQ (view.openWindows.size(), 0) << "the save closes every window";
    EXPECT_EQ (library().userPresets[7]->name, "Stored");
    EXPECT_FALSE (frames.empty());

    // Closed without confirming: nothing is reported, nothing sent.
    view.edits().renamePresetChoose (nullptr);
    ASSERT_EQ (view.openWindows.size(), 1);
    // A SafePointer turns null when its component is deleted, so the check below shows that
    // closing destroys the window and does not just hide it.
    juce::Component::SafePointer<juce::Component> rename (view.openWindows[0].getComponent());
    const auto none = sentBy ([&] { dynamic_cast<InputNameWindow&> (*rename).closeButtonPressed(); });
    testing_support::pumpFor (5);
    EXPECT_EQ (rename.getComponent(), nullptr);
    EXPECT_TRUE (none.empty());
    EXPECT_EQ (library().userPresets[7]->name, "Stored");
}

TEST_F (NameDialogs, TheScreensNameDialogEntryHandsTheNameToTheListenerGiven)
{
    MainView view;
    view.windowsOnDesktop = false;
    library().setCurrentPreset (PRESETS_USER, 8);
    SaveRecorder recorder;

    // The checks run inside the lambda, so a failed ASSERT leaves only the lambda and the
    // expectations after it are still evaluated.
    const auto frames = sentBy (
        [&]
        {
            view.showInputNameWindow (juce::translate ("Save"), &recorder, &current());
            ASSERT_EQ (view.openWindows.size(), 1);
            auto* window = dynamic_cast<InputNameWindow*> (view.openWindows[0].getComponent());
            ASSERT_NE (window, nullptr);
            EXPECT_EQ (window->getName(), "Save");
            EXPECT_EQ (window->content.nameLabel.getText(), current().name);
            EXPECT_EQ (window->content.slotButton.getButtonText(), "P03-2");
            window->content.nameLabel.setText ("Given", juce::dontSendNotification);
            window->content.confirmButton.triggerClick();
            testing_support::pumpFor (5);
        });
    EXPECT_EQ (recorder.calls, juce::StringArray ("Given|7"));
    EXPECT_TRUE (frames.empty()) << "the listener given, not the screen's router, heard the name";
}
