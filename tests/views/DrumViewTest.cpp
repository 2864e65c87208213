// The drum machine panel against the simulated unit: what each gesture sends (golden bytes), what
// the unit's reports show (and that nothing goes back), the style menu as the user works it, and
// renders in both languages at two scales.
#include "device/DeviceTestSupport.h"
#include "look/LookTestSupport.h"

#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "model/SizeDefine.h"
#include "platform/PopupMenus.h"
#include "sim/HeadlessDisplay.h"
#include "sim/SimReports.h"
#include "support/Gestures.h"
#include "support/Golden.h"
#include "views/DrumView.h"

#include <functional>
#include <memory>
#include <optional>
#include <ostream>

namespace
{
using device_test::Bytes;

/** A control change on the fixture's MIDI channel 1. */
Bytes cc (int controller, int value)
{
    // The low four bits of 0xB0 hold the channel counted from 0, so these bytes match the
    // midiChannel of 1 that the fixture stores.
    return {0xB0, controller, value};
}

/** The global tempo frame at 0x20020 as a ZR300 must see it, written out by hand. */
Bytes tempoFrame (int bpm)
{
    // The tempo travels as two 7-bit bytes, high part first: 250 becomes 1 and 122 (128 + 122),
    // and 120 becomes 0 and 120. The three bytes before it are the address.
    return {0xF0, 0x21, 0x25, 0x7F, 0x5A, 0x52, 0x2D, 0x64, 0x12, 0x00, 0x02, 0x00, 0x20, bpm >> 7, bpm & 0x7F, 0xF7};
}

PresetManager& library()
{
    return *PresetManager::instance();
}

/** What the panel mirrors. */
struct DrumState
{
    // The defaults are the common starting point of the cases. A new field also has to go into the
    // comparison, stored(), store() and the printer below, or the tests will not notice it
    // changing.
    bool playing = false;
    int style = 0;
    int volume = 50;
    int globalTempo = 100;
    // Differs from the global tempo, so a mix-up of the two fails the comparison.
    int patchTempo = 90;

    bool operator== (const DrumState& o) const
    {
        return playing == o.playing && style == o.style && volume == o.volume && globalTempo == o.globalTempo &&
               patchTempo == o.patchTempo;
    }

    // Gathers the five values from the three places that hold them: the drum block, the global
    // parameters and the current preset, which must exist because it is dereferenced unchecked.
    static DrumState stored()
    {
        auto& lib = library();
        return {lib.drum.playing, lib.drum.style, lib.drum.volume, lib.globalParam.tempo, lib.currentPreset->tempo};
    }

    // Plain assignments to the model, with no message and no notification. Tests therefore store
    // first and make the view afterwards, so that it opens on these values.
    void store() const
    {
        auto& lib = library();
        lib.drum.playing = playing;
        lib.drum.style = style;
        lib.drum.volume = volume;
        lib.globalParam.tempo = globalTempo;
        lib.currentPreset->tempo = patchTempo;
    }
};

// GoogleTest uses this to print both states when a comparison fails.
std::ostream& operator<< (std::ostream& os, const DrumState& s)
{
    return os << "{playing " << s.playing << ", style " << s.style << ", volume " << s.volume << ", tempo "
              << s.globalTempo << ", patch tempo " << s.patchTempo << "}";
}

/** What the controls show, in words. */
std::string shown (DrumView& view)
{
    // Reads the controls and not the model, so a panel that stored a value but failed to show it
    // is caught. The default state reads "stop | 8-Beat 1 | 50 | 100BPM".
    return (juce::String (view.playSwitch.getToggleState() ? "play" : "stop") + " | " +
            view.styleButton.getButtonText() + " | " + juce::String ((int)view.volumeSlider.getValue()) + " | " +
            view.bpmLabel.getText())
        .toStdString();
}

/** What the controls must show for a state: a tempo outside 40..250 as the marker. */
std::string showing (const DrumState& s)
{
    // Both limits count as showable: 40 and 250 appear as numbers, 39 and 251 as the marker.
    const bool tempoShown = s.globalTempo >= 40 && s.globalTempo <= 250;
    // Must keep the order and separators of shown(), since the two strings are compared whole. A
    // volume of 120 becomes 99 here, and a style of 120 becomes an empty name.
    return (juce::String (s.playing ? "play" : "stop") + " | " + DrumView::styleName (s.style) + " | " +
            juce::String (juce::jlimit (0, 99, s.volume)) + " | " +
            (tempoShown ? juce::String (s.globalTempo) : juce::String ("---")) + "BPM")
        .toStdString();
}

/** The id of the item with this text in a menu or its submenus; 0 when none has it. */
int idOf (const juce::PopupMenu& menu, const juce::String& text)
{
    // Goes down into submenus depth first and returns the first match. For an item with a submenu
    // the item's own text is not compared, so a group title such as "Rock" cannot be mistaken for
    // a style.
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        const int id = item.subMenu != nullptr ? idOf (*item.subMenu, text) : (item.text == text ? item.itemID : 0);
        if (id != 0)
            return id;
    }
    return 0;
}

