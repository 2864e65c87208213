#pragma once

/** Told before an edit of a patch or of its CTRL/EXP block goes to the unit. The editor screen
    registers itself in the listener lists of the current patch and of its block. Called on the
    caller's thread, the last registered listener first. */
class PresetListener
{
public:
    virtual ~PresetListener() = default;

    virtual void presetValueChanged() {}
};
