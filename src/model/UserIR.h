#pragma once

// The unit's ten user impulse-response slots. Patches and the catalogue name a user IR by a CAB
// effect code: slot k is code 144 + k. On the wire an IR command carries the slot, one byte.

namespace userIR
{
/** The number of user IR slots on the unit. */
static constexpr int kSlots = 10;
/** The CAB effect code of slot 0. */
static constexpr int kFirstCode = 144;

/** Whether a CAB effect code names a user IR slot (144 to 153). */
constexpr bool isUserIRCode (int code)
{
    return code >= kFirstCode && code < kFirstCode + kSlots;
}

/** The slot of a user-IR code; -1 for any other code. */
constexpr int slotOfCode (int code)
{
    return isUserIRCode (code) ? code - kFirstCode : -1;
}

/** The CAB effect code of a slot 0 to 9. */
constexpr int codeOfSlot (int slot)
{
    return kFirstCode + slot;
}

/** Whether a slot byte names one of the slots. */
constexpr bool isSlot (int slot)
{
    return slot >= 0 && slot < kSlots;
}
} // namespace userIR