/** The menus the panel showed that wait for the user. */
int waiting (const platform::RecordingPopupMenus& menus)
{
    // An answered menu stays in the recorder's list, so the list's size is no measure of what is
    // open. An entry counts while its result callback is still set.
    int count = 0;
    for (const auto& menu : menus.shown)
        count += menu.onResult != nullptr ? 1 : 0;
    return count;
}

//==============================================================================
// The user's gestures.

using testing_support::click;

/** The framework's open menu window that takes the keys: the deepest one. */
juce::Component* openMenu()
{
    return juce::Component::getCurrentlyModalComponent();
}

// Looks the menu up anew for each key, because opening a submenu changes which window takes the
// keys. A failed assertion leaves just this helper, and the calling test goes on.
void press (int keyCode)
{
    auto* menu = openMenu();
    ASSERT_NE (menu, nullptr);
    menu->keyPressed (juce::KeyPress (keyCode));
}

// Notifies before returning, so the panel has reacted when the gesture ends. Setting the value the
// slider already has gives no notification; pressAtTheEnd() covers that situation.
void drag (juce::Slider& slider, double value)
{
    slider.setValue (value, juce::sendNotificationSync);
}

/** A press and release at the right end of a slider's track, where it stands at its maximum. */
void pressAtTheEnd (juce::Slider& slider)
{
    // One pixel inside the right edge, halfway down. Going through the mouse handlers matters when
    // the slider already stands at 99 for a stored 120: its value does not change, yet the press
    // has to count as a choice.
    const juce::Point<float> end ((float)slider.getWidth() - 1.0f, (float)slider.getHeight() / 2.0f);
    slider.mouseDown (testing_support::mouseAt (slider, end.x, end.y));
    slider.mouseUp (testing_support::mouseAt (slider, end.x, end.y, {}));
}

/** Clicks the tempo, types over what it shows and leaves the field with a key (Return or Escape). */
void typeTempo (DrumView& view, const juce::String& text, int keyCode = juce::KeyPress::returnKey)
{
    // The editor exists from this call until the edit ends, so it has to be opened before it can
    // be fetched.
    view.bpmLabel.showEditor();
    auto* editor = view.bpmLabel.getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);
    // Quietly: headless, the label never has the keyboard focus, so the change notification of
    // typing would end the edit as a lost focus does.
    editor->setText (text, false);
    // Return commits the text and Escape discards it. The editor may outlive the key press, so the
    // next line runs messages until it is gone and the label can be read.
    editor->keyPressed (juce::KeyPress (keyCode));
    ASSERT_TRUE (testing_support::pumpUntil ([&] { return view.bpmLabel.getCurrentTextEditor() == nullptr; }));
}

//==============================================================================
/** The shipped data folder, a fresh library with a known drum state and the unit's MIDI channel 1,
    the link in step with a ZR300 on the simulated unit. */
class DrumPanel : public device_test::LinkFixture
{
protected:
    // The members below are built before this body runs, so the data folder is in place when
    // DataManager is first asked for here. The display has to exist before any component is made.
    DrumPanel()
    {
        sim::ensureDisplay();
        DataManager::instance(); // decides the start language before a test sets its own
        tick();
        manager->synced = true;
        library().globalParam.midiChannel = 1;
        DrumState().store();
        menus.emplace();
    }

    // The scale lives in a singleton that outlasts the test, so a render at 1.6 would otherwise
    // change the size of the panels in later tests.
    ~DrumPanel() override { ConstVar::getInstance()->scale = 1.0f; }

    /** Clicks the style button and answers the menu it shows with the item of this text, or
        dismisses it for an empty text. */
    void chooseStyle (DrumView& view, const juce::String& name)
    {
        // The number of menus shown so far is also the index of the one the click is about to add.
        const auto before = menus->shown.size();
        click (view.styleButton);
        ASSERT_EQ (menus->shown.size(), before + 1) << "the click shows the menu";
        // An id of 0 stands for a dismissed menu. A name that is not found also gives 0, so the
        // next line has to tell the two apart, or a misspelt style would pass as a dismissal.
        const int id = name.isEmpty() ? 0 : idOf (menus->shown[before].menu, name);
        ASSERT_TRUE (name.isEmpty() || id != 0) << "no item " << name;
        menus->choose (before, id);
        testing_support::pumpFor (10);
    }

