/*
 * Reads two byte tables from an XML file and uses them to turn a challenge into eight answer
 * bytes. load refuses a missing file and hands the text to parse, which fills both tables or stops
 * at the first problem and describes it. answerFor then works from the filled tables and changes
 * neither.
 */
#include "device/FirmwareAnswer.h"

#include "platform/DataFolder.h"

namespace
{
/** Exactly count hex bytes from the text; none on any other character or count. */
template <size_t N> bool readHexBytes (const juce::String& text, std::array<juce::uint8, N>& out)
{
    size_t count = 0;
    int high = -1;
    for (auto p = text.getCharPointer(); !p.isEmpty(); ++p)
    {
        const auto c = *p;
        if (juce::CharacterFunctions::isWhitespace (c))
        {
            // White space may separate bytes but not the two digits of one: "0A 1B" gives two
            // bytes, "0 A" fails.
            if (high >= 0)
                return false;
            continue;
        }
        const auto digit = juce::CharacterFunctions::getHexDigitValue (c);
        if (digit < 0)
            return false;
        if (high < 0)
        {
            high = digit;
            continue;
        }
        // Tested before the write, so a surplus byte fails instead of landing past the end of out.
        if (count == N)
            return false;
        out[count++] = (juce::uint8) (high << 4 | digit);
        high = -1;
    }
    // Refuses a lone last digit as well as too few bytes; out may be partly filled by then.
    return high < 0 && count == N;
}
} // namespace

juce::File FirmwareAnswer::defaultFile()
{
    return juce::File (getApplicationUserFilesPath() + "File/firmware-answer.xml");
}

std::optional<FirmwareAnswer> FirmwareAnswer::load (const juce::File& file, juce::String& problem)
{
    if (!file.existsAsFile())
    {
        problem = "missing";
        return std::nullopt;
    }
    return parse (file.loadFileAsString(), problem);
}

std::optional<FirmwareAnswer> FirmwareAnswer::parse (const juce::String& xmlText, juce::String& problem)
{
    const auto xml = juce::parseXML (xmlText);
    if (xml == nullptr || !xml->hasTagName ("FirmwareAnswer"))
    {
        problem = "no FirmwareAnswer element";
        return std::nullopt;
    }
    FirmwareAnswer answer;
    const auto* constant = xml->getChildByName ("Constant");
    const auto* table = xml->getChildByName ("Table");
    if (constant == nullptr || !readHexBytes (constant->getAllSubText(), answer.constant))
    {
        problem = "Constant must hold 128 hex bytes";
        return std::nullopt;
    }
    for (auto byte : answer.constant)
        if (byte >= 0x80)
        {
            problem = "Constant bytes must be below 80";
            return std::nullopt;
        }
    if (table == nullptr || !readHexBytes (table->getAllSubText(), answer.table))
    {
        problem = "Table must hold 256 hex bytes";
        return std::nullopt;
    }
    return answer;
}

std::array<juce::uint8, 8> FirmwareAnswer::answerFor (const uint8* challenge, int length) const
{
    std::array<uint8, 8> a{};
    if (challenge == nullptr || length <= 0)
        return a;
    // At least eight rounds, so a short challenge still reaches every slot by repeating: with 3
    // bytes, round 3 reads challenge[0] again. With 10 bytes, slots 0 and 1 go through the table
    // twice.
    const int rounds = juce::jmax (length, 8);
    for (int j = 0; j < rounds; ++j)
    {
        auto& slot = a[(size_t)(j % 8)];
        // The cast keeps the index within 0-255, the exact range of the table.
        slot = table[(uint8)(slot ^ challenge[j % length] ^ constant[(size_t)(j % 128)])];
    }
    return a;
}
