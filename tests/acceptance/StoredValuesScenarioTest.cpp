// Every kind of control of the CTRL/EXP window, the global settings screens of both models, the
// drum panel and the cabinet page, against what the unit may hold: the unit takes and reports each edge of what the
// setting stores, values the control can show and values it cannot, and after each report the
// user chooses one item the control offers through its menu, its text or its pointer (the item
// already shown too). A control never shows a value the unit does not hold; after every choice it
// shows what the unit and the editor hold, so no choice is lost between the screen and the unit.

#include "Session.h"

#include "editor/MainView.h"
#include "editor/SecondaryWindows.h"
#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "settings/GeneralSettings.h"
#include "settings/GlobalEdits.h"
#include "settings/SettingsWindow.h"
#include "device/AddressMap.h"
#include "device/MIDIHelper.h"
#include "sim/SimReports.h"
#include "views/DrumView.h"
#include "views/ParameterEdits.h"
#include "widgets/CustomTextEditor.h"
#include "widgets/Pictures.h"

#include <optional>

using acceptance::Driver;
using acceptance::EditorSession;

namespace
{
/** A setting as the unit's frame carries it; in what a control shows, -1 is a byte it leaves open. */
using Bytes = std::vector<int>;

// An open byte prints as "*", so {2, -1, -1, -1} reads "[2 * * *]". The test compares these texts
// rather than the vectors, which makes a failed comparison print both settings readably.
juce::String describe (const Bytes& bytes)
{
    juce::StringArray parts;
    for (auto b : bytes)
        parts.add (b < 0 ? "*" : juce::String (b));
    return "[" + parts.joinIntoString (" ") + "]";
}

// The two sides are not interchangeable: only a negative byte of the shown side is skipped. {-1,
// 1} matches {0, 1} and {1, 1} but not {1, 0}, and lengths that differ do not match at all.
bool matches (const Bytes& shown, const Bytes& value)
{
    if (shown.size() != value.size())
        return false;
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i] >= 0 && shown[i] != value[i])
            return false;
    return true;
}

// Where a control lives. It decides which window open() brings up and, together with the model,
// which rows of the table a test case runs.
enum class Place
{
    ctrlExp,
    settings,
    drum,
    cab,
};

struct PlaceCase
{
    const char* name;
    Place place;
    int model; // 0 ZR300, 1 ZR30
};

void PrintTo (const PlaceCase& c, std::ostream* os)
{
    *os << c.name;
}

sim::SimulatedUnit::Options unitOf (const PlaceCase& c)
{
    auto options = sim::SimulatedUnit::defaultOptions();
    if (c.model == 1)
    {
        options.outputName = options.inputName = "ZR30 MIDI 1";
        options.modelIndex = 1;
    }
    return options;
}

class StoredValues;

// One thing the user can do with a control. The gesture returns whether it could be carried out at
// all; whether it had the right effect is judged afterwards by the test. Gestures hold references
// to live controls, so they are meant to be run soon after they are built, while the window is
// open.
struct Choice
{
    juce::String what;
    std::function<bool()> gesture;
    /** The item already shown, or the wheel turned towards the end a slider stands at: the
        control may stay as it was, showing nothing, with the unit's value kept. */
    bool mayChangeNothing = false;
};

/** One kind of control and the setting it edits. */
struct ControlRow
{
    // Rows are filled by position in the helpers below, so the order of these fields matters. A
    // new field belongs at the end with a default, or each helper that lists the values has to
    // change with it.
    const char* name;
    Place place;
    int model;
    /** The CTRL/EXP page's tab. */
    int tab;
    // Where the unit reports the setting. The held value is read back from here too, unless
    // controller or parameter is set.
    juce::uint32 address;
    /** Reports that set the scene first, each (address, payload). */
    std::vector<std::pair<juce::uint32, Bytes>> scene;
    /** The values the unit takes and reports in turn; effect codes are those of the patch read. */
    std::function<std::vector<Bytes>()> edges;
    /** What the user can choose now. */
    std::function<std::vector<Choice> (StoredValues&)> choices;
    /** The setting as the control shows it, or none while it shows nothing. */
    std::function<std::optional<Bytes> (StoredValues&)> shown;
    /** The editor's value as the unit's frame carries it. */
    std::function<Bytes()> editor;
    /** The drum's controller the unit takes the setting by; 0: a data frame at the address. */
    int controller = 0;
    /** The module parameter the setting is, among the others at its address; -1: the address's own. */
    int parameter = -1;
};

PresetManager& library()
{
    return *PresetManager::instance();
}

// Looked up again at each call instead of being kept by the rows, so their functions read
// whichever patch is current when they run.
PresetModel& editBuffer()
{
    return *library().currentPreset;
}

ControllAndEXPParam& block()
{
    return *editBuffer().ctrlAndExp;
}

int codeIn (int module)
{
    return editBuffer().effects[module]->code;
}

/** An effect code the module's slot does not hold. */
int otherCodeIn (int module)
{
    // The mask keeps the code within the 14 bits that two 7-bit bytes can carry: after 0x3FFF
    // comes 0, which still differs from the code held.
    return (codeIn (module) + 1) & 0x3FFF;
}

int paramCountIn (int module)
{
    // An effect without a catalogue entry counts as having no parameters.
    const auto* entry = DataManager::instance()->entryOf (module, codeIn (module));
    return entry != nullptr ? entry->paramNames.size() : 0;
}

/** [target, code >> 7, code & 0x7F, parameter]: an EXP target or a quick knob. */
Bytes assignment (int target, int code, int parameter)
{
    // The code is split into two 7-bit halves, the high one first: code 300 becomes 2 and 44,
    // since 2 * 128 + 44 = 300.
    return {target, code >> 7, code & 0x7F, parameter};
}

//==============================================================================
class StoredValues : public EditorSession, public ::testing::WithParamInterface<PlaceCase>
{
public:
    // GetParam() is a static function of the test library, so it can be called here while the base
    // class is still being constructed and needs its options.
    StoredValues()
        : EditorSession (unitOf (GetParam()))
    {
        if (GetParam().model == 1)
            acceptance::storeReleaseTableSupportingTheZR30();
    }

    using EditorSession::menus;
    using EditorSession::user;

    MainView& screen() { return *controller->mainView; }
    // This and settingsScreen() dereference pointers that open() fills in, so they may be used
    // only in a test of the matching place and after open() has succeeded.
    ControlAndEXP& dialog() { return *ctrlExpDialog; }
    GlobalSettingsScreen& settingsScreen() { return *settingsPage->screen(); }
    DrumView& drum() { return *screen().drumView; }
    CabView& cab() { return *screen().cabView; }

    /** The user at the window of the place under test (the editor screen for the drum panel). */
    Driver inWindow() const
    {
        // A test opens one place only, so at most one of these pointers is set. The cabinet page
        // has neither and, like the drum panel, is driven through the main window.
        if (ctrlExpDialog != nullptr)
            return Driver (*ctrlExpDialog);
        if (settingsView != nullptr)
            return Driver (*settingsView);
        return user();
    }

