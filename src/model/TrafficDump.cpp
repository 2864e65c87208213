/*
 * Defines the switch for the diagnostic output, on from the start.
 */
#include "model/TrafficDump.h"

namespace diagnostics
{
std::atomic<bool> dumpTraffic{true};
} // namespace diagnostics
