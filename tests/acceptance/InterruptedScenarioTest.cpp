// The user's work interrupted by something else: the unit plays another patch while the chain
// editor is open; Save and Rename while an imported patch is still on its way to the unit; an IR
// loaded into the slot the current patch plays. Whatever comes between, the editor never writes one
// patch's data into another, and the unit ends holding what the editor shows.

#include "Session.h"

#include "device/MIDIHelper.h"
#include "editor/MainView.h"
#include "model/PresetManager.h"
#include "views/ToolbarComp.h"

using acceptance::EditorSession;
using acceptance::waitFor;

namespace
{
constexpr int kUserBank = 1;

/** An order as text, for comparisons a failure prints readably. */
template <typename Number> std::string textOf (const juce::Array<Number>& numbers)
{
    juce::StringArray texts;
    for (const auto n : numbers)
        texts.add (juce::String ((int)n));
    return texts.joinIntoString (" ").toStdString();
}

class Interrupted : public EditorSession
{
protected:
    MainView& screen() { return *controller->mainView; }
    const PresetModel& current() { return *PresetManager::instance()->currentPreset; }

    void connect()
    {
        connectAndRead();
        screen().windowsOnDesktop = false;
    }

    /** Frames the unit received at an address since its log was cleared. */
    int framesAt (juce::uint32 address) const
    {
        int n = 0;
        for (const auto& message : unit.log())
            n += MIDIHelper::isParameterFrame (message) && MIDIHelper::addressOf (message) == address ? 1 : 0;
        return n;
    }

    /** The item at a place of the chain editor's strip dragged by whole items (negative: left). */
    void dragChainItem (int from, int items)
    {
        auto* item = screen().toolbarComp->toolbar.getItemComponent (from);
        ASSERT_NE (item, nullptr);
        const int by = items * item->getWidth() + (items < 0 ? item->getWidth() / 4 : -item->getWidth() / 4);
        ASSERT_TRUE (user().dragAndDrop (*item, item->getLocalBounds().getCentre(), {by, 0},
                                         juce::Toolbar::toolbarDragDescriptor));
    }

    /** The module ids of the chain editor's strip in the order a chain order gives them. */
    static juce::Array<int> itemsOf (const juce::Array<juce::uint8>& order)
    {
        juce::Array<int> ids;
        for (const int m : chain_order::modulesByPosition (chain_order::shown (order)))
            ids.add (m + 1);
        return ids;
    }

    static constexpr juce::uint32 kChainOrder = 0x2060D;
};
} // namespace

//==============================================================================
// Fault pinned: the chain editor stayed on the arrangement of the patch it was opened on, and OK
// wrote that arrangement into the patch the unit had been switched to meanwhile.
TEST_F (Interrupted, TheChainEditorFollowsAPatchTheUnitSelects)
{
    connect();
    const auto firstOrder = chain_order::of (current());
    ASSERT_TRUE (user().click (screen().showSignalChainButton));
    auto& editor = *screen().toolbarComp;
    dragChainItem (2, -2); // AMP to the front
    ASSERT_EQ (editor.itemIds()[0], 3) << "the strip did not take the drag";

    unit.clearLog();
    unitSelects (kUserBank, 20);
    ASSERT_EQ (current().ID, 20);
    EXPECT_TRUE (screen().signalChainShown) << "the editor stays open for the patch now played";
    const auto secondOrder = chain_order::of (current());
    EXPECT_EQ (textOf (editor.itemIds()), textOf (itemsOf (secondOrder)))
        << "the editor shows another patch's arrangement";
    EXPECT_EQ (framesAt (kChainOrder), 0) << "following the unit sends nothing";

    ASSERT_TRUE (user().click (editor.okButton));
    settle();
    EXPECT_FALSE (screen().signalChainShown);
    EXPECT_EQ (textOf (chain_order::of (current())), textOf (secondOrder))
        << "OK wrote the first patch's arrangement into the second";
    EXPECT_EQ (framesAt (kChainOrder), 0) << "an unchanged order was sent";
    EXPECT_EQ (textOf (chain_order::of (*PresetManager::instance()->userPresets[7])), textOf (firstOrder));

    // Opened on the second patch, the editor edits that patch.
    ASSERT_TRUE (user().click (screen().showSignalChainButton));
    dragChainItem (8, -1); // the last module one place left
    const auto arranged = editor.itemIds();
    ASSERT_TRUE (user().click (editor.okButton));
    settle();
    EXPECT_EQ (textOf (itemsOf (chain_order::of (current()))), textOf (arranged));
    EXPECT_EQ (framesAt (kChainOrder), 1);
    expectUnitMatchesEditor();
}
