// The report router: what the unit's messages become for the editor screen and its views, in which
// order, and the model work it does itself (quick knobs, the unit's save, the current name).
#include "EditorTestSupport.h"

#include "device/AddressMap.h"
#include "editor/ReportRouter.h"
#include "model/ListenerRegistration.h"

#include <functional>
#include <optional>

using editor_test::Bytes;
using editor_test::EditorFixture;

namespace
{
/** Every notification as text, prefixed with who heard it. */
class Heard : public ReportListener
{
public:
    // Keeps a reference to the caller's vector, so several listeners can write into one log and
    // the test can compare the order between them, not just what each one heard. The vector must
    // outlive the listener.
    Heard (std::vector<std::string>& events, std::string who)
        : log (events)
        , name (std::move (who))
    {
    }

    void patchSelected() override { add ("patchSelected"); }
    void patchNameChanged (int i) override { add ("patchNameChanged " + std::to_string (i)); }
    void patchVolumeChanged() override { add ("patchVolumeChanged"); }
    void patchTempoChanged() override { add ("patchTempoChanged"); }
    void patchSaved (int s) override { add ("patchSaved " + std::to_string (s)); }
    void chainOrderChanged() override { add ("chainOrderChanged"); }
    void moduleSwitched (MODULETYPE m) override { add ("moduleSwitched " + std::to_string (m)); }
    void moduleEffectChanged (MODULETYPE m) override { add ("moduleEffectChanged " + std::to_string (m)); }
    void moduleParamChanged (MODULETYPE m, int i) override
    {
        add ("moduleParamChanged " + std::to_string (m) + " " + std::to_string (i));
    }
    void ctrlExpChanged (ControllAndEXPParamType t) override { add ("ctrlExpChanged " + std::to_string (t)); }
    void globalChanged (GlobalParamType t) override { add ("globalChanged " + std::to_string (t)); }
    void drumChanged() override { add ("drumChanged"); }
    void userIRChanged (int s) override { add ("userIRChanged " + std::to_string (s)); }

protected:
    // Builds one line such as "view: patchSaved 7". The tests compare these strings literally, so
    // a change to this format or to the texts above breaks the expected lists.
    void add (const std::string& what) { log.push_back (name + ": " + what); }

private:
    std::vector<std::string>& log;
    std::string name;
};

// Stands in for the editor screen. The four reports are passed to an inner Heard named "screen",
// so they land in the same log and format as those of the views.
class ScreenShell : public ReportRouter::Shell
{
public:
    explicit ScreenShell (std::vector<std::string>& events)
        : heard (events, "screen")
        , log (events)
    {
    }

    void closeAllWindows() override
    {
        // Logged before the hook runs, so whatever the hook causes to be logged comes after this
        // entry.
        log.push_back ("screen: closeAllWindows");
        if (onClose)
            onClose();
    }
    void patchSelected() override { heard.patchSelected(); }
    void patchNameChanged (int i) override { heard.patchNameChanged (i); }
    void moduleEffectChanged (MODULETYPE m) override { heard.moduleEffectChanged (m); }
    void moduleParamChanged (MODULETYPE m, int i) override { heard.moduleParamChanged (m, i); }

    // Optional hook, empty by default, with which a test can act at the moment windows close, for
    // example by ending a registration.
    std::function<void()> onClose;

private:
    // Members are initialised in declaration order, so this one is built before the reference
    // below is bound. That works because the constructor passes it the parameter, not the member.
    Heard heard;
    std::vector<std::string>& log;
};

// Puts a router between the fixture's manager and two recorders, the screen and one joined view,
// which share one event log.
class Reports : public EditorFixture
{
protected:
    Reports()
    {
        // Built here rather than in an initialiser because it needs the library and the manager's
        // listener list, which the base fixture provides, and the shell, which is a member of this
        // class.
        router.emplace (shell, library(), manager->listeners);
        viewRegistration = router->joinReports (view);
    }

