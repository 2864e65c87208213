#pragma once

// The module strip's listener interface: the editor hears a tile click and a tile's switch click.

#include <juce_gui_basics/juce_gui_basics.h>

/** Told by the module strip (CollectionView), the last added listener first, stopping when the strip
    is deleted during a call. `tile` is the CollectionCell: its component name is its module name
    ("FX1" ... "RVB"), and it is a ModuleTile. */
class ItemSelectListener
{
public:
    virtual ~ItemSelectListener() = default;

    /** The user clicked the tile: its module is to be edited. */
    virtual void itemSelected (juce::Component* tile) = 0;
    /** The user clicked the tile's on/off switch, which shows the new state. */
    virtual void itemStateChanged (juce::Component* tile) = 0;
};

/** What a module tile tells the strip's listeners; CollectionCell implements it. */
class ModuleTile
{
public:
    virtual ~ModuleTile() = default;

    /** "FX1" ... "RVB". */
    virtual juce::String tileModuleName() const = 0;
    /** The toggle state of the tile's switch. */
    virtual bool tileSwitchOn() const = 0;
};
