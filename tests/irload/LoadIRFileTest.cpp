// The IR upload against the simulated unit: what the unit's slot holds after a clean load, how
// refusals, silence, a cancel and unplugging end it, and which acknowledgements count.
#include "IRLoadTestSupport.h"

#include "device/LoadIRFile.h"
#include "model/CommandIds.h"
#include "model/UserIR.h"

using namespace irload_test;
using testing_support::pumpFor;
using testing_support::pumpUntil;

namespace
{
class IRUpload : public IRLoadFixture
{
protected:
    // Initialised after the base fixture, whose constructor has created the folder that writeWav
    // needs. The 3000 values are interleaved, so the file holds 1500 stereo frames, and they stay
    // within 16 bits: the largest magnitude is 100 x 97 = 9700.
    juce::MemoryBlock samples = [this]
    { return irSamplesOf (writeWav ("ir.wav", wavbytes::pcmWav (48000, 2, 16, ramp (3000, 97)))); }();

    /** An acknowledgement as the unit would send it; `extra` bytes of payload beyond the four. */
    static juce::MidiMessage ack (int slot, int packet, int status, bool shortened = false)
    {
        // ackPayload can only say accepted or refused, so the status byte is overwritten
        // afterwards to allow values such as 2.
        auto payload = irupload::ackPayload (slot, packet, status == 1);
        payload.set (3, (juce::uint8)status);
        // Dropping the status leaves three payload bytes and a frame of 17 bytes.
        if (shortened)
            payload.removeLast();
        return MIDIHelper::createFrame (0, wire::kCommandData, irupload::address(), payload, payload.size());
    }
};
} // namespace

TEST_F (IRUpload, CleanLoadLeavesExactlyTheIRInTheUnitsSlot)
{
    // 1024 samples of three bytes, the most that a slot takes.
    ASSERT_EQ (samples.getSize(), 3072u);
    Owner owner;
    LoadIRFile upload (&owner);
    ASSERT_TRUE (upload.start (3, "Cab One", samples));
    // start only begins the upload; the rest happens while messages are pumped, until the first
    // command id reaches the owner.
    ASSERT_TRUE (pumpUntil ([&] { return !owner.ids.empty(); }));
    // Gives a second command id time to arrive, so that the comparison with exactly one id means
    // something.
    pumpFor (20);

    EXPECT_EQ (owner.ids, std::vector<int> ({CommandIds::allDone}));
    const auto slot = simIR.slot (3);
    ASSERT_TRUE (slot.has_value());
    EXPECT_EQ (slot->name, "Cab One");
    EXPECT_EQ (slot->samples, samplesOf (samples));
    EXPECT_EQ (slot->checksum, upload.checksum);
    const auto packets = packetsSent();
    // Exactly 295 packets, numbered in order, also shows that nothing was sent twice.
    ASSERT_EQ (packets.size(), 295u);
    for (int n = 0; n < 295; ++n)
        ASSERT_EQ (packets[(size_t)n].packet, n);

    // The upload itself has updated the catalogue by now, as the test makes no call to
    // applyLoadedIR.
    auto* entry = userIREntry (3);
    ASSERT_NE (entry, nullptr);
    EXPECT_EQ (entry->Name, "Cab One");
    EXPECT_EQ (entry->userIRChecksum, slot->checksum);
    EXPECT_FALSE (upload.isRunning());
}

