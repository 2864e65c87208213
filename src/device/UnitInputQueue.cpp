/*
 * Buffers incoming MIDI messages in one deque per drop priority and hands them out again in a
 * single arrival order. push numbers each new entry with a running arrival count, and popOldest
 * merges the deques by comparing the numbers at their fronts. The message and byte totals span all
 * the deques, so every path that adds or removes an entry has to adjust them.
 */
#include "device/UnitInputQueue.h"

#include "device/AddressMap.h"
#include "device/MIDIHelper.h"

namespace
{
/** Programs 0-98 select a patch of the current bank; the others only set the channel. */
bool selectsAPatch (const juce::MidiMessage& programChange)
{
    return programChange.getProgramChangeNumber() < 99;
}
} // namespace

UnitInputQueue::Tier UnitInputQueue::tierOf (const juce::MidiMessage& message)
{
    if (MIDIHelper::isUpdateFrame (message))
        return Tier::awaitedAnswer;
    // The command is tested before the address, so a read by the unit stays in the first tier even
    // when its address belongs to a later one.
    if (!MIDIHelper::isParameterFrame (message) || MIDIHelper::commandOf (message) == wire::kCommandRead)
        return Tier::state;
    const auto match = addressmap::find (MIDIHelper::addressOf (message));
    if (!match)
        return Tier::state;
    using addressmap::Param;
    const auto param = match->row->param;
    if (param == Param::factoryReset)
        return Tier::factoryReset;
    if (param == Param::softwareState || param == Param::linkSync || addressmap::handedOnWhole (param))
        return Tier::awaitedAnswer;
    return Tier::state;
}

void UnitInputQueue::push (const juce::MidiMessage& message)
{
    const auto size = (size_t)message.getRawDataSize();
    if (size > kMaxBytes)
    {
        ++dropped;
        return;
    }

    // Program changes are state: the last waiting message, if one, is the back of the first tier.
    auto& first = tiers[(size_t)Tier::state];
    // The arrival test proves that no other tier holds a newer message: with 7 at this back and 8
    // in another tier, nextArrival is 9 and nothing is replaced.
    if (message.isProgramChange() && !first.empty() && first.back().arrival + 1 == nextArrival)
    {
        const auto& last = first.back().message;
        if (last.isProgramChange() && (selectsAPatch (message) || !selectsAPatch (last)))
        {
            const auto arrival = first.back().arrival;
            // `last` refers into the entry, so its size is taken before pop_back destroys it.
            byteCount -= (size_t)last.getRawDataSize();
            first.pop_back();
            first.push_back ({arrival, message});
            byteCount += size;
            return;
        }
    }

    while (count > 0 && (count + 1 > kMaxMessages || byteCount + size > kMaxBytes))
        dropOneForRoom();

    tiers[(size_t)tierOf (message)].push_back ({nextArrival++, message});
    ++count;
    byteCount += size;
}

bool UnitInputQueue::popOldest (std::optional<juce::MidiMessage>& into)
{
    auto* tier = oldestTier();
    if (tier == nullptr)
        return false;
    // Read before the move, which leaves the source message without its size.
    const auto size = (size_t)tier->front().message.getRawDataSize();
    into.emplace (std::move (tier->front().message));
    tier->pop_front();
    --count;
    byteCount -= size;
    return true;
}

size_t UnitInputQueue::takeDropped()
{
    const auto n = dropped;
    dropped = 0;
    return n;
}

std::deque<UnitInputQueue::Entry>* UnitInputQueue::oldestTier()
{
    std::deque<Entry>* oldest = nullptr;
    for (auto& tier : tiers)
        if (!tier.empty() && (oldest == nullptr || tier.front().arrival < oldest->front().arrival))
            oldest = &tier;
    return oldest;
}

void UnitInputQueue::dropOneForRoom()
{
    for (auto& tier : tiers)
        if (!tier.empty())
        {
            popFront (tier);
            ++dropped;
            return;
        }
}

void UnitInputQueue::popFront (std::deque<Entry>& tier)
{
    byteCount -= (size_t)tier.front().message.getRawDataSize();
    --count;
    tier.pop_front();
}
