// Floods from the unit: the queue between the input port's thread and the message thread merges
// program changes that wait behind one another and holds its bound, dropping state before the
// answers an exchange waits for and keeping the order of what it keeps.

#include "ReportsTestSupport.h"

#include "device/UnitInputQueue.h"

using device_test::Bytes;
using device_test::bytesOf;
using device_test::messageOf;
using reports_test::ReportsFixture;
using reports_test::unitFrame;

namespace
{
// The status byte carries the channel in its low four bits, so program (2, 5) is C5 02. The
// channel has to stay within 0 to 15, or it would spill into the message type.
Bytes program (int number, int channel = 0)
{
    return {0xC0 | channel, number};
}

Bytes control (int controller, int value)
{
    return {0xB0, controller, value};
}

/** The acknowledgement of a stored patch's head packet, numbered in its payload. */
Bytes ack (int n)
{
    // SysEx data bytes hold seven bits, so the number is split with its high part first: ack
    // (1000) carries 7 and 104, since 7 * 128 + 104 = 1000. Different numbers give different
    // frames, which lets the tests tell which answers were kept.
    return unitFrame (0x12, 0x20D00, {n >> 7, n & 0x7F});
}

Bytes volumeReport (int v)
{
    return unitFrame (0x12, 0x20603, {v});
}

Bytes factoryReset (int v)
{
    return unitFrame (0x12, 0x20608, {v});
}

// Empties the queue from its oldest message on, so the result shows both what was kept and in
// which order. The tests also use it to start their next step with nothing waiting.
std::vector<Bytes> drain (UnitInputQueue& queue)
{
    std::vector<Bytes> out;
    // The loop ends when popOldest returns false, and m is cleared between rounds so that each pop
    // starts from an empty optional.
    for (std::optional<juce::MidiMessage> m; queue.popOldest (m); m.reset())
        out.push_back (bytesOf (*m));
    return out;
}

void pushAll (UnitInputQueue& queue, const std::vector<Bytes>& messages)
{
    for (const auto& m : messages)
        queue.push (messageOf (m));
}
} // namespace

TEST (UnitInputQueue, ProgramChangesWaitingBehindOneAnotherLeaveOnlyTheLast)
{
    const struct
    {
        const char* what;
        // What is pushed, oldest first, and what must still be in the queue before the first pop.
        std::vector<Bytes> arriving, waiting;
    } cases[] = {
        {"a burst of selections", {program (1), program (2), program (3)}, {program (3)}},
        {"the last channel counts", {program (1, 0), program (2, 5)}, {program (2, 5)}},
        {"a bank select between them",
         {program (1), control (0, 1), program (2)},
         {program (1), control (0, 1), program (2)}},
        {"a report between them",
         {program (1), volumeReport (4), program (2)},
         {program (1), volumeReport (4), program (2)}},
        {"an answer between them", {program (1), ack (0), program (2)}, {program (1), ack (0), program (2)}},
        {"behind other messages", {ack (0), program (1), program (2)}, {ack (0), program (2)}},
        // Programs 99 and up select nothing, they only set the channel.
        {"one that selects nothing keeps the selection before it",
         {program (5), program (120)},
         {program (5), program (120)}},
        {"a selection takes the place of one that selects nothing", {program (120), program (5)}, {program (5)}},
        {"and so does another that selects nothing", {program (120), program (121, 2)}, {program (121, 2)}},
        {"a selection after one that selects nothing",
         {program (5), program (120), program (7)},
         {program (5), program (7)}},
    };
    for (const auto& c : cases)
    {
        // A fresh queue per case, so that a program change left by one case cannot merge with the
        // first one of the next.
        UnitInputQueue queue;
        pushAll (queue, c.arriving);
        EXPECT_EQ (queue.size(), c.waiting.size()) << c.what;
        EXPECT_EQ (drain (queue), c.waiting) << c.what;
        // The byte count has to return to zero with the last pop. If merging replaced a message
        // without correcting the count, the difference would show here.
        EXPECT_EQ (queue.bytes(), 0u) << c.what;
    }

    // A program change already taken by the message thread is not waiting any more.
    UnitInputQueue queue;
    // Draining between the two pushes leaves the second program change nothing to merge with, so
    // both come out.
    queue.push (messageOf (program (1)));
    EXPECT_EQ (drain (queue), std::vector<Bytes>{program (1)});
    queue.push (messageOf (program (2)));
    EXPECT_EQ (drain (queue), std::vector<Bytes>{program (2)});
}