    ~Reports() override
    {
        // The registration came from the router's joinReports, so it is given up while the router
        // still exists. The router then goes before the shell and the fixture it was built on.
        viewRegistration.reset();
        router.reset();
    }

    /** What one message of the unit makes the editor hear. */
    std::vector<std::string> heardAfter (const Bytes& message)
    {
        // Starts from an empty log, so the result holds this message's notifications alone. Model
        // changes made by earlier messages do stay.
        events.clear();
        // Nothing is pumped or awaited afterwards: only what is notified during this call is
        // returned.
        manager->handleUnitMessage (device_test::messageOf (message));
        return events;
    }

    // Declared before the recorders that refer to it, so it is constructed first and destroyed
    // last.
    std::vector<std::string> events;
    ScreenShell shell{events};
    Heard view{events, "view"};
    std::optional<ReportRouter> router;
    ListenerRegistration viewRegistration;
};

using Events = std::vector<std::string>;
} // namespace

TEST_F (Reports, EachReportReachesTheScreenFirstAndClosesWindowsWhereThePatchOrEffectChanges)
{
    using editor_test::data;
    // Numbers above 127 arrive as two 7-bit halves, high first: {1, 16} is 1 * 128 + 16 = 144. The
    // module is part of the address, so 0x10050001 reports module 4 and 0x10080002 module 7. A
    // switch sent as a control change has the module in its controller number: 50 - 48 = 2.
    const struct
    {
        const char* what;
        Bytes message;
        // The exact sequence, so an additional notification or a different order fails too. An
        // empty list means that neither the screen nor the view may hear anything.
        Events expected;
    } cases[] = {
        {"current patch",
         data (0x20604, {1, 7}),
         {"screen: closeAllWindows", "screen: patchSelected", "view: patchSelected"}},
        {"program change", {0xC2, 5}, {"screen: closeAllWindows", "screen: patchSelected", "view: patchSelected"}},
        {"module effect",
         data (0x10050001, {1, 16}), // CAB code 144, the first user IR
         {"screen: closeAllWindows", "screen: moduleEffectChanged 4", "view: moduleEffectChanged 4"}},
        {"module parameter",
         data (0x10080002, {0, 0, 3, 0, 9}),
         {"screen: moduleParamChanged 7 3", "view: moduleParamChanged 7 3"}},
        {"module switch by control change", {0xB2, 50, 127}, {"view: moduleSwitched 2"}},
        {"module switch by frame", data (0x10070000, {127}), {"view: moduleSwitched 6"}},
        {"volume", {0xB2, 7, 33}, {"view: patchVolumeChanged"}},
        {"patch tempo", data (0x20605, {0, 0, 0, 100}), {"view: patchTempoChanged"}},
        {"chain order", data (0x2060D, {0, 1, 2, 3, 4, 5, 6, 8, 7}), {"view: chainOrderChanged"}},
        {"tempo halves", {0xB2, 74, 5}, {"view: globalChanged 6"}},
        {"drum play", {0xB2, 59, 127}, {"view: drumChanged"}},
        {"drum style frame", data (0x10102, {9}), {"view: drumChanged"}},
        {"drum on", {0xB2, 58, 127}, {"view: globalChanged 24"}},
        {"screen lock", {0xB2, 76, 0}, {"view: globalChanged 25"}},
        {"CTRL state by control change", {0xB2, 72, 127}, {"view: ctrlExpChanged 11"}},
        {"EXP 1 by control change", {0xB2, 13, 0}, {"view: ctrlExpChanged 13"}},
        {"IR renamed", data (0x20620, {3, 'R', 'o', 'o', 'm'}), {"view: userIRChanged 3"}},
        {"IR deleted", data (0x20621, {9}), {"view: userIRChanged 9"}},
        {"name of patch 20",
         data (0x10000000, {1, 20, 'A', 'b'}),
         {"screen: patchNameChanged 20", "view: patchNameChanged 20"}},
        // Not the editor's: the connection's and the transfers' messages, the tuner, the tap tempo.
        {"software state", data (0x500, {0, 0}), {}},
        {"tuner mode", data (0x10001, {1}), {}},
        {"tap tempo", {0xB2, 75, 1}, {}},
        {"patch packet", data (0x20C00, {1, 0, 0, 10, 0, 64}), {}},
    };
    // The rows share one router and one current patch, with no reset in between, so a new row
    // meets the state left by those before it.
    for (const auto& c : cases)
        EXPECT_EQ (heardAfter (c.message), c.expected) << c.what;
}

