/*
 * Turns the raw chain entries of a patch into places for the modules. The entries are narrowed to
 * bytes, checked as a permutation, replaced by 0 to 8 in order when the check fails, and then
 * inverted from position by module to module by position. The functions share no state.
 */
#include "views/ChainOrder.h"

#include "model/PresetModel.h"

namespace chain_order
{
Order of (const PresetModel& patch)
{
    Order order;
    // A 16-bit entry beyond a byte (from a patch file) is no position: keep it from reading as one.
    for (auto entry : patch.chainOrder)
        order.add (juce::isPositiveAndNotGreaterThan ((int)entry, 0xFF) ? (juce::uint8)entry : juce::uint8 (0xFF));
    return order;
}

namespace
{
template <typename Entries> bool holdsEveryPositionOnce (const Entries& order)
{
    if (order.size() != kNumModules)
        return false;
    std::array<bool, kNumModules> taken{};
    for (const auto position : order)
    {
        // The range test must come first, because the position then indexes taken. With the size
        // already checked, nine in-range entries without a repeat must cover every position.
        if (!juce::isPositiveAndBelow ((int)position, kNumModules) || taken[(size_t)position])
            return false;
        taken[(size_t)position] = true;
    }
    return true;
}
} // namespace

bool isPermutation (const juce::Array<int>& order)
{
    return holdsEveryPositionOnce (order);
}

bool isPermutation (const Order& order)
{
    return holdsEveryPositionOnce (order);
}

Order shown (const Order& order)
{
    if (isPermutation (order))
        return order;
    Order standard;
    for (int m = 0; m < kNumModules; ++m)
        standard.add ((juce::uint8)m);
    return standard;
}

std::array<int, kNumModules> modulesByPosition (const Order& order)
{
    const auto positions = shown (order);
    std::array<int, kNumModules> modules{};
    for (int m = 0; m < kNumModules; ++m)
        modules[positions.getUnchecked (m)] = m;
    return modules;
}
} // namespace chain_order
