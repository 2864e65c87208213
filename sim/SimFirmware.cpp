/*
 * Acts as the receiving end of a firmware update. handle() takes the completion frame or an update
 * frame, finds the stage from its command byte, lets a planned fault replace the answer, and
 * otherwise checks the frame and replies. A section is built up over several messages: select and
 * header reset the counters, blocks fill a buffer, and the end of section moves it to the finished
 * ones. The mutex guards this progress and is released before each reply goes out.
 */
#include "sim/SimFirmware.h"

namespace sim
{
namespace
{
juce::MidiMessage updateFrame (const std::vector<juce::uint8>& body)
{
    // With three bytes in front, body[k] becomes byte k + 3 of the frame, which is why handle()
    // reads the command at raw[3].
    std::vector<juce::uint8> bytes{0xF0, 0x7E, 0x48};
    bytes.insert (bytes.end(), body.begin(), body.end());
    bytes.push_back (0xF7);
    return juce::MidiMessage (bytes.data(), (int)bytes.size());
}

// The commands here must match the cases in handle(); one without a stage is turned away before
// the switch.
std::optional<SimFirmware::Stage> stageOf (juce::uint8 command)
{
    using Stage = SimFirmware::Stage;
    switch (command)
    {
        case 0x01:
            return Stage::query;
        case 0x7F:
            return Stage::select;
        case 0x02:
            return Stage::header;
        case 0x04:
            return Stage::block;
        case 0x05:
            return Stage::endOfSection;
        case 0x07:
            return Stage::challenge;
        case 0x08:
            return Stage::answer;
        default:
            return std::nullopt;
    }
}

// Reads eight bytes, highest nibble first: 0, 0, 0, 0, 0, 1, 2, 0x0C give 0x12C, or 300. The
// caller makes sure that all eight are there.
juce::uint32 nibbles32 (const juce::uint8* p)
{
    juce::uint32 value = 0;
    for (int i = 0; i < 8; ++i)
        value = value << 4 | (p[i] & 0x0F);
    return value;
}
} // namespace

std::shared_ptr<SimFirmware> SimFirmware::install (SimulatedUnit& unit, Options options)
{
    // make_shared needs the public constructor. The handler below keeps its own reference, so the
    // object outlives a caller that lets go of it.
    auto firmware = std::make_shared<SimFirmware> (std::move (options));
    unit.setValue (0x500, {0, (uint8)unit.modelIndex()});
    unit.addHandler ([firmware] (SimulatedUnit& u, const juce::MidiMessage& m) { return firmware->handle (u, m); });
    return firmware;
}

SimFirmware::SimFirmware (Options opts)
    : options (std::move (opts))
{
}

// Looked up at each select and not used up, so the section stays refused from then on.
void SimFirmware::refuseSection (int sectionId)
{
    const std::lock_guard<std::mutex> guard (lock);
    refused.insert (sectionId);
}

void SimFirmware::inject (Stage stage, Fault fault, int count)
{
    // Faults queue up per stage and go out first in, first out: two NAKs followed by a silence
    // spoil three messages in that order.
    const std::lock_guard<std::mutex> guard (lock);
    for (int i = 0; i < count; ++i)
        faults[stage].push_back (fault);
}

// A section completed twice is listed twice, while section() gives the bytes of its last
// completion.
std::vector<int> SimFirmware::sectionOrder() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return order;
}

std::vector<juce::uint8> SimFirmware::section (int sectionId) const
{
    const std::lock_guard<std::mutex> guard (lock);
    const auto found = sections.find (sectionId);
    return found == sections.end() ? std::vector<uint8>{} : found->second;
}

bool SimFirmware::rebooted() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return isRebooted;
}

int SimFirmware::refusedBlocks() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return badBlocks;
}

int SimFirmware::blocksTakenAgain() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return repeatedBlocks;
}

//==============================================================================
void SimFirmware::reply (SimulatedUnit& unit, Stage, const std::vector<uint8>& body)
{
    unit.sendToEditor (updateFrame (body));
}

bool SimFirmware::takeFault (SimulatedUnit& unit, Stage stage)
{
    Fault fault;
    {
        // The lock covers only the queue and ends with this block, before anything is sent.
        const std::lock_guard<std::mutex> guard (lock);
        auto& pending = faults[stage];
        if (pending.empty())
            return false;
        fault = pending.front();
        pending.erase (pending.begin());
    }
    // The message is not taken: the unit stays where it was.
    if (fault == Fault::nak)
        unit.sendToEditor (updateFrame ({0x03, 0x7E}));
    else if (fault == Fault::malformed)
        unit.sendToEditor (updateFrame ({0x03}));
    // Silence comes here with nothing sent; true still stops handle() from processing the message.
    return true;
}

void SimFirmware::ack (SimulatedUnit& unit, Stage stage, bool ok)
{
    reply (unit, stage, {0x03, (uint8)(ok ? 0x7F : 0x7E)});
}