// The tier decides what a full queue gives up first: state, then awaited answers, then factory
// resets. The same address can fall into different tiers by its command byte: 0x20900 is an
// awaited answer with 0x12, but state with 0x11.
TEST (UnitInputQueue, MessagesFallIntoTheirTiers)
{
    using Tier = UnitInputQueue::Tier;
    const struct
    {
        const char* what;
        Bytes message;
        Tier tier;
    } cases[] = {
        {"control change", control (7, 3), Tier::state},
        {"program change", program (3), Tier::state},
        {"parameter report", unitFrame (0x12, 0x10010002, {0, 1, 0, 0, 5}), Tier::state},
        {"patch volume report", volumeReport (3), Tier::state},
        {"the unit reads the global block", unitFrame (0x11, 0x20900, {0, 1}), Tier::state},
        {"a frame outside the map", unitFrame (0x12, 0x20A01, {0}), Tier::state},
        {"a SysEx too short for a frame", {0xF0, 0x21, 0x25, 0xF7}, Tier::state},
        {"update frame", {0xF0, 0x7E, 0x48, 0x03, 0x7F, 0xF7}, Tier::awaitedAnswer},
        {"software state", unitFrame (0x12, 0x500, {1, 0}), Tier::awaitedAnswer},
        {"link sync", unitFrame (0x12, 0x501, {1, 1, 1}), Tier::awaitedAnswer},
        {"update info", unitFrame (0x12, 0x504, {1}), Tier::awaitedAnswer},
        {"IR block", unitFrame (0x12, 0x20700, {1}), Tier::awaitedAnswer},
        {"stored patch", unitFrame (0x12, 0x20800, {1, 2}), Tier::awaitedAnswer},
        {"global block", unitFrame (0x12, 0x20900, {0, 1}), Tier::awaitedAnswer},
        {"edit buffer tail packet", unitFrame (0x12, 0x21600, {0}), Tier::awaitedAnswer},
        {"upload acknowledgement", unitFrame (0x12, 0x21700, {0}), Tier::awaitedAnswer},
        {"factory reset", factoryReset (0), Tier::factoryReset},
    };
    for (const auto& c : cases)
        EXPECT_EQ (UnitInputQueue::tierOf (messageOf (c.message)), c.tier) << c.what;
}

