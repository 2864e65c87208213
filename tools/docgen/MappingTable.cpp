#include "MappingTable.h"

#include "device/ControllerMap.h"

#include <juce_core/juce_core.h>

namespace docgen
{
namespace
{
constexpr bool everyRowReceived()
{
    for (const auto& row : midimap::kRows)
        if (!row.received)
            return false;
    return true;
}
static_assert (everyRowReceived(), "the document names the directions of rows the editor follows");

/** The row's directions as the document names them. */
const char* directionText (const midimap::Row& row)
{
    if (row.sent)
        return row.answered ? "Sent, answered and received" : "Sent and received";
    return row.answered ? "Answered and received" : "Received";
}
} // namespace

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
        const auto* direction = directionText (row);
        rows.push_back ({juce::translate (cc ? "Control change" : "Program change").toStdString(),
                         numbers.toStdString(), juce::translate (row.function).toStdString(),
                         juce::translate (row.values).toStdString(), juce::translate (direction).toStdString()});
    }
    return rows;
}
} // namespace docgen