bool SimFirmware::handle (SimulatedUnit& unit, const juce::MidiMessage& message)
{
    if (MIDIHelper::isParameterFrame (message))
    {
        if (MIDIHelper::commandOf (message) != wire::kCommandData || MIDIHelper::addressOf (message) != 0x502)
            return false;
        unit.setValue (0x500, {1, (uint8)unit.modelIndex()});
        const std::lock_guard<std::mutex> guard (lock);
        isRebooted = true;
        return true;
    }
    // Five bytes are the three-byte prefix, a command and F7, so raw[3] is a command and not the
    // end byte.
    if (!MIDIHelper::isUpdateFrame (message) || message.getRawDataSize() < 5)
        return false;

    const auto* raw = message.getRawData();
    const int size = message.getRawDataSize();
    const auto stage = stageOf (raw[3]);
    if (!stage)
        return false;
    if (takeFault (unit, *stage))
        return true;
    switch (raw[3])
    {
        case 0x01:
        {
            std::vector<uint8> body (23, 0);
            body[0] = 0x01;
            const auto name = options.productName.toStdString();
            for (size_t i = 0; i < name.size() && i < 16; ++i)
                body[1 + i] = (uint8)name[i];
            // The size goes out as two nibbles, 64 as 4 and 0, so a block size above 255 would
            // lose its upper bits.
            body[19] = (uint8)((options.blockSize >> 4) & 0x0F);
            body[20] = (uint8)(options.blockSize & 0x0F);
            reply (unit, Stage::query, body);
            break;
        }
        case 0x7F:
        {
            // Without a section byte raw[4] would be the closing F7, so the id becomes -1, which
            // the reply shows as 0x7F.
            const int id = size >= 6 ? raw[4] : -1;
            bool refuse = false;
            {
                const std::lock_guard<std::mutex> guard (lock);
                refuse = refused.count (id) > 0;
                currentSection = id;
                announcedSize = announcedBlocks = blocksReceived = 0;
                receiving.clear();
                lastBlock.clear();
            }
            reply (unit, Stage::select, {0x7F, (uint8)(id & 0x7F), (uint8)(refuse ? 0x7F : 0x00)});
            break;
        }
        case 0x02:
        {
            // 21 is four leading bytes, two numbers of eight nibbles and F7. A header sent again
            // starts the section over; one of the wrong length changes nothing.
            const bool ok = size == 21;
            if (ok)
            {
                const std::lock_guard<std::mutex> guard (lock);
                announcedSize = nibbles32 (raw + 4);
                announcedBlocks = nibbles32 (raw + 12);
                blocksReceived = 0;
                receiving.clear();
                lastBlock.clear();
            }
            ack (unit, Stage::header, ok);
            break;
        }
        case 0x04:
        {
            // The 8 extra bytes are the prefix, command, block number, two checksum nibbles and
            // F7: 136 in all for 64-byte blocks.
            bool ok = size == 2 * options.blockSize + 8;
            {
                const std::lock_guard<std::mutex> guard (lock);
                // The whole frame is compared, block number included, so two neighbouring blocks
                // with equal data are not taken for a repeat.
                const std::vector<uint8> frame (raw, raw + size);
                // The editor sends a block again when its acknowledgement was lost, refused on the way
                // or late: the block taken last, word for word, is acknowledged again, not stored twice.
                if (ok && blocksReceived > 0 && frame == lastBlock)
                    ++repeatedBlocks;
                else
                {
                    // The number is sent modulo 128, so after 130 blocks the next must carry 2.
                    // Blocks beyond the announced count are refused.
                    ok = ok && raw[4] == (blocksReceived & 0x7F) && blocksReceived < announcedBlocks;
                    if (ok)
                    {
                        // Adds up the data nibbles without the block number, and only the low byte
                        // counts: a sum of 300 (0x12C) must arrive as 2 and 0x0C.
                        unsigned sum = 0;
                        for (int i = 5; i < size - 3; ++i)
                            sum += raw[i];
                        ok = raw[size - 3] == ((sum >> 4) & 0x0F) && raw[size - 2] == (sum & 0x0F);
                    }
                    if (ok)
                    {
                        for (int i = 5; i + 1 < size - 3; i += 2)
                            receiving.push_back ((uint8)(raw[i] << 4 | raw[i + 1]));
                        ++blocksReceived;
                        lastBlock = frame;
                    }
                    else
                        ++badBlocks;
                }
            }
            ack (unit, Stage::block, ok);
            break;
        }
        case 0x05:
        {
            bool ok = false;
            {
                const std::lock_guard<std::mutex> guard (lock);
                ok = blocksReceived == announcedBlocks;
                // A section announced with no blocks is acknowledged but not stored.
                if (ok && announcedBlocks > 0)
                {
                    // Cuts off the last block's padding: 100 bytes in 64-byte blocks arrive as 128
                    // and are cut back to 100.
                    receiving.resize (announcedSize);
                    sections[currentSection] = receiving;
                    order.push_back (currentSection);
                }
            }
            ack (unit, Stage::endOfSection, ok);
            break;
        }
        case 0x07:
        {
            std::vector<uint8> body{0x07};
            for (auto byte : options.challenge)
            {
                // High nibble first: 0x9A goes out as 9 and 0x0A.
                body.push_back ((uint8)(byte >> 4));
                body.push_back ((uint8)(byte & 0x0F));
            }
            reply (unit, Stage::challenge, body);
            break;
        }
        case 0x08:
        {
            // 149 is four leading bytes, 16 answer nibbles, 128 constant bytes and F7. Without a
            // verifier the answer is a NAK. The verifier runs without the lock, so it may call the
            // getters.
            bool ok = size == 149 && options.verifier != nullptr;
            if (ok)
                ok = options.verifier (options.challenge, std::vector<uint8> (raw + 4, raw + 20),
                                       std::vector<uint8> (raw + 20, raw + 148));
            ack (unit, Stage::answer, ok);
            break;
        }
        default:
            return false;
    }
    return true;
}
} // namespace sim