    // The scale is read once, here, so a test has to set it beforehand. Sizes are cut to whole
    // pixels: 364 by 36 at scale 1.0, 582 by 57 at 1.6.
    std::unique_ptr<DrumView> makeView()
    {
        auto view = std::make_unique<DrumView>();
        const auto s = ConstVar::getInstance()->scale;
        view->setSize ((int)(364.0f * s), (int)(36.0f * s));
        return view;
    }

    /** Every message that reached the unit since the last clear, once deferred work has run. */
    std::vector<Bytes> sentNow()
    {
        // The order matters: the panel's deferred work may still send something, so messages run
        // first and the wait for the unit follows. Reading the log earlier could miss a late
        // message.
        testing_support::pumpFor (20);
        EXPECT_TRUE (unit.waitUntilIdle());
        return sent();
    }

    // Waits before clearing, because a message still under way would otherwise land in the emptied
    // log and be taken for the next gesture's.
    void clearSent()
    {
        EXPECT_TRUE (unit.waitUntilIdle());
        unit.clearLog();
    }

    /** Lets the unit's message arrive and the panel show it. */
    void arrive()
    {
        // Two stages: first the report has to get through the link into the library, then the
        // message loop has to run so that the panel shows it.
        settle();
        testing_support::pumpFor (20);
    }

    // Declared first among the members and so destroyed last: the look and the menu recorder are
    // gone before the data folder is.
    testing_support::ScopedDataFolder data{testing_support::builtDataFolder()};
    looktest::ScopedDefaultLook look;
    // Optional so that a test can drop the recorder and get the framework's own menu instead.
    std::optional<platform::RecordingPopupMenus> menus;
};

// One row of the gesture table. The expected messages are the complete list in order, so an empty
// list means that nothing at all may go out.
struct GestureCase
{
    const char* name;
    // Copied to the link's synced flag. Out of step, the table expects play, style and tempo to be
    // sent still, while a volume is stored without a message.
    bool inStep;
    // With 1, a tempo edit also sets the patch tempo and sends it as CC 73 and 74. With 0 or 2,
    // just the global frame goes out.
    int looperSync;
    DrumState before;
    std::function<void (DrumView&)> gesture;
    std::vector<Bytes> expected;
    DrumState after;
};

// Builds a state from the defaults plus one change, so a row names just what differs from the
// start.
DrumState with (std::function<void (DrumState&)> change)
{
    DrumState s;
    change (s);
    return s;
}
} // namespace