    /** Opens the window of the place. */
    bool open (Place place)
    {
        // Must come before the clicks below, since they create the windows.
        screen().windowsOnDesktop = false;
        if (place == Place::ctrlExp)
        {
            if (!user().click (screen().presetControllerView->controlButton))
                return false;
            auto* window = screen().openWindowOf<CtrlAndEXPsWindow>();
            ctrlExpDialog = window != nullptr ? &window->content : nullptr;
            settle();
            return ctrlExpDialog != nullptr;
        }
        if (place == Place::settings)
        {
            if (!user().click (screen().setButton))
                return false;
            auto* window = screen().openWindowOf<SettingsWindow>();
            if (window == nullptr)
                return false;
            settingsView = &window->content;
            // The cast gives null when the page shown is not the general one; the return below
            // turns that, or a page without its screen, into a failed open.
            settingsPage = dynamic_cast<GeneralSettings*> (settingsView->shownPage());
            settle();
            return settingsPage != nullptr && settingsPage->screen() != nullptr;
        }
        if (place == Place::cab)
        {
            // Selecting the tile is what brings the page up, so its visibility afterwards tells
            // whether the place opened.
            selectModule ("CAB");
            return cab().isVisible();
        }
        // The drum panel is part of the editor screen and needs nothing opened.
        return true;
    }

    /** The unit takes a value and reports it, as when the user changes it on the unit. */
    void unitReports (juce::uint32 address, const Bytes& payload)
    {
        // The unit's store is changed before the report goes out, so both carry the same bytes,
        // and settle() lets the editor deal with the report before the caller looks at it. The
        // member reported is not touched here: reports that only set a scene must not replace the
        // value under test.
        juce::Array<juce::uint8> bytes;
        for (auto b : payload)
            bytes.add ((juce::uint8)b);
        unit.setValue (address, bytes);
        sim::sendReport (unit, address, bytes);
        settle();
    }

    /** What the unit holds of a row's setting: its store, or for the drum the last value of its
        controller the editor sent since the report, or for a module parameter the last frame of
        that parameter the editor sent since the report. */
    Bytes held (const ControlRow& row) const
    {
        // Tested with >= 0 because 0 is a real parameter index; -1 marks a row that has none.
        if (row.parameter >= 0)
        {
            // The parameters of a module share one address, so the store there could hold a
            // different parameter's frame. The log is searched instead: it starts empty before
            // each report, the value begins as the one reported, and each matching frame replaces
            // it, so the last one sent wins.
            auto value = reported;
            for (const auto& message : unit.log())
                if (MIDIHelper::isParameterFrame (message) && MIDIHelper::commandOf (message) == wire::kCommandData &&
                    MIDIHelper::addressOf (message) == row.address)
                {
                    const auto* payload = message.getRawData() + wire::kPayloadOffset;
                    // The payload is what remains of the raw message once the fixed overhead of a
                    // frame is taken off its size.
                    const Bytes bytes (payload, payload + message.getRawDataSize() - wire::kFrameOverhead);
                    // The size is compared first, which also makes reading byte 2 valid, as the
                    // expected payload has five bytes. Byte 2 is the parameter index, so edits of
                    // the module's other parameters are passed over.
                    if (bytes.size() == value.size() && bytes[2] == row.parameter)
                        value = bytes;
                }
            return value;
        }
        if (row.controller != 0)
        {
            // These edits arrive as controller messages and not as data at the address. Without a
            // matching message in the log the unit still has the value it reported, which is the
            // right answer when a gesture sent nothing.
            auto value = reported;
            for (const auto& message : unit.log())
                if (message.isController() && message.getControllerNumber() == row.controller)
                    value = {message.getControllerValue()};
            return value;
        }
        // Stays empty when the unit holds nothing at the address; the comparison with the editor's
        // bytes then fails and shows "[]".
        Bytes bytes;
        if (const auto value = unit.value (row.address))
            for (auto b : *value)
                bytes.push_back (b);
        return bytes;
    }

    //==========================================================================
    // The user's gestures.

    /** Scrolls the settings page, as the user does, until the control is in view. */
    void reveal (juce::Component& control)
    {
        // Only the settings page scrolls, so this does nothing for the other places and their
        // gestures can call it freely.
        if (settingsPage == nullptr)
            return;
        auto& viewport = settingsPage->getViewport();
        const auto inScreen = settingsScreen().getLocalArea (&control, control.getLocalBounds());
        const auto height = viewport.getViewHeight();
        // Puts the control's centre in the middle of the view. With a view 300 high, a control
        // centred at 500 scrolls to 350, while one centred at 100 would give -50 and is held at 0.
        viewport.setViewPosition (0, juce::jmax (0, inScreen.getCentreY() - height / 2));
        settle();
    }

    bool choose (juce::ComboBox& box, const juce::String& text)
    {
        reveal (box);
        return inWindow().choose (box, text);
    }

    bool click (juce::Component& target)
    {
        reveal (target);
        return inWindow().click (target);
    }

    /** A text typed into a field and confirmed with Return. */
    bool typeInto (juce::TextEditor& field, const juce::String& text) { return inWindow().type (field, text); }

    ControlAndEXP* ctrlExpDialog = nullptr;
    SettingView* settingsView = nullptr;
    GeneralSettings* settingsPage = nullptr;
    /** The value the unit reported last. */
    Bytes reported;
};

//==============================================================================
// What the user can choose.

enum class Items
{
    // Each item the box offers.
    all,
    /** A long list of values alike: the first, the last and the one shown. */
    ends,
};

std::vector<Choice> itemsOf (StoredValues& s, juce::ComboBox& box, Items which)
{
    juce::StringArray texts;
    for (int i = 0; i < box.getNumItems(); ++i)
        texts.add (box.getItemText (i));
    // A list of one or two items is used whole, as it has nothing between its ends.
    if (which == Items::ends && texts.size() > 2)
    {
        juce::StringArray ends{texts[0], texts[texts.size() - 1]};
        // Id 0 means that no item is selected, so there is no shown item to add. Otherwise it is
        // added unless it is one of the ends: a list from 1 to 20 that shows 7 gives 1, 20 and 7,
        // and one that shows 20 gives just 1 and 20.
        if (box.getSelectedId() != 0)
            ends.addIfNotAlreadyThere (box.getText());
        texts = ends;
    }
    std::vector<Choice> choices;
    // The text is captured by copy because the gesture runs after this loop has ended. The last
    // value sets mayChangeNothing for the item already selected, since choosing it again need not
    // send anything.
    for (const auto& text : texts)
        choices.push_back ({"'" + text + "'", [&s, &box, text] { return s.choose (box, text); },
                            box.getSelectedId() != 0 && box.getText() == text});
    return choices;
}

/** The spin box's number; none while its field shows something else (its marker). */
std::optional<Bytes> shownNumber (ctrlexp::ModelSpinBox& box)
{
    const auto text = Driver (box).find<juce::TextEditor>()->getText();
    // The empty text needs its own test, because containsOnly is true for a string without
    // characters. Any other character, such as those of a marker, means that no number is shown.
    if (text.isEmpty() || !text.containsOnly ("0123456789"))
        return std::nullopt;
    return Bytes{text.getIntValue()};
}

