/*
 * Reads the send channel from the global settings at each call.
 */
#include "device/ModelAccess.h"

#include "model/PresetManager.h"

namespace deviceaccess
{
int globalMidiChannel()
{
    return PresetManager::instance()->globalParam.sendChannel();
}
} // namespace deviceaccess
