#pragma once

// A patch's signal-chain order as the module strip and the chain editor show it: nine bytes in
// MODULETYPE order, entry m = the position (0 first) of module m. The unit and patch files can carry
// any bytes there; only a permutation of 0..8 is an order, anything else is shown as 0..8, so every
// module has exactly one place.

#include "model/Enums.h"

#include <juce_core/juce_core.h>

#include <array>

class PresetModel;

namespace chain_order
{
using Order = juce::Array<juce::uint8>;

/** The patch's nine chain entries as bytes; an entry outside 0..255 gives 0xFF. */
Order of (const PresetModel& patch);

/** Whether the entries are nine positions 0..8, each once. */
bool isPermutation (const juce::Array<int>& order);
bool isPermutation (const Order& order);

/** `order` when it is a permutation, else 0..8. */
Order shown (const Order& order);

/** The module at each position of a shown order (the inverse of shown (order)). */
std::array<int, kNumModules> modulesByPosition (const Order& order);
} // namespace chain_order