TEST_F (DrumPanel, EachGestureSendsWhatItChangedAndStoresIt)
{
    const DrumState start;
    const auto playing = with ([] (DrumState& s) { s.playing = true; });
    // Typed tempos are brought into 40..250: "300" ends as 250, and "fast", which holds no number,
    // as 40. With looper sync 1 the patch tempo is split like the frame's: 200 goes out as CC 73
    // with 1 and CC 74 with 72, since 128 + 72 is 200. Confirming a value equal to the stored one
    // sends nothing, and neither does Escape.
    const GestureCase cases[] = {
        {"play", true, 0, start, [] (DrumView& v) { click (v.playSwitch); }, {cc (59, 127)}, playing},
        {"play out of step", false, 0, start, [] (DrumView& v) { click (v.playSwitch); }, {cc (59, 127)}, playing},
        {"stop", true, 0, playing, [] (DrumView& v) { click (v.playSwitch); }, {cc (59, 0)}, start},
        {"Metronome 9/8",
         true,
         0,
         start,
         [this] (DrumView& v) { chooseStyle (v, "Metronome 9/8"); },
         {cc (60, 99)},
         with ([] (DrumState& s) { s.style = 99; })},
        {"style out of step",
         false,
         0,
         start,
         [this] (DrumView& v) { chooseStyle (v, "Rock 'n' Roll"); },
         {cc (60, 30)},
         with ([] (DrumState& s) { s.style = 30; })},
        {"the stored style again", true, 0, start, [this] (DrumView& v) { chooseStyle (v, "8-Beat 1"); }, {}, start},
        {"style menu dismissed", true, 0, start, [this] (DrumView& v) { chooseStyle (v, {}); }, {}, start},
        {"volume",
         true,
         0,
         start,
         [] (DrumView& v) { drag (v.volumeSlider, 70.0); },
         {cc (61, 70)},
         with ([] (DrumState& s) { s.volume = 70; })},
        {"volume out of step",
         false,
         0,
         start,
         [] (DrumView& v) { drag (v.volumeSlider, 70.0); },
         {},
         with ([] (DrumState& s) { s.volume = 70; })},
        {"volume to 0",
         true,
         0,
         start,
         [] (DrumView& v) { drag (v.volumeSlider, 0.0); },
         {cc (61, 0)},
         with ([] (DrumState& s) { s.volume = 0; })},
        {"tempo",
         true,
         0,
         start,
         [] (DrumView& v) { typeTempo (v, "120"); },
         {tempoFrame (120)},
         with ([] (DrumState& s) { s.globalTempo = 120; })},
        {"tempo out of step",
         false,
         0,
         start,
         [] (DrumView& v) { typeTempo (v, "120"); },
         {tempoFrame (120)},
         with ([] (DrumState& s) { s.globalTempo = 120; })},
        {"tempo above 250",
         true,
         0,
         start,
         [] (DrumView& v) { typeTempo (v, "300"); },
         {tempoFrame (250)},
         with ([] (DrumState& s) { s.globalTempo = 250; })},
        {"tempo saturating",
         true,
         0,
         start,
         [] (DrumView& v) { typeTempo (v, "99999999999999999999"); },
         {tempoFrame (250)},
         with ([] (DrumState& s) { s.globalTempo = 250; })},
        {"tempo of letters",
         true,
         0,
         start,
         [] (DrumView& v) { typeTempo (v, "fast"); },
         {tempoFrame (40)},
         with ([] (DrumState& s) { s.globalTempo = 40; })},
        {"tempo with its unit",
         true,
         0,
         start,
         [] (DrumView& v) { typeTempo (v, " 132BPM"); },
         {tempoFrame (132)},
         with ([] (DrumState& s) { s.globalTempo = 132; })},
        {"tempo with looper sync",
         true,
         1,
         start,
         [] (DrumView& v) { typeTempo (v, "120"); },
         {tempoFrame (120), cc (73, 0), cc (74, 120)},
         with ([] (DrumState& s) { s.globalTempo = s.patchTempo = 120; })},
        {"wide tempo with looper sync",
         true,
         1,
         start,
         [] (DrumView& v) { typeTempo (v, "200"); },
         {tempoFrame (200), cc (73, 1), cc (74, 72)},
         with ([] (DrumState& s) { s.globalTempo = s.patchTempo = 200; })},
        {"tempo with looper sync 2",
         true,
         2,
         start,
         [] (DrumView& v) { typeTempo (v, "120"); },
         {tempoFrame (120)},
         with ([] (DrumState& s) { s.globalTempo = 120; })},
        {"tempo typed, then Escape",
         true,
         1,
         start,
         [] (DrumView& v) { typeTempo (v, "200", juce::KeyPress::escapeKey); },
         {},
         start},
        {"the shown tempo confirmed", true, 1, start, [] (DrumView& v) { typeTempo (v, "100"); }, {}, start},
        // A stored value the panel cannot show: every choice differs from it and reaches the unit.
        {"250 typed over a tempo of 300",
         true,
         0,
         with ([] (DrumState& s) { s.globalTempo = 300; }),
         [] (DrumView& v) { typeTempo (v, "250"); },
         {tempoFrame (250)},
         with ([] (DrumState& s) { s.globalTempo = 250; })},
        {"40 typed over a tempo of 20",
         true,
         0,
         with ([] (DrumState& s) { s.globalTempo = 20; }),
         [] (DrumView& v) { typeTempo (v, "40"); },
         {tempoFrame (40)},
         with ([] (DrumState& s) { s.globalTempo = 40; })},
        {"the marker left as it was",
         true,
         0,
         with ([] (DrumState& s) { s.globalTempo = 300; }),
         [] (DrumView& v) { typeTempo (v, "---BPM"); },
         {},
         with ([] (DrumState& s) { s.globalTempo = 300; })},
        {"Escape over the marker",
         true,
         0,
         with ([] (DrumState& s) { s.globalTempo = 300; }),
         [] (DrumView& v) { typeTempo (v, "250", juce::KeyPress::escapeKey); },
         {},
         with ([] (DrumState& s) { s.globalTempo = 300; })},
        {"a press at the end under a volume above 99",
         true,
         0,
         with ([] (DrumState& s) { s.volume = 120; }),
         [] (DrumView& v) { pressAtTheEnd (v.volumeSlider); },
         {cc (61, 99)},
         with ([] (DrumState& s) { s.volume = 99; })},
        {"a press at the end at 99",
         true,
         0,
         with ([] (DrumState& s) { s.volume = 99; }),
         [] (DrumView& v) { pressAtTheEnd (v.volumeSlider); },
         {},
         with ([] (DrumState& s) { s.volume = 99; })},
    };

    // Each round sets the link flag, the looper sync and all five values and makes a new panel, so
    // a row does not depend on the rows before it.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        manager->synced = c.inStep;
        library().globalParam.looperSync = c.looperSync;
        c.before.store();
        auto view = makeView();
        // Comes after the panel is made, so that the comparison covers the gesture alone.
        clearSent();

        c.gesture (*view);

        // Checked first because it runs the deferred work; the stored state and the controls are
        // read after that.
        EXPECT_EQ (sentNow(), c.expected);
        EXPECT_EQ (DrumState::stored(), c.after);
        // Also holds for gestures that change nothing: after Escape over a tempo of 300 the marker
        // has to be back.
        EXPECT_EQ (shown (*view), showing (c.after));
    }
}