/** Typed numbers (below, above and the one shown) and both arrows. */
std::vector<Choice> spinBoxChoices (StoredValues& s, ctrlexp::ModelSpinBox& box)
{
    // Both helpers find the child when the gesture runs, not when the list of choices is built.
    const auto field = [&box]() -> juce::TextEditor& { return *Driver (box).find<juce::TextEditor>(); };
    const auto arrow = [&s, &box] (const char* name)
    {
        return Choice{juce::String (name) + " arrow",
                      [&s, &box, name] { return s.click (*Driver (box).named<juce::Button> (name)); }};
    };
    // None of these choices sets mayChangeNothing, so each must leave a number in the field even
    // when the report before it left the marker there. The typed 150 does not fit a 7-bit byte, so
    // the field may not keep showing it: the test compares the field with what the unit then
    // holds.
    std::vector<Choice> choices;
    for (juce::String text : {"0", "150"})
        choices.push_back ({"typed " + text, [&s, field, text] { return s.typeInto (field(), text); }});
    // While the field shows no number there is nothing to type again, and this choice drops out.
    if (const auto shown = shownNumber (box))
    {
        const juce::String text (shown->front());
        choices.push_back ({"the shown " + text + " typed", [&s, field, text] { return s.typeInto (field(), text); }});
    }
    choices.push_back (arrow ("previous"));
    choices.push_back (arrow ("next"));
    return choices;
}

/** Dragged to either end, pressed at the end of its track, the wheel turned both ways, and, with a
    text box, both ends typed into it. */
std::vector<Choice> sliderChoices (StoredValues& s, juce::Slider& slider)
{
    // The text box takes its width out of the slider, and the gestures must land on the track. A
    // slider 200 wide with a box of 50 has a track of 150, so the middle is at 75.
    const int track =
        slider.getWidth() - (slider.getTextBoxPosition() == juce::Slider::NoTextBox ? 0 : slider.getTextBoxWidth());
    const juce::Point<int> middle (track / 2, slider.getHeight() / 2);
    std::vector<Choice> choices{
        {"dragged to the left end",
         [&s, &slider, middle, track]
         {
             s.reveal (slider);
             // A drag starts in the middle and covers the whole track length, so it overshoots the
             // end: from 75 with a track of 150 it runs to -75 here, and to 225 in the next
             // choice.
             return s.inWindow().drag (slider, middle, {-track, 0});
         }},
        {"dragged to the right end",
         [&s, &slider, middle, track]
         {
             s.reveal (slider);
             return s.inWindow().drag (slider, middle, {track, 0});
         }},
        {"pressed at the right end",
         [&s, &slider, middle, track]
         {
             s.reveal (slider);
             // Two pixels inside the track's end, so the press lands on the track and not on the
             // text box beside it.
             return s.inWindow().clickAt (slider, {track - 2, middle.y});
         }},
        {"wheel up",
         [&s, &slider]
         {
             s.reveal (slider);
             return s.inWindow().wheel (slider, 0.5f);
         },
         true},
        {"wheel down",
         [&s, &slider]
         {
             s.reveal (slider);
             return s.inWindow().wheel (slider, -0.5f);
         },
         true},
    };
    // Typing is offered only where there is a text box. Both ends of the range are typed as whole
    // numbers, and the box is looked up when the gesture runs; if it is missing, the gesture
    // reports failure.
    if (slider.getTextBoxPosition() != juce::Slider::NoTextBox)
        for (auto value : {slider.getMinimum(), slider.getMaximum()})
        {
            const juce::String text ((int)value);
            choices.push_back ({"typed " + text, [&s, &slider, text]
                                {
                                    s.reveal (slider);
                                    auto* box = Driver (slider).find<juce::Label>();
                                    return box != nullptr && s.inWindow().edit (*box, text);
                                }});
        }
    return choices;
}

//==============================================================================
// What the controls show.

std::optional<Bytes> shownItem (const juce::ComboBox& box)
{
    // A combo box uses id 0 for no selection, which is why a stored value v is kept under id v +
    // 1: id 1 gives {0}, id 4 gives {3}, and id 0 gives none.
    const int id = box.getSelectedId();
    return id > 0 ? std::optional<Bytes> (Bytes{id - 1}) : std::nullopt;
}

/** An EXP target row or a quick knob: the module or target shown, the effect loaded in that module
    and the parameter shown; open bytes beside a target that names no module. */
std::optional<Bytes> shownAssignment (int target, int module, const ctrlexp::ModelComboBox& paramBox)
{
    // A target that names no module has no effect or parameter to show, so only its first byte is
    // compared.
    if (module < 0)
        return Bytes{target, -1, -1, -1};
    const int param = paramBox.getSelectedId();
    if (param <= 0)
        return std::nullopt;
    // The code is that of the effect loaded now, since the control offers only that effect's
    // parameters. If the unit holds an assignment to another effect, a control that still shows a
    // parameter produces the wrong code here and fails the comparison; it has to show nothing
    // instead.
    return assignment (target, codeIn (module), param - 1);
}

std::optional<Bytes> shownRow (const ExpPedalPage::TargetRow& row)
{
    const int id = row.moduleBox.getSelectedId();
    if (id <= 0)
        return std::nullopt;
    // The box's ids run one ahead of the targets and two ahead of the modules: id 1 is target 0
    // with module -1, which names none, and id 2 is target 1 with module 0.
    return shownAssignment (id - 1, id - 2, row.paramBox);
}

std::optional<Bytes> shownKnob (const QuickKnobSettings::Knob& knob)
{
    const int id = knob.targetBox.getSelectedId();
    if (id <= 0)
        return std::nullopt;
    // A knob's targets do not follow the modules by a fixed offset as a pedal row's do here, so
    // the module is asked for; a negative answer leaves the other bytes open.
    return shownAssignment (id - 1, QuickAccessKnob::moduleOfTarget (id - 1), knob.paramBox);
}

//==============================================================================
// The table.

using Row = ExpPedalPage::TargetRow;
using Knob = QuickKnobSettings::Knob;
using Edges = std::function<std::vector<Bytes>()>;
using Choices = std::function<std::vector<Choice> (StoredValues&)>;
using Shown = std::function<std::optional<Bytes> (StoredValues&)>;
template <typename Control> using Find = std::function<Control&(StoredValues&)>;

// Wraps a fixed list for rows whose values do not depend on the patch. Rows that need the loaded
// effect's code pass a function instead, which is evaluated when the row is run.
Edges values (std::vector<Bytes> v)
{
    return [v] { return v; };
}

/** The assignments to a module's parameters: the loaded effect's first, last and one beyond its
    last, and another effect's. */
