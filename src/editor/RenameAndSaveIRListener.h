#pragma once

// The IR-name dialog's listener interface.

#include <juce_core/juce_core.h>

/** Told by the IR-name dialog (IRRename) when the user confirms, the last added first, stopping when
    the dialog is deleted during a call. */
class RenameAndSaveIRListener
{
public:
    virtual ~RenameAndSaveIRListener() = default;

    /** `name`: 1 to 16 characters from 0x20 to 0x7D (what the unit keeps); `effectCode`: the CAB code of the user IR
        (144-153 for slots 0-9). */
    virtual void renameIR (juce::String name, int effectCode) = 0;
};
