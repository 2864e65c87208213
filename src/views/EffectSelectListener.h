#pragma once

// The effect picker's listener interface: the editor hears an effect pick and a choice in the
// user-IR menu of the CAB list.

#include <juce_gui_basics/juce_gui_basics.h>

/** Items of the user-IR menu of the CAB list. */
enum IRMenuItem : int
{
    irMenuRename = 1,
    irMenuDelete = 2,
};

/** Told by the effect picker (ModuleView), the last added first, stopping when the picker is
    deleted during a call. `view` is the ModuleView, which is an EffectPicker. */
class EffectSelectListener
{
public:
    virtual ~EffectSelectListener() = default;

    /** The user chose another effect for the picker's module. */
    virtual void effectSelected (juce::Component* view) = 0;
    /** The user chose an item of the user-IR menu opened on `row` of the list as shown (-1: none). */
    virtual void effectMenuSelected (juce::Component* view, int row, int itemId) = 0;
};

/** What the effect picker tells its listeners; ModuleView implements it. */
class EffectPicker
{
public:
    virtual ~EffectPicker() = default;

    /** The module whose effects it lists: "FX1" ... "RVB". */
    virtual juce::String pickerModuleName() const = 0;
    /** The code (BaseIndex + ChildIndex) of the selected effect; -1 when none is selected. */
    virtual int selectedCode() const = 0;
    /** The code of the effect the list shows in `row`, the search applied; -1 for no such row. The
        IR menu's row is the one it was opened on. */
    virtual int codeOfRow (int row) const = 0;
};
