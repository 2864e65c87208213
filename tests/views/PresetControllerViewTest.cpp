// The patch header bar: what it shows of a patch, the name and tempo edits with the exact messages
// they send under both models' headers, and its buttons.
#include "PresetViewTestSupport.h"
#include "device/DeviceTestSupport.h"
#include "model/SizeDefine.h"
#include "views/PresetControllerView.h"

#include <gtest/gtest.h>

using device_test::Bytes;
using namespace views_test;

namespace
{
/** The header's rename frame: [1, index, the name's characters, zeros up to 16]. */
Bytes namePayload (int index, const std::string& name)
{
    // Two leading bytes and sixteen for the name make 18. "Amps" at index 27 gives 1, 27, four
    // characters and twelve zeros.
    Bytes bytes{1, index};
    bytes.insert (bytes.end(), name.begin(), name.end());
    bytes.resize (18, 0);
    return bytes;
}

// The fixture's channel setting is 3: control changes go out as 0xB2.
Bytes control (int controller, int value)
{
    // The low half of the status byte counts channels from zero, so channel 3 appears as 2.
    return {0xB2, controller, value};
}

// Runs each test once per model, with the parameter as the model index. Members are destroyed in
// reverse order, so the registration goes first, then the bar, and the listener and report source
// that the bar was given outlive it.
class HeaderBar : public device_test::LinkFixture, public ::testing::WithParamInterface<int>
{
protected:
    HeaderBar()
    {
        inStepWith (GetParam());
        nameLibrary (library);
        bar = std::make_unique<PresetControllerView> (library, reports);
        bar->setSize (780, 37);
        registration = bar->joinListeners (listener);
    }

    // The index lives in a singleton that outlasts the fixture, so it is put back to 0 for the
    // tests that run later in the same process.
    ~HeaderBar() override { ConstVar::getInstance()->modelIndex = 0; }

    /** The edit buffer becomes a copy of library patch `id` of a bank, shown in the bar. */
    PresetModel& show (PresetsType bank, int id, int tempo = 120)
    {
        // The tempo goes into the library patch before the copy is made, otherwise the edit buffer
        // would hold the old one. The same holds for a name or deleted flag a test sets: it has to
        // be there before this call. The reference returned is to the edit buffer, not to the
        // library patch.
        library.bankOf (bank)[id]->tempo = tempo;
        makeCurrent (library, bank, id);
        bar->updateWithPreset (library.currentPreset);
        return *library.currentPreset;
    }

public:
    // Public because the expectation lambdas in the tempo test call it through a plain HeaderBar
    // reference, where protected access is refused even inside a derived test. The parameter
    // selects the model's header, so one expectation serves both runs.
    Bytes data (juce::uint32 address, const Bytes& payload) const
    {
        return device_test::unitFrame (GetParam(), 0x12, address, payload);
    }

protected:
    PresetManager& library = *PresetManager::instance();
    FakeReports reports;
    RecordingHeaderListener listener;
    std::unique_ptr<PresetControllerView> bar;
    ListenerRegistration registration;
};
} // namespace

//==============================================================================
TEST_P (HeaderBar, ShowsLabelNameTempoAndWhatMayBeDoneWithThePatch)
{
    struct Case
    {
        PresetsType bank;
        int id;
        int tempo;
        const char* name;
        bool deleted;
        const char* label;
        const char* tempoText;
        bool nameEditable, renameEnabled, importEnabled, exportEnabled;
    };
    // Labels count three patches to a bank, both numbers from one: id 26 is 26 / 3 = 8 remainder
    // 2, hence 09-3, and id 27 starts bank 10. The tempo shown is held within 40 to 250, so 300
    // reads 250 and 0 reads 40. A factory patch can only be exported; a deleted user patch can
    // only be imported over.
    const Case cases[] = {
        {PRESETS_FACTORY, 26, 120, "Crunch", false, "F09-3", "120BPM", false, false, false, true},
        {PRESETS_USER, 27, 300, "Lead", false, "P10-1", "250BPM", true, true, true, true},
        {PRESETS_USER, 0, 10, "Clean", false, "P01-1", "40BPM", true, true, true, true},
        {PRESETS_USER, 29, 0, "", false, "P10-3", "40BPM", true, true, true, true},
        {PRESETS_USER, 98, 250, "Gone", true, "P33-3", "250BPM", false, false, true, false},
        {PRESETS_FACTORY, 0, 40, "First", false, "F01-1", "40BPM", false, false, false, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.label);
        library.bankOf (c.bank)[c.id]->name = c.name;
        library.bankOf (c.bank)[c.id]->deleted = c.deleted;
        show (c.bank, c.id, c.tempo);
        EXPECT_EQ (bar->numberLabel.getText(), c.label);
        // An unnamed patch clears the name: the previous patch's must not stay to be renamed.
        EXPECT_EQ (bar->nameLabel.getText(), c.name);
        EXPECT_EQ (bar->tempoLabel.getText(), c.tempoText);
        EXPECT_EQ (bar->nameLabel.isEditableOnSingleClick(), c.nameEditable);
        EXPECT_EQ (bar->renameButton.isEnabled(), c.renameEnabled);
        EXPECT_EQ (bar->importButton.isEnabled(), c.importEnabled);
        EXPECT_EQ (bar->exportButton.isEnabled(), c.exportEnabled);
        for (auto* always : {&bar->previousButton, &bar->nextButton, &bar->controlButton, &bar->saveButton})
            EXPECT_TRUE (always->isEnabled());
    }
    // Showing a patch is not a user action, so after all the rows no listener may have been
    // called.
    EXPECT_TRUE (listener.calls.isEmpty());
}

