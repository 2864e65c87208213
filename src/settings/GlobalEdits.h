#pragma once

// The settings screens' one way to the unit's global settings: read a field, or store the user's
// new value and send it.

#include "model/Enums.h"

namespace globaledits
{
/** The stored value of a global setting (the CAB isolate setting as its number); 0 for a type
    that names no field. */
int stored (int type);

/** Stores the user's value and sends it to the unit (only while the link is in step). */
void storeAndSend (int type, int value);
} // namespace globaledits
