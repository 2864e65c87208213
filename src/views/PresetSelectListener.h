#pragma once

// The patch list's listener interface: the editor hears a patch selection and a row-menu choice.

#include <juce_gui_basics/juce_gui_basics.h>

/** Items of the patch list's row menus. */
enum PresetMenuItem : int
{
    presetMenuImport = 1,
    presetMenuExport = 2,
    presetMenuRename = 3,
    presetMenuCopy = 4,
    presetMenuPaste = 5,
};

/** Told by the patch list (PresetView), the last added first, stopping when the list is deleted
    during a call. `preset` is a PresetModel: the list's own copy of the row; listeners read it and
    neither keep nor delete it. */
class PresetSelectListener
{
public:
    virtual ~PresetSelectListener() = default;

    /** The list's selection changed (or was asked to be reported again): its patch is to be played. */
    virtual void presetSelected (juce::Component* preset) = 0;
    /** A row-menu choice on the row of `preset` (null when no row is selected). */
    virtual void presetMenuSelected (juce::Component* preset, int itemId) = 0;
};
