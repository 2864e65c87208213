#pragma once

// The unit-report side that the three parameter pages share. The member takes the page's place
// among the editor's report listeners (a ReportSource: the editor screen's report router) for the
// page's life. A report of parameter i (0..14) of the page's module (a parameter report or a quick
// knob) posts 352 + i to the page, which re-reads that parameter when the command arrives, and only
// while it is visible (a hidden page is brought up to date when it is next filled from the patch).

#include "device/ReportListener.h"
#include "model/PresetModel.h"

#include <juce_gui_basics/juce_gui_basics.h>

class UnitParameterReports : private ReportListener
{
public:
    /** Joins the reports; they post to `page`. */
    UnitParameterReports (juce::Component& page, ReportSource& reports);
    ~UnitParameterReports() override;

    /** The module the page shows (-1 none); set whenever the page takes another effect. */
    void setModule (int module) { shownModule = module; }
    int module() const { return shownModule; }

    /** The parameter a refresh id names when the page is to show it now: the page visible, showing
        an effect of a module, with a patch; null otherwise. */
    PresetParamModel* parameterToRefresh (int commandId, PresetModel* patch) const;

private:
    void moduleParamChanged (MODULETYPE module, int paramIndex) override;

    juce::Component& page;
    int shownModule = -1;
    ListenerRegistration registration;

    JUCE_DECLARE_NON_COPYABLE (UnitParameterReports)
};