TEST_F (IRUpload, RefusalsAndSilenceEndAsTheUnitAnswered)
{
    // Only the cases about silence wait for the reply time-out; the others never want it to fire,
    // however slowly a loaded machine (or a sanitizer) answers.
    constexpr int kNever = 60000, kSilence = 1000;
    const struct
    {
        const char* what;
        // Sets the faults for one case, either in the simulated IR slots or in the unit as a
        // whole.
        std::function<void (sim::SimIRUpload&, sim::SimulatedUnit&)> plan;
        int outcome;
        // Packets expected at the unit, resends included. A complete upload is 295, so one resend
        // makes 296 and four make 299. Ending on the fifth refusal of packet 7 takes packets 0 to
        // 6 and five sends of packet 7, 12 in all. With refusals spread out, packets 0 to 50 and
        // four resends make 55, as the refusal of packet 50 is the fifth. A silent unit gets the
        // first packet four times.
        size_t packets;
        int timeoutMs;
    } cases[] = {
        {"a refusal: sent again at once", [] (auto& ir, auto&) { ir.refuseNext (1, 7); }, CommandIds::allDone, 296,
         kNever},
        {"four refusals of one packet", [] (auto& ir, auto&) { ir.refuseNext (4, 7); }, CommandIds::allDone, 299,
         kNever},
        {"the fifth refusal ends it", [] (auto& ir, auto&) { ir.refuseNext (5, 7); }, CommandIds::error, 7 + 5, kNever},
        {"refusals count over the whole upload",
         [] (auto& ir, auto&)
         {
             for (int packet : {10, 20, 30, 40, 50})
                 ir.refuseNext (1, packet);
         },
         CommandIds::error, 51 + 4, kNever},
        {"an unanswered packet is sent again on the time-out", [] (auto& ir, auto&) { ir.ignoreNext (1, 7); },
         CommandIds::allDone, 296, kSilence},
        {"an unanswered first packet times out too", [] (auto&, auto& u) { u.setSilent (true); }, CommandIds::timeout,
         4, kSilence},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // A global setting that is read while the upload runs, so it must be in place before
        // start; the fixture's destructor puts 5000 back.
        chunked::timeoutMs = c.timeoutMs;
        // All cases share one simulated unit, so the silence, faults and log of the case before
        // must go before the new plan is applied.
        unit.setSilent (false);
        simIR.clearFaults();
        unit.clearLog();
        c.plan (simIR, unit);
        // The simulator's count keeps growing over the cases, so only the difference belongs to
        // this upload.
        const int completedBefore = simIR.uploadsCompleted();
        Owner owner;
        LoadIRFile upload (&owner);
        ASSERT_TRUE (upload.start (5, "r", samples));
        // The slowest case runs through four time-outs of 1000 ms, well within the 14000 ms
        // allowed here.
        ASSERT_TRUE (pumpUntil ([&] { return !owner.ids.empty(); }, 4 * kSilence + 10000));
        // After a case with the short time-out this waits 2100 ms, longer than two time-outs, so a
        // timer left running would show up as an extra id or packet.
        pumpFor (c.timeoutMs == kSilence ? 2 * kSilence + 100 : 100); // nothing more comes
        EXPECT_EQ (owner.ids, std::vector<int> ({c.outcome}));
        const auto packets = packetsSent();
        // The silent unit ends in a time-out and so takes the exact comparison below: with no
        // answers at all, slowness cannot change its four sends.
        if (c.timeoutMs == kSilence && c.outcome == CommandIds::allDone)
        {
            // Under the short time-out an answer slowed by a loaded machine may bring a resend of its
            // own; the unanswered packet is sent again whatever the machine does.
            EXPECT_GE (packets.size(), c.packets);
            EXPECT_GE (std::count_if (packets.begin(), packets.end(), [] (auto& p) { return p.packet == 7; }), 2);
        }
        else
            EXPECT_EQ (packets.size(), c.packets);
        EXPECT_EQ (simIR.uploadsCompleted() - completedBefore, c.outcome == CommandIds::allDone ? 1 : 0);
    }
}

