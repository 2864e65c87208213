#pragma once

// The page of one expression pedal: four targets, each a parameter of the effect loaded in one
// module slot with the pedal's minimum, maximum and response curve there; pedal 1 adds its volume
// row. EXP1Settings and EXP2Settings are this page for pedal 1 and pedal 2.
//
// The controls show the edit buffer quietly, when the page is built and when the unit reports a
// field; only the user's choices store and send, and only what changed:
// - a module: the effect now loaded in that slot and its first parameter (nothing when the slot's
//   effect is not in the catalogue, as there is no parameter to name); "OFF": module 0, parameter 0;
// - a parameter of the module shown, with the code of the effect loaded there;
// - a minimum, maximum or curve.
// What the controls cannot show shows as nothing selected and is not corrected: a stored module
// outside 0..9 ("OFF" dimmed), a parameter outside the loaded effect's list or assigned for another
// effect than the one loaded ("None" dimmed), a minimum, maximum or volume outside 0..100 (the spin
// box's marker), a curve outside 0..2 (an empty box). Any choice then reaches the unit.

#include "ctrlexp/ModelControls.h"
#include "device/ReportListener.h"
#include "model/PresetModel.h"
#include "ctrlexp/CtrlExpLayout.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class ExpPedalPage : public juce::Component, private juce::Button::Listener, private ReportListener
{
public:
    static constexpr int numTargets = 4;
    /** Module box ids: 1 "OFF", 2..10 FX1..RVB (moduleID + 1). */
    static constexpr int offModuleId = 1;

    ~ExpPedalPage() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void handleCommandMessage (int id) override;

    /** The page's command id of a reported type; -1 for a type the page does not show. */
    int commandIdOf (int type) const;

    /** 0 pedal 1, 1 pedal 2. */
    const int pedal;

private:
    ctrlexp::PageLook look;

public:
    struct TargetRow
    {
        ctrlexp::ModelComboBox moduleBox, effectBox, paramBox;
        ctrlexp::ModelSpinBox minimum{100, 0}, maximum{100, 0};
        ctrlexp::ModelComboBox curveBox;
    };
    struct VolumeRow
    {
        ctrlexp::ModelSpinBox minimum{100, 0}, maximum{100, 0};
        ctrlexp::ModelComboBox curveBox;
    };

    std::array<TargetRow, numTargets> rows;
    /** Pedal 1 only. */
    std::unique_ptr<VolumeRow> volume;

protected:
    ExpPedalPage (ReportSource& reports, int pedalIndex, const char* backgroundKey);

private:
    void buttonClicked (juce::Button*) override {}
    void ctrlExpChanged (ControllAndEXPParamType type) override;

    int itemOf (int row) const { return pedal * numTargets + row; }
    /** The first reported type of the pedal's minimum, maximum, curve triples. */
    int firstRangeType() const;

    void moduleChosen (int row, int id);
    void paramChosen (int row, int id);
    void showTarget (int row);
    void showRange (int row);
    void showVolume();

    const char* const background;

    // Last, so the page leaves the report list before anything it reads goes.
    ListenerRegistration registration;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ExpPedalPage)
};