TEST_F (DrumPanel, PlaySendsWhatTheSwitchShowsWhenAReportChangedTheFlagFirst)
{
    auto view = makeView();
    clearSent();
    // The unit's report has stored the flag; the panel has not shown it yet.
    library().drum.playing = true;
    // The switch still shows stop, so the click turns it on and 127 has to go out. Inverting the
    // stored flag, which is already true, would send 0 instead.
    click (view->playSwitch);
    EXPECT_TRUE (view->playSwitch.getToggleState());
    EXPECT_EQ (sentNow(), std::vector<Bytes> ({cc (59, 127)}));
    EXPECT_TRUE (library().drum.playing);
}

TEST_F (DrumPanel, TempoEditFollowsTheLooperSyncTheUnitReported)
{
    auto view = makeView();
    // 130 is 128 + 2, hence CC 73 with 1 and CC 74 with 2. The second round switches the sync off
    // again and expects the frame alone.
    for (auto [sync, expected] : {std::pair{1, std::vector<Bytes> ({tempoFrame (130), cc (73, 1), cc (74, 2)})},
                                  {0, std::vector<Bytes> ({tempoFrame (131)})}})
    {
        SCOPED_TRACE (sync);
        // The setting arrives as a report from the unit and is not written to the library, so the
        // way from the link to the tempo edit is tested too.
        sim::sendReport (unit, 0x20110, device_test::payloadOf ({sync}));
        arrive();
        clearSent();
        // Types 130 in the first round and 131 in the second, because typing the stored tempo
        // again would send nothing.
        typeTempo (*view, juce::String (130 + (sync == 0 ? 1 : 0)));
        EXPECT_EQ (sentNow(), expected);
    }
}

TEST_F (DrumPanel, TempoEditTellsTheDeviceListenersOfThePatchTempo)
{
    struct TempoListener : MIDIListener
    {
        void presetTempoChanged (int tempo) override { heard.push_back (tempo); }
        std::vector<int> heard;
    } listener;
    // Declared after the listener, so the registration is destroyed before the listener it refers
    // to.
    auto registration = manager->listeners.join (listener);
    auto view = makeView();
    typeTempo (*view, "120");
    EXPECT_TRUE (listener.heard.empty()) << "without looper sync the patch keeps its tempo";
    library().globalParam.looperSync = 1;
    typeTempo (*view, "150");
    // Exactly one call, with the new tempo: the edit to 120 made before the sync was on must not
    // be reported late.
    EXPECT_EQ (listener.heard, std::vector<int> ({150}));
}

//==============================================================================
TEST_F (DrumPanel, OpeningShowsTheStoredStateAndSendsNothing)
{
    // A volume other than 0 and a tempo outside the shown range.
    const DrumState stored{true, 75, 33, 300, 90};
    stored.store();
    auto view = makeView();
    // Running messages first also catches a message that the new panel sends late.
    EXPECT_EQ (sentNow(), std::vector<Bytes>());
    EXPECT_EQ (DrumState::stored(), stored);
    EXPECT_EQ (shown (*view), "play | Mazurke | 33 | ---BPM");
}