std::vector<Bytes> assignmentsTo (int target, int module)
{
    // With 5 parameters the indexes are 0, 4 and 5, the last being one too many. The effect needs
    // at least one parameter, because count - 1 goes into the payload as a byte.
    const int code = codeIn (module), count = paramCountIn (module);
    return {assignment (target, code, 0), assignment (target, code, count - 1), assignment (target, code, count),
            assignment (target, otherCodeIn (module), 1)};
}

// Fills in what the rows of this window share: model 0, no scene, and the defaults for controller
// and parameter, so the held value comes from the unit's store.
ControlRow ctrlExpRow (const char* name, int tab, juce::uint32 address, Edges edges, Choices choices, Shown shown,
                       std::function<Bytes()> editor)
{
    return {name,
            Place::ctrlExp,
            0,
            tab,
            address,
            {},
            std::move (edges),
            std::move (choices),
            std::move (shown),
            std::move (editor)};
}

/** A CTRL/EXP box that shows the stored value v as the item of id v + 1. */
ControlRow itemRow (const char* name, int tab, juce::uint32 address, std::vector<Bytes> edges,
                    Find<ctrlexp::ModelComboBox> box, std::function<int()> field)
{
    // The finder is captured, not the box, so each use fetches the control from the dialog of the
    // test that is running.
    return ctrlExpRow (
        name, tab, address, values (std::move (edges)),
        [box] (StoredValues& s) { return itemsOf (s, box (s), Items::all); },
        [box] (StoredValues& s) { return shownItem (box (s)); }, [field] { return Bytes{field()}; });
}

ControlRow spinBoxRow (const char* name, int tab, juce::uint32 address, std::vector<Bytes> edges,
                       Find<ctrlexp::ModelSpinBox> box, std::function<int()> field)
{
    return ctrlExpRow (
        name, tab, address, values (std::move (edges)), [box] (StoredValues& s) { return spinBoxChoices (s, box (s)); },
        [box] (StoredValues& s) { return shownNumber (box (s)); }, [field] { return Bytes{field()}; });
}

/** A target row of a pedal's page: its module box, or its parameter box (while it shows a module). */
ControlRow expTargetRow (const char* name, int pedal, int row, Edges edges, bool moduleBox)
{
    // The return type is written out because a lambda would otherwise return a copy of the row,
    // not the row on the screen.
    const auto part = [pedal, row] (StoredValues& s) -> Row&
    { return (pedal == 0 ? s.dialog().exp1Settings->rows : s.dialog().exp2Settings->rows)[(size_t)row]; };
    // Each pedal has its own tab and base address, with three addresses per row: row 1 of the
    // first pedal is at 0x103, row 3 of the second at 0x309.
    return ctrlExpRow (
        name, pedal == 0 ? 2 : 3, (pedal == 0 ? 0x100u : 0x300u) + 3u * (juce::uint32)row, std::move (edges),
        [part, moduleBox] (StoredValues& s)
        {
            auto& r = part (s);
            if (moduleBox)
                return itemsOf (s, r.moduleBox, Items::ends);
            // Ids below 2 mean no selection or target 0, neither of which names a module, so the
            // parameter box has nothing to choose. With an empty list the test only checks the
            // report and goes on to the next value.
            return r.moduleBox.getSelectedId() >= 2 ? itemsOf (s, r.paramBox, Items::all) : std::vector<Choice>{};
        },
        [part] (StoredValues& s) { return shownRow (part (s)); },
        [item = pedal * ExpPedalPage::numTargets + row]
        {
            // The targets of both pedals lie in one array, those of the second pedal after those
            // of the first.
            const auto& t = block().expItems[item];
            return assignment (t.moduleID, t.effectIndex, t.targetIndex);
        });
}

/** A quick knob: its target box, or its parameter box. */
ControlRow quickKnobRow (const char* name, int k, Edges edges, bool targetBox)
{
    const auto part = [k] (StoredValues& s) -> Knob& { return s.dialog().quickKnobSettings->knobs[(size_t)k]; };
    // The knobs are 0x100 apart, so k = 0 is at 0x20200 and k = 1 at 0x20300.
    return ctrlExpRow (
        name, 4, 0x20200u + 0x100u * (juce::uint32)k, std::move (edges),
        [part, targetBox] (StoredValues& s)
        { return itemsOf (s, targetBox ? part (s).targetBox : part (s).paramBox, Items::ends); },
        [part] (StoredValues& s) { return shownKnob (part (s)); },
        [k]
        {
            const auto& q = block().quickKnobs[k];
            return assignment (q.target, q.effectCode, q.paramIndex);
        });
}

Row& exp1Row (StoredValues& s, int row)
{
    return s.dialog().exp1Settings->rows[(size_t)row];
}

std::vector<ControlRow> ctrlExpRows()
{
    return {
        itemRow (
            "CTRL function", 1, 0x20606, {{0}, {2}, {3}, {127}},
            [] (StoredValues& s) -> ctrlexp::ModelComboBox& { return s.dialog().ctrlTarget->functionBox; },
            [] { return block().ctrlMode; }),
        ctrlExpRow (
            "CTRL target CAB", 1, 0x4, values ({{0}, {1}}),
            [] (StoredValues& s)
            {
                // One choice is enough for a toggle: started from each of the two stored values,
                // the same click covers both directions.
                auto& toggle = *s.dialog().ctrlTarget->toggles[MODULE_CAB];
                return std::vector<Choice>{{"the CAB toggle", [&s, &toggle] { return s.click (toggle); }}};
            },
            [] (StoredValues& s) {
                // A toggle has no way to show nothing, so this row yields a value whatever the
                // unit holds.
                return std::optional<Bytes> (
                    Bytes{s.dialog().ctrlTarget->toggles[MODULE_CAB]->getToggleState() ? 1 : 0});
            },
            [] { return Bytes{block().ctrlTarget[MODULE_CAB] ? 1 : 0}; }),
        expTargetRow (
            "EXP 1 target 1 module", 0, 0,
            []
            {
                // In turn: no target, the loaded effect's parameter, the same target with an
                // effect that is not loaded, and a target given with a code of 1.
                return std::vector<Bytes>{{0, 0, 0, 0},
                                          assignment (2, codeIn (MODULE_FX2), 1),
                                          assignment (2, otherCodeIn (MODULE_FX2), 1),
                                          {10, 0, 1, 0}};
            },
            true),
        expTargetRow (
            "EXP 1 target 2 parameter", 0, 1,
            []
            {
                auto edges = assignmentsTo (2, MODULE_FX2);
                edges.push_back ({12, 0, 1, 0});
                return edges;
            },
            false),
        spinBoxRow (
            "EXP 1 target 1 minimum", 2, 0x200, {{0}, {100}, {101}, {127}},
            [] (StoredValues& s) -> ctrlexp::ModelSpinBox& { return exp1Row (s, 0).minimum; },
            [] { return block().expItems[0].minValue; }),
        itemRow (
            "EXP 1 target 1 curve", 2, 0x202, {{0}, {2}, {3}, {127}},
            [] (StoredValues& s) -> ctrlexp::ModelComboBox& { return exp1Row (s, 0).curveBox; },
            [] { return block().expItems[0].curve; }),
        spinBoxRow (
            "EXP 1 volume maximum", 2, 0x20D, {{0}, {100}, {101}, {127}},
            [] (StoredValues& s) -> ctrlexp::ModelSpinBox& { return s.dialog().exp1Settings->volume->maximum; },
            [] { return block().volumeMax; }),
        itemRow (
            "EXP 1 volume curve", 2, 0x20E, {{1}, {3}},
            [] (StoredValues& s) -> ctrlexp::ModelComboBox& { return s.dialog().exp1Settings->volume->curveBox; },
            [] { return block().volumeCurve; }),
        expTargetRow (
            "EXP 2 target 4 parameter", 1, 3, [] { return assignmentsTo (9, MODULE_RVB); }, false),
        spinBoxRow (
            "EXP 2 target 1 maximum", 3, 0x401, {{100}, {127}},
            [] (StoredValues& s) -> ctrlexp::ModelSpinBox& { return s.dialog().exp2Settings->rows[0].maximum; },
            [] { return block().expItems[4].maxValue; }),
        quickKnobRow (
            "quick knob 1 target", 0,
            []
            {
                return std::vector<Bytes>{{0, 0, 0, 0},
                                          {1, 0, 0, 0},
                                          assignment (5, codeIn (MODULE_AMP), 2),
                                          assignment (5, otherCodeIn (MODULE_AMP), 1),
                                          {12, 0, 0, 0}};
            },
            true),
        quickKnobRow (
            "quick knob 2 parameter", 1, [] { return assignmentsTo (5, MODULE_AMP); }, false),
    };
}

