// The patch-file reader on arbitrary bytes: it must never read outside the data, and a file it
// accepts, written back, must read the same again.
#include "editor/PresetFile.h"

#include <cstdlib>
#include <map>

// Parses the input, rebuilds a file from the decoded records and a table of their user IRs, then
// parses that and compares the records in order. Rejected input just ends the run, while a
// mismatch aborts so that the fuzzer reports it. IR names and checksums are handed to the writer
// but not compared afterwards.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    constexpr uint8_t kTarget = 17;
    const auto first = readPresetFile (data, size, kTarget);
    if (!first.ok())
        return 0;

    std::vector<Upload_Preset> records;
    std::map<int, PresetFileIRInfo> irs;
    for (const auto& entry : first.contents.entries)
    {
        records.push_back (entry.record);
        if (entry.userIR)
        {
            const auto& name = entry.userIR->name;
            // Entries that share a slot share a key, so the last one's name and checksum win.
            irs[kPresetFileUserIRFirstCode + entry.userIR->slot] = {decodeRecordName (name.data(), name.size()),
                                                                    entry.userIR->checksum};
        }
    }
    const auto written = writePresetFile (records,
                                          [&] (int code)
                                          {
                                              const auto found = irs.find (code);
                                              return found != irs.end() ? found->second : PresetFileIRInfo{};
                                          });

    const auto second = readPresetFile (written.data(), written.size(), kTarget);
    // Equal counts are established first, which keeps the indexing below in range.
    if (!second.ok() || second.contents.entries.size() != records.size())
        std::abort();
    for (size_t i = 0; i < records.size(); ++i)
        if (second.contents.entries[i].record != records[i])
            std::abort();
    return 0;
}