TEST_P (HeaderBar, ShowingAPatchSendsNothingAndTheGlobalTempoFollowsWithLooperSync)
{
    library.globalParam.tempo = 90;
    EXPECT_EQ (sentBy ([&] { show (PRESETS_USER, 3, 132); }), std::vector<Bytes>());
    EXPECT_EQ (library.globalParam.tempo, 90);

    // With looper sync on, the global tempo takes the patch's tempo after limiting, 300 becoming
    // 250, and still without a message. With it off, the 90 set above stays.
    library.globalParam.looperSync = 1;
    EXPECT_EQ (sentBy ([&] { show (PRESETS_USER, 4, 300); }), std::vector<Bytes>());
    EXPECT_EQ (library.globalParam.tempo, 250);
}

TEST_P (HeaderBar, NameCommitsSendTheRenameFrameOnlyForAChangedName)
{
    struct Case
    {
        const char* what;
        juce::String typed;
        const char* sentName; // null: nothing sent, the patch keeps its name
        const char* shown;
    };
    // A committed text is cut at the first character that is not kept, and then at 16 characters.
    // If nothing is left, or the name is the same as before, the old name comes back and no frame
    // goes out.
    const Case cases[] = {
        {"ten characters", "Ten Chars!", "Ten Chars!", "Ten Chars!"},
        {"twenty characters keep the first 16", "Twenty Characters!!!", "Twenty Character", "Twenty Character"},
        {"cut before a character the unit does not keep", "Amps" + juce::String::charToString (0xE9) + "x", "Amps",
         "Amps"},
        {"the tilde is not kept either", "Hall~Big", "Hall", "Hall"},
        {"empty restores the name", "", nullptr, "User 28"},
        {"only unkept characters restore it", juce::String::charToString (0x263A), nullptr, "User 28"},
        {"unchanged", "User 28", nullptr, "User 28"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Each row starts from the same stored name, which the rows that restore it or leave it
        // unchanged depend on.
        library.userPresets[27]->name = "User 28";
        auto& patch = show (PRESETS_USER, 27);
        listener.calls.clear();
        // A synchronous notification makes the label commit as if the user had confirmed the text,
        // past any filter on the open text field.
        const auto frames = sentBy ([&] { bar->nameLabel.setText (c.typed, juce::sendNotificationSync); });
        EXPECT_EQ (bar->nameLabel.getText(), c.shown);
        if (c.sentName == nullptr)
        {
            EXPECT_EQ (frames, std::vector<Bytes>());
            EXPECT_TRUE (listener.calls.isEmpty());
            EXPECT_EQ (patch.name, "User 28");
            continue;
        }
        // The address is the same for every patch; the index inside the payload, here 27, says
        // which one is renamed.
        EXPECT_EQ (frames, (std::vector<Bytes>{data (0x10000000, namePayload (27, c.sentName))}));
        EXPECT_EQ (patch.name, c.sentName);
        EXPECT_EQ (listener.calls, juce::StringArray ("name " + juce::String (c.sentName)));
    }
}

TEST_P (HeaderBar, NameFieldTakesOnlyWhatTheUnitKeeps)
{
    show (PRESETS_USER, 5);
    bar->nameLabel.showEditor();
    auto* field = bar->nameLabel.getCurrentTextEditor();
    ASSERT_NE (field, nullptr);
    // Empties the field without telling its listeners, so the insertion below starts with all 16
    // places free.
    field->setText ({}, false);

    const auto frames = sentBy (
        [&]
        {
            // While typing, unwanted characters are dropped and the rest is kept, unlike a commit,
            // which cuts the text at the first of them. Without the tilde and the accented letter
            // this is "BigRoom Reverb Long Tail", and the 16 character limit ends it at the L.
            field->insertTextAtCaret ("Big~Room" + juce::String::charToString (0xE9) + " Reverb Long Tail");
            EXPECT_EQ (field->getText(), "BigRoom Reverb L");
            field->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
            // The field may close only once the message loop has run. Waiting inside the lambda
            // keeps the rename frame within what sentBy collects.
            ASSERT_TRUE (testing_support::pumpUntil ([&] { return !bar->nameLabel.isBeingEdited(); }));
        });
    EXPECT_EQ (frames, (std::vector<Bytes>{data (0x10000000, namePayload (5, "BigRoom Reverb L"))}));
    EXPECT_EQ (listener.calls, juce::StringArray ("name BigRoom Reverb L"));
}

TEST_P (HeaderBar, TempoCommitsSendTheControllersAndWithLooperSyncTheGlobalTempo)
{
    struct Case
    {
        const char* typed;
        int looperSync;
        int tempo;
        const char* shown;
        std::function<std::vector<Bytes> (HeaderBar&)> expected;
    };
    // The tempo is split into seven-bit halves, high one first: 250 = 1 * 128 + 122, sent as
    // controllers 73 and 74. Text without a number and negative numbers end at 40, and a number
    // too large for an int ends at 250 instead of wrapping.
    const Case cases[] = {
        {"250", 0, 250, "250BPM",
         [] (HeaderBar&) {
             return std::vector<Bytes>{control (73, 1), control (74, 122)};
         }},
        {"250", 1, 250, "250BPM",
         [] (HeaderBar& t) {
             // The global tempo follows the controllers and carries the same split, 0x7A being
             // 122.
             return std::vector<Bytes>{control (73, 1), control (74, 122), t.data (0x20020, {0x01, 0x7A})};
         }},
        {"letters", 0, 40, "40BPM",
         [] (HeaderBar&) {
             return std::vector<Bytes>{control (73, 0), control (74, 40)};
         }},
        {" +99 BPM", 0, 99, "99BPM",
         [] (HeaderBar&) {
             return std::vector<Bytes>{control (73, 0), control (74, 99)};
         }},
        {"99999999999", 0, 250, "250BPM",
         [] (HeaderBar&) {
             return std::vector<Bytes>{control (73, 1), control (74, 122)};
         }},
        {"-140", 0, 40, "40BPM",
         [] (HeaderBar&) {
             return std::vector<Bytes>{control (73, 0), control (74, 40)};
         }},
        {"120", 1, 120, "120BPM", [] (HeaderBar&) { return std::vector<Bytes>(); }}, // unchanged
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.typed);
        library.globalParam.looperSync = c.looperSync;
        // 77 differs from every tempo in the table, so a global tempo changed with looper sync off
        // would show. It is set before the patch is shown because showing may overwrite it.
        library.globalParam.tempo = 77;
        auto& patch = show (PRESETS_USER, 12, 120);
        const auto frames = sentBy ([&] { bar->tempoLabel.setText (c.typed, juce::sendNotificationSync); });
        EXPECT_EQ (frames, c.expected (*this));
        EXPECT_EQ (bar->tempoLabel.getText(), c.shown);
        EXPECT_EQ (patch.tempo, c.tempo);
        // In the unchanged row the 120 comes from showing the patch with looper sync on, not from
        // the commit.
        EXPECT_EQ (library.globalParam.tempo, c.looperSync == 1 ? c.tempo : 77);
    }
}

