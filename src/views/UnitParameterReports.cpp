/*
 * Turns unit reports into command messages for the page, which looks the parameter up again when
 * the message arrives, because module, patch or visibility may have changed by then.
 */
#include "views/UnitParameterReports.h"

#include "views/ParameterEdits.h"

using namespace parameter_edits;

UnitParameterReports::UnitParameterReports (juce::Component& owner, ReportSource& reports)
    : page (owner)
    , registration (reports.joinReports (*this))
{
}

UnitParameterReports::~UnitParameterReports()
{
    // Leaves the reports first, while the members that a report uses still exist.
    registration.reset();
}

void UnitParameterReports::moduleParamChanged (MODULETYPE module, int paramIndex)
{
    if (const int id = refreshIdOf (paramIndex); id != 0 && module == shownModule)
        page.postCommandMessage (id);
}

PresetParamModel* UnitParameterReports::parameterToRefresh (int commandId, PresetModel* patch) const
{
    const int index = indexOfRefreshId (commandId);
    if (index < 0 || !page.isVisible() || patch == nullptr)
        return nullptr;
    return parameterAt (*patch, shownModule, index);
}