//==============================================================================
juce::ComboBox& settingsBox (StoredValues& s, const char* name)
{
    // The control is found by its component id at each use. The result is dereferenced without a
    // test, so the name must belong to a direct child of the settings screen of this type; the
    // same holds for the sliders below.
    return *dynamic_cast<juce::ComboBox*> (s.settingsScreen().findChildWithID (name));
}

juce::Slider& settingsSlider (StoredValues& s, const char* name)
{
    return *dynamic_cast<juce::Slider*> (s.settingsScreen().findChildWithID (name));
}

ControlRow settingsRow (const char* name, int model, juce::uint32 address,
                        std::vector<std::pair<juce::uint32, Bytes>> scene, std::vector<Bytes> edges, Choices choices,
                        Shown shown, std::function<Bytes()> editor)
{
    return {name,
            Place::settings,
            model,
            0,
            address,
            std::move (scene),
            values (std::move (edges)),
            std::move (choices),
            std::move (shown),
            std::move (editor)};
}

/** A row of a settings box that shows the stored value v as the item of id v + 1. */
ControlRow boxRow (const char* name, int model, const char* box, GlobalParamType type, juce::uint32 address,
                   std::vector<std::pair<juce::uint32, Bytes>> scene, std::vector<Bytes> edges, Items which)
{
    // The editor's side comes from the stored global value, not from the box, so a box that fell
    // out of step with the model is noticed.
    return settingsRow (
        name, model, address, std::move (scene), std::move (edges),
        [box, which] (StoredValues& s) { return itemsOf (s, settingsBox (s, box), which); },
        [box] (StoredValues& s) { return shownItem (settingsBox (s, box)); },
        [type] { return Bytes{globaledits::stored (type)}; });
}

/** A NO-Cab box: one output's bit of [first, second]. */
ControlRow noCabRow (const char* name, const char* box, bool first)
{
    // Both outputs share one address with a byte each, so the row runs through all four
    // combinations, whichever box it tests.
    return settingsRow (
        name, 0, 0x2060E, {}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
        [box] (StoredValues& s) { return itemsOf (s, settingsBox (s, box), Items::all); },
        [box, first] (StoredValues& s) -> std::optional<Bytes>
        {
            const int id = settingsBox (s, box).getSelectedId();
            if (id <= 0)
                return std::nullopt;
            // A box knows only its own output and leaves the other byte open: the second box at id
            // 2 gives {-1, 1}, which fits both {0, 1} and {1, 1}.
            return first ? Bytes{id - 1, -1} : Bytes{-1, id - 1};
        },
        []
        {
            // The editor keeps both outputs as flags in a single value. They are split into the
            // frame's two bytes here, so the comparison with the unit covers the other output as
            // well.
            const int v = globaledits::stored (GLOBAL_CAB_ISOLATE);
            return Bytes{(v & CAB_ISOLATE_FIRST) != 0 ? 1 : 0, (v & CAB_ISOLATE_SECOND) != 0 ? 1 : 0};
        });
}

/** A level slider: the stored value v shows v - 20 dB. */
ControlRow levelRow (const char* name, const char* slider, GlobalParamType type, juce::uint32 address,
                     std::vector<Bytes> edges)
{
    return settingsRow (
        name, 0, address, {}, std::move (edges),
        [slider] (StoredValues& s) { return sliderChoices (s, settingsSlider (s, slider)); },
        [slider] (StoredValues& s) -> std::optional<Bytes>
        {
            auto& control = settingsSlider (s, slider);
            // A slider has a number even when it should show none, so its text is what tells:
            // "---" stands for no value.
            if (control.getTextFromValue (control.getValue()) == "---")
                return std::nullopt;
            // Undoes the offset of the display: 20 dB is the stored 40, and -20 dB is the stored
            // 0.
            return Bytes{(int)control.getValue() + 20};
        },
        [type] { return Bytes{globaledits::stored (type)}; });
}

