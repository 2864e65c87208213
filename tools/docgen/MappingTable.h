#pragma once

// The MIDI mapping document's table, in the installed translation: one row per row of the device
// link's controller table (device/ControllerMap.h).

#include <string>
#include <vector>

namespace docgen
{
/** Message, number(s) ("7" or "48-56"), function, values, direction. */
std::vector<std::string> mappingTableHeader();
std::vector<std::vector<std::string>> mappingTableRows();
} // namespace docgen
