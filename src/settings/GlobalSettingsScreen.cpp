/*
 * Shows one model's global settings as controls built from a ScreenDesign table and keeps controls
 * and stored settings in step. A report from the unit reaches globalChanged, which posts a number
 * to the screen itself; handleCommandMessage turns that number back into a setting and refreshes
 * its controls quietly. A user's change goes through edited, which compares it with the stored
 * value, stores and sends a difference, and refreshes the controls that depend on it. The EXP 2
 * type also decides the page height, so a change of it makes the owner lay the page out again.
 */
#include "settings/GlobalSettingsScreen.h"

#include "model/CommandIds.h"
#include "model/DataManager.h"
#include "model/SizeDefine.h"
#include "platform/MessageBoxes.h"
#include "settings/GlobalEdits.h"
#include "widgets/CustomTextEditor.h"
#include "widgets/Pictures.h"

using namespace globalsettings;

namespace
{
constexpr int kMenuRefresh = 255;
const juce::Colour kBackground{0xff181817};

/** The setting a posted refresh id names; -1 for the ids the screens have no control for. */
int typeOfRefresh (int commandId)
{
    // The ids are the ones globalChanged posts, so the two tables must be changed together. Some
    // reported types differ from the type looked up here: GLOBAL_EXP2_TYPE is posted as 62 and
    // comes back as GLOBAL_EXP2_TYPE_2, the type its control is listed under.
    static const std::pair<int, int> table[] = {
        {288, GLOBAL_INPUT_LEVEL},
        {289, GLOBAL_UNBALANCED_OUTPUT_LEVEL},
        {290, GLOBAL_BALANCED_OUTPUT_LEVEL},
        {291, GLOBAL_CAB_ISOLATE}, // the output mode report also re-reads the NO-Cab boxes
        {295, GLOBAL_FS1_TAP},
        {296, GLOBAL_FS1_HOLD},
        {297, GLOBAL_FS2_TAP},
        {298, GLOBAL_FS2_HOLD},
        {299, GLOBAL_FS3_TAP},
        {300, GLOBAL_FS3_HOLD},
        {301, GLOBAL_FS4_TAP},
        {302, GLOBAL_FS4_HOLD},
        {303, GLOBAL_FS12},
        {304, GLOBAL_FS23},
        {305, GLOBAL_FS34},
        {309, GLOBAL_USB_AUDIO_LEFT},
        {310, GLOBAL_USB_AUDIO_RIGHT},
        {60, GLOBAL_CAB_ISOLATE},
        {61, GLOBAL_BANK_PRESELECT_2},
        {62, GLOBAL_EXP2_TYPE_2},
        {63, GLOBAL_EXT_FS_LEFT_TAP},
        {65, GLOBAL_EXT_FS_RIGHT_TAP},
        {70, GLOBAL_USB_GAIN},
        {73, GLOBAL_USB_OUTPUT_GAIN},
    };
    for (const auto& [id, type] : table)
        if (id == commandId)
            return type;
    return -1;
}

int scaled (float designValue, float k)
{
    // Drops the fraction: 53.5 gives 53 at a factor of 1 and 107 at 2.
    return (int)(designValue * k);
}
} // namespace

//==============================================================================
/** A level in dB. A stored level outside the range puts the slider at its end, dimmed, and shows
    the marker as its text. The owner hears the value at the end of every user gesture, also one that
    left it where it was (a drag or wheel turn at the end, the shown number typed), so that it can
    compare it with the stored value. */
class GlobalSettingsScreen::LevelSlider : public juce::Slider, private juce::AsyncUpdater
{
public:
    LevelSlider()
    {
        onDragEnd = [this] { gestureEnded(); };
    }

    std::function<void()> onGestureEnd;

    /** Shows a stored level (in dB) quietly. */
    void showStored (double level)
    {
        // Set before the value, because a changed value makes the slider ask getTextFromValue for
        // its text.
        outside = level < getMinimum() || level > getMaximum();
        setValue (level, juce::dontSendNotification);
        // Needed when the clamped value equals the old one: going from 20 to a stored 25 dB on a
        // slider that ends at 20 leaves the value alone, but the text must become the marker.
        updateText();
        no_value::dim (*this, outside);
    }

