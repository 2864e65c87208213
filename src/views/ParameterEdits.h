#pragma once

// What the three parameter pages (generic, EQ, cabinet) share: the private copy of a catalogue
// entry, the mapping between a control's display range and the unit's range, and the one user edit
// of a module parameter.
//
// The edit rule: a user's gesture stores a value into parameter `index` of the patch's module slot
// and sends it (commands::sendParameter, change type 18 + module, five bytes
// [code >> 7, code & 0x7F, index, value >> 7, value & 0x7F]) only when the slot holds the page's
// effect, has that parameter, and the value differs from the stored one. A parameter the slot does
// not hold is neither stored nor sent, so the editor and the unit never disagree about it.
//
// Refresh ids: a unit report of parameter i (0..14) of the page's module posts 352 + i to the page.

#include "model/AlgorithmModel.h"
#include "model/PresetModel.h"

#include <functional>
#include <memory>

namespace parameter_edits
{
static constexpr int kFirstRefreshId = 352;
static constexpr int kLastRefreshId = 366;
/** Values travel in two 7-bit halves. */
static constexpr int kMaxUnitValue = 0x3FFF;

/** The refresh id of parameter `index`, or 0 for an index that has none. */
int refreshIdOf (int index);
/** The parameter index of a refresh id, or -1 for any other id. */
int indexOfRefreshId (int commandId);

/** The module number (MODULETYPE) of a module name, compared exactly; -1 for any other name. */
int moduleNumberOf (const juce::String& moduleName);

/** A page's own copy of a catalogue entry, built from the entry's element so that it owns fresh
    controls placed for the UI scale of this moment. It takes the entry's Name when its own is empty
    (a user IR slot is named at run time). Null for a null entry. */
std::unique_ptr<AlgorithmModel> privateCopyOf (const AlgorithmModel* entry);

/** A control's "PARAM_ID" (the 1-based parameter number), 0 when it has none. */
int paramIdOf (const juce::Component& control);

/** The unit value of a control's display value: a lever selector's item index as it stands, any
    other control mapped from its display range onto the unit's (an empty display span gives Min),
    truncated toward zero and held to 0..0x3FFF (a NaN gives 0). */
int unitValueOf (const ZKBaseSlider& control, double displayValue);

/** The display value of a stored unit value: truncated, then mapped onto the display range when the
    ranges differ (an empty unit span gives DisplayMin), truncated again. A NaN counts as 0. */
double displayValueOf (const ZKBaseSlider& control, float stored);

/** Whether a control can show a display value: one within its range (a NaN cannot). A stored value
    it cannot show is shown at the nearest end with the control dimmed (markShown), or as no item
    for a lever selector; the user's next gesture that ends on any value then stores and sends it,
    since it differs from the stored one. */
bool canShow (const ZKBaseSlider& control, double displayValue);
/** Dims a control to half while it cannot show its stored value; whole again once it can. */
void markShown (juce::Component& control, bool shown);
/** Whether markShown last dimmed the control. While a knob is dimmed its value box shows
    no_value::kText, so that any number typed into it is a change of its text. */
bool isDimmed (const juce::Component& control);

/** The knobs of the generic and the cabinet page, as both show and hear them. A knob that cannot
    show its stored value is dimmed (markShown) with no_value::kText in its value box; a number
    typed into the box is handed to the page once the knob has taken it, also when the knob already
    stood there and so started no gesture of its own, for the page to compare with the stored
    value. The knob builds its value box again with every change of its look; the new box is
    heard, and shows the marker, as the old one did. */
class KnobValueBoxes : private juce::Label::Listener, private juce::ComponentListener
{
public:
    /** `typed` runs on the message thread after a number was typed into a knob's value box. */
    explicit KnobValueBoxes (std::function<void (ZKKnob&)> typed);
    ~KnobValueBoxes() override;

    void add (ZKKnob& knob);
    void remove (ZKKnob& knob);
    /** Dims the knob with the marker in its value box, or shows it whole with its number. */
    void show (ZKKnob& knob, bool shown);
    /** After the knob wrote its value box again (a new range): the marker back while it is dimmed. */
    void refresh (ZKKnob& knob);

private:
    void labelTextChanged (juce::Label*) override;
    void componentChildrenChanged (juce::Component&) override;

    std::function<void (ZKKnob&)> typed;

    JUCE_DECLARE_WEAK_REFERENCEABLE (KnobValueBoxes)
    JUCE_DECLARE_NON_COPYABLE (KnobValueBoxes)
};

/** The parameter `index` (0-based) of the patch's slot of `module`, or null. */
PresetParamModel* parameterAt (PresetModel& patch, int module, int index);

/** The user's edit (see the header comment). Returns whether the value was stored and sent. */
bool editParameter (PresetModel& patch, int module, int code, int index, int value);
} // namespace parameter_edits