TEST (UnitInputQueue, AFullQueueDropsTheOldestStateFirstAndKeepsTheOrder)
{
    // The bound is cast to int so that it can be mixed with the signed loop counters below.
    constexpr int kMax = (int)UnitInputQueue::kMaxMessages;
    UnitInputQueue queue;
    // Answers and a factory reset among a flood of volume changes twice the bound.
    std::vector<Bytes> answers;
    for (int i = 0; i < 2 * kMax; ++i)
    {
        queue.push (messageOf (control (7, i % 100)));
        // Messages of the higher tiers are strewn through the flood at every 500th step, with the
        // factory reset at step 1000, so dropping has to pick state from between them instead of
        // cutting off the front of the queue.
        if (i % 500 == 0)
        {
            answers.push_back (i == 1000 ? factoryReset (100) : ack (i));
            queue.push (messageOf (answers.back()));
        }
        // Checked after each push, because the bound must hold during the flood and not just at
        // its end.
        ASSERT_LE (queue.size(), (size_t)kMax);
    }
    EXPECT_EQ (queue.size(), (size_t)kMax);
    // Everything pushed is either waiting or counted as dropped. Were the bound 1000, 2000 volume
    // changes and 4 answers would be pushed, 1000 would stay and 1004 would be dropped.
    EXPECT_EQ (queue.takeDropped(), 2u * kMax + answers.size() - kMax);
    // Taking the count also resets it, so a second call reports nothing until more is dropped.
    EXPECT_EQ (queue.takeDropped(), 0u);

    // Every answer is kept, then the newest volume changes, in arrival order.
    const auto kept = drain (queue);
    // Sorting by the first byte separates the SysEx answers from the control changes while keeping
    // the arrival order within both groups.
    std::vector<Bytes> keptAnswers, keptVolumes;
    for (const auto& m : kept)
        (m[0] == 0xF0 ? keptAnswers : keptVolumes).push_back (m);
    EXPECT_EQ (keptAnswers, answers);
    ASSERT_EQ (keptVolumes.size(), kMax - answers.size());
    // The survivors are the last ones pushed, so the k-th of them was pushed at step 2 * kMax -
    // keptVolumes.size() + k. Its value is that step modulo 100, and the last one belongs to step
    // 2 * kMax - 1.
    for (size_t k = 0; k < keptVolumes.size(); ++k)
        ASSERT_EQ (keptVolumes[k], control (7, int (2 * kMax - keptVolumes.size() + k) % 100)) << k;
}

TEST (UnitInputQueue, WithOnlyAnswersWaitingTheOldestAnswerGoesAndAFactoryResetLast)
{
    constexpr int kMax = (int)UnitInputQueue::kMaxMessages;
    UnitInputQueue queue;
    // The factory reset goes in first, so it is the oldest message and would be the first to go if
    // age alone decided.
    queue.push (messageOf (factoryReset (0)));
    for (int i = 0; i < kMax + 5; ++i)
        queue.push (messageOf (ack (i)));
    // One reset and kMax + 5 acknowledgements are kMax + 6 messages, six too many.
    // Acknowledgements 0 to 5 go, which leaves number 6 right behind the reset.
    EXPECT_EQ (queue.takeDropped(), 6u);
    const auto kept = drain (queue);
    ASSERT_EQ (kept.size(), (size_t)kMax);
    EXPECT_EQ (kept.front(), factoryReset (0));
    EXPECT_EQ (kept[1], ack (6));
    EXPECT_EQ (kept.back(), ack (kMax + 4));

    // Only factory resets: the newest are kept.
    for (int i = 0; i <= kMax; ++i)
        queue.push (messageOf (factoryReset (i == kMax ? 100 : 0)));
    // kMax + 1 resets exceed the bound by one. Only the last carries 100, so finding it at the
    // back shows that an older one made room.
    EXPECT_EQ (queue.takeDropped(), 1u);
    EXPECT_EQ (drain (queue).back(), factoryReset (100));
}

TEST (UnitInputQueue, TheByteBoundHoldsAndAMessageAboveItIsDropped)
{
    // SysEx state reports of 64 KiB: sixteen fill the bound's mebibyte.
    Bytes large = unitFrame (0x12, 0x10010002, Bytes (64 * 1024 - 15, 1));
    UnitInputQueue queue;
    for (int i = 0; i < 40; ++i)
    {
        // Tags the report with its push number, since the reports are otherwise identical. The
        // numbers stay below 40, so the mask never changes them.
        large[13] = (juce::uint8) (i & 0x7F);
        queue.push (messageOf (large));
        ASSERT_LE (queue.bytes(), UnitInputQueue::kMaxBytes);
    }
    EXPECT_EQ (queue.size(), 16u);
    // Forty are pushed and sixteen fit, so numbers 0 to 23 are dropped and 24 to 39 remain.
    EXPECT_EQ (queue.takeDropped(), 24u);
    const auto kept = drain (queue);
    EXPECT_EQ (kept.front()[13], 24); // the newest sixteen
    EXPECT_EQ (kept.back()[13], 39);

    // One byte more than the whole bound: no amount of dropping could make room for it.
    Bytes huge (UnitInputQueue::kMaxBytes + 1, 1);
    huge.front() = 0xF0, huge.back() = 0xF7;
    queue.push (messageOf (ack (1)));
    queue.push (messageOf (huge));
    // Only the oversized message itself is counted. The acknowledgement waiting before it must not
    // be sacrificed for a message that cannot fit anyway.
    EXPECT_EQ (queue.takeDropped(), 1u);
    EXPECT_EQ (drain (queue), std::vector<Bytes>{ack (1)});
}

