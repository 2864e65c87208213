#include "device/ModelAccess.h"

namespace deviceaccess
{
int globalMidiChannel()
{
    return 3;
}
} // namespace deviceaccess
