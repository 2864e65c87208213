#pragma once

// Firmware files for the simulated unit's update software: the "FRMW" layout the editor reads, with
// made-up section contents. Used by the tests and the developer harness.

#include "device/FirmwareHelper.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace sim
{
using FirmwareImage = std::vector<juce::uint8>;

/** Writes a little-endian 32-bit value at the given offset. */
inline void put32 (FirmwareImage& image, size_t at, juce::uint32 value)
{
    for (int i = 0; i < 4; ++i)
        image[at + (size_t)i] = (juce::uint8) (value >> (8 * i));
}

/** Sets the checksum byte to the sum of the checksummed bytes. */
inline void fixChecksum (FirmwareImage& image)
{
    unsigned sum = 0;
    for (size_t i = 48; i < image.size(); ++i)
        sum += image[i];
    image[14] = (juce::uint8)sum;
}

/** Sections by id (0, 1, 2, 16) laid out after the header in table order, the checksum over all. */
inline FirmwareImage makeFirmwareImage (const std::map<int, FirmwareImage>& sections,
                                        const std::string& name = "Orvane")
{
    FirmwareImage image (FirmwareHeader::kSize, 0);
    std::memcpy (image.data(), "FRMW", 4);
    std::memcpy (image.data() + 16, name.data(), std::min<size_t> (name.size(), 16));
    const int tableOrder[4] = {0, 16, 1, 2};
    for (int slot = 0; slot < 4; ++slot)
    {
        const auto found = sections.find (tableOrder[slot]);
        const auto& data = found == sections.end() ? FirmwareImage{} : found->second;
        put32 (image, 48 + 8 * (size_t)slot, (juce::uint32) (image.size() - 48));
        put32 (image, 52 + 8 * (size_t)slot, (juce::uint32)data.size());
        image.insert (image.end(), data.begin(), data.end());
    }
    put32 (image, 4, (juce::uint32) (image.size() - 48));
    fixChecksum (image);
    return image;
}

/** n bytes of a simple pattern seeded by seed. */
inline FirmwareImage firmwarePattern (size_t n, int seed)
{
    FirmwareImage bytes (n);
    for (size_t i = 0; i < n; ++i)
        bytes[i] = (juce::uint8) ((i * 31 + (size_t)seed * 17 + (i >> 3)) & 0xFF);
    return bytes;
}
} // namespace sim