    juce::String getTextFromValue (double value) override
    {
        return outside ? juce::String (no_value::kText) : juce::Slider::getTextFromValue (value);
    }

    /** Only the text box's typed text is read: the slider takes the number after this returns. */
    double getValueFromText (const juce::String& text) override
    {
        // The async update runs once the slider has taken the typed number, so the owner then
        // reads the new value.
        triggerAsyncUpdate();
        return juce::Slider::getValueFromText (text);
    }

private:
    void handleAsyncUpdate() override { gestureEnded(); }
    void gestureEnded()
    {
        if (onGestureEnd)
            onGestureEnd();
    }

    bool outside = false;
};

//==============================================================================
juce::Component& GlobalSettingsScreen::Control::component() const
{
    if (slider != nullptr)
        return *slider;
    return *box;
}

GlobalSettingsScreen::GlobalSettingsScreen (const ScreenDesign& screenDesign, juce::Component* ownerPage,
                                            ReportSource& reports)
    : design (screenDesign)
    , owner (ownerPage)
{
    // Sized once: the change handlers hold their control by reference.
    controls.resize (design.controls.size());
    for (size_t i = 0; i < controls.size(); ++i)
    {
        controls[i].spec = &design.controls[i];
        build (controls[i]);
    }
    for (auto& control : controls)
        show (control);
    // Joined after the controls are built and shown, so a report finds them ready.
    deviceRegistration = reports.joinReports (*this);
}

// Posts the refresh instead of touching a control here, so the controls are updated later from the
// message queue. A type without an entry is ignored.
void GlobalSettingsScreen::globalChanged (GlobalParamType type)
{
    static constexpr std::pair<GlobalParamType, int> refreshIds[] = {
        {GLOBAL_INPUT_LEVEL, 288},
        {GLOBAL_UNBALANCED_OUTPUT_LEVEL, 289},
        {GLOBAL_BALANCED_OUTPUT_LEVEL, 290},
        {GLOBAL_OUTPUT_MODE, 291},
        {GLOBAL_FS1_TAP, 295},
        {GLOBAL_FS1_HOLD, 296},
        {GLOBAL_FS2_TAP, 297},
        {GLOBAL_FS2_HOLD, 298},
        {GLOBAL_FS3_TAP, 299},
        {GLOBAL_FS3_HOLD, 300},
        {GLOBAL_FS4_TAP, 301},
        {GLOBAL_FS4_HOLD, 302},
        {GLOBAL_FS12, 303},
        {GLOBAL_FS23, 304},
        {GLOBAL_FS34, 305},
        {GLOBAL_USB_AUDIO_LEFT, 309},
        {GLOBAL_USB_AUDIO_RIGHT, 310},
        {GLOBAL_CAB_ISOLATE, 60},
        {GLOBAL_BANK_PRESELECT, 61},
        {GLOBAL_EXP2_TYPE, 62},
        {GLOBAL_EXT_FS_LEFT_TAP, 63},
        {GLOBAL_EXT_FS_RIGHT_TAP, 65},
        {GLOBAL_USB_GAIN, 70},
        {GLOBAL_USB_OUTPUT_GAIN, 73},
    };
    for (const auto& [reported, id] : refreshIds)
        if (reported == type)
            return postCommandMessage (id);
}

GlobalSettingsScreen::~GlobalSettingsScreen()
{
    // Stops the reports before the controls and the component itself are torn down.
    deviceRegistration.reset();
}

