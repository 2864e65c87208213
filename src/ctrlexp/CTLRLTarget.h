#pragma once

#include "device/ReportListener.h"
#include "model/PresetModel.h"
#include "ctrlexp/CtrlExpLayout.h"
#include "ctrlexp/ModelControls.h"
#include "widgets/ZKSwitch.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The "CTLRL Target" page: the CTRL footswitch's function and the nine modules it switches, for
    the unit's edit buffer. The controls show the model quietly; only the user's choices store and
    send, and only what changed. The unit's reports of these fields are shown again. */
class CTLRLTarget : public juce::Component, private juce::Button::Listener, private ReportListener
{
public:
    /** Hears the unit's reports from `reports`. The patch is not used: the page always edits the
        edit buffer. */
    explicit CTLRLTarget (ReportSource& reports, PresetModel* ignored = nullptr);
    ~CTLRLTarget() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void handleCommandMessage (int id) override;

    /** Command ids: 256 + the reported type. */
    static constexpr int firstCommandId = 256;

private:
    ctrlexp::PageLook look;

public:
    /** Items 1 "Module ON/OFF", 2 "TapTempo", 3 "EXP ON/OFF": the mode + 1. */
    ctrlexp::ModelComboBox functionBox;
    /** FX1 .. RVB in module order. */
    juce::OwnedArray<ZKSwitch> toggles;

private:
    void buttonClicked (juce::Button*) override;
    void ctrlExpChanged (ControllAndEXPParamType type) override;

    void functionChosen (int id);
    void showFunction();
    void showTargets();

    // Last, so the page leaves the report list before anything it reads goes.
    ListenerRegistration registration;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CTLRLTarget)
};
