#pragma once

// The long operations of the editor screen and how the command ids that end them are taken. The
// screen keeps which one runs (busyMode); the uploads and the export's progress window post the ids.
//
//   id   idle, IR load   single upload                  bulk upload          single import, export all
//   229  -> idle         upload deleted, -> idle        bulk stopped, idle   -> idle
//   230  -> idle         -> idle                        bulk stopped, idle   -> idle
//   242  ignored         upload deleted, -> idle,       bulk stopped, idle,  -> idle, "Update timeout!"
//                        "Update timeout!"              "Update timeout!"
//   394  ignored         upload deleted, -> idle,       bulk completion      ignored
//                        "Load success!"
//   395  ignored         upload deleted, -> idle,       bulk stopped, idle   -> idle
//                        "Update error!"
//
// Any other id leaves the mode as it is. After a single upload's success the screen is idle again,
// so a later stray time-out or error is not reported.

#include <optional>

enum class BusyMode : int
{
    idle = 0,
    singleUpload = 1,
    bulkUpload = 2,
    irLoad = 3,
    singleImport = 4,
    exportAll = 5,
};

/** What the screen does with one id. */
struct LongOperationStep
{
    /** The single upload in flight is deleted. */
    bool deleteUpload = false;
    /** The bulk upload is stopped and reset. */
    bool stopBulkUpload = false;
    /** The bulk upload succeeded: the screen selects the unit's current patch from the new library. */
    bool completeBulkUpload = false;
    /** A notice's text, not yet translated; null for none. */
    const char* notice = nullptr;
    /** The mode afterwards; none leaves it. */
    std::optional<BusyMode> next;
};

/** The step for an id arriving in a mode (the table above). */
LongOperationStep longOperationStep (BusyMode mode, int commandId);
