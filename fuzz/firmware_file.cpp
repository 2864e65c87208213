// The firmware file reader on arbitrary bytes: the check must never read outside the data, and a
// file it accepts must split into sections and blocks that lie inside it.
#include "device/FirmwareHelper.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    for (int model = 0; model < 2; ++model)
    {
        if (FirmwareHelper::checkImage (data, size, model) != FirmwareFileProblem::none)
            continue;
        const auto header = FirmwareHelper::parseHeader (data, size);
        if (!header)
            std::abort();
        FirmwareHelper::productNameOf (*header);
        for (const auto& section : header->sections)
        {
            if (section.offset + section.size > size)
                std::abort();
            const auto nibbles = FirmwareHelper::encodeToSysEx (data + section.offset, (long)section.size);
            const int blockSize = 1 + (int)(size % 255);
            const auto blocks = FirmwareHelper::blockCount (nibbles.size(), blockSize);
            if (blocks > 0)
            {
                const auto last = FirmwareHelper::createDataMsg (nibbles, nibbles.size(), blockSize, blocks - 1);
                if (last.getRawDataSize() != 2 * blockSize + 8)
                    std::abort();
            }
        }
    }
    return 0;
}