TEST_P (HeaderBar, EscapeCancelsAnEditAndSendsNothing)
{
    show (PRESETS_USER, 12, 120);
    for (auto* label : {&bar->tempoLabel, &bar->nameLabel})
    {
        const auto before = label->getText();
        label->showEditor();
        auto* field = label->getCurrentTextEditor();
        ASSERT_NE (field, nullptr);
        // "200" would be accepted both as a tempo and as a name, and differs from what is shown,
        // so a commit by mistake would send a frame.
        field->setText ("200", false);
        const auto frames = sentBy (
            [&]
            {
                field->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
                ASSERT_TRUE (testing_support::pumpUntil ([&] { return !label->isBeingEdited(); }));
            });
        EXPECT_EQ (frames, std::vector<Bytes>());
        EXPECT_EQ (label->getText(), before);
    }
    EXPECT_TRUE (listener.calls.isEmpty());
}

TEST_P (HeaderBar, ButtonsTellTheListenersAndStopWhenOneDeletesTheBar)
{
    // A user patch that is not deleted has all seven buttons enabled; a factory patch would have
    // rename and import disabled, and their clicks would do nothing.
    show (PRESETS_USER, 1);
    const std::pair<juce::ImageButton PresetControllerView::*, const char*> buttons[] = {
        {&PresetControllerView::previousButton, "previous"}, {&PresetControllerView::nextButton, "next"},
        {&PresetControllerView::controlButton, "control"},   {&PresetControllerView::renameButton, "rename"},
        {&PresetControllerView::saveButton, "save"},         {&PresetControllerView::importButton, "import"},
        {&PresetControllerView::exportButton, "export"},
    };
    for (const auto& [button, call] : buttons)
    {
        listener.calls.clear();
        ((*bar).*button).triggerClick();
        // triggerClick only posts the click, so the call arrives once the message loop runs.
        ASSERT_TRUE (testing_support::pumpUntil ([&] { return !listener.calls.isEmpty(); })) << call;
        EXPECT_EQ (listener.calls, juce::StringArray (call));
    }

    RecordingHeaderListener deleting;
    // The listener destroys the bar from inside the bar's own notification. The bar then must not
    // touch itself or go on to the remaining listeners, so the fixture's listener, though it
    // joined earlier, hears nothing.
    deleting.onCall = [this] { bar.reset(); };
    auto deletingRegistration = bar->joinListeners (deleting);
    listener.calls.clear();
    bar->nextButton.triggerClick();
    ASSERT_TRUE (testing_support::pumpUntil ([&] { return bar == nullptr; }));
    // Leaves time for a late call to the other listener to turn up before its absence is checked.
    testing_support::pumpFor (10);
    EXPECT_EQ (deleting.calls, juce::StringArray ("next"));
    EXPECT_TRUE (listener.calls.isEmpty());
}