// Every global setting and CTRL/EXP field the unit reports arrives as the change kind the address map
// gives its address, which the router's own table must agree with.
TEST_F (Reports, SettingReportsArriveAsTheirAddressMapsChangeKinds)
{
    // Counts the addresses tried. Without the check at the end, a filter that let no row through
    // would leave the test passing with nothing tested.
    int checked = 0;
    for (const auto& row : addressmap::rows())
    {
        // Only rows encoded as global or CTRL/EXP fields are tested, and of those only the ones
        // with the U flag set.
        const bool settings = row.encoder == addressmap::Encoder::global || row.encoder == addressmap::Encoder::ctrlExp;
        if (!settings || !row.has (addressmap::U) || row.param == addressmap::Param::unitByte)
            continue; // the unit byte is carried, not shown
        // A row can cover a run of addresses: the k-th one must be announced as firstType + k.
        for (int k = 0; k < row.count; ++k)
        {
            // Filled with ones and at least five bytes long, longer when the row asks for more.
            // The test looks at the kind of change announced, not at the value stored.
            Bytes payload (juce::jmax (row.editorBytes, 5), 1);
            const auto address = addressmap::addressOf (row, k);
            const auto kind = row.encoder == addressmap::Encoder::global ? "globalChanged " : "ctrlExpChanged ";
            // Only the view is expected to hear these; an entry from the screen would make the
            // lists differ.
            EXPECT_EQ (heardAfter (editor_test::data (address, payload)),
                       (Events{std::string ("view: ") + kind + std::to_string (row.firstType + k)}))
                << std::hex << address;
            ++checked;
        }
    }
    EXPECT_GT (checked, 0);
}

// The save report counts patches from 1, so {1, 8} means the user patch at index 7, which is also
// the number passed on to the view.
TEST_F (Reports, TheUnitsSaveStoresTheCurrentPatchAsThatUserPatch)
{
    // Counts the calls that reach a listener of the current patch itself, a separate route from
    // the router's views.
    struct Told : PresetListener
    {
        void presetValueChanged() override { ++calls; }
        int calls = 0;
    } told;
    current().listeners.add (&told);
    // Set directly in the model, so the stored copy can be told from what the slot held before.
    current().name = "Edited";
    current().modified = true;
    current().volume = 77;

    EXPECT_EQ (heardAfter (editor_test::data (0x20607, {1, 8})), (Events{"view: patchSaved 7"}));
    // Looked up after the message, so it refers to what the slot holds once the save is done.
    const auto& stored = *library().userPresets[7];
    EXPECT_EQ (stored.name, "Edited");
    EXPECT_EQ (stored.volume, 77);
    EXPECT_EQ (stored.presetsType, PRESETS_USER);
    // The current patch takes the identity of the slot it was saved to, and its modified flag is
    // cleared.
    EXPECT_EQ (current().ID, 7);
    EXPECT_FALSE (current().modified);
    EXPECT_EQ (told.calls, 1);
    // The listener is a local of this test while the patch belongs to the fixture, so it has to be
    // removed before it goes out of scope.
    current().listeners.removeAllInstancesOf (&told);
}

