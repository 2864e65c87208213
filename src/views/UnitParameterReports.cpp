#include "views/UnitParameterReports.h"

#include "device/MIDIManager.h"
#include "views/ParameterEdits.h"

using namespace parameter_edits;

UnitParameterReports::UnitParameterReports (juce::Component& owner)
    : page (owner)
    , registration (MIDIManager::instance()->listeners.join (*this))
{
}

UnitParameterReports::~UnitParameterReports()
{
    registration.reset();
}

void UnitParameterReports::moduleParamValue (MODULETYPE module, int, int paramIndex, int)
{
    if (const int id = refreshIdOf (paramIndex); id != 0 && module == shownModule.load())
        page.postCommandMessage (id);
}

PresetParamModel* UnitParameterReports::parameterToRefresh (int commandId, PresetModel* patch) const
{
    const int index = indexOfRefreshId (commandId);
    if (index < 0 || !page.isVisible() || patch == nullptr)
        return nullptr;
    return parameterAt (*patch, shownModule, index);
}
