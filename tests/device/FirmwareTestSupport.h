#pragma once

#include "DeviceTestSupport.h"
#include "device/FirmwareAnswer.h"
#include "device/FirmwareHelper.h"
#include "sim/SimFirmware.h"

#include <cstring>
#include <map>
#include <vector>

namespace firmware_test
{
using Image = std::vector<juce::uint8>;

inline void put32 (Image& image, size_t at, juce::uint32 value)
{
    for (int i = 0; i < 4; ++i)
        image[at + (size_t)i] = (juce::uint8) (value >> (8 * i));
}

/** Sets the checksum byte to the sum of the checksummed bytes. */
inline void fixChecksum (Image& image)
{
    unsigned sum = 0;
    for (size_t i = 48; i < image.size(); ++i)
        sum += image[i];
    image[14] = (juce::uint8)sum;
}

/** Sections by id (0, 1, 2, 16) laid out after the header in table order, the checksum over all. */
inline Image makeImage (const std::map<int, Image>& sections, const std::string& name = "Orvane")
{
    Image image (FirmwareHeader::kSize, 0);
    std::memcpy (image.data(), "FRMW", 4);
    std::memcpy (image.data() + 16, name.data(), std::min<size_t> (name.size(), 16));
    const int tableOrder[4] = {0, 16, 1, 2};
    for (int slot = 0; slot < 4; ++slot)
    {
        const auto found = sections.find (tableOrder[slot]);
        const auto& data = found == sections.end() ? Image{} : found->second;
        put32 (image, 48 + 8 * (size_t)slot, (juce::uint32) (image.size() - 48));
        put32 (image, 52 + 8 * (size_t)slot, (juce::uint32)data.size());
        image.insert (image.end(), data.begin(), data.end());
    }
    put32 (image, 4, (juce::uint32) (image.size() - 48));
    unsigned sum = 0;
    for (size_t i = 48; i < image.size(); ++i)
        sum += image[i];
    image[14] = (juce::uint8)sum;
    return image;
}

/** n bytes of a simple pattern seeded by seed. */
inline Image pattern (size_t n, int seed)
{
    Image bytes (n);
    for (size_t i = 0; i < n; ++i)
        bytes[i] = (juce::uint8) ((i * 31 + (size_t)seed * 17 + (i >> 3)) & 0xFF);
    return bytes;
}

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
