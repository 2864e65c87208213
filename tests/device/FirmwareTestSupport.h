#pragma once

#include "DeviceTestSupport.h"
#include "device/FirmwareAnswer.h"
#include "device/FirmwareHelper.h"
#include "sim/FirmwareImage.h"
#include "sim/SimFirmware.h"

#include <cstring>
#include <map>
#include <vector>

namespace firmware_test
{
using Image = sim::FirmwareImage;

inline juce::File answerFixture()
{
    return testing_support::fixture ("firmware/firmware-answer.xml");
}

inline FirmwareAnswer loadAnswerFixture()
{
    juce::String problem;
    auto answer = FirmwareAnswer::load (answerFixture(), problem);
    EXPECT_TRUE (answer.has_value()) << problem;
    return answer.value_or (FirmwareAnswer{});
}
/** A unit-side check that accepts exactly the answer the tables give for the challenge. */
inline auto verifierFor (const FirmwareAnswer& tables)
{
    return [tables] (const std::vector<juce::uint8>& challenge, const std::vector<juce::uint8>& nibbles,
                     const std::vector<juce::uint8>& constant)
    {
        const auto expected = tables.answerFor (challenge.data(), (int)challenge.size());
        for (size_t i = 0; i < 8; ++i)
            if (nibbles[2 * i] != expected[i] >> 4 || nibbles[2 * i + 1] != (expected[i] & 0x0F))
                return false;
        return std::equal (constant.begin(), constant.end(), tables.constant.begin());
    };
}

/** The unit's update software, its answers checked against the test tables. */
inline std::shared_ptr<sim::SimFirmware> installUpdateSoftware (sim::SimulatedUnit& unit,
                                                                sim::SimFirmware::Options options = {})
{
    if (!options.verifier)
        options.verifier = verifierFor (loadAnswerFixture());
    return sim::SimFirmware::install (unit, std::move (options));
}

/** Sections of each kind: a first and a second of the given sizes, one of one byte, one of just over
    two blocks. */
inline std::map<int, Image> sectionsOf (size_t firstSize, size_t secondSize)
{
    return {{0, sim::firmwarePattern (firstSize, 1)},
            {1, sim::firmwarePattern (secondSize, 2)},
            {2, sim::firmwarePattern (1, 3)},
            {16, sim::firmwarePattern (129, 4)}};
}

/** Five blocks, then two with a short last one. */
inline const std::map<int, Image>& shortSections()
{
    static const auto sections = sectionsOf (300, 100);
    return sections;
}

/** A first section of 47 blocks, long enough to go wrong in the middle. */
inline const std::map<int, Image>& longSections()
{
    static const auto sections = sectionsOf (3000, 700);
    return sections;
}

/** The image written to "update.bin" in the test home. */
inline juce::File writeImageFile (const Image& image)
{
    auto file = testing_support::testHome().getChildFile ("update.bin");
    file.replaceWithData (image.data(), image.size());
    return file;
}

/** An update frame long enough to be a data block of 64 bytes. */
inline bool isDataBlock (const juce::MidiMessage& message)
{
    return message.isSysEx() && message.getRawDataSize() > 2 * 64;
}

/** Data blocks that reached the unit. */
inline int blocksReceived (const sim::SimulatedUnit& unit)
{
    int n = 0;
    for (const auto& message : unit.log())
        n += isDataBlock (message);
    return n;
}

/** The unit holds every section of the file, byte for byte, in sending order. */
inline void expectEverySectionTaken (const sim::SimFirmware& firmware, const std::map<int, Image>& sections)
{
    std::vector<int> order;
    for (const int id : {0, 1, 2, 16})
        if (sections.count (id) > 0 && !sections.at (id).empty())
            order.push_back (id);
    EXPECT_EQ (firmware.sectionOrder(), order);
    for (const auto& [id, bytes] : sections)
        EXPECT_EQ (firmware.section (id), bytes) << "section " << id;
}
} // namespace firmware_test