std::vector<ControlRow> settingsRows()
{
    // Several rows depend on this setting and name it in their scene. The unit keeps whatever
    // earlier rows left there, and the EXP 2 jack row changes it, so a row that relies on a
    // certain value has to set it itself. The bank pre-select box is tested under two of them.
    const juce::uint32 exp2Type = 0x20610;
    return {
        boxRow ("unbalanced output", 0, "outputUnbalBox", GLOBAL_UNBALANCED_OUTPUT_LEVEL, 0x20010, {},
                {{0}, {1}, {2}, {127}}, Items::all),
        boxRow ("USB audio left", 0, "usbAudioLeftBox", GLOBAL_USB_AUDIO_LEFT, 0x2060A, {}, {{0}, {2}}, Items::all),
        boxRow ("footswitches 1 and 2", 0, "fs1And2Box", GLOBAL_FS12, 0x20108, {}, {{10}, {11}, {127}}, Items::ends),
        boxRow ("footswitch 1 tap", 0, "fs1TapBox", GLOBAL_FS1_TAP, 0x20100, {}, {{0}, {20}, {21}}, Items::ends),
        boxRow ("footswitch 2 hold under an ordinary tap", 0, "fs2HoldBox", GLOBAL_FS2_HOLD, 0x20103, {{0x20102, {3}}},
                {{0}, {19}, {20}, {21}}, Items::ends),
        boxRow ("footswitch 3 hold under CTRL/TAP", 0, "fs3HoldBox", GLOBAL_FS3_HOLD, 0x20105, {{0x20104, {20}}},
                {{20}, {0}, {19}}, Items::all),
        boxRow ("bank pre-select under a pedal", 0, "bankPreSelectBox", GLOBAL_BANK_PRESELECT_2, 0x2060F,
                {{exp2Type, {0}}}, {{0}, {1}, {2}}, Items::all),
        boxRow ("bank pre-select under a footswitch", 0, "bankPreSelectBox", GLOBAL_BANK_PRESELECT_2, 0x2060F,
                {{exp2Type, {1}}}, {{1}, {2}, {127}}, Items::all),
        boxRow ("EXP 2 jack", 0, "exp2TypeBox", GLOBAL_EXP2_TYPE_2, exp2Type, {}, {{0}, {2}, {3}}, Items::all),
        boxRow ("external footswitch", 0, "externFSLeftBox", GLOBAL_EXT_FS_LEFT_TAP, 0x2010B, {{exp2Type, {2}}},
                {{11}, {12}, {127}}, Items::ends),
        noCabRow ("NO-Cab of the first output", "noCabABox", true),
        noCabRow ("NO-Cab of the second output", "noCabBBox", false),
        levelRow ("input level", "inputSlider", GLOBAL_INPUT_LEVEL, 0x20000, {{0}, {40}, {41}, {127}}),
        levelRow ("USB output gain", "usbOutGainSlider", GLOBAL_USB_OUTPUT_GAIN, 0x20112, {{26}, {27}}),
        boxRow ("ZR30 external footswitch", 1, "externFSLeftBox", GLOBAL_EXT_FS_LEFT_TAP, 0x2010B, {{exp2Type, {1}}},
                {{0}, {20}, {21}}, Items::ends),
        boxRow ("ZR30 footswitch 3 hold under an ordinary tap", 1, "fs3HoldBox", GLOBAL_FS3_HOLD, 0x20105,
                {{0x20104, {2}}}, {{19}, {20}}, Items::ends),
    };
}

//==============================================================================
std::vector<Choice> styleChoices (StoredValues& s)
{
    std::vector<Choice> choices;
    // The first and the last style and the one on the button. A button without text adds an empty
    // name, which is removed, and a style that is already an end is not listed twice.
    juce::StringArray names{DrumView::styleName (0), DrumView::styleName (DrumView::kNumStyles - 1)};
    names.addIfNotAlreadyThere (s.drum().styleButton.getButtonText());
    names.removeEmptyStrings();
    for (const auto& name : names)
        choices.push_back ({"'" + name + "' in the menu", [&s, name]
                            {
                                // The click should record exactly one new menu, so the count from
                                // before the click is also the index of that menu. Any other count
                                // is reported as a failed gesture.
                                const auto before = s.menus.shown.size();
                                if (!s.user().click (s.drum().styleButton) || s.menus.shown.size() != before + 1)
                                    return false;
                                const int id = acceptance::itemIdOf (s.menus.shown[before].menu, name);
                                s.menus.choose (before, id);
                                // Id 0 means that the menu has no item of this name, and the
                                // gesture fails.
                                return id != 0;
                            }});
    return choices;
}

std::vector<Choice> tempoChoices (StoredValues& s)
{
    auto& label = s.drum().bpmLabel;
    std::vector<Choice> choices;
    // Both limits, and one step beyond each. No allowance is made for 39 and 251: the label has to
    // show a tempo after them too, and it must be the one the unit holds.
    for (juce::String text : {"40", "250", "39", "251"})
        choices.push_back ({"typed " + text, [&s, &label, text] { return s.user().edit (label, text); }});
    const auto shownText = label.getText();
    // May change nothing, because the text typed back can be the marker itself, which is no tempo.
    choices.push_back ({"the shown '" + shownText + "' typed",
                        [&s, &label, shownText] { return s.user().edit (label, shownText); }, true});
    // Headless the field has no focus, and typing into it ends the edit as a lost focus does: the
    // text goes in quietly before the Escape key.
    choices.push_back ({"120 in the field, then Escape",
                        [&s, &label]
                        {
                            // Asked for explicitly, because the editor is opened by a direct call
                            // below and not by a gesture that would need the label to be within
                            // reach.
                            if (!s.user().reachable (label))
                                return false;
                            label.showEditor();
                            auto* field = label.getCurrentTextEditor();
                            if (field == nullptr)
                                return false;
                            field->setText ("120", false);
                            // Returns whether the field took the key. The test then checks that
                            // the unit and the editor agree and that the label shows the same.
                            return field->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
                        },
                        true});
    return choices;
}

/** A drum setting the unit takes by a controller (0: by its data frame at the address). */
ControlRow drumRow (const char* name, juce::uint32 address, int controller, std::vector<Bytes> edges, Choices choices,
                    Shown shown, std::function<Bytes()> editor)
{
    // With a controller number the two directions differ: the unit reports the setting at the
    // address, while the editor's edits are looked for among the controller messages, such as
    // 0x10102 and controller 60 for the style.
    return {name,
            Place::drum,
            0,
            0,
            address,
            {},
            values (std::move (edges)),
            std::move (choices),
            std::move (shown),
            std::move (editor),
            controller};
}

std::vector<ControlRow> drumRows()
{
    return {
        drumRow (
            "drum style", 0x10102, 60, {{0}, {99}, {100}, {127}}, styleChoices,
            [] (StoredValues& s) -> std::optional<Bytes>
            {
                const auto text = s.drum().styleButton.getButtonText();
                // The button carries only a name, so the stored number is found by searching the
                // list of styles. Text that is empty or matches no style counts as showing
                // nothing.
                for (int style = 0; style < DrumView::kNumStyles; ++style)
                    if (text.isNotEmpty() && DrumView::styleName (style) == text)
                        return Bytes{style};
                return std::nullopt;
            },
            [] { return Bytes{library().drum.style}; }),
        drumRow (
            "drum volume", 0x10103, 61, {{0}, {99}, {100}, {127}},
            [] (StoredValues& s) { return sliderChoices (s, s.drum().volumeSlider); },
            [] (StoredValues& s) -> std::optional<Bytes>
            {
                auto& slider = s.drum().volumeSlider;
                // The slider's value is a number in any state, so its opacity is the sign used
                // here: a slider drawn less than fully opaque shows no value.
                if (slider.getAlpha() < 1.0f)
                    return std::nullopt;
                return Bytes{(int)slider.getValue()};
            },
            [] { return Bytes{library().drum.volume}; }),
        drumRow (
            "drum tempo", 0x20020, 0, {{0, 40}, {1, 122}, {0, 39}, {1, 123}, {127, 127}}, tempoChoices,
            [] (StoredValues& s) -> std::optional<Bytes>
            {
                const auto text = s.drum().bpmLabel.getText();
                if (text.startsWith ("---"))
                    return std::nullopt;
                const int tempo = text.getIntValue();
                // The tempo travels as two 7-bit halves: 250 is {1, 122} and 40 is {0, 40}.
                // getIntValue reads the leading digits and ignores any text after them.
                return Bytes{tempo >> 7, tempo & 0x7F};
            },
            [] {
                return Bytes{library().globalParam.tempo >> 7, library().globalParam.tempo & 0x7F};
            }),
        drumRow (
            "drum play", 0x10101, 59, {{0}, {127}},
            [] (StoredValues& s) {
                return std::vector<Choice>{{"the play switch", [&s] { return s.user().click (s.drum().playSwitch); }}};
            },
            [] (StoredValues& s)
            { return std::optional<Bytes> (Bytes{s.drum().playSwitch.getToggleState() ? 127 : 0}); },
            [] { return Bytes{library().drum.playing ? 127 : 0}; }),
    };
}

