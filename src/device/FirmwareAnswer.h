#pragma once

// The answer to the unit's challenge at the end of a firmware update. The unit decides which answer
// it accepts, and the editor carries no tables of its own: they come from the data file
// "File/firmware-answer.xml" of the data folder, read when an update starts.
//
//   <FirmwareAnswer>
//     <Constant> 128 bytes in hex, each below 80 (they travel as SysEx data) </Constant>
//     <Table> 256 bytes in hex </Table>
//   </FirmwareAnswer>
//
// Bytes are two hex digits each; white space between them is ignored. The transform, for a
// challenge c of n bytes (n >= 1), constant K and table T:
//   a[0..7] = 0
//   for j in 0 .. max(n, 8) - 1:  a[j mod 8] = T[a[j mod 8] xor c[j mod n] xor K[j mod 128]]
// The 8 bytes a go out as 16 nibbles, followed by K unchanged.

#include <juce_core/juce_core.h>

#include <array>
#include <optional>

class FirmwareAnswer
{
public:
    using uint8 = juce::uint8;

    /** "File/firmware-answer.xml" under the data folder. */
    static juce::File defaultFile();

    /** Reads the tables; on failure returns none and says why in problem. */
    static std::optional<FirmwareAnswer> load (const juce::File& file, juce::String& problem);
    /** The same from the file's text. */
    static std::optional<FirmwareAnswer> parse (const juce::String& xmlText, juce::String& problem);

    /** The 8 answer bytes; the challenge must hold at least one byte. */
    std::array<uint8, 8> answerFor (const uint8* challenge, int length) const;

    std::array<uint8, 128> constant{};
    std::array<uint8, 256> table{};
};
