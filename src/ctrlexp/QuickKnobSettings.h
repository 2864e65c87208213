#pragma once

// The quick-knob page ("Quick Knobs" on the ZR300, "Quick Access Para" on the ZR30): each of the
// three knobs controls nothing, the patch tempo, the patch volume or a parameter of the effect
// loaded in one module slot. Per knob a target box, an effect box that only names the loaded
// effect, and a parameter box.
//
// The boxes show the edit buffer quietly; only the user's choices store and send, the whole knob
// at once, and only when it changed: a target (a module with its loaded effect's code and first
// parameter; nothing when that effect is not in the catalogue), a parameter of the module shown.
// A stored target outside the twelve, a parameter outside the loaded effect's list or one assigned
// for another effect than the one loaded shows as nothing selected ("None" dimmed) and is not
// corrected; any choice then reaches the unit.

#include "device/ReportListener.h"
#include "model/PresetModel.h"
#include "ctrlexp/CtrlExpLayout.h"
#include "ctrlexp/ModelControls.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

class QuickKnobSettings : public juce::Component, private juce::Button::Listener, private ReportListener
{
public:
    static constexpr int numKnobs = 3;
    /** Command ids 306, 307, 308 for knobs 1, 2, 3. */
    static constexpr int firstCommandId = 306;

    /** The patch is not used: the page always edits the edit buffer. */
    explicit QuickKnobSettings (ReportSource& reports, PresetModel* ignored = nullptr);
    ~QuickKnobSettings() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void handleCommandMessage (int id) override;

private:
    ctrlexp::PageLook look;

public:
    struct Knob
    {
        /** Ids 1 "None", 2 "Patch Tempo", 3 "Patch Volume", 4..12 FX1..RVB: the target + 1. */
        ctrlexp::ModelComboBox targetBox;
        /** Disabled: names the effect loaded in the chosen module. */
        ctrlexp::ModelComboBox effectBox;
        ctrlexp::ModelComboBox paramBox;
    };
    std::array<Knob, numKnobs> knobs;

private:
    void buttonClicked (juce::Button*) override {}
    void ctrlExpChanged (ControllAndEXPParamType type) override
    {
        if (type >= QUICK_KNOB1 && type <= QUICK_KNOB3)
            postCommandMessage (firstCommandId + (type - QUICK_KNOB1));
    }

    void targetChosen (int knob, int id);
    void paramChosen (int knob, int id);
    void showKnob (int knob);

    // Last, so the page leaves the report list before anything it reads goes.
    ListenerRegistration registration;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuickKnobSettings)
};
