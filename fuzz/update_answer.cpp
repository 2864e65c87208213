// The update service's answer: text decoding, JSON reading and the merge into the release table,
// then the stored copy written and read back, which must give the same table.
#include "app/CheckUpdate.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const auto answer = updateAnswerText (data, size);

    VersionsManager table;
    table.initModel();
    const auto outcome = mergeUpdateAnswer (answer, table);
    if (outcome.result < CHECK_UPDATE_NO_ANSWER || outcome.result > CHECK_UPDATE_MERGED)
        std::abort();
    if (outcome.result != CHECK_UPDATE_MERGED && (table.softwareList.size() != 1 || table.firmwareList.size() != 4))
        std::abort(); // a refused answer must leave the table alone

    (void)table.getLatestSoft();
    (void)table.latestSoftVersion();
    (void)table.getLatestFirmware();

    const auto stored = table.toStoredCopy();
    VersionsManager reread;
    reread.loadStoredCopy (stored);
    if (reread.toStoredCopy() != stored)
        std::abort();
    return 0;
}