void GlobalSettingsScreen::build (Control& control)
{
    const auto& spec = *control.spec;
    if (spec.kind == Kind::level)
    {
        control.slider = std::make_unique<LevelSlider>();
        auto& slider = *control.slider;
        slider.setSliderStyle (juce::Slider::LinearHorizontal);
        slider.setRange (-20.0, (double)spec.detail, 1.0);
        slider.setTextValueSuffix ("dB");
        slider.setTextBoxStyle (juce::Slider::TextBoxRight, false, 40, 16);
        slider.setLookAndFeel (&sliderLook);
        slider.onValueChange = [this, &control] { edited (control); };
        slider.onGestureEnd = [this, &control] { edited (control); };
    }
    else
    {
        control.box = std::make_unique<juce::ComboBox>();
        auto& box = *control.box;
        box.setLookAndFeel (&comboLook);
        // These two lists depend on another setting, so show fills them.
        if (spec.kind != Kind::hold && spec.kind != Kind::bankPreSelect)
            fill (control, itemsOf (spec.items));
        box.onChange = [this, &control] { edited (control); };
    }
    auto& component = control.component();
    component.setComponentID (spec.name);
    component.setName (spec.name);
    addAndMakeVisible (component);
}

// Returns the first match, or null when the design has no such control; a negative type matches
// any setting.
GlobalSettingsScreen::Control* GlobalSettingsScreen::find (Kind kind, int type)
{
    for (auto& control : controls)
        if (control.spec->kind == kind && (type < 0 || control.spec->type == type))
            return &control;
    return nullptr;
}

int GlobalSettingsScreen::storedValue (const Control& control) const
{
    return control.spec->kind == Kind::language ? DataManager::instance()->english
                                                : globaledits::stored (control.spec->type);
}

void GlobalSettingsScreen::fill (Control& control, const ItemList& items)
{
    auto& box = *control.box;
    // Clearing also drops the selection, so the caller must select an id again afterwards. It is
    // done quietly so that a refill does not call edited.
    box.clear (juce::dontSendNotification);
    for (const auto& [id, text] : items)
        box.addItem (juce::translate (text), id);
}

//==============================================================================
// Showing the model: every control is set without notification.

void GlobalSettingsScreen::show (Control& control)
{
    const auto& spec = *control.spec;
    const auto value = storedValue (control);
    switch (spec.kind)
    {
        case Kind::level:
            // Levels are stored 20 above their dB value: a stored 0 is -20 dB and a stored 26 is 6
            // dB.
            control.slider->showStored (value - 20);
            return;
        case Kind::noCab:
        {
            // Only the four values the setting takes are shown; any other selects nothing.
            const bool known = value == CAB_ISOLATE_NONE || value == CAB_ISOLATE_FIRST || value == CAB_ISOLATE_SECOND ||
                               value == CAB_ISOLATE_BOTH;
            // Id 2 is on and id 1 off, by the box's own bit: with CAB_ISOLATE_FIRST stored,
            // noCabABox shows "NO Cab On" and noCabBBox "NO Cab Off".
            control.box->setSelectedId (known ? ((value & spec.detail) != 0 ? 2 : 1) : 0, juce::dontSendNotification);
            return;
        }
        // The tap setting is numbered one below its hold setting, which is why spec.type - 1 reads
        // it.
        case Kind::hold:
            // "Tap Tempo" alone under "CTRL/TAP", the other functions under any other tap; a hold
            // the list lacks selects nothing.
            if (globaledits::stored (spec.type - 1) == kCtrlTapTap)
                fill (control, {{kTapTempoHold + 1, "Tap Tempo"}});
            else
                fill (control,
                      []
                      {
                          auto items = itemsOf (Items::tapFunctions);
                          items.pop_back();
                          return items;
                      }());
            control.box->setSelectedId (value + 1, juce::dontSendNotification);
            return;
        case Kind::bankPreSelect:
        {
            // With a pedal in the EXP 2 jack the bank pre-select does not apply: "None" alone, which
            // shows only a stored 0.
            const bool pedal = globaledits::stored (GLOBAL_EXP2_TYPE_2) == 0;
            fill (control, pedal ? ItemList{{1, "None"}} : itemsOf (Items::bankPreSelect));
            control.box->setSelectedId (value + 1, juce::dontSendNotification);
            return;
        }
        case Kind::choice:
        case Kind::tap:
        case Kind::exp2Type:
        case Kind::externFS:
        case Kind::language:
            control.box->setSelectedId (value + 1, juce::dontSendNotification);
            return;
    }
}