//==============================================================================
namespace
{
/** The editor's link while the message thread is busy elsewhere: the unit's messages wait in the
    queue until the test lets the message thread handle them. */
class InputFlood : public ReportsFixture
{
protected:
    // The log is cleared after the patches are named, so that the tests see only the calls their
    // own flood causes.
    InputFlood()
    {
        reports_test::nameStoredPatches();
        log.calls.clear();
    }

    /** The unit sends everything; once it has, the message thread handles what waits. */
    void unitSends (const std::vector<Bytes>& messages)
    {
        for (const auto& m : messages)
            unit.sendToEditor (messageOf (m));
        // The wait comes before any handling, so the whole flood meets a queue that nobody
        // empties. The generous limit leaves time for slow runs.
        ASSERT_TRUE (unit.waitUntilIdle (120000));
        // Has to be read before processPendingMessages, which takes the waiting messages out.
        queuedAfterFlood = manager->queuedMessages();
        manager->processPendingMessages();
    }

    // How many messages were waiting when the unit had sent its last one, for tests that check the
    // merging or the bound.
    size_t queuedAfterFlood = 0;
};
} // namespace

TEST_F (InputFlood, TwentyThousandProgramChangesShowTheLastPatchOnce)
{
    std::vector<Bytes> flood;
    for (int i = 0; i < 20000; ++i)
        flood.push_back (program (i % 99));
    // A message of another kind at the end shows that the merged program change keeps its place
    // ahead of it.
    flood.push_back (volumeReport (42));
    unitSends (flood);

    // The 20000 program changes shrink to one, and the volume report is the second message.
    EXPECT_EQ (queuedAfterFlood, 2u);
    EXPECT_EQ (log.calls, (std::vector<std::string>{"selectPatchChanged", "currentVolumeChanged(42)"}));
    // 19999 % 99 is 1, as 99 * 202 = 19998, so the patch shown is F1.
    EXPECT_EQ (reports_test::current().name, "F" + juce::String (19999 % 99));
}

TEST_F (InputFlood, AFloodBeyondTheBoundKeepsEveryAnswerInOrderAndTheLastState)
{
    constexpr int kFlood = 3 * (int)UnitInputQueue::kMaxMessages;
    std::vector<Bytes> flood, answers;
    for (int i = 0; i < kFlood; ++i)
    {
        flood.push_back (control (7, i % 100));
        if (i % 1000 == 0)
        {
            // Numbered 0, 1, 2 and so on, so that a lost or swapped answer shows up in the
            // comparison with log.messages.
            answers.push_back (ack (i / 1000));
            flood.push_back (answers.back());
        }
    }
    unitSends (flood);

    EXPECT_LE (queuedAfterFlood, UnitInputQueue::kMaxMessages);
    EXPECT_EQ (log.messages, answers);
    ASSERT_FALSE (log.calls.empty());
    // The newest volume change must survive the dropping, or the editor would settle on a stale
    // volume. Its value comes from the last step, kFlood - 1.
    EXPECT_EQ (log.calls.back(), "currentVolumeChanged(" + std::to_string ((kFlood - 1) % 100) + ")");
    EXPECT_EQ (reports_test::current().volume, (kFlood - 1) % 100);
}
