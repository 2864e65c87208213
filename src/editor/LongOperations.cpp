/*
 * Works out what the screen should do when a command id arrives, without changing any state
 * itself. A single upload in flight gets the first say, whatever the mode; if it has no answer,
 * the id picks a table row and the mode a column. The caller carries out the returned step,
 * including the change of mode.
 */
#include "editor/LongOperations.h"

#include "model/CommandIds.h"

namespace
{
constexpr const char* kTimeout = "Update timeout!";
constexpr const char* kSuccess = "Load success!";
constexpr const char* kError = "Update error!";

/** The modes that share a column of the table. */
enum Column
{
    quiet,    // idle, IR load
    single,   // single upload
    bulk,     // bulk upload
    finishing // single import, export all
};

Column columnOf (BusyMode mode)
{
    switch (mode)
    {
        case BusyMode::singleUpload:
            return single;
        case BusyMode::bulkUpload:
            return bulk;
        case BusyMode::singleImport:
        case BusyMode::exportAll:
            return finishing;
        case BusyMode::idle:
        case BusyMode::irLoad:
            break;
    }
    return quiet;
}

struct Row
{
    int id;
    // Indexed by the Column value, so each row must list its steps in the enum's order: steps[2]
    // is the bulk upload's.
    LongOperationStep steps[4]; // by Column
};

constexpr auto idle = BusyMode::idle;
// Leaves next empty, so the mode is kept; toIdle does equally little but does set the mode to
// idle.
constexpr LongOperationStep ignored{};
constexpr LongOperationStep toIdle{false, false, false, nullptr, idle};
constexpr LongOperationStep bulkStopped{false, true, false, nullptr, idle};

const Row rows[] = {
    {CommandIds::progressClosed, {toIdle, {true, false, false, nullptr, idle}, bulkStopped, toIdle}},
    {CommandIds::progressCancelled, {toIdle, toIdle, bulkStopped, toIdle}},
    {CommandIds::timeout,
     {ignored,
      {true, false, false, kTimeout, idle},
      {false, true, false, kTimeout, idle},
      {false, false, false, kTimeout, idle}}},
    {CommandIds::presetUploaded,
     {ignored, {true, false, false, kSuccess, idle}, {false, false, true, nullptr, idle}, ignored}},
    {CommandIds::presetUploadFailed, {ignored, {true, false, false, kError, idle}, bulkStopped, toIdle}},
};

/** An id of the single upload in flight, or none. */
std::optional<LongOperationStep> singleUploadStep (BusyMode mode, int commandId)
{
    // An empty result from this function hands the id on to the table.
    const char* notice = nullptr;
    switch (commandId)
    {
        case CommandIds::presetUploaded:
            // The success is the bulk upload's here; the table completes that one and leaves the
            // single upload in flight.
            if (mode == BusyMode::bulkUpload)
                return std::nullopt;
            notice = kSuccess;
            break;
        case CommandIds::presetUploadFailed:
            notice = kError;
            break;
        case CommandIds::timeout:
            notice = kTimeout;
            break;
        case CommandIds::progressClosed:
        case CommandIds::progressCancelled:
            // Another operation's window ended; the upload runs on.
            if (mode == BusyMode::singleUpload)
                return ignored;
            return std::nullopt;
        default:
            return std::nullopt;
    }
    // With next empty the mode survives: a timeout during a single import deletes the upload and
    // shows the notice, but the import's mode stays. Without an upload in flight the table would
    // set it to idle.
    LongOperationStep step{true, false, false, notice, std::nullopt};
    if (mode == BusyMode::singleUpload)
        step.next = idle;
    return step;
}
} // namespace

LongOperationStep longOperationStep (BusyMode mode, int commandId, bool singleUploadInFlight)
{
    if (singleUploadInFlight)
        if (const auto step = singleUploadStep (mode, commandId))
            return *step;
    for (const auto& row : rows)
        if (row.id == commandId)
            return row.steps[columnOf (mode)];
    return ignored;
}