TEST_P (HeaderBar, TempoReportsShowTheEditBuffersTempo)
{
    show (PRESETS_USER, 2, 100);
    // The change is made directly in the edit buffer, so the label can learn of it only through
    // the report.
    library.currentPreset->tempo = 144;
    reports.tell ([] (ReportListener& l) { l.patchTempoChanged(); });
    EXPECT_EQ (bar->tempoLabel.getText(), "144BPM");

    // The unit played another patch before the editor showed it: the bar follows the edit buffer.
    makeCurrent (library, PRESETS_FACTORY, 7);
    // No updateWithPreset call is made after the switch, so the report alone has to bring the bar
    // to the new patch, with 260 limited to 250.
    library.currentPreset->tempo = 260;
    reports.tell ([] (ReportListener& l) { l.globalChanged (GLOBAL_TEMPO); });
    EXPECT_EQ (bar->tempoLabel.getText(), "250BPM");
    EXPECT_EQ (bar->shownPatch(), library.currentPreset.get());

    reports.tell ([] (ReportListener& l) { l.globalChanged (GLOBAL_INPUT_LEVEL); });
    // Changing the tempo to 50 makes a needless refresh visible: if a report about another global
    // setting updated the label, it would no longer read 250.
    library.currentPreset->tempo = 50;
    reports.tell ([] (ReportListener& l) { l.globalChanged (GLOBAL_INPUT_LEVEL); });
    EXPECT_EQ (bar->tempoLabel.getText(), "250BPM");
}

TEST_P (HeaderBar, LayoutAndFontsFollowTheScale)
{
    for (const float scale : {1.0f, 1.6f})
    {
        ScopedScale scoped (scale);
        // The editor posts its relayout id after it has set the new scale.
        bar->handleCommandMessage (PresetControllerView::kRelayoutCommand);
        // Fonts are checked before the bar is resized, so they have to come from the relayout
        // command and not from the new size.
        EXPECT_FLOAT_EQ (bar->numberLabel.getFont().getHeight(), 15.0f * scale);
        EXPECT_FLOAT_EQ (bar->nameLabel.getFont().getHeight(), 14.0f * scale);
        EXPECT_FLOAT_EQ (bar->tempoLabel.getFont().getHeight(), 12.0f * scale);

        bar->setSize ((int)(780.0f * scale), (int)(37.0f * scale));
        // Position and size are each cut to whole pixels on their own. At 1.6 the name starts at
        // 100 (from 100.8) and is 196 wide (from 196.8), so it ends at 296, while scaling its
        // right edge of 186 would give 297.
        const auto at = [scale] (int x, int y, int w, int h)
        {
            return juce::Rectangle<int> ((int)((float)x * scale), (int)((float)y * scale), (int)((float)w * scale),
                                         (int)((float)h * scale));
        };
        EXPECT_EQ (bar->numberLabel.getBounds(), at (10, 1, 50, 34));
        EXPECT_EQ (bar->nameLabel.getBounds(), at (63, 5, 123, 27));
        EXPECT_EQ (bar->previousButton.getBounds(), at (192, 3, 32, 32));
        EXPECT_EQ (bar->exportButton.getBounds(), at (569, 3, 72, 31));
        EXPECT_EQ (bar->tempoLabel.getBounds(), at (704, 7, 47, 21));
    }
}

// The generator's text becomes the end of each test's name, which has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P (BothModels, HeaderBar, ::testing::Values (0, 1),
                          [] (const auto& testInfo) { return testInfo.param == 0 ? "ZR300" : "ZR30"; });
