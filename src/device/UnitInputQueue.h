#pragma once

// The unit's messages on their way from the input port's thread to the message thread: in arrival
// order, within a bound. It takes no lock itself; MIDIManager holds its queue lock around every call.
//
// Program changes. One that arrives while the last waiting message is a program change takes that
// message's place, so a burst of selections is shown once, at the last. A program change that
// selects no patch (program 99 and up) only sets the channel; it never takes the place of one that
// selects.
//
// Bound: at most kMaxMessages messages and kMaxBytes bytes wait. A message that does not fit makes
// room: waiting messages are dropped, oldest first, in three tiers, a tier only once the ones
// before it have none left:
//   1. channel messages, state reports and the unit's reads of the editor's values: a dropped one
//      loses only its own change or answer, and the newer messages behind it are kept;
//   2. the answers an exchange of the editor waits for: update frames (F0 7E 48), the software
//      state and link sync, the update's frames at 0x502-0x504, the IR block, the stored-patch and
//      global blocks, the patch packets and their acknowledgements. Every exchange that waits for
//      one runs a time-out and asks again, or gives up with its notice, as for an answer the unit
//      never sent;
//   3. the factory-reset reports, which the editor waits for without a time-out.
// The arrival itself is always kept, unless it alone is larger than kMaxBytes (no message of the
// unit is). The messages kept keep their order: SysEx frames are handled in the order they came.
// In normal work the queue holds a few messages: the transfers send their next question only
// once the last answer was handled, so only a flood (a unit that keeps sending, a corrupted stream)
// reaches the bound.

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <cstdint>
#include <deque>
#include <optional>

class UnitInputQueue
{
public:
    static constexpr size_t kMaxMessages = 4096;
    static constexpr size_t kMaxBytes = 1 << 20;

    /** Where a message stands in the order of dropping: the lower, the sooner. */
    enum class Tier
    {
        state,
        awaitedAnswer,
        factoryReset,
    };
    static Tier tierOf (const juce::MidiMessage& message);

    /** Queues one message of the unit, within the bound. */
    void push (const juce::MidiMessage& message);
    /** Takes the oldest message into `into` (constructed there, never assigned); false when empty. */
    bool popOldest (std::optional<juce::MidiMessage>& into);

    size_t size() const { return count; }
    size_t bytes() const { return byteCount; }
    bool isEmpty() const { return count == 0; }
    /** The number of messages dropped since the last call. */
    size_t takeDropped();

private:
    struct Entry
    {
        std::uint64_t arrival;
        juce::MidiMessage message;
    };
    static constexpr size_t kTiers = 3;

    /** The tier whose front arrived first among the non-empty ones. */
    std::deque<Entry>* oldestTier();
    void dropOneForRoom();
    void popFront (std::deque<Entry>& tier);

    // One queue per tier (node order never moves: JUCE 7.0.5's MidiMessage move assignment leaks,
    // so elements are only constructed and popped at the ends).
    std::array<std::deque<Entry>, kTiers> tiers;
    std::uint64_t nextArrival = 0;
    size_t count = 0;
    size_t byteCount = 0;
    size_t dropped = 0;
};