TEST_F (DrumPanel, UnitReportsAreShownAndNothingGoesBack)
{
    struct ReportCase
    {
        const char* name;
        std::function<void (sim::SimulatedUnit&)> report;
        DrumState after;
    };
    // Builds a report frame whose payload is captured by value, so it outlives the initializer
    // list. Tempo values are pairs of 7-bit bytes: 0x02, 0x2C is 2 * 128 + 44 = 300.
    const auto frame = [] (juce::uint32 address, std::initializer_list<int> values)
    {
        return [address, payload = device_test::payloadOf (values)] (sim::SimulatedUnit& unit)
        { sim::sendReport (unit, address, payload); };
    };
    // The simulated unit counts channels from 0, so 0 here is the library's channel 1.
    const auto controller = [] (int number, int value)
    { return [=] (sim::SimulatedUnit& unit) { sim::sendControlChange (unit, 0, number, value); }; };

    // CC 59 switches at 64: 64 plays and 63 does not. CC 73 and 74 each replace one part of the
    // stored tempo and keep the other: from 100, CC 73 with 1 gives 128 + 100 = 228, and CC 74
    // with 66 gives 66. Values outside the panel's range are stored as they came, and only the
    // display limits them.
    const ReportCase cases[] = {
        {"play by CC 59", controller (59, 64), with ([] (DrumState& s) { s.playing = true; })},
        {"CC 59 below 64 stops", controller (59, 63), {}},
        {"play by frame", frame (0x10101, {0x7F}), with ([] (DrumState& s) { s.playing = true; })},
        {"style by CC 60", controller (60, 99), with ([] (DrumState& s) { s.style = 99; })},
        {"style by frame", frame (0x10102, {45}), with ([] (DrumState& s) { s.style = 45; })},
        {"a style the panel has no name for", controller (60, 120), with ([] (DrumState& s) { s.style = 120; })},
        {"volume by CC 61", controller (61, 77), with ([] (DrumState& s) { s.volume = 77; })},
        {"volume by frame", frame (0x10103, {0}), with ([] (DrumState& s) { s.volume = 0; })},
        {"volume above 99", controller (61, 127), with ([] (DrumState& s) { s.volume = 127; })},
        {"global tempo", frame (0x20020, {0x01, 0x00}), with ([] (DrumState& s) { s.globalTempo = 128; })},
        {"global tempo 300 shows the marker", frame (0x20020, {0x02, 0x2C}),
         with ([] (DrumState& s) { s.globalTempo = 300; })},
        {"global tempo 20 shows the marker", frame (0x20020, {0x00, 0x14}),
         with ([] (DrumState& s) { s.globalTempo = 20; })},
        {"tempo by CC 74", controller (74, 66), with ([] (DrumState& s) { s.globalTempo = 66; })},
        {"tempo by CC 73", controller (73, 1), with ([] (DrumState& s) { s.globalTempo = 128 + 100; })},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Every report starts from the defaults, so leftovers of the previous case cannot make
        // this one pass.
        DrumState().store();
        auto view = makeView();
        clearSent();

        c.report (unit);
        arrive();

        EXPECT_EQ (DrumState::stored(), c.after);
        EXPECT_EQ (shown (*view), showing (c.after));
        // Catches an echo: updating the controls from a report must not count as a user's gesture,
        // or the unit would get its own value back.
        EXPECT_EQ (sentNow(), std::vector<Bytes>());
    }
}

//==============================================================================
TEST_F (DrumPanel, StyleMenuHoldsTheHundredStylesInTheirGroups)
{
    auto view = makeView();
    click (view->styleButton);
    ASSERT_EQ (menus->shown.size(), 1u);
    EXPECT_EQ (menus->shown[0].options.getTargetComponent(), &view->styleButton);

    juce::StringArray groups;
    // Runs on across the groups. An item's id is its style number plus 1, which leaves 0 free for
    // a dismissed menu.
    int expectedId = 1;
    // The iterator stays on the top level, so it yields the groups; the inner loop walks the
    // styles of each.
    for (juce::PopupMenu::MenuItemIterator it (menus->shown[0].menu); it.next();)
    {
        groups.add (it.getItem().text);
        ASSERT_NE (it.getItem().subMenu, nullptr);
        for (juce::PopupMenu::MenuItemIterator item (*it.getItem().subMenu); item.next(); ++expectedId)
        {
            EXPECT_EQ (item.getItem().itemID, expectedId);
            EXPECT_EQ (item.getItem().text, DrumView::styleName (expectedId - 1));
            EXPECT_TRUE (item.getItem().isEnabled);
            // No style is ticked, not even number 0, which is the stored one here.
            EXPECT_FALSE (item.getItem().isTicked);
        }
    }
    // The counter ends one past the last id, so 101 after a hundred styles.
    EXPECT_EQ (expectedId - 1, DrumView::kNumStyles);
    // Compared letter for letter, so correcting a spelling in the panel breaks this test.
    EXPECT_EQ (groups, juce::StringArray ({"8_Beat", "16_Beat", "4_Beat", "Rock", "Funk", "Jazz", "Blues", "Latin",
                                           "Electronic", "World", "Various Beat", "Mentronome"}));

    // The unit's names, odd spellings included, at their numbers.
    for (auto [style, name] : {std::pair{0, "8-Beat 1"},
                               {30, "Rock 'n' Roll"},
                               {44, "R&B"},
                               {69, "Drum n' Bass"},
                               {75, "Mazurke"},
                               {80, "3/4 Beat1"},
                               {99, "Metronome 9/8"}})
        EXPECT_EQ (DrumView::styleName (style), name);
    // Numbers on either side of the table give an empty name. This is what the button shows for a
    // reported style of 120.
    EXPECT_EQ (DrumView::styleName (-1), "");
    EXPECT_EQ (DrumView::styleName (100), "");
    // Answers the menu, so that none is left waiting when the panel goes.
    menus->choose (0, 0);
}

