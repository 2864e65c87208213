#pragma once

// Whether the editor writes its diagnostic dump to standard output: the MIDI traffic and what the
// patch library encodes and stores on its way to and from the unit. On unless a benchmark or a
// test turns it off; MIDIManager::dumpTraffic is this flag.

#include <atomic>

namespace diagnostics
{
extern std::atomic<bool> dumpTraffic;
} // namespace diagnostics