TEST_F (Reports, ANameReportOfTheCurrentPatchsNumberRenamesItFromItsOwnBank)
{
    // The selection counts from 1, so 21 selects index 20. Name reports carry the index itself,
    // hence the 20 in the messages below.
    ASSERT_TRUE (library().setCurrentPreset (PRESETS_USER, 21)); // user patch 20
    heardAfter (editor_test::data (0x10000000, {1, 20, 'N', 'e', 'w'}));
    EXPECT_EQ (current().name, "New");
    // The factory patch of that number changes the list only: the current patch keeps its name.
    heardAfter (editor_test::data (0x10000000, {0, 20, 'F', 'a', 'c'}));
    // The first payload byte is the bank: 0 renames the factory entry, 1 the user entry. The same
    // number in the other bank must not touch the current patch.
    EXPECT_EQ (library().factoryPresets[20]->name, "Fac");
    EXPECT_EQ (current().name, "New");
}

// Each quick knob has two controllers, one for the high and one for the low 7 bits of the value:
// 18 and 19 belong to knob 2, whose index in quickKnobs is 1.
TEST_F (Reports, AQuickKnobMovesItsParameterAndIsHeardOnlyWhenItApplies)
{
    auto& slot = *current().effects[MODULE_FX1];
    slot.code = 1;
    // Replaced with three fresh parameters, so that index 2 exists whatever the slot held before.
    slot.params.clear();
    for (int i = 0; i < 3; ++i)
        slot.params.add (new PresetParamModel());
    // 300 is 2 * 128 + 44, so both halves are nonzero and losing either one shows in the results.
    slot.params[2]->value = 300.0f;
    current().ctrlAndExp->quickKnobs[0].target = QuickAccessKnob::targetNone;
    auto& knob = current().ctrlAndExp->quickKnobs[1];
    knob.target = QuickAccessKnob::targetOfModule (MODULE_FX1);
    knob.effectCode = 1;
    knob.paramIndex = 2;

    EXPECT_EQ (heardAfter ({0xB2, 18, 5}), (Events{"screen: moduleParamChanged 0 2", "view: moduleParamChanged 0 2"}));
    EXPECT_EQ (slot.params[2]->value, 684.0f); // 5 * 128 + 300 % 128
    EXPECT_EQ (heardAfter ({0xB2, 19, 7}), (Events{"screen: moduleParamChanged 0 2", "view: moduleParamChanged 0 2"}));
    EXPECT_EQ (slot.params[2]->value, 647.0f); // 684 / 128 * 128 + 7

    // Quick knob 1 is not assigned; quick knob 3 names an effect the slot no longer holds.
    current().ctrlAndExp->quickKnobs[2] = knob;
    // The entry is a copy of knob 2's assignment with only the effect code changed: it asks for
    // effect 2 while the slot holds 1, and that difference alone must stop it.
    current().ctrlAndExp->quickKnobs[2].effectCode = 2;
    EXPECT_TRUE (heardAfter ({0xB2, 16, 1}).empty());
    EXPECT_TRUE (heardAfter ({0xB2, 20, 1}).empty());
    EXPECT_EQ (slot.params[2]->value, 647.0f);
}

