// The patch-list download against the simulated unit: a clean run, one run per injected fault, and
// the ways it gives up.
#include "device/DownloadTestSupport.h"

namespace device_test
{
namespace
{
using Fault = sim::DownloadFault;
using Kind = Fault::Kind;
using Target = Fault::Target;

// Counts read requests for one address. Byte 8 is the command and bytes 9 to 12 are the address,
// highest byte first: 00 02 09 00 is 0x20900. The size check comes first so that short messages,
// such as control changes, are passed over without reading beyond their end.
int requestsTo (const std::vector<Bytes>& sent, juce::uint32 address)
{
    int n = 0;
    for (const auto& m : sent)
        if (m.size() > 13 && m[8] == wire::kCommandRead &&
            juce::uint32 ((m[9] << 24) | (m[10] << 16) | (m[11] << 8) | m[12]) == address)
            ++n;
    return n;
}
} // namespace

class Download : public DownloadFixture
{
};

TEST_F (Download, ReadsTheWholeStateInOrder)
{
    // A time-out on a slow machine would repeat a request and upset the exact counts below.
    noTimeOuts();
    fillUnit();
    std::array<juce::uint8, kGlobalBlockBytes> global{};
    global[0] = 77 + 3; // reference pitch +3
    global[6] = 1;      // firmware 1.4
    global[7] = 4;
    global[29] = 5; // MIDI channel
    simDownload.setGlobalBlock (global);
    // Slot 2 appears in the library under effect code 144 + 2 = 146.
    simDownload.setIRName (2, "My Cab", 0xA5);

    ASSERT_TRUE (runDownload());
    EXPECT_EQ (owner.outcome, CommandIds::allDone);
    EXPECT_EQ (owner.count (CommandIds::globalBlockArrived), 1);
    EXPECT_EQ (owner.count (CommandIds::timeout), 0);
    EXPECT_EQ (owner.download->step, RequestPreset::kDoneStep);
    // 1 global block, 10 IR names, 198 patches and 1 edit buffer make 210 steps, while progress
    // divides by 208, so it ends at about 1.01.
    EXPECT_DOUBLE_EQ (owner.download->progress, 210.0 / 208.0);
    expectLibraryMatchesUnit();

    auto* library = PresetManager::instance();
    EXPECT_EQ (library->tuner.refPitch, 3);
    EXPECT_EQ (library->firmwareVersion, "1.4");
    EXPECT_EQ (library->globalParam.midiChannel, 5);
    EXPECT_EQ (library->globalParam.currentBank, 1);
    EXPECT_EQ (library->globalParam.currentPatch, 7);
    EXPECT_EQ (DataManager::instance()->getCABUserIRName (146), "My Cab");
    // The checksum is kept on the CAB effect entry, not beside the name, so the entry with code
    // 146 has to be looked up.
    for (auto* entry : DataManager::instance()->getEffectsArray ("CAB"))
    {
        if (entry->effectCode() == 146)
        {
            EXPECT_EQ (entry->userIRChecksum, 0xA5);
        }
    }

    // One request per step, nothing repeated: the global block first, without payload.
    const auto traffic = sent();
    // Stops the test here when nothing was sent, because front() on an empty list is undefined.
    ASSERT_FALSE (traffic.empty());
    EXPECT_EQ (traffic.front(), bytesOf (MIDIHelper::createRequestMsg (0x20900)));
    EXPECT_EQ (requestsTo (traffic, 0x20900), 1);
    EXPECT_EQ (requestsTo (traffic, 0x20700), 10);
    // Two banks of 99 patches, one request for each patch.
    EXPECT_EQ (requestsTo (traffic, 0x20800), 198);
    EXPECT_EQ (requestsTo (traffic, 0x20A00), 1);
    // Each message is one question the unit answers: the benchmark's bound counts them.
    EXPECT_EQ (int (traffic.size()), simDownload.roundTrips());
}

//==============================================================================
struct FaultCase
{
    // Becomes the last part of the test's name, so it must be unique within its suite and hold
    // only letters, digits or underscores.
    const char* name;
    Fault fault;
};

class DownloadFault : public DownloadFixture, public ::testing::WithParamInterface<FaultCase>
{
};

// Each ends in success with every patch intact: the fault costs a retry, never a patch.
TEST_P (DownloadFault, EndsWithEveryPatchIntact)
{
    // Time-outs stay on, because an answer that never arrives can be recovered only by one.
    fillUnit();
    simDownload.setIRName (4, "Slot Four", 0x3C);
    simDownload.addFault (GetParam().fault);

    ASSERT_TRUE (runDownload());
    EXPECT_EQ (owner.outcome, CommandIds::allDone);
    // Shows that the fault really struck; otherwise a fault aimed at a wrong item would pass as a
    // clean run.
    EXPECT_EQ (simDownload.faultsLeft(), 0);
    // Even a repeated or duplicated global block is announced to the owner once.
    EXPECT_EQ (owner.count (CommandIds::globalBlockArrived), 1);
    expectLibraryMatchesUnit();
    EXPECT_EQ (DataManager::instance()->getCABUserIRName (148), "Slot Four");
}

// Patches are numbered through both banks from 0, so the factory bank takes 0 to 98, and
// kUserPatch + 20 is the user patch with index 20.
constexpr int kUserPatch = 99; // the first user patch

// A fault names its kind, its target, the item and, for data, the packet: {drop, data, kUserPatch
// + 20, 7} loses packet 7 of patch 119. Fields left out keep their defaults. Slot 9 is the last IR
// name, so its late answer can arrive when the download has already turned to the patches.
INSTANTIATE_TEST_SUITE_P (
    Injected, DownloadFault,
    ::testing::Values (
        FaultCase{"DroppedGlobalBlock", {Kind::drop, Target::globalBlock}},
        FaultCase{"CorruptedGlobalBlock", {Kind::corrupt, Target::globalBlock}},
        FaultCase{"DuplicatedGlobalBlock", {Kind::duplicate, Target::globalBlock}},
        FaultCase{"LateGlobalBlock", {Kind::late, Target::globalBlock}},
        FaultCase{"DroppedIRName", {Kind::drop, Target::irName, 4}},
        FaultCase{"CorruptedIRName", {Kind::corrupt, Target::irName, 4}},
        FaultCase{"DuplicatedIRName", {Kind::duplicate, Target::irName, 4}},
        FaultCase{"LateIRName", {Kind::late, Target::irName, 4}},
        FaultCase{"LastIRNameLate", {Kind::late, Target::irName, 9}},
        FaultCase{"DroppedHead", {Kind::drop, Target::head, 5}},
        FaultCase{"CorruptedHead", {Kind::corrupt, Target::head, 5}},
        FaultCase{"DuplicatedHead", {Kind::duplicate, Target::head, 5}},
        FaultCase{"HeadForAnotherPatch", {Kind::otherPatch, Target::head, 5}},
        FaultCase{"DroppedDataPacket", {Kind::drop, Target::data, kUserPatch + 20, 7}},
        FaultCase{"CorruptedDataPacket", {Kind::corrupt, Target::data, kUserPatch + 20, 7}},
        FaultCase{"DuplicatedDataPacket", {Kind::duplicate, Target::data, kUserPatch + 20, 7}},
        FaultCase{"LateDataPacket", {Kind::late, Target::data, kUserPatch + 20, 7}},
        FaultCase{"DroppedTail", {Kind::drop, Target::tail, 50}},
        FaultCase{"CorruptedTail", {Kind::corrupt, Target::tail, 50}},
        FaultCase{"DuplicatedTail", {Kind::duplicate, Target::tail, 50}},
        FaultCase{"LateTail", {Kind::late, Target::tail, 50}},
        FaultCase{"TailWithWrongCount", {Kind::wrongCount, Target::tail, 50}},
        FaultCase{"CorruptedEditBuffer", {Kind::corrupt, Target::data, sim::SimDownload::kEditBuffer, 3}},
        FaultCase{"DuplicatedEditBufferTail", {Kind::duplicate, Target::tail, sim::SimDownload::kEditBuffer}},
        FaultCase{"LateEditBufferTail", {Kind::late, Target::tail, sim::SimDownload::kEditBuffer}}),
    [] (const ::testing::TestParamInfo<FaultCase>& param) { return std::string (param.param.name); });

//==============================================================================
TEST_F (Download, SilentUnitEndsInTimeoutAndResets)
{
    unit.setSilent (true);
    // True means that the run came to an outcome, not that it succeeded; the outcome is checked
    // separately.
    ASSERT_TRUE (runDownload());
    EXPECT_EQ (owner.outcome, CommandIds::timeout);
    // Step, retry count and progress all return to zero, so another run would begin with the
    // global block again.
    EXPECT_EQ (owner.download->step, 0);
    EXPECT_EQ (owner.download->retryCount, 0);
    EXPECT_EQ (owner.download->progress, 0.0);
    // The first request and three retries.
    EXPECT_EQ (requestsTo (sent(), 0x20900), 4);
}

// A fault that repeats on every answer is retried three times, then the download gives up.
class DownloadPersistentFault : public DownloadFixture, public ::testing::WithParamInterface<FaultCase>
{
};

// Faults in later steps let the earlier ones succeed first, so giving up is tested from the global
// block, the IR names and both patch banks.
TEST_P (DownloadPersistentFault, EndsInTimeoutAfterThreeRetries)
{
    simDownload.addFault (GetParam().fault);
    ASSERT_TRUE (runDownload());
    EXPECT_EQ (owner.outcome, CommandIds::timeout);
    EXPECT_EQ (owner.download->step, 0);
    // The package of the patch in progress is released too, so no half-received patch remains
    // after the reset.
    EXPECT_EQ (owner.download->package, nullptr);
}

// The fifth value is how often the fault repeats; 1000 is far beyond the four attempts, so no
// retry can get a good answer.
INSTANTIATE_TEST_SUITE_P (
    Repeated, DownloadPersistentFault,
    ::testing::Values (FaultCase{"CorruptedGlobalBlock", {Kind::corrupt, Target::globalBlock, 0, 0, 1000}},
                       FaultCase{"CorruptedIRName", {Kind::corrupt, Target::irName, 6, 0, 1000}},
                       FaultCase{"TailWithWrongCount", {Kind::wrongCount, Target::tail, kUserPatch + 1, 0, 1000}},
                       FaultCase{"HeadForAnotherPatch", {Kind::otherPatch, Target::head, 3, 0, 1000}}),
    [] (const ::testing::TestParamInfo<FaultCase>& param) { return std::string (param.param.name); });

TEST_F (Download, EachFailedAnswerIsAskedForAgainAtOnce)
{
    // With time-outs out of play, only the corrupted answer itself can trigger the next request.
    // If the download waited for a time-out instead, the run would not reach an outcome.
    noTimeOuts();
    simDownload.addFault ({Kind::corrupt, Target::globalBlock, 0, 0, 1000});
    ASSERT_TRUE (runDownload());
    // The first request and three retries, then no more.
    EXPECT_EQ (requestsTo (sent(), 0x20900), 4);
}
} // namespace device_test
