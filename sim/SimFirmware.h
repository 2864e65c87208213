#pragma once

// The simulated unit's update software: plays the unit's side of the firmware update on a
// SimulatedUnit (installed as one of its handlers).
//
// - Installing it puts the unit in update mode (0x500: 0, model); the completion frame (a data
//   frame to 0x502) "reboots" it into normal mode (0x500: 1, model).
// - Query: replies with its product name (bytes 4-19) and block size (bytes 22, 23), 27 bytes.
// - Select: accepts a section (byte 5 = 00) unless it is told to refuse it (7F).
// - Header: ACK when it is 21 bytes of nibbles; the section's size and block count are kept.
// - Block: ACK when its number is the next block's mod 128, its length is 2 x block size + 8 and its
//   checksum is right; the bytes are appended to the section. The block taken last, sent again word
//   for word (its ACK was lost or late), is acknowledged again and not appended. NAK otherwise.
// - End of section: ACK when every announced block arrived; the section (cut to its size) is kept,
//   and the order of sections is recorded. NAK otherwise.
// - Challenge request: sends the challenge as nibble pairs. Answer: ACK when the verifier says yes.
// - Faults per stage: the next n messages of a stage can be answered with nothing, a NAK or a
//   malformed frame; such a message is not taken (the unit stays where it was).

#include "sim/SimulatedUnit.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace sim
{
class SimFirmware
{
public:
    using uint8 = juce::uint8;

    enum class Stage
    {
        query,
        select,
        header,
        block,
        endOfSection,
        challenge,
        answer
    };
    enum class Fault
    {
        silence,
        nak,
        malformed
    };

    /** Says whether the answer frame's 16 answer nibbles and 128 constant bytes answer the challenge. */
    using Verifier = std::function<bool (const std::vector<uint8>& challenge, const std::vector<uint8>& answerNibbles,
                                         const std::vector<uint8>& constant)>;

    struct Options
    {
        juce::String productName = "ZR300";
        int blockSize = 64;
        std::vector<uint8> challenge{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0};
        Verifier verifier;
    };

    /** Installs the update software on the unit; the returned object stays valid while either lives. */
    static std::shared_ptr<SimFirmware> install (SimulatedUnit& unit, Options options);

    void refuseSection (int sectionId);
    /** The next count answers of the stage go wrong in the given way. */
    void inject (Stage stage, Fault fault, int count = 1);

    /** Sections in the order their end was acknowledged. */
    std::vector<int> sectionOrder() const;
    /** The bytes of a completed section. */
    std::vector<uint8> section (int sectionId) const;
    bool rebooted() const;
    /** Blocks refused for a bad number, length or checksum. */
    int refusedBlocks() const;
    /** Blocks that came again after they were taken, acknowledged again. */
    int blocksTakenAgain() const;

    explicit SimFirmware (Options options);
    bool handle (SimulatedUnit& unit, const juce::MidiMessage& message);

private:
    void reply (SimulatedUnit& unit, Stage stage, const std::vector<uint8>& body);
    void ack (SimulatedUnit& unit, Stage stage, bool ok);
    /** Answers with the next fault of the stage, if one is due; true when it did. */
    bool takeFault (SimulatedUnit& unit, Stage stage);

    Options options;
    mutable std::mutex lock;
    std::set<int> refused;
    std::map<Stage, std::vector<Fault>> faults;
    int currentSection = -1;
    juce::uint32 announcedSize = 0;
    juce::uint32 announcedBlocks = 0;
    juce::uint32 blocksReceived = 0;
    std::vector<uint8> receiving;
    std::vector<uint8> lastBlock;
    std::map<int, std::vector<uint8>> sections;
    std::vector<int> order;
    bool isRebooted = false;
    int badBlocks = 0;
    int repeatedBlocks = 0;
};
} // namespace sim