//==============================================================================
/** A CAB parameter of the edit buffer as the unit's frame carries it. */
Bytes cabParameter (int index, int value)
{
    // Five bytes: the loaded cabinet's code in two halves, the parameter index, and the value in
    // two halves. The value 101 ends in 0 and 101, and 0x3FFF ends in 127 and 127.
    const int code = codeIn (MODULE_CAB);
    return {code >> 7, code & 0x7F, index, value >> 7, value & 0x7F};
}

const AlgorithmModel& loadedCabinet()
{
    const auto* entry = DataManager::instance()->entryOf (MODULE_CAB, codeIn (MODULE_CAB));
    // Throws because a function that returns a reference cannot use the ASSERT macros; the test
    // library reports the exception as a failure. The check for knobs lets the cabinet knob row
    // take the first one.
    if (entry == nullptr || entry->knobs.isEmpty())
        throw std::runtime_error ("the edit buffer's cabinet has no catalogue entry with knobs");
    return *entry;
}

/** The parameter index of the loaded cabinet's hidden holder of a position. */
int positionIndex (const char* name)
{
    for (auto* holder : loadedCabinet().textEditors)
        if (holder->Name == name)
            return parameter_edits::paramIdOf (*holder) - 1;
    throw std::runtime_error (std::string ("the loaded cabinet has no ") + name);
}

/** A setting of the cabinet page: a CAB parameter, shown as a value or, as none, not at all. */
ControlRow cabRow (const char* name, int index, std::vector<int> storedValues, Choices choices,
                   std::function<std::optional<int> (StoredValues&)> shownValue)
{
    std::vector<Bytes> edges;
    for (auto v : storedValues)
        edges.push_back (cabParameter (index, v));
    // Worked out once, when the row is built, from the kind of patch then in the edit buffer. All
    // CAB rows get the same address and differ only in the parameter index.
    const auto address = addressmap::addressOf (addressmap::Param::moduleParam, MODULE_CAB,
                                                MIDIHelper::patchFamily (editBuffer().presetsType));
    return {name,
            Place::cab,
            0,
            0,
            address,
            {},
            values (std::move (edges)),
            std::move (choices),
            [index, shownValue] (StoredValues& s) -> std::optional<Bytes>
            {
                const auto v = shownValue (s);
                // The shown number is completed with the code and index before it is compared, so
                // a match covers the whole payload.
                return v ? std::optional<Bytes> (cabParameter (index, *v)) : std::nullopt;
            },
            [index] { return cabParameter (index, (int)editBuffer().effects[MODULE_CAB]->params[index]->value); },
            0,
            index};
}

/** The number in a position field; none while it shows the marker. */
std::optional<int> shownPosition (juce::TextEditor& field)
{
    const auto text = field.getText();
    if (text.isEmpty() || !text.containsOnly ("0123456789"))
        return std::nullopt;
    return text.getIntValue();
}

/** Both ends and the number shown typed into the field, and Return over what it shows. */
std::vector<Choice> fieldChoices (StoredValues& s, juce::TextEditor& field)
{
    std::vector<Choice> choices;
    juce::StringArray texts{"0", "100"};
    // The number shown is added only if it is neither 0 nor 100; while the marker stands in the
    // field, only the two ends are typed.
    if (const auto shown = shownPosition (field))
        texts.addIfNotAlreadyThere (juce::String (*shown));
    for (const auto& text : texts)
        choices.push_back ({"typed " + text, [&s, &field, text] { return s.typeInto (field, text); }});
    choices.push_back ({"Return over what the field shows", [&s, &field] { return s.typeInto (field, {}); }, true});
    return choices;
}

/** The ball dragged far one way and the other along an axis, and pressed where it stands. */
std::vector<Choice> ballChoices (StoredValues& s, juce::Point<int> way)
{
    // The vector sets both the axis and the distance, and its negative gives the opposite drag.
    // None of the three sets mayChangeNothing, so even a press on a ball whose field shows the
    // marker must end with a number in that field.
    auto& ball = s.cab().ball;
    const auto middle = ball.getLocalBounds().getCentre();
    return {{"the ball dragged to one end", [&s, &ball, middle, way] { return s.inWindow().drag (ball, middle, way); }},
            {"the ball dragged to the other end",
             [&s, &ball, middle, way] { return s.inWindow().drag (ball, middle, -way); }},
            {"the ball pressed where it stands", [&s, &ball, middle] { return s.inWindow().clickAt (ball, middle); }}};
}

std::vector<Choice> positionChoices (StoredValues& s, juce::TextEditor& field, juce::Point<int> way)
{
    auto choices = fieldChoices (s, field);
    for (auto& choice : ballChoices (s, way))
        choices.push_back (std::move (choice));
    return choices;
}

ZKKnob& firstCabKnob (StoredValues& s)
{
    // The same knob that the cabinet row takes its parameter index from, here as the page shows
    // it.
    return *s.cab().getAlgorithmModel()->knobs[0];
}

/** Both ends and the number shown typed into the knob's value box, and the wheel both ways. */
std::vector<Choice> knobChoices (StoredValues& s, ZKKnob& knob)
{
    // May be null. The typing gestures then return false and the test stops there, instead of the
    // pointer being used.
    auto* box = Driver (knob).find<juce::Label>();
    juce::StringArray texts{juce::String ((int)knob.getMinimum()), juce::String ((int)knob.getMaximum())};
    // The marker is not offered as a text to type, since it is no value of the knob.
    if (box != nullptr && box->getText() != no_value::kText)
        texts.addIfNotAlreadyThere (box->getText());
    std::vector<Choice> choices;
    for (const auto& text : texts)
        choices.push_back (
            {"typed " + text, [&s, box, text] { return box != nullptr && s.inWindow().edit (*box, text); }});
    for (float delta : {0.5f, -0.5f})
        choices.push_back ({delta > 0 ? "wheel up" : "wheel down",
                            [&s, &knob, delta] { return s.inWindow().wheel (knob, delta); }, true});
    return choices;
}

