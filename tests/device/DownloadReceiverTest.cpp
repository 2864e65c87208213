// The patch receiver and the download's answers, fed message by message: what each packet makes the
// editor send and store.
#include "device/DownloadTestSupport.h"

namespace device_test
{
namespace
{
using Bytes8 = juce::Array<juce::uint8>;

// Builds a data frame that a test hands directly to a listener, without passing through the
// simulated ports.
juce::MidiMessage frameAt (juce::uint32 address, const Bytes8& payload)
{
    return MIDIHelper::createFrame (0, wire::kCommandData, address, payload, payload.size());
}

/** The unit's IR-name answer for a slot with the given 32 name bytes and checksum. */
juce::MidiMessage irAnswer (int slot, const std::vector<int>& nameBytes, int checksum = 0x21)
{
    // Zero-filled, so a short name is followed by zeros; a list longer than 32 bytes is cut.
    std::array<juce::uint8, 32> name{};
    for (size_t i = 0; i < nameBytes.size() && i < name.size(); ++i)
        name[i] = juce::uint8 (nameBytes[i]);
    // The payload is the slot, the name as nibbles, the checksum as two nibbles (0x5A becomes
    // 0x05, 0x0A) and last a sum over everything before it. The sum has to be appended last, or it
    // would not cover the whole answer.
    Bytes8 payload{juce::uint8 (slot)};
    chunked::appendNibbles (payload, name.data(), 32);
    payload.add (juce::uint8 (checksum >> 4));
    payload.add (juce::uint8 (checksum & 0x0F));
    chunked::appendSum (payload, chunked::byteSum (payload.begin(), payload.size()));
    return frameAt (0x20700, payload);
}

// Same scheme as the IR answer but without a leading slot: the block's nibbles, then the sum over
// them.
juce::MidiMessage globalAnswer (std::array<juce::uint8, kGlobalBlockBytes> data)
{
    Bytes8 payload;
    chunked::appendNibbles (payload, data.data(), int (data.size()));
    chunked::appendSum (payload, chunked::byteSum (payload.begin(), payload.size()));
    return frameAt (0x20900, payload);
}
} // namespace

/** Records the ids the download posts and sends nothing itself. */
class RecordingOwner : public juce::Component
{
public:
    // Posted commands arrive through the message loop, so a test must pump messages before it
    // reads the ids.
    void handleCommandMessage (int id) override { ids.push_back (id); }
    int count (int id) const { return int (std::count (ids.begin(), ids.end(), id)); }
    std::vector<int> ids;
};

class DownloadReceiver : public DownloadFixture
{
protected:
    // The unit answers nothing here: the test plays it.
    DownloadReceiver() { unit.setSilent (true); }

    // Puts a new download straight at a step without sending the requests that lead there. The
    // previous download is destroyed along with its package, so references from an earlier call
    // must not be used afterwards.
    RequestPreset& downloadAt (int step)
    {
        download = std::make_unique<RequestPreset> (&owner);
        download->step = step;
        return *download;
    }

    /** A package of the download at its first patch step, its request already out. */
    RequstPresetPerPackage& packageFor (int bank, int index, RequestPresetType type)
    {
        // The step is the same whatever bank and index are requested, so tests can compare against
        // kFirstFactoryStep even for a user patch.
        downloadAt (RequestPreset::kFirstFactoryStep);
        download->package = std::make_unique<RequstPresetPerPackage> (download.get());
        download->package->startRequest (bank, index, type);
        return *download->package;
    }

    void feed (MIDIListener& listener, const juce::MidiMessage& message, bool large = false)
    {
        // The two handlers are separate entry points: the tests pass IR names and global blocks as
        // large messages, and patch packets as ordinary ones.
        if (large)
            listener.handleLargeMessage (message);
        else
            listener.handleMessage (message);
        // Gives commands posted while handling the message time to reach the owner.
        testing_support::pumpFor (5);
    }

    /** What the editor sent since the last call. */
    std::vector<Bytes> drainSent()
    {
        // Waits before reading, so that a message still in transit is not left over for the next
        // call.
        EXPECT_TRUE (unit.waitUntilIdle());
        auto all = sent();
        unit.clearLog();
        return all;
    }

    // The bytes expected in the unit's log when the editor sends this payload, for example an
    // acknowledgement.
    static Bytes dataFrame (juce::uint32 address, const Bytes8& payload)
    {
        return bytesOf (MIDIHelper::createSendDataMsg (address, payload, payload.size()));
    }