void GlobalSettingsScreen::showType (int type)
{
    // The loop goes on after a match because one type can have several controls, as
    // GLOBAL_CAB_ISOLATE has two boxes. The language box is skipped since its spec carries the
    // input slider's type.
    for (auto& control : controls)
        if (control.spec->kind != Kind::language && control.spec->type == type)
        {
            show (control);
            if (control.spec->kind == Kind::tap)
                if (auto* hold = find (Kind::hold, type + 1))
                    show (*hold);
            if (control.spec->kind == Kind::exp2Type)
                expTypeChanged();
        }
}

// Updates what depends on the EXP 2 type, after a report or a user's edit: the bank list, the
// external footswitch boxes, the language box's place and the pictures. The request for a new
// layout is posted, so it runs after this returns.
void GlobalSettingsScreen::expTypeChanged()
{
    if (auto* bank = find (Kind::bankPreSelect))
        show (*bank);
    refreshBoxLocation();
    repaint();
    if (owner != nullptr)
        owner->postCommandMessage (CommandIds::layoutAgain);
}

void GlobalSettingsScreen::handleCommandMessage (int commandId)
{
    if (commandId == kMenuRefresh)
    {
        repaint();
        if (owner != nullptr)
            owner->postCommandMessage (kMenuRefresh);
        return;
    }
    const auto type = typeOfRefresh (commandId);
    if (type >= 0)
        showType (type);
}

//==============================================================================
// The user's edits: stored and sent when they change the stored value.

void GlobalSettingsScreen::edited (Control& control)
{
    const auto& spec = *control.spec;
    const auto type = spec.type;
    const auto stored = storedValue (control);

    if (spec.kind == Kind::level)
    {
        // With 25 dB stored (45) on a slider that ends at 20, letting go at the end gives 40,
        // which differs from 45, so it is stored and showStored removes the marker.
        const auto value = (int)control.slider->getValue() + 20;
        if (value != stored)
        {
            globaledits::storeAndSend (type, value);
            control.slider->showStored (value - 20);
        }
        return;
    }

    const auto id = control.box->getSelectedId();
    if (id <= 0)
        return; // nothing chosen: nothing to store
    // Branched off before the general store below, which would write the language into the input
    // level, the type in its spec.
    if (spec.kind == Kind::language)
    {
        editedLanguage (id);
        return;
    }

    // A NO-Cab box changes one bit of a shared value, so the other box's state is carried over;
    // other boxes store the id minus one.
    const auto value = spec.kind == Kind::noCab ? withCabIsolateBit (stored, spec.detail, id == 2) : id - 1;
    if (value == stored)
        return;
    globaledits::storeAndSend (type, value);

    if (spec.kind == Kind::tap)
    {
        // The new tap is stored by now, as it must be, because show picks the hold box's list from
        // the stored tap. The hold is sent only if holdForTap changed it.
        const auto holdType = type + 1;
        const auto hold = holdForTap (value, globaledits::stored (holdType));
        if (hold != globaledits::stored (holdType))
            globaledits::storeAndSend (holdType, hold);
        if (auto* holdBox = find (Kind::hold, holdType))
            show (*holdBox);
    }
    else if (spec.kind == Kind::exp2Type)
    {
        // A pedal leaves "None" as the sole bank choice, which stands for 0, so another stored
        // value is reset first; expTypeChanged then shows the box from it.
        if (value == 0 && globaledits::stored (GLOBAL_BANK_PRESELECT_2) != 0)
            globaledits::storeAndSend (GLOBAL_BANK_PRESELECT_2, 0);
        expTypeChanged();
    }
}

void GlobalSettingsScreen::editedLanguage (int id)
{
    auto* data = DataManager::instance();
    const auto english = id - 1;
    if (english == data->english)
        return;
    // Set and saved for the next start; texts already on screen are not translated again here.
    data->english = english;
    writeSetting (TAG_Language, english == 1 ? Language_EN : Language_CH);
    platform::messageBoxes().notify (platform::NoticeIcon::information,
                                     juce::translate ("Please restart this app to change language."));
}

