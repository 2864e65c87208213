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
} // namespace firmware_test
