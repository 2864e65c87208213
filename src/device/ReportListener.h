#pragma once

// The unit's reports as the editor's views need to hear them. The device link tells its listeners
// in 93 operations (MIDIListener.h); the editor's report router, its only MIDIListener, turns those
// into these few, after the model holds what the unit reported. Views, the CTRL/EXP pages and the
// settings pages implement what they show and take their registration from a ReportSource.
// Every call comes on the message thread; a listener re-reads the model and sends nothing back.

#include "model/Enums.h"
#include "model/ListenerRegistration.h"

class ReportListener
{
public:
    virtual ~ReportListener() = default;

    /** The unit plays another patch, or its current bank changed: the library's current bank and
        patch number, and the edit buffer where it was replaced, are the unit's. */
    virtual void patchSelected() {}
    /** The name of library patch `index` changed; when `index` is the current patch's number the
        current patch has taken the name too. */
    virtual void patchNameChanged (int index) {}
    virtual void patchVolumeChanged() {}
    virtual void patchTempoChanged() {}
    /** The unit stored its edit buffer as user patch `slot`: the library holds it, the current patch
        is no longer modified. */
    virtual void patchSaved (int slot) {}
    virtual void chainOrderChanged() {}
    virtual void moduleSwitched (MODULETYPE module) {}
    /** The module holds another effect, its parameters at their defaults. */
    virtual void moduleEffectChanged (MODULETYPE module) {}
    /** One parameter of the module's effect has a new value (a parameter report or a quick knob). */
    virtual void moduleParamChanged (MODULETYPE module, int paramIndex) {}
    virtual void ctrlExpChanged (ControllAndEXPParamType type) {}
    virtual void globalChanged (GlobalParamType type) {}
    /** Play state, style or volume of the drum machine. */
    virtual void drumChanged() {}
    /** The name of user IR slot 0-9 changed (renamed or deleted). */
    virtual void userIRChanged (int slot) {}
};

/** Where a view takes its place among the report listeners (the report router). */
class ReportSource
{
public:
    virtual ~ReportSource() = default;

    /** The listener hears the reports until the result goes. */
    [[nodiscard]] virtual ListenerRegistration joinReports (ReportListener& listener) = 0;
};