// Calls applyQuickKnobHalf directly on a patch of its own, without router or messages, to check
// the arithmetic and the refusals.
TEST (QuickKnobHalves, EachHalfKeepsTheOtherAndNothingOutsideThePatchIsWritten)
{
    PresetModel patch;
    auto& slot = *patch.effects[MODULE_DLY];
    slot.code = 300;
    slot.params.add (new PresetParamModel());
    auto& knob = patch.ctrlAndExp->quickKnobs[0];
    knob.target = QuickAccessKnob::targetOfModule (MODULE_DLY);
    knob.effectCode = 300;
    knob.paramIndex = 0;

    // The old value is cut to a whole number first. A high half gives half * 128 + old % 128, a
    // low half old / 128 * 128 + half. So 300.9 with low half 0 becomes 256, and 16383, which is
    // 127 * 128 + 127, becomes 16256.
    const struct
    {
        float before;
        bool high;
        int half;
        float after;
    } cases[] = {
        {300.0f, true, 5, 684.0f},   {300.0f, false, 7, 263.0f},     {300.9f, false, 0, 256.0f}, // read truncated
        {0.0f, true, 127, 16256.0f}, {16383.0f, false, 0, 16256.0f},
    };
    for (const auto& c : cases)
    {
        slot.params[0]->value = c.before;
        const auto moved = applyQuickKnobHalf (patch, 0, c.high, c.half);
        // Stops the test when nothing was moved, since the next lines read through the optional.
        ASSERT_TRUE (moved.has_value());
        EXPECT_EQ (moved->module, MODULE_DLY);
        EXPECT_EQ (moved->paramIndex, 0);
        EXPECT_EQ (slot.params[0]->value, c.after) << c.before << (c.high ? " high " : " low ") << c.half;
    }

    // Assignments that name nothing in the patch change nothing.
    slot.params[0]->value = 1.0f;
    // Targets that are no module, a code other than the slot's 300, a parameter index on either
    // side of the single parameter, and a knob index of 3.
    const struct
    {
        int target, code, param, knobIndex;
    } none[] = {
        {QuickAccessKnob::targetNone, 300, 0, 0},
        {QuickAccessKnob::targetTempo, 300, 0, 0},
        {QuickAccessKnob::targetVolume, 300, 0, 0},
        {12, 300, 0, 0},
        {QuickAccessKnob::targetOfModule (MODULE_DLY), 301, 0, 0},
        {QuickAccessKnob::targetOfModule (MODULE_DLY), 300, 1, 0},
        {QuickAccessKnob::targetOfModule (MODULE_DLY), 300, -1, 0},
        {QuickAccessKnob::targetOfModule (MODULE_DLY), 300, 0, 3},
    };
    for (const auto& n : none)
    {
        // Always written to knob 0, also for the last row. There the assignment itself is valid,
        // so only the knob index passed to the call can be the reason for the refusal.
        knob.target = n.target;
        knob.effectCode = n.code;
        knob.paramIndex = n.param;
        EXPECT_FALSE (applyQuickKnobHalf (patch, n.knobIndex, true, 9).has_value()) << n.target << " " << n.param;
    }
    // Had any refused call written its high half of 9, the value would be 9 * 128 + 1 = 1153.
    EXPECT_EQ (slot.params[0]->value, 1.0f);
}

TEST_F (Reports, AWindowClosedBeforeTheViewsHearAReportIsNotTold)
{
    // A window's content joins like a view; the screen deletes it when it closes its windows, which
    // it does before the views hear of another patch.
    Heard window (events, "window");
    // Joins after the fixture's view but is expected to hear first in the check below, so the
    // views are told in reverse order of joining.
    auto windowRegistration = router->joinReports (window);
    // Ends the registration in the middle of handling the report, as deleting a window would. The
    // lambda refers to a local, so it must not run after this test's body has ended.
    shell.onClose = [&] { windowRegistration.reset(); };

    EXPECT_EQ (heardAfter ({0xB2, 7, 1}), (Events{"window: patchVolumeChanged", "view: patchVolumeChanged"}));
    EXPECT_EQ (heardAfter ({0xC2, 3}),
               (Events{"screen: closeAllWindows", "screen: patchSelected", "view: patchSelected"}));
    // A report that closes nothing shows that the window stays unregistered, and that removing it
    // did not cost the view its own place.
    EXPECT_EQ (heardAfter ({0xB2, 7, 2}), (Events{"view: patchVolumeChanged"}));
}

// The frame's value differs from the one set by the control change, so a frame that was announced
// but not stored would fail.
TEST_F (Reports, TheVolumeTheUnitReportsIsTheCurrentPatchsByControlChangeOrFrame)
{
    EXPECT_EQ (heardAfter ({0xB2, 7, 33}), (Events{"view: patchVolumeChanged"}));
    EXPECT_EQ (current().volume, 33);
    EXPECT_EQ (heardAfter (editor_test::data (0x20603, {45})), (Events{"view: patchVolumeChanged"}));
    EXPECT_EQ (current().volume, 45);
}
