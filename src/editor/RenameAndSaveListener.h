#pragma once

// The patch-name dialog's listener interface.

#include <juce_core/juce_core.h>

/** Told by the patch-name dialog (InputName) when the user confirms, the last added first, stopping
    when the dialog is deleted during a call. */
class RenameAndSaveListener
{
public:
    virtual ~RenameAndSaveListener() = default;

    /** `name`: 1 to 16 characters from 0x20 to 0x7D (what the unit keeps); `slot`: the user patch 0-98 in decimal (the
        current patch's number when renaming). */
    virtual void saveItem (juce::String name, juce::String slot) = 0;
};
