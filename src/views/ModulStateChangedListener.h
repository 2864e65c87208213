#pragma once

// Between a module tile and its strip: the tile's switch was clicked.

#include <juce_gui_basics/juce_gui_basics.h>

/** Told by a CollectionCell, the last added first, stopping when the tile is deleted; CollectionView
    implements it and passes the event on to its ItemSelectListeners as itemStateChanged. */
class ModulStateChangedListener
{
public:
    virtual ~ModulStateChangedListener() = default;

    virtual void moduleStateChanged (juce::Component* tile) = 0;
};