std::vector<ControlRow> cabRows()
{
    // The ends that the field accepts as text, one step beyond, and the largest value that two
    // 7-bit bytes can carry.
    const std::vector<int> positions{0, 100, 101, 0x3FFF};
    // The X position follows a drag along the width and the Y position one along the height, so
    // each row moves the ball on its own axis only.
    const juce::Point<int> across (300, 0), down (0, 300);
    return {
        cabRow (
            "position X", positionIndex ("Position X"), positions,
            [across] (StoredValues& s) { return positionChoices (s, s.cab().positionXEditor, across); },
            [] (StoredValues& s) { return shownPosition (s.cab().positionXEditor); }),
        cabRow (
            "position Y", positionIndex ("Position Y"), positions,
            [down] (StoredValues& s) { return positionChoices (s, s.cab().positionYEditor, down); },
            [] (StoredValues& s) { return shownPosition (s.cab().positionYEditor); }),
        cabRow (
            "position Z", positionIndex ("Position Z"), positions,
            [] (StoredValues& s)
            {
                // The drags cover the other two axes, so Z is changed by the wheel over the ball.
                // These choices must leave a number in the field, even if it showed the marker
                // before.
                auto choices = fieldChoices (s, s.cab().positionZEditor);
                for (float delta : {0.2f, -0.2f})
                    choices.push_back ({delta > 0 ? "the wheel up over the ball" : "the wheel down over the ball",
                                        [&s, delta] { return s.inWindow().wheel (s.cab().ball, delta); }});
                return choices;
            },
            [] (StoredValues& s) { return shownPosition (s.cab().positionZEditor); }),
        cabRow (
            "Mic Type", 0, {0, 3, 4, 127}, [] (StoredValues& s) { return itemsOf (s, s.cab().micTypeBox, Items::all); },
            [] (StoredValues& s) -> std::optional<int>
            {
                // The item selected, and the microphone of its picture.
                auto& page = s.cab();
                int pictured = -1;
                // Images compare equal only when they refer to the same pixel data, so this relies
                // on loadPicture handing out the same image again for the same name.
                for (int i = 0; i < page.micTypeNames.size(); ++i)
                    if (page.micTypeImage.getImage() == loadPicture ("MIC/" + page.micTypeNames[i] + ".png"))
                        pictured = i;
                const int selected = page.micTypeBox.getSelectedId() - 1;
                if (selected < 0 && pictured < 0)
                    return std::nullopt;
                return selected == pictured ? selected : pictured;
            }),
        cabRow (
            "cabinet knob", parameter_edits::paramIdOf (*loadedCabinet().knobs[0]) - 1, {0, 100, 101, 0x3FFF},
            [] (StoredValues& s) { return knobChoices (s, firstCabKnob (s)); },
            [] (StoredValues& s) -> std::optional<int>
            {
                auto& knob = firstCabKnob (s);
                auto* box = Driver (knob).find<juce::Label>();
                if (parameter_edits::isDimmed (knob) || box == nullptr || box->getText() == no_value::kText)
                    return std::nullopt;
                // The knob's own scale need not be the unit's, so its value is converted before it
                // is put into the payload.
                return parameter_edits::unitValueOf (knob, knob.getValue());
            }),
    };
}

std::vector<ControlRow> table()
{
    std::vector<ControlRow> rows;
    // Copies each part on purpose: the elements of an initializer list are const, and only a copy
    // lets its rows be moved out. All four parts are built for every test case, and cabRows()
    // needs a loaded cabinet, so the unit must have been read before this is called.
    for (auto part : {ctrlExpRows(), settingsRows(), drumRows(), cabRows()})
        for (auto& row : part)
            rows.push_back (std::move (row));
    return rows;
}
} // namespace

TEST_P (StoredValues, EveryChoiceReachesTheUnitWhateverItHeld)
{
    // Has to come before table(), which looks into the edit buffer while it builds the cabinet
    // rows.
    connectAndRead();
    ASSERT_TRUE (open (GetParam().place)) << "the window did not open";

    for (const auto& row : table())
    {
        if (row.place != GetParam().place || row.model != GetParam().model)
            continue;
        SCOPED_TRACE (row.name);
        if (row.place == Place::ctrlExp)
        {
            ASSERT_TRUE (inWindow().click (*dialog().tabs[row.tab]));
            settle();
        }
        // The scene is set once for a row and stays in force for all its values, as the reports
        // below go to the row's own address.
        for (const auto& [address, payload] : row.scene)
            unitReports (address, payload);

        for (const auto& edge : row.edges())
        {
            SCOPED_TRACE ("the unit holds " + describe (edge));
            // Every choice starts from a fresh report of the same value, so what one choice
            // changed does not carry over into the next. A row with three choices is reported four
            // times: the last pass finds i equal to the size, having checked only the report, and
            // leaves the loop.
            for (size_t i = 0;; ++i)
            {
                // Cleared before the report, so the log holds only what the editor sends from here
                // on. Both the check for an echo below and held() depend on this order.
                unit.clearLog();
                reported = edge;
                unitReports (row.address, edge);
                // Stops the test when it fails, because all later comparisons take this value as
                // their start.
                ASSERT_EQ (describe (row.editor()), describe (edge)) << "the editor did not take the report";
                // Taking over a report must not make the editor send anything.
                EXPECT_TRUE (unit.log().empty()) << "the report went back to the unit";
                // Showing nothing is accepted here, since the control may have no way to show the
                // value; showing a different value is not.
                if (const auto shown = row.shown (*this))
                {
                    EXPECT_TRUE (matches (*shown, edge)) << "the control shows " << describe (*shown);
                }

                // Built anew on each pass, because the choices depend on what the control shows
                // after the report, such as the selected item or the number in a field.
                const auto choices = row.choices (*this);
                if (i >= choices.size())
                    break;
                SCOPED_TRACE ("the user's choice: " + choices[i].what);
                // False means that the gesture could not be made, for instance because an item was
                // missing, so there is no result to judge.
                ASSERT_TRUE (choices[i].gesture());
                settle();

                const auto holds = held (row);
                EXPECT_EQ (describe (holds), describe (row.editor())) << "the unit and the editor disagree";
                if (const auto shown = row.shown (*this))
                {
                    EXPECT_TRUE (matches (*shown, holds))
                        << "the control shows " << describe (*shown) << ", the unit holds " << describe (holds);
                }
                else
                {
                    // After a choice the control may be blank only if the choice was allowed to do
                    // nothing, and then the unit must still hold the reported value. A value sent
                    // while the control shows nothing is a failure.
                    EXPECT_TRUE (choices[i].mayChangeNothing) << "the choice left the control showing nothing";
                    EXPECT_EQ (describe (holds), describe (edge)) << "the unit took what the control does not show";
                }
            }
        }
    }
    // Run after all rows, so it also covers what the edits left behind in the patches, the IR
    // names and the values sent.
    expectUnitMatchesEditor();
}

// The names become part of the test names, which the test library restricts to letters, digits and
// underscores. Only the settings place has rows for model 1, so it alone appears twice.
INSTANTIATE_TEST_SUITE_P (EveryControl, StoredValues,
                          ::testing::Values (PlaceCase{"CtrlExpWindow", Place::ctrlExp, 0},
                                             PlaceCase{"SettingsZR300", Place::settings, 0},
                                             PlaceCase{"SettingsZR30", Place::settings, 1},
                                             PlaceCase{"DrumPanel", Place::drum, 0},
                                             PlaceCase{"CabinetPage", Place::cab, 0}),
                          [] (const auto& p) { return std::string (p.param.name); });