TEST_F (DrumPanel, StyleMenuOpensWithoutWaitingForTheChoice)
{
    auto view = makeView();
    clearSent();
    click (view->styleButton);
    // The click has been handled while the menu waits for the user; reports keep arriving.
    ASSERT_EQ (waiting (*menus), 1);
    // Style 12 arrives while the menu is open, and the button has to follow it at once.
    sim::sendControlChange (unit, 0, 60, 12);
    arrive();
    EXPECT_EQ (view->styleButton.getButtonText(), "16-Beat 3");

    // A click while it is open shows no second menu; once answered, the next click shows one.
    click (view->styleButton);
    EXPECT_EQ (menus->shown.size(), 1u);
    // A dismissal keeps the style the unit reported meanwhile and does not return to the one
    // stored when the menu opened.
    menus->choose (0, 0);
    EXPECT_EQ (view->styleButton.getButtonText(), "16-Beat 3");
    click (view->styleButton);
    EXPECT_EQ (waiting (*menus), 1);
    // Index 1, because the answered first menu keeps its place in the list.
    menus->choose (1, idOf (menus->shown[1].menu, "Samba"));
    EXPECT_EQ (view->styleButton.getButtonText(), "Samba");
    // "Samba" has the id 58 and so the style number 57. Neither the reported style nor the
    // dismissal may add a message.
    EXPECT_EQ (sentNow(), std::vector<Bytes> ({cc (60, 57)}));
}

TEST_F (DrumPanel, AnswerAfterThePanelWentDoesNothing)
{
    auto view = makeView();
    clearSent();
    click (view->styleButton);
    // The recorder still holds the menu's callback after this, so answering it runs code whose
    // panel no longer exists.
    view.reset();
    // Answers with a real id and not 0, so the result has to be dropped because the panel is gone,
    // not because nothing was chosen.
    menus->choose (0, idOf (menus->shown[0].menu, "Samba"));
    EXPECT_EQ (sentNow(), std::vector<Bytes>());
    EXPECT_EQ (library().drum.style, 0);
}

TEST_F (DrumPanel, PanelDeletedWhileTheFrameworksMenuIsOpenClosesIt)
{
    // Without the recorder the click opens the framework's own menu window.
    menus.reset();
    auto view = makeView();
    clearSent();
    click (view->styleButton);
    view.reset();
    // Gives the menu time to close through the message loop.
    testing_support::pumpFor (100);
    EXPECT_EQ (openMenu(), nullptr);
    // Returns true when a menu was still there to close, so false confirms that none was left,
    // modal or not.
    EXPECT_FALSE (juce::PopupMenu::dismissAllActiveMenus());
    EXPECT_EQ (sentNow(), std::vector<Bytes>());
    EXPECT_EQ (library().drum.style, 0);
}

TEST_F (DrumPanel, PanelGoneStopsListening)
{
    // Counts relative to the start, since the link may have other listeners of its own.
    const auto before = manager->listeners.size();
    {
        auto view = makeView();
        EXPECT_EQ (manager->listeners.size(), before + 1);
    }
    EXPECT_EQ (manager->listeners.size(), before);
    // A report after the panel went reaches nobody that is gone.
    sim::sendControlChange (unit, 0, 61, 10);
    arrive();
    // The library has taken the value, so the report really was handled with no panel present.
    EXPECT_EQ (library().drum.volume, 10);
}

//==============================================================================
namespace
{
using RenderCase = looktest::LanguageAndScale;

class DrumPanelRenders : public DrumPanel, public ::testing::WithParamInterface<RenderCase>
{
protected:
    // The base fixture is complete by now, so DataManager has already decided its start language
    // and this value stays. The scale is set before any view is made.
    DrumPanelRenders()
        : language (GetParam().language)
    {
        DataManager::instance()->englishAtStart = GetParam().language == looktest::Language::english ? 1 : 0;
        ConstVar::getInstance()->scale = GetParam().scale;
    }

    // Undoes the language setting; the scale is put back by the base class, whose destructor runs
    // after this one.
    ~DrumPanelRenders() override { DataManager::instance()->englishAtStart = 1; }

    // Language and scale are part of the name, so the four parameter sets do not overwrite each
    // other's pictures.
    juce::String name (const juce::String& what) const
    {
        return "drum/" + what + "_" + looktest::languageTag (GetParam().language) + "_" +
               juce::String (GetParam().scale, 1);
    }

    looktest::ScopedLanguage language;
};
} // namespace