//==============================================================================
// Layout

int GlobalSettingsScreen::pictureHeight (const char* name) const
{
    const auto picture = loadPicture ("Background/" + juce::translate (name));
    // A picture that fails to load takes no height, so what lies below moves up; the check also
    // keeps a zero width out of the division.
    if (!picture.isValid() || picture.getWidth() <= 0)
        return 0;
    // Multiplied before dividing, in 64 bits, so the ratio is not cut to a whole number and the
    // product cannot overflow an int: a 1461 x 600 picture at a width of 974 is 400 high.
    return (int)((juce::int64)getWidth() * picture.getHeight() / picture.getWidth());
}

// The pedal type (0) has no extra picture. For types 1 and 2 the height includes a gap of 7 units
// below the picture.
int GlobalSettingsScreen::expTypeExtraHeight() const
{
    const auto k = designScale();
    switch (globaledits::stored (GLOBAL_EXP2_TYPE_2))
    {
        case 1:
            return pictureHeight (design.tapPicture) + scaled (7, k);
        case 2:
            return pictureHeight (design.doubleTapPicture) + scaled (7, k);
        default:
            return 0;
    }
}

void GlobalSettingsScreen::resized()
{
    const auto k = designScale();
    for (auto& control : controls)
    {
        const auto& place = control.spec->place;
        // Placed by refreshBoxLocation, since its y depends on picture heights.
        if (control.spec->kind == Kind::language)
            continue;
        control.component().setBounds (scaled (place.getX(), k), scaled (place.getY(), k), scaled (place.getWidth(), k),
                                       scaled (place.getHeight(), k));
        if (control.slider != nullptr)
            control.slider->setTextBoxStyle (juce::Slider::TextBoxRight, false, scaled (40, k), scaled (16, k));
    }
    refreshBoxLocation();
}

void GlobalSettingsScreen::refreshBoxLocation()
{
    const auto k = designScale();
    const auto expType = globaledits::stored (GLOBAL_EXP2_TYPE_2);
    // Type 1 shows the left box (detail 1), type 2 shows both, and 0 or a value above 2 hides
    // both.
    for (auto& control : controls)
        if (control.spec->kind == Kind::externFS)
            control.component().setVisible (expType >= control.spec->detail && expType <= 2);

    if (auto* language = find (Kind::language))
    {
        const auto& place = language->spec->place;
        language->component().setBounds (scaled (place.getX(), k), languagePictureTop() + scaled (18, k),
                                         scaled (place.getWidth(), k), scaled (place.getHeight(), k));
    }
}

// Adds up the main picture, a gap and the EXP 2 part. With a main picture 1200 high, a tap picture
// 200 high and a factor of 2, type 1 gives 1200 + 14 + 200 + 14 = 1428. paint, the layout and
// getContentHeight share this sum, so they agree.
int GlobalSettingsScreen::languagePictureTop() const
{
    return pictureHeight (design.mainPicture) + scaled (7, designScale()) + expTypeExtraHeight();
}

// Depends on the current width, so the width must be set before this is asked.
int GlobalSettingsScreen::getContentHeight() const
{
    return languagePictureTop() + pictureHeight (design.languagePicture);
}

void GlobalSettingsScreen::paint (juce::Graphics& g)
{
    g.fillAll (kBackground);
    const auto width = getWidth();
    const auto draw = [&] (const char* name, int y)
    {
        const auto height = pictureHeight (name);
        drawPictureStretched (g, "Background/" + juce::translate (name), {0, y, width, height});
        return height;
    };
    // The EXP 2 picture starts one gap below the main one, the same gap languagePictureTop counts.
    const auto top = draw (design.mainPicture, 0) + scaled (7, designScale());
    const auto expType = globaledits::stored (GLOBAL_EXP2_TYPE_2);
    if (expType == 1 || expType == 2)
        draw (expType == 1 ? design.tapPicture : design.doubleTapPicture, top);
    draw (design.languagePicture, languagePictureTop());
}
