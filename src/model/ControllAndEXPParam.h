#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "model/Enums.h"
#include "model/PresetListener.h"

/** One expression-pedal target. The field names are the attribute names of "preset.xml". */
class EXPItem : public juce::Component
{
public:
    EXPItem() = default;
    EXPItem& operator= (const EXPItem& other);

    /** 0 no target, 1 to 9 the module of MODULETYPE value - 1. */
    int moduleID = 0;
    /** Effect code of the effect loaded in that module when the target was chosen; -1 unset. */
    int effectIndex = -1;
    /** Parameter index within that effect; -1 unset. */
    int targetIndex = -1;
    /** Lower and upper end of the pedal's travel, 0 to 100. */
    int minValue = 0;
    int maxValue = 100;
    /** 0 "Line", 1 "Exp", 2 "Log". */
    int curve = 0;

private:
    JUCE_LEAK_DETECTOR (EXPItem)
};

//==============================================================================
/** One quick-access knob. */
class QuickAccessKnob : public juce::Component
{
public:
    QuickAccessKnob() = default;
    QuickAccessKnob& operator= (const QuickAccessKnob& other);

    // Target numbering: 0 none, 1 patch tempo, 2 patch volume, 3 to 11 the modules FX1 to RVB.
    static constexpr int targetNone = 0;
    static constexpr int targetTempo = 1;
    static constexpr int targetVolume = 2;
    static constexpr int firstModuleTarget = 3;

    static constexpr int targetOfModule (int module) { return firstModuleTarget + module; }
    /** The MODULETYPE value of a module target; -1 for none, tempo, volume or an unknown value. */
    static constexpr int moduleOfTarget (int target)
    {
        return target >= firstModuleTarget && target < firstModuleTarget + kNumModules ? target - firstModuleTarget
                                                                                       : -1;
    }

    int target = targetNone;
    /** For a module target the code of the effect loaded in that module when the knob was assigned. */
    int effectCode = 0;
    /** Parameter index within that effect. */
    int paramIndex = 0;

private:
    JUCE_LEAK_DETECTOR (QuickAccessKnob)
};

//==============================================================================
/** The CTRL footswitch, expression-pedal and quick-knob assignments of a patch. Never shown. */
class ControllAndEXPParam : public juce::Component
{
public:
    static constexpr int numExpItems = 8;
    static constexpr int numQuickKnobs = 3;

    /** A block with default values: no CTRL target, EXP items unset, quick knobs on no target. */
    ControllAndEXPParam() = default;
    /** A block read from the "ControlAndEXP" element of a preset. */
    explicit ControllAndEXPParam (const juce::XmlElement& element);
    /** A copy of every field except the listeners; null gives a default block. */
    explicit ControllAndEXPParam (const ControllAndEXPParam* other);
    /** Copies every field except the listeners; copying a block onto itself does nothing. */
    ControllAndEXPParam& operator= (const ControllAndEXPParam& other);

    /** Tells the listeners and sends the changed field to the unit. See model/ChangeSender.h. */
    void valueChanged (ControllAndEXPParamType type);

    /** Not owned; the editor screen adds itself. */
    juce::Array<PresetListener*> listeners;
    /** By MODULETYPE: the modules that the CTRL footswitch switches on and off. */
    bool ctrlTarget[kNumModules]{};
    bool ctrlState = false;
    bool exp1 = false;
    /** The volume row of expression pedal 1: minimum and maximum 0 to 100, curve 0 line, 1 exp, 2 log. */
    int volumeMin = 0;
    int volumeMax = 0;
    int volumeCurve = 0;
    /** The CTRL footswitch's function: 0 module on/off, 1 tap tempo, 2 EXP on/off. */
    int ctrlMode = 0;
    /** Items 0-3: the targets of expression pedal 1; items 4-7: those of pedal 2. */
    EXPItem expItems[numExpItems];
    QuickAccessKnob quickKnobs[numQuickKnobs];
    /** Carried for the unit; no page shows it. */
    int unitByte = 0;

private:
    JUCE_LEAK_DETECTOR (ControllAndEXPParam)
};