TEST_P (DrumPanelRenders, PanelStoppedPlayingAndItsMenu)
{
    const auto scale = GetParam().scale;
    DrumState{false, 30, 70, 120, 90}.store();
    auto view = makeView();

    // Every control inside the panel, none over another; the tempo's font follows the scale.
    std::vector<juce::Component*> controls{&view->playSwitch, &view->styleButton, &view->volumeSlider, &view->bpmLabel};
    // Compares each control with every other by address, skipping itself, so any two that overlap
    // are reported with their bounds.
    for (auto* a : controls)
    {
        EXPECT_TRUE (view->getLocalBounds().contains (a->getBounds())) << a->getBounds().toString();
        for (auto* b : controls)
        {
            if (a != b)
            {
                EXPECT_FALSE (a->getBounds().intersects (b->getBounds()))
                    << a->getBounds().toString() << " " << b->getBounds().toString();
            }
        }
    }
    // 12 at scale 1.0 and 19.2 at 1.6.
    EXPECT_FLOAT_EQ (view->bpmLabel.getFont().getHeight(), 12.0f * scale);

    EXPECT_TRUE (testing_support::writeSnapshot (*view, name ("stopped")).existsAsFile());
    // The comparison with a stored picture runs at scale 1.0, one per language. At 1.6 the picture
    // is written for viewing, and the test checks just that the file exists.
    if (scale == 1.0f)
    {
        EXPECT_TRUE (testing_support::matchesGolden (view->createComponentSnapshot (view->getLocalBounds()),
                                                     "drum/stopped_" + looktest::languageTag (GetParam().language)));
    }

    sim::sendControlChange (unit, 0, 59, 127);
    sim::sendControlChange (unit, 0, 60, 99);
    sim::sendControlChange (unit, 0, 61, 15);
    // 0x01, 0x7A is 128 + 122 = 250, the highest tempo still shown as a number.
    sim::sendReport (unit, 0x20020, device_test::payloadOf ({0x01, 0x7A}));
    arrive();
    EXPECT_EQ (shown (*view), "play | Metronome 9/8 | 15 | 250BPM");
    EXPECT_TRUE (testing_support::writeSnapshot (*view, name ("playing")).existsAsFile());

    // What the panel cannot show: no style name, the slider at its end dimmed, the tempo's marker.
    sim::sendControlChange (unit, 0, 60, 120);
    sim::sendControlChange (unit, 0, 61, 127);
    // 0x02, 0x2C is 300, beyond the range, so the marker takes the place of the number.
    sim::sendReport (unit, 0x20020, device_test::payloadOf ({0x02, 0x2C}));
    arrive();
    EXPECT_EQ (shown (*view), "play |  | 99 | ---BPM");
    // The text for a volume of 127 is the same as for a true 99; the dimming is what tells them
    // apart.
    EXPECT_LT (view->volumeSlider.getAlpha(), 1.0f);
    EXPECT_TRUE (testing_support::writeSnapshot (*view, name ("unshowable")).existsAsFile());

    // The menu and its last submenu as the framework draws them. Made and drawn before the message
    // loop runs again: a headless process is no foreground application, so the framework's menu
    // closes itself at its first look at the mouse.
    click (view->styleButton);
    ASSERT_EQ (menus->shown.size(), 1u);
    // Opens the recorded menu for real, with a callback that ignores the result, so nothing done
    // here reaches the panel.
    menus->shown[0].menu.showMenuAsync (menus->shown[0].options, [] (int) {});
    ASSERT_NE (openMenu(), nullptr);
    EXPECT_TRUE (testing_support::writeSnapshot (*openMenu(), name ("menu")).existsAsFile());
    // The first press selects the first group, so twelve presses end on the twelfth and last.
    for (int i = 0; i < 12; ++i)
        press (juce::KeyPress::downKey);
    // Opens that group's submenu, which then becomes the window openMenu() returns for the next
    // picture.
    press (juce::KeyPress::rightKey);
    EXPECT_TRUE (testing_support::writeSnapshot (*openMenu(), name ("submenu")).existsAsFile());
    juce::PopupMenu::dismissAllActiveMenus();
    // Two menus need closing: the framework's window just above and the recorded one, which still
    // waits for its answer.
    menus->choose (0, 0);
    testing_support::pumpFor (20);
}

INSTANTIATE_TEST_SUITE_P (LanguagesAndScales, DrumPanelRenders,
                          ::testing::Values (RenderCase{looktest::Language::english, 1.0f},
                                             RenderCase{looktest::Language::chinese, 1.0f},
                                             RenderCase{looktest::Language::english, 1.6f},
                                             RenderCase{looktest::Language::chinese, 1.6f}));
