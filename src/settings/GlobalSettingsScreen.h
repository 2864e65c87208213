#pragma once

// The global settings screen of the connected unit: caption pictures drawn one below the other and
// the controls placed over them in a design 487 units wide, scaled by width / 487.
//
// Both models' screens are this one class driven by a table of control descriptors (ScreenDesign):
// the table says what each control edits, which items it offers and where it sits. The class fills
// every control from GlobalParam, shows every report of the unit, and stores and sends the user's
// edits.
//
// The link rule: filling, refreshing and laying out set controls without notification and send
// nothing. Only a user's edit sends, and only a value that differs from the stored one. The two
// rules that change a second setting run in the edit handler only:
//   - a footswitch tap of "CTRL/TAP" holds "Tap Tempo" (hold 20); leaving it turns a hold of 20
//     into "None" (0);
//   - an EXP 2 jack set to "Pedal" sets the bank pre-select to "None" (0), sent after the type.
// The lists follow the rules ("Tap Tempo" alone under "CTRL/TAP", "None" alone under a pedal).
// A stored value a control cannot show is shown as nothing selected, never as another value: a
// hold that its tap's list lacks, a bank pre-select other than 0 under a pedal, a CAB isolate value
// other than 0, 1, 16 and 17, any value without an item; a level outside its slider's range puts
// the slider at its end, dimmed, with the marker in its text box. So every item the user chooses differs
// from what is shown, and each is stored and sent when it differs from the stored value: a level
// slider tells its value at the end of every gesture (drag, click, wheel, typed), moved or not.

#include "device/ReportListener.h"
#include "model/Enums.h"
#include "model/ListenerRegistration.h"
#include "widgets/NoBordsLookAndFeel.h"
#include "widgets/SliderLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace globalsettings
{
/** The width of the design every place is given in. */
constexpr float kDesignWidth = 487.0f;

/** The tap value "CTRL/TAP" and the hold value "Tap Tempo" that goes with it. */
constexpr int kCtrlTapTap = 20;
constexpr int kTapTempoHold = 20;

enum class Kind
{
    level,         // slider in dB: shows stored - 20, stores the value + 20
    choice,        // combo box: shows the item with id stored + 1, stores the chosen id - 1
    tap,           // a footswitch's tap; its edit also sets the hold
    hold,          // a footswitch's hold; its items follow the tap
    noCab,         // one output's bit of the CAB isolate setting
    exp2Type,      // what the EXP 2 jack is connected to; its edit also sets the bank pre-select
    bankPreSelect, // its items follow the EXP 2 type
    externFS,      // an external footswitch's function, shown while the EXP 2 type has it
    language,      // the editor's language for the next start: not a unit setting
};

enum class Items
{
    none,
    outputLevels,
    dryEffect,
    noCab,
    tapFunctions,
    pairFunctions,
    bankPreSelect,
    exp2Types,
    externFunctions,     // the ZR300's twelve
    externFunctionsZR30, // the same followed by the nine module switches
    languages,
};

struct ControlSpec
{
    /** The component id and name, e.g. "fs1TapBox". */
    const char* name;
    Kind kind;
    /** The field edited; the tap's hold is type + 1. Unused for the language. */
    GlobalParamType type;
    Items items;
    /** Design place (x, y, width, height); the language box's y follows the pictures. */
    juce::Rectangle<float> place;
    /** level: the highest dB value; noCab: the bit of the CAB isolate setting; externFS: the
        lowest EXP 2 type that shows it (1 one footswitch, 2 two). */
    int detail = 0;
};

struct ScreenDesign
{
    std::vector<ControlSpec> controls;
    /** Caption pictures under "Background/", looked up through translate. */
    const char* mainPicture;
    const char* tapPicture;
    const char* doubleTapPicture;
    const char* languagePicture;
};

const ScreenDesign& zr300Design();
const ScreenDesign& zr30Design();

/** The items of a list: (id, untranslated text). */
using ItemList = std::vector<std::pair<int, const char*>>;
ItemList itemsOf (Items items);

/** The CAB isolate setting with one output's bit set or cleared and the other output's kept; any
    non-zero nibble counts as set, so the result is always 0, 1, 16 or 17. */
int withCabIsolateBit (int cabIsolate, int bit, bool on);

/** The footswitch hold that goes with a tap after the user chose it. */
int holdForTap (int tap, int hold);
} // namespace globalsettings

//==============================================================================
class GlobalSettingsScreen : public juce::Component, private ReportListener
{
public:
    /** Builds and fills every control of the design and joins `reports` (the editor's report
        router). Sends nothing. `owner` (the page) is told CommandIds::layoutAgain when the height may have
        changed and 255 to refresh the menu names. */
    GlobalSettingsScreen (const globalsettings::ScreenDesign& design, juce::Component* owner, ReportSource& reports);
    /** Leaves the report list first. */
    ~GlobalSettingsScreen() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    /** Shows or hides the external-footswitch boxes by the EXP 2 type and places the language box
        below the pictures that are drawn. */
    void refreshBoxLocation();
    /** The height of what paint draws at the current width. */
    int getContentHeight() const;
    /** The refresh ids the listener operations post; 255 is passed on to the owner. */
    void handleCommandMessage (int commandId) override;

    /** The scale of the design at the current width. */
    float designScale() const { return (float)((double)getWidth() / (double)globalsettings::kDesignWidth); }

private:
    class LevelSlider;
    struct Control
    {
        const globalsettings::ControlSpec* spec = nullptr;
        std::unique_ptr<juce::ComboBox> box;
        std::unique_ptr<LevelSlider> slider;
        juce::Component& component() const;
    };

    void build (Control& control);
    Control* find (globalsettings::Kind kind, int type = -1);
    int storedValue (const Control& control) const;
    void show (Control& control);
    void showType (int type);
    void fill (Control& control, const globalsettings::ItemList& items);
    void edited (Control& control);
    void editedLanguage (int id);
    void expTypeChanged();
    int pictureHeight (const char* name) const;
    /** The height the EXP 2 footswitch picture adds with its gap (0 without one). */
    int expTypeExtraHeight() const;
    int languagePictureTop() const;

    /** Each global setting's refresh id; the value is read from the model when it is handled. */
    void globalChanged (GlobalParamType type) override;

    const globalsettings::ScreenDesign& design;
    juce::Component* owner;
    SliderLookAndFeel sliderLook;
    NoBordsLookAndFeel comboLook;
    std::vector<Control> controls;
    /** Last, so that it goes first. */
    ListenerRegistration deviceRegistration;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlobalSettingsScreen)
};

/** The ZR300's global settings screen. */
class GeneralSettingContent : public GlobalSettingsScreen
{
public:
    GeneralSettingContent (juce::Component* owner, ReportSource& reports)
        : GlobalSettingsScreen (globalsettings::zr300Design(), owner, reports)
    {
    }
};

/** The ZR30's global settings screen: no output levels, three footswitches, more external
    footswitch functions. */
class GeneralSettingContent_ZR30 : public GlobalSettingsScreen
{
public:
    GeneralSettingContent_ZR30 (juce::Component* owner, ReportSource& reports)
        : GlobalSettingsScreen (globalsettings::zr30Design(), owner, reports)
    {
    }
};
