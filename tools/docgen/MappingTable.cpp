#include "MappingTable.h"

#include "device/ControllerMap.h"

#include <juce_core/juce_core.h>

namespace docgen
{
std::vector<std::string> mappingTableHeader()
{
    std::vector<std::string> header;
    for (const auto* text : {"Message", "Number", "Function", "Values", "Direction"})
        header.push_back (juce::translate (text).toStdString());
    return header;
}

std::vector<std::vector<std::string>> mappingTableRows()
{
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : midimap::kRows)
    {
        const bool cc = row.kind == midimap::Kind::controlChange;
        const auto numbers =
            row.first == row.last ? juce::String (row.first) : juce::String (row.first) + "-" + juce::String (row.last);
        const auto* direction = row.sent && row.received ? "Sent and received" : row.sent ? "Sent" : "Received";
        rows.push_back ({juce::translate (cc ? "Control change" : "Program change").toStdString(),
                         numbers.toStdString(), juce::translate (row.function).toStdString(),
                         juce::translate (row.values).toStdString(), juce::translate (direction).toStdString()});
    }
    return rows;
}
} // namespace docgen
