// The header bar's name and tempo fields on the editor screen in a window with the keyboard focus:
// an edit ends when the window loses the focus, and it goes to the patch it was typed for, or,
// when the unit has played another patch meanwhile, nowhere; never to the patch played now.
#include "EditorTestSupport.h"

#include "device/ControllerMap.h"
#include "device/UserCommands.h"
#include "editor/MainView.h"
#include "views/PeerWindow.h"

using editor_test::Bytes;
using editor_test::EditorFixture;

namespace
{
class HeaderEdits : public EditorFixture
{
protected:
    HeaderEdits()
    {
        catalogue().loadAlgorithmFile (DataManager::algorithmFile());
        library().setCurrentPreset (PRESETS_USER, 3); // user patch 3: number 2
        view = std::make_unique<MainView>();
        view->windowsOnDesktop = false;
        view->setSize (1000, 572);
        window = std::make_unique<views_test::PeerWindow> (*view);
    }

    ~HeaderEdits() override
    {
        window.reset();
        view.reset();
    }

    PresetControllerView& header() { return *view->presetControllerView; }

    /** A click on a field of the header opens its editor, which takes the keyboard focus; the
        text is typed into it (replacing the selected old text) and not committed. */
    void typeInto (juce::Label& field, const juce::String& text)
    {
        field.showEditor();
        auto* editor = field.getCurrentTextEditor();
        ASSERT_NE (editor, nullptr);
        ASSERT_TRUE (editor->hasKeyboardFocus (false));
        window->type (text);
        ASSERT_EQ (editor->getText(), text);
    }

    /** The player picks user patch `id` on the unit. */
    void unitPlays (int id)
    {
        sim::sendControlChange (unit, 2, midimap::kBankSelect, 1);
        sim::sendProgramChange (unit, 2, id);
        settle();
        testing_support::pumpFor (20);
        ASSERT_EQ (current().ID, id);
    }

    /** Whether the unit received a frame at this address or this controller. */
    bool unitGot (const std::vector<Bytes>& frames, juce::uint32 address, int controller = -1) const
    {
        for (const auto& frame : frames)
        {
            const auto message = device_test::messageOf (frame);
            if ((MIDIHelper::isParameterFrame (message) && MIDIHelper::addressOf (message) == address) ||
                (message.isController() && message.getControllerNumber() == controller))
                return true;
        }
        return false;
    }

    static constexpr juce::uint32 kPatchName = 0x10000000;

    std::unique_ptr<MainView> view;
    std::unique_ptr<views_test::PeerWindow> window;
};
} // namespace

TEST_F (HeaderEdits, ANameCommittedByALostFocusGoesToThePatchItWasTypedFor)
{
    const auto sent = sentBy (
        [&]
        {
            typeInto (header().nameLabel, "Typed Here");
            window->deactivate();
        });
    EXPECT_TRUE (unitGot (sent, kPatchName));
    EXPECT_EQ (current().ID, 2);
    EXPECT_EQ (current().name, "Typed Here");
    EXPECT_EQ (library().userPresets[2]->name, "Typed Here");
}

TEST_F (HeaderEdits, AnEditOfThePatchTheUnitLeftIsDroppedWhenTheFocusGoes)
{
    const struct
    {
        const char* what;
        bool name; // else the tempo
        const char* typed;
    } cases[] = {
        {"the name", true, "Typed For Two"},
        {"the tempo", false, "201"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        library().setCurrentPreset (PRESETS_USER, 3);
        view->showPatchFromFX1();
        const auto oldName = library().userPresets[2]->name;
        const auto newName = library().userPresets[7]->name;
        const int newTempo = library().userPresets[7]->tempo;
        auto& field = c.name ? header().nameLabel : header().tempoLabel;

        typeInto (field, c.typed);
        unitPlays (7);
        const auto sent = sentBy ([&] { window->deactivate(); });

        EXPECT_FALSE (unitGot (sent, kPatchName, midimap::kTempoHigh)) << "the edit reached the unit";
        EXPECT_EQ (current().name, newName);
        EXPECT_EQ (current().tempo, newTempo);
        EXPECT_EQ (library().userPresets[7]->name, newName);
        EXPECT_EQ (library().userPresets[2]->name, oldName);
        EXPECT_EQ (header().nameLabel.getText(), newName);
        EXPECT_EQ (header().tempoLabel.getText(), juce::String (commands::heldTempo (newTempo)) + "BPM");
        window->grabKeyboardFocus(); // the user comes back to the window
    }
}
