// The chunked transfers' addresses, which come from the address-map rows, written out here by hand;
// the byte sum of the bulk answers; and the device link's listener registrations.
#include "DeviceTestSupport.h"

#include "device/ChunkedTransfer.h"
#include "device/RequestPreset.h"

using device_test::messageOf;

// Checks the mapping in both directions: addressesFor() from transfer type to addresses, then
// packetAt() from an address back to packet, direction and type. For instance 0x20D00 must come
// back as an acknowledged head of a stored preset.
TEST (TransferAddresses, BothTransfersUseTheUnitsAddresses)
{
    const struct
    {
        RequestPresetType type;
        // Filled by position: request, head, head acknowledgement, data, data acknowledgement,
        // tail, tail acknowledgement.
        chunked::Addresses expected;
    } cases[] = {
        {REQUEST_STORED_PRESET, {0x20800, 0x20C00, 0x20D00, 0x20E00, 0x20F00, 0x21000, 0x21100}},
        {REQUEST_EDIT_BUFFER, {0x20A00, 0x21200, 0x21300, 0x21400, 0x21500, 0x21600, 0x21700}},
    };
    for (const auto& c : cases)
    {
        const auto& a = chunked::addressesFor (c.type);
        const auto& e = c.expected;
        // Comparing all seven as one list makes a failure print the whole set.
        EXPECT_EQ (std::vector<juce::uint32> ({a.request, a.head, a.headAck, a.data, a.dataAck, a.tail, a.tailAck}),
                   std::vector<juce::uint32> ({e.request, e.head, e.headAck, e.data, e.dataAck, e.tail, e.tailAck}))
            << c.type;

        // Every packet address names its packet back; the request is no packet.
        using P = chunked::Packet;
        const std::pair<juce::uint32, std::pair<P, bool>> packets[] = {
            {e.head, {P::head, false}},   {e.headAck, {P::head, true}}, {e.data, {P::data, false}},
            {e.dataAck, {P::data, true}}, {e.tail, {P::tail, false}},   {e.tailAck, {P::tail, true}},
        };
        for (const auto& [address, expected] : packets)
        {
            const auto at = chunked::packetAt (address);
            // Has to be an ASSERT, because the lines after it dereference the optional.
            ASSERT_TRUE (at.has_value()) << std::hex << address;
            EXPECT_EQ (at->packet, expected.first) << std::hex << address;
            EXPECT_EQ (at->acknowledgement, expected.second) << std::hex << address;
            EXPECT_EQ (at->type, c.type) << std::hex << address;
        }
        EXPECT_FALSE (chunked::packetAt (e.request).has_value());
    }
    // Near misses: 0x20C01 is one past the stored head and 0x21800 one step of 0x100 past the last
    // edit buffer address, so a match must be exact and not by range.
    for (juce::uint32 other : {0x20B00u, 0x21800u, 0x20C01u, 0x10000000u})
        EXPECT_FALSE (chunked::packetAt (other).has_value()) << std::hex << other;
}

// The sum covers the payload alone and keeps its low byte, sent as high nibble, then low nibble. 3
// + 15 + 15 + 9 = 42 = 0x2A gives 2 and A; three times 127 = 381 = 0x17D keeps 0x7D and gives 7
// and D. The short case has 13 bytes of header and address followed by F7, and those address bytes
// must not pass for a sum.
TEST (TransferAddresses, ABulkAnswerIsIntactOnlyWhenItsTwoSumNibblesHold)
{
    // Header and address of an IR-name answer, then the payload, the two sum nibbles and F7.
    const auto answer = [] (device_test::Bytes payload, int high, int low)
    {
        device_test::Bytes bytes{0xF0, 0x21, 0x25, 0x7F, 0x5A, 0x52, 0x2D, 0x64, 0x12, 0x00, 0x02, 0x07, 0x00};
        bytes.insert (bytes.end(), payload.begin(), payload.end());
        bytes.insert (bytes.end(), {high, low, 0xF7});
        return messageOf (bytes);
    };
    const struct
    {
        const char* what;
        juce::MidiMessage message;
        bool intact;
    } cases[] = {
        {"sum 0x2A", answer ({0x03, 0x0F, 0x0F, 0x09}, 0x2, 0xA), true},
        {"sum over 255 keeps its low byte", answer ({0x7F, 0x7F, 0x7F}, 0x7, 0xD), true},
        {"one nibble off", answer ({0x03, 0x0F, 0x0F, 0x09}, 0x2, 0xB), false},
        {"no payload, sum 0", answer ({}, 0, 0), true},
        {"too short to carry a sum",
         messageOf ({0xF0, 0x21, 0x25, 0x7F, 0x5A, 0x52, 0x2D, 0x64, 0x12, 0, 2, 7, 0, 0xF7}), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ (chunked::answerSumOf (c.message).intact(), c.intact) << c.what;
}

//==============================================================================
TEST (DeviceListenerRegistration, TheListenerLeavesWithItsRegistrationAndTheLinkMayGoFirst)
{
    sim::SimulatedUnit unit;
    auto* manager = MIDIManager::installInstance (unit.createBackend(), 0);
    device_test::RecordingListener listener;
    {
        // The registration lives as long as this block; leaving the block takes the listener off
        // the list.
        const auto registration = manager->listeners.join (listener);
        EXPECT_TRUE (manager->listeners.contains (&listener));
        manager->timerCallback(); // scans and finds the unit
        EXPECT_EQ (listener.count ("connected"), 1);
    }
    EXPECT_FALSE (manager->listeners.contains (&listener));
    // A further pass with the listener gone: its count must stay at 1.
    manager->timerCallback();
    EXPECT_EQ (listener.count ("connected"), 1);

    auto outliving = manager->listeners.join (listener);
    // From here on manager points to a deleted object, so only the registration and the listener
    // may be used.
    delete MIDIManager::midiManager;
    EXPECT_FALSE (outliving.isActive());
    outliving.reset(); // the list has gone: nothing is touched
}

TEST (DeviceListenerRegistration, AReaderThatOutlivesTheLinkBuildsNoNewOne)
{
    sim::SimulatedUnit unit;
    auto* manager = MIDIManager::installInstance (unit.createBackend(), 0);
    juce::Component owner;
    // The reader joins the manager's listeners while it is being built, so its destructor has a
    // list to leave.
    auto reader = std::make_unique<RequestPreset> (&owner);
    EXPECT_TRUE (manager->listeners.contains (reader.get()));
    delete MIDIManager::midiManager;
    // Leaving a list that has gone must not open the system's ports for a new link.
    reader.reset();
    // The pointer is null once the link is deleted; it would be set again if the reader's
    // destructor had asked for a new link.
    EXPECT_EQ (MIDIManager::midiManager, nullptr);
}
