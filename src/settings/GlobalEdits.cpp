/*
 * Maps a setting's type to its field in the shared GlobalParam, for both reading and storing.
 */
#include "settings/GlobalEdits.h"

#include "device/ModelFields.h"
#include "device/UserCommands.h"
#include "model/PresetManager.h"

namespace globaledits
{
namespace
{
GlobalParam& global()
{
    return PresetManager::instance()->globalParam;
}
} // namespace

int stored (int type)
{
    auto& settings = global();
    // Handled apart because the field is an enum, which the int member pointers cannot name.
    if (type == GLOBAL_CAB_ISOLATE)
        return settings.cabIsolate;
    if (auto field = globalIntField (type))
        return settings.*field;
    return 0;
}

void storeAndSend (int type, int value)
{
    auto& settings = global();
    if (type == GLOBAL_CAB_ISOLATE)
        settings.cabIsolate = (CABIsolate_Type)value;
    else if (auto field = globalIntField (type))
        settings.*field = value;
    else
        return;
    // An unknown type has returned already, so nothing is sent for it.
    commands::sendGlobalChange (settings, (GlobalParamType)type);
}
} // namespace globaledits
