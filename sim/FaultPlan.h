#pragma once

#include <optional>
#include <vector>

namespace sim
{
/** Takes one use of the first planned fault that `matches`: a copy of it, with the plan's count of
    uses (`times`) lowered and the fault dropped once it is used up. None when no fault matches. */
template <typename Fault, typename Matches>
std::optional<Fault> takeFault (std::vector<Fault>& faults, Matches&& matches)
{
    for (auto it = faults.begin(); it != faults.end(); ++it)
    {
        if (!matches (*it))
            continue;
        const Fault taken = *it;
        if (--it->times <= 0)
            faults.erase (it);
        return taken;
    }
    return std::nullopt;
}
} // namespace sim
