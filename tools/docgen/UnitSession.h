#pragma once

// The unit the manuals' pictures show: a simulated unit of one model that holds the shipped patches
// and plays a user patch with CTRL, EXP and quick-knob assignments, connected to the device link
// and read as the editor reads a unit on connection (the global block, the user IR names, every
// patch and the edit buffer). No system MIDI port is opened.

#include "sim/SimDownload.h"
#include "sim/SimulatedUnit.h"

#include <memory>

namespace docgen
{
class UnitSession
{
public:
    /** The name of the patch the unit plays, in its user bank. */
    static constexpr const char* kPlayedPatch = "Wah Lead";

    /** Connects a unit of the model (0 ZR300, 1 ZR30) and reads it; the message loop runs meanwhile. */
    explicit UnitSession (int modelIndex);
    /** Leaves the device link without a unit. */
    ~UnitSession();

    /** Whether the whole read ended well: the library, the global settings and the edit buffer are
        the unit's. */
    bool read() const { return wasRead; }

    UnitSession (const UnitSession&) = delete;
    UnitSession& operator= (const UnitSession&) = delete;

private:
    std::unique_ptr<sim::SimulatedUnit> unit;
    std::unique_ptr<sim::SimDownload> download;
    bool wasRead = false;
};
} // namespace docgen
