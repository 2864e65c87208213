#pragma once

// The unit-report side that the three parameter pages share. The member joins the device link's
// listeners for the page's life; a report of parameter i (0..14) of the page's module posts
// 352 + i to the page, which re-reads that parameter when the command arrives, and only while it is
// visible (a hidden page is brought up to date when it is next filled from the patch).

#include "device/MIDIListener.h"
#include "model/ListenerRegistration.h"
#include "model/PresetModel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>

class UnitParameterReports : private MIDIListener
{
public:
    /** Joins the device link's listeners; reports post to `page`. */
    explicit UnitParameterReports (juce::Component& page);
    ~UnitParameterReports() override;

    /** The module the page shows (-1 none); set whenever the page takes another effect. */
    void setModule (int module) { shownModule = module; }
    int module() const { return shownModule; }

    /** The parameter a refresh id names when the page is to show it now: the page visible, showing
        an effect of a module, with a patch; null otherwise. */
    PresetParamModel* parameterToRefresh (int commandId, PresetModel* patch) const;

private:
    void moduleParamValue (MODULETYPE module, int effectCode, int paramIndex, int value) override;

    juce::Component& page;
    /** Read as a report comes, while the page may be taking another effect. */
    std::atomic<int> shownModule{-1};
    ListenerRegistration registration;

    JUCE_DECLARE_NON_COPYABLE (UnitParameterReports)
};