TEST_F (IRUpload, OnlyTheAwaitedAcknowledgementCounts)
{
    // With the unit silent, the upload moves only when the test hands it a message, so each case
    // starts from a known packet.
    unit.setSilent (true); // the unit's answers are played by hand
    chunked::timeoutMs = 60000;
    const struct
    {
        const char* what;
        juce::MidiMessage message;
        std::vector<int> outcome;
        // An accepted packet 5 brings packet 6, which is not counted here; a refusal must send
        // packet 5 once more.
        int resends; // packet 5 sent again
    } cases[] = {
        {"accepted: the next packet", ack (2, 5, 1), {}, 0},
        {"shorter than 18 bytes: ignored", ack (2, 5, 1, true), {}, 0},
        {"the packet before: a late answer to a resend", ack (2, 4, 1), {}, 0},
        {"refused: sent again", ack (2, 5, 0), {}, 1},
        {"another status: a refusal", ack (2, 5, 2), {}, 1},
        {"another packet", ack (2, 7, 1), {CommandIds::error}, 0},
        {"another slot", ack (3, 5, 1), {CommandIds::error}, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        Owner owner;
        LoadIRFile upload (&owner);
        ASSERT_TRUE (upload.start (2, "h", samples));
        // Accepting packets 0 to 4 leaves the upload waiting for the answer to packet 5.
        for (int n = 0; n < 5; ++n)
            upload.handleIRLoadMessage (ack (2, n, 1));
        ASSERT_EQ (upload.packetIndex, 5);
        // Packets still on their way would land in the log after it is cleared, and the first send
        // of packet 5 would then pass for a resend.
        ASSERT_TRUE (unit.waitUntilIdle());
        unit.clearLog();

        upload.handleIRLoadMessage (c.message);
        pumpFor (20);
        ASSERT_TRUE (unit.waitUntilIdle());
        EXPECT_EQ (owner.ids, c.outcome);
        const auto packets = packetsSent();
        EXPECT_EQ ((int)std::count_if (packets.begin(), packets.end(), [] (auto& p) { return p.packet == 5; }),
                   c.resends);
        // Ignored, late and refused answers leave the upload running; only an answer for the wrong
        // packet or slot stops it.
        EXPECT_EQ (upload.isRunning(), c.outcome.empty());
    }
}

TEST_F (IRUpload, CancelledUploadSendsNothingMoreAndNeverTimesOut)
{
    // No time-out may end the upload before the cancel, however slowly a loaded machine answers;
    // the packet sent last before it arms the short one that a stopped timer must never fire.
    chunked::timeoutMs = 60000;
    // The delay keeps the upload of 295 packets going long enough to be cancelled partway.
    unit.setLatencyMs (2);
    Owner owner;
    LoadIRFile upload (&owner);
    ASSERT_TRUE (upload.start (1, "c", samples));
    ASSERT_TRUE (pumpUntil ([&] { return upload.packetIndex >= 20; }));
    chunked::timeoutMs = 200;
    // Waiting for one more packet makes sure that a send has happened since the time-out was
    // shortened, so the 200 ms timer really is armed at the cancel.
    const int armed = upload.packetIndex + 1;
    ASSERT_TRUE (pumpUntil ([&] { return upload.packetIndex >= armed; }));
    upload.cancel();
    ASSERT_TRUE (unit.waitUntilIdle());
    const auto sentAtCancel = packetsSent().size();
    // More than three of the 200 ms time-outs, so a timer that outlived the cancel would have
    // fired by now.
    pumpFor (700);

    EXPECT_TRUE (owner.ids.empty()) << "no stray time-out";
    EXPECT_LE (packetsSent().size(), sentAtCancel);
    // This is the very answer the upload was waiting for, which would have brought the next packet
    // had it not been cancelled.
    upload.handleIRLoadMessage (ack (1, upload.packetIndex, 1));
    ASSERT_TRUE (unit.waitUntilIdle());
    EXPECT_EQ (packetsSent().size(), sentAtCancel) << "an answer after the cancel sends nothing";
    EXPECT_FALSE (simIR.slot (1).has_value());
}

TEST_F (IRUpload, UnpluggingEndsTheUploadAsAMissingDevice)
{
    unit.setLatencyMs (2);
    Owner owner;
    LoadIRFile upload (&owner);
    ASSERT_TRUE (upload.start (4, "u", samples));
    ASSERT_TRUE (pumpUntil ([&] { return upload.packetIndex >= 20; }));
    unit.unplug();
    // A missing port counts as a disconnect only after this many ticks, so unplugging alone does
    // not end the upload yet.
    tick (MIDIManager::kMissedTicksForDisconnect);
    const auto sentAtUnplug = packetsSent().size();
    pumpFor (100);

    EXPECT_EQ (owner.ids, std::vector<int> ({CommandIds::deviceMissing}));
    EXPECT_FALSE (upload.isRunning());
    EXPECT_EQ (packetsSent().size(), sentAtUnplug);
    EXPECT_FALSE (simIR.slot (4).has_value());
    EXPECT_EQ (userIREntry (4)->Name, "") << "the catalogue keeps what it had";
}

TEST_F (IRUpload, NothingIsSentWithoutTheUnitsPorts)
{
    unit.unplug();
    tick (MIDIManager::kMissedTicksForDisconnect);
    Owner owner;
    LoadIRFile upload (&owner);
    // The false return is the only report of the failure: the owner gets no command id, as the
    // checks below confirm.
    EXPECT_FALSE (upload.start (0, "p", samples));
    pumpFor (50);
    EXPECT_FALSE (anythingSentToIRAddress());
    EXPECT_TRUE (owner.ids.empty());
    EXPECT_FALSE (upload.isRunning());
}

TEST_F (IRUpload, SuccessRenamesOnlyTheSlotsEntryAndTheEditBuffersCab)
{
    auto& library = *PresetManager::instance();
    auto& edited = *library.currentPreset;
    // Points the edit buffer's CAB at slot 6, the slot loaded below, because the CAB is renamed
    // only when its code matches the loaded slot.
    edited.effects[MODULE_CAB]->code = userIR::codeOfSlot (6);
    edited.effects[MODULE_CAB]->effectName = "old";
    // Both flags are set beforehand so that clearing either of them would be noticed.
    edited.modified = true;
    edited.deleted = true;
    // Read before the call, from the stored patch rather than the edit buffer, to show later that
    // the new name stays in the edit buffer.
    const auto userCab = library.userPresets[edited.ID]->effects[MODULE_CAB]->effectName;
    const auto otherEntry = userIREntry (7)->Name;

    // Called directly, with no upload, to test the bookkeeping after a success by itself. The
    // changed entries do not reach other tests, since the fixture loads the catalogue again when
    // it is destroyed.
    applyLoadedIR (6, "New IR", 77);
    EXPECT_EQ (userIREntry (6)->Name, "New IR");
    EXPECT_EQ (userIREntry (6)->userIRChecksum, 77);
    EXPECT_EQ (edited.effects[MODULE_CAB]->effectName, "New IR");
    EXPECT_TRUE (edited.modified) << "no flag is cleared";
    EXPECT_TRUE (edited.deleted);
    EXPECT_EQ (library.userPresets[edited.ID]->effects[MODULE_CAB]->effectName, userCab) << "no patch is copied";
    EXPECT_EQ (userIREntry (7)->Name, otherEntry);

    // The CAB still refers to slot 6, so loading slot 8 must leave its name alone.
    applyLoadedIR (8, "Elsewhere", 1);
    EXPECT_EQ (edited.effects[MODULE_CAB]->effectName, "New IR") << "the edit buffer's CAB is another slot's";
}