    RecordingOwner owner;
    std::unique_ptr<RequestPreset> download;
};

// The request asks for bank 0, index 0, but the head answers with bank 1, index 7. The receiver
// has to follow the head, because only the unit knows which patch its edit buffer holds.
TEST_F (DownloadReceiver, EditBufferTransferTakesThePatchTheHeadNames)
{
    noTimeOuts();
    auto& package = packageFor (0, 0, REQUEST_EDIT_BUFFER);
    EXPECT_EQ (drainSent(), std::vector<Bytes>{bytesOf (MIDIHelper::createRequestMsg (0x20A00, {0, 0}, 2))});

    Upload_Preset record;
    record.bank = 1;
    record.index = 7;
    record.ctrlState = 1; // byte 24: not the edit buffer's CTRL state
    record.unitByte = 0;  // byte 408: it is
    const auto bytes = encodePatchRecord (record);
    // The encoded record is copied into a zeroed wire record, so bytes it does not fill are sent
    // as zeros.
    std::array<juce::uint8, chunked::kWireRecordSize> wire{};
    std::copy (bytes.begin(), bytes.end(), wire.begin());
    const auto stream = chunked::streamOf (wire.data(), int (wire.size()));

    feed (package, frameAt (0x21200, chunked::headPayload (1, 7, stream.size(), 64)));
    // Fifteen packets of at most 64 bytes: the stream is longer than 14 * 64 = 896 bytes and no
    // longer than 960.
    EXPECT_EQ (package.packetCount, 15);
    EXPECT_EQ (drainSent(), std::vector<Bytes>{dataFrame (0x21300, {1, 7, 1})});
    for (int n = 0; n < package.packetCount; ++n)
    {
        // Each packet must be answered with its own number before the next is fed, so a skipped or
        // doubled acknowledgement fails at the packet that caused it.
        feed (package, frameAt (0x21400, chunked::dataPayload (1, 7, n, stream, 64)));
        ASSERT_EQ (drainSent(), std::vector<Bytes>{dataFrame (0x21500, chunked::numberedAckPayload (1, 7, n, true))});
    }
    feed (package, frameAt (0x21600, chunked::tailPayload (1, 7, 15)));
    ASSERT_TRUE (testing_support::pumpUntil ([&] { return owner.count (CommandIds::nextStep) == 1; }));

    auto* library = PresetManager::instance();
    // Bank 1 selects the user presets, and index 7 becomes both the preset's ID and the current
    // patch.
    EXPECT_EQ (library->currentPreset->presetsType, PRESETS_USER);
    EXPECT_EQ (library->currentPreset->ID, 7);
    EXPECT_EQ (library->globalParam.currentPatch, 7);
    // The record holds 1 in ctrlState and 0 in unitByte; false shows that the edit buffer's state
    // was taken from the latter.
    EXPECT_FALSE (library->currentPreset->ctrlAndExp->ctrlState);
    // The owner only records ids, so the download itself has advanced the step.
    EXPECT_EQ (download->step, RequestPreset::kFirstFactoryStep + 1);
}

// Time-outs stay enabled here, since the repeated acknowledgement depends on one.
TEST_F (DownloadReceiver, PacketsThatDoNotFitAreDroppedAndTheTimeOutRepeatsTheLastAck)
{
    auto& package = packageFor (0, 5, REQUEST_STORED_PRESET);
    drainSent();
    const Bytes8 stream =
        chunked::streamOf (std::array<juce::uint8, chunked::kWireRecordSize>{}.data(), chunked::kWireRecordSize);
    feed (package, frameAt (0x20C00, chunked::headPayload (0, 5, stream.size(), 64)));
    for (int n = 0; n < 2; ++n)
        feed (package, frameAt (0x20E00, chunked::dataPayload (0, 5, n, stream, 64)));
    drainSent();

    // Packet 3 before 2, packet 2 of another patch, and an edit-buffer packet: none is taken.
    feed (package, frameAt (0x20E00, chunked::dataPayload (0, 5, 3, stream, 64)));
    feed (package, frameAt (0x20E00, chunked::dataPayload (0, 6, 2, stream, 64)));
    feed (package, frameAt (0x21400, chunked::dataPayload (0, 5, 2, stream, 64)));
    EXPECT_EQ (package.nextPacket, 2);
    // Two accepted packets of 64 bytes; the three that did not fit added nothing.
    EXPECT_EQ (package.received.size(), 128);

    // Dropped packets get no answer, so the log stays empty until the time-out fires.
    ASSERT_TRUE (testing_support::pumpUntil ([&] { return !unit.log().empty(); }));
    // The repeat carries number 1, the last packet accepted, while the receiver still waits for
    // packet 2.
    EXPECT_EQ (drainSent().front(), dataFrame (0x20F00, chunked::numberedAckPayload (0, 5, 1, true)));
    EXPECT_EQ (package.nextPacket, 2);
}

TEST_F (DownloadReceiver, TailsThatDoNotCloseAnIntactStreamFailThePatch)
{
    noTimeOuts();
    struct Case
    {
        const char* name;
        int tailCount;
        int flipStreamByte; // -1 none
    };
    const Case cases[] = {
        {"one packet too few", 14, -1},
        {"a nibble changed", 15, 100},
        {"the sum changed", 15, chunked::kWireStreamSize - 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto& package = packageFor (1, 2, REQUEST_STORED_PRESET);
        auto stream =
            chunked::streamOf (std::array<juce::uint8, chunked::kWireRecordSize>{}.data(), chunked::kWireRecordSize);
        // Flipping the lowest bit keeps the byte below 0x80, as MIDI data requires, yet changes
        // the sum by one. Index 100 lies in packet 1, which covers bytes 64 to 127.
        if (c.flipStreamByte >= 0)
            stream.set (c.flipStreamByte, juce::uint8 (stream[c.flipStreamByte] ^ 1));
        feed (package, frameAt (0x20C00, chunked::headPayload (1, 2, stream.size(), 64)));
        for (int n = 0; n < 15; ++n)
            feed (package, frameAt (0x20E00, chunked::dataPayload (1, 2, n, stream, 64)));
        // The owner outlives the cases, so an id left from the previous one would satisfy the wait
        // below too early.
        owner.ids.clear();
        feed (package, frameAt (0x21000, chunked::tailPayload (1, 2, c.tailCount)));
        ASSERT_TRUE (testing_support::pumpUntil ([&] { return owner.count (CommandIds::nextStep) == 1; }));
        // nextStep is posted after a failure as well as after a success; the raised retry count
        // and the unchanged step tell them apart, so the same patch is asked for again.
        EXPECT_EQ (download->retryCount, 1);
        EXPECT_EQ (download->step, RequestPreset::kFirstFactoryStep);
        drainSent();
    }
}

TEST_F (DownloadReceiver, IRNamesAreTakenOnlyAtTheirOwnStep)
{
    noTimeOuts();
    // IR steps follow the global block at step 0, so step = slot + 1, and the effect code is 144 +
    // slot.
    auto& ir = downloadAt (3); // slot 2, code 146

    feed (ir, irAnswer (2, {'a', 'b', 'c', 'd', 'e', 0x7E, 0x41, 0}, 0x5A), true);
    // The 0x7E byte is left out of the name, and the zero is not part of it.
    EXPECT_EQ (DataManager::instance()->getCABUserIRName (146), "abcdeA");
    EXPECT_EQ (ir.step, 4);

    // The same answer again, and one for a later slot: neither is step 4's.
    feed (ir, irAnswer (2, {'x'}), true);
    feed (ir, irAnswer (4, {'y'}), true);
    EXPECT_EQ (ir.step, 4);
    EXPECT_EQ (DataManager::instance()->getCABUserIRName (147), "");

    // Fills all 32 bytes, leaving no zero to end the name, so the reader has to stop at the
    // field's length.
    std::vector<int> long_name (32, 'N');
    feed (ir, irAnswer (3, long_name), true);
    EXPECT_EQ (DataManager::instance()->getCABUserIRName (147), juce::String::repeatedString ("N", 32));

    // Past the names an IR answer ends nothing.
    ir.step = RequestPreset::kEditBufferStep;
    // Slot 8 belongs to step 9, long past by now; taking it would move the download on while the
    // edit buffer is still awaited.
    feed (ir, irAnswer (8, {'z'}), true);
    EXPECT_EQ (ir.step, RequestPreset::kEditBufferStep);
    EXPECT_EQ (owner.count (CommandIds::allDone), 0);
}

TEST_F (DownloadReceiver, AGlobalBlockCountsOnlyAtTheFirstStep)
{
    noTimeOuts();
    auto& global = downloadAt (150);
    std::array<juce::uint8, kGlobalBlockBytes> data{};
    data[0] = 77;
    data[35] = 1;
    data[36] = 1;

    feed (global, globalAnswer (data), true);
    // Step 150 lies among the patches, so the block is dropped: no progress and no command to the
    // owner.
    EXPECT_EQ (global.step, 150);
    EXPECT_EQ (owner.count (CommandIds::globalBlockArrived), 0);

    global.step = 0;
    feed (global, globalAnswer (data), true);
    EXPECT_EQ (global.step, 1);
    // Progress is the step divided by 208.
    EXPECT_DOUBLE_EQ (global.progress, 1.0 / 208.0);
    EXPECT_EQ (owner.count (CommandIds::globalBlockArrived), 1);
    // The owner sends nothing after the block arrives, so no answer is due and no time-out may be
    // pending.
    EXPECT_FALSE (global.isTimerRunning());
    // The first byte holds the pitch offset by 77, so 77 means 0.
    EXPECT_EQ (PresetManager::instance()->tuner.refPitch, 0);
    // Bytes 35 and 36 are joined as two nibbles: 1 and 1 give 0x11.
    EXPECT_EQ (PresetManager::instance()->globalParam.cabIsolate, CABIsolate_Type (0x11));
}
} // namespace device_test
