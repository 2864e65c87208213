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
//
// A single upload in flight is ended by its own result whatever the mode says (the Load IR window
// may have been opened and closed meanwhile, an import may be reading the next file): 394, 395 and
// 242 delete it and show "Load success!", "Update error!" or "Update timeout!"; the mode becomes idle
// after a single upload and is kept otherwise. A progress window's 229 or 230 never ends it. Only
// in the bulk upload's mode is 394 the bulk upload's (it never posts 395 or 242 to the screen).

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

/** The step for an id arriving in a mode, with or without a single upload in flight (the tables
    above). */
LongOperationStep longOperationStep (BusyMode mode, int commandId, bool singleUploadInFlight);
