/*
 * Runs the unit's side of the firmware update as a state machine. startUpdate checks the file,
 * encodes its four sections and sends the query. From then on handleMessage judges each answer by
 * the current state, and timerCallback deals with silence. The outcome leaves as a command id
 * through post, which only queues it, so the driver acts after the current function has returned.
 * The driver then writes state and the block counters here directly, and sets the state before the
 * matching frame goes out through ask.
 */
#include "device/FirmwareUpdate.h"

#include "device/MIDIManager.h"
#include "model/CommandIds.h"
#include "model/ConstVar.h"

namespace
{
/** The query reply's names, compared ignoring case: which edition combinations stop the update. */
int editionMismatch (const juce::String& unit, const juce::String& file)
{
    if (unit.equalsIgnoreCase ("ZR300") && file.equalsIgnoreCase ("Orvane(QJ)"))
        return CommandIds::firmwareQJFileForPlainUnit;
    if (unit.equalsIgnoreCase ("ZR300QJ") && file.equalsIgnoreCase ("Orvane"))
        return CommandIds::firmwarePlainFileForQJUnit;
    // Zero lets the update go on. Names not listed above, an empty one included, end up here too
    // and stop nothing.
    return 0;
}

// A position past the end gives -1, which equals no byte value, so a message that is too short
// fails a comparison instead of being read out of bounds.
int byteAt (const juce::MidiMessage& message, int index)
{
    return index < message.getRawDataSize() ? message.getRawData()[index] : -1;
}
} // namespace

FirmwareUpdate::FirmwareUpdate (juce::Component* ownerComponent, int timeout)
    : owner (ownerComponent)
    , timeoutMs (timeout)
{
    // Joining comes last, when every field a message could touch has its value.
    deviceRegistration = MIDIManager::instance()->listeners.join (*this);
}

FirmwareUpdate::~FirmwareUpdate()
{
    // Leave the listeners first, so that no message can restart the timer once it has been
    // stopped.
    deviceRegistration.reset();
    stopTimer();
}

void FirmwareUpdate::post (int commandId)
{
    if (owner != nullptr)
        owner->postCommandMessage (commandId);
}

bool FirmwareUpdate::send (const juce::MidiMessage& message, const char* dumpLabel)
{
    return MIDIManager::instance()->sendPrebuilt (message, dumpLabel);
}

void FirmwareUpdate::ask (const juce::MidiMessage& message)
{
    // The result of send is dropped: a frame that could not go out still counts as awaiting its
    // answer, and the running time-out then repeats it or ends the update.
    answerDue = true;
    send (message);
}

void FirmwareUpdate::reset()
{
    stopTimer();
    unitName.clear();
    sectionId = 0;
    state = kStateIdle;
    challengeLength = 0;
    blockSize = 0;
    // clearQuick empties the arrays but keeps their storage for the next update. The header, the
    // answer tables and the challenge bytes stay; challengeLength 0 is what voids the challenge.
    for (auto& data : sectionData)
        data.clearQuick();
    for (auto& blocks : sectionBlocks)
        blocks = 0;
    blockIndex = 0;
    blocksDone = 0;
    answerDue = false;
    blockRetries = 0;
    queryRetries = 0;
    progress = 0;
}

//==============================================================================
void FirmwareUpdate::startUpdate (juce::File& file)
{
    header = FirmwareHelper::getFirmwareHeader (file);
    post (CommandIds::resetProgress);

    if (!answer)
    {
        post (CommandIds::error);
        return;
    }

    juce::MemoryBlock image;
    const bool read = file.existsAsFile() && file.loadFileAsData (image);
    const auto* bytes = static_cast<const uint8*> (image.getData());
    if (!read || FirmwareHelper::checkImage (bytes, image.getSize(), ConstVar::getInstance()->modelIndex) !=
                     FirmwareFileProblem::none)
    {
        post (CommandIds::firmwareFileRefused);
        return;
    }
    // The header is taken again from the bytes just checked, so its offsets belong to the image in
    // memory. The dereference relies on checkImage having accepted these same bytes and has to
    // stay behind it.
    header = *FirmwareHelper::parseHeader (bytes, image.getSize());
    for (int i = 0; i < 4; ++i)
    {
        const auto& section = header.sections[i];
        // Encoded now because image is gone when this function returns; the blocks sent later are
        // cut from these arrays.
        sectionData[i] = FirmwareHelper::encodeToSysEx (bytes + section.offset, (long)section.size);
    }
    sectionId = 0;

    // The ports are looked for only once the file has passed, so a refused file never gets as far
    // as the query.
    MIDIManager::instance()->scanAndSetMidiDevice();
    if (!MIDIManager::instance()->portsOpen())
    {
        post (CommandIds::deviceMissing);
        return;
    }
    state = 0;
    ask (FirmwareHelper::createQueryMsg());
    restartTimeout();
}

void FirmwareUpdate::sendQueryIfOpen()
{
    MIDIManager::instance()->scanAndSetMidiDevice();
    if (MIDIManager::instance()->portsOpen())
        ask (FirmwareHelper::createQueryMsg());
}

int FirmwareUpdate::blocksBefore (int index) const
{
    // With block counts 10, 20, 0 and 5, index 2 gives 30 and index 4 gives the total, 35. A
    // negative index gives 0.
    int sum = 0;
    for (int i = 0; i < index && i < 4; ++i)
        sum += sectionBlocks[i];
    return sum;
}

int FirmwareUpdate::totalBlocks() const
{
    return blocksBefore (4);
}

void FirmwareUpdate::fail (int firstId, int secondId)
{
    // Idle before anything is posted: a message that follows at once cannot end the update twice.
    reset();
    post (firstId);
    if (secondId != 0)
        post (secondId);
}

bool FirmwareUpdate::isStray (const juce::MidiMessage& message) const
{
    // The acknowledgements carry no block number. A doubled one, or a late one whose frame has been
    // sent again meanwhile, answers a frame already answered: one answer is taken per frame sent.
    if (!answerDue)
        return true;
    // Neither a select nor the challenge request is acknowledged: an acknowledgement here is a late
    // one of the frame before, and the answer looked for follows it.
    return (state == 1 || state == 5) && FirmwareHelper::isAck (message);
}

//==============================================================================
void FirmwareUpdate::handleMessage (const juce::MidiMessage& message)
{
    if (byteAt (message, 0) != 0xF0 || byteAt (message, 2) != 0x48)
        return;
    // State 7 skips the stray check because the completion frame goes out through send, which
    // leaves answerDue false.
    if (state < 0 || state > 7 || (state != 7 && isStray (message)))
        return;
    if (state != 7)
    {
        // Both steps have to come before the switch: handleQueryReply may ask again, which sets
        // answerDue anew, and fail has to be able to stop the timer restarted here.
        answerDue = false;
        restartTimeout();
    }

    const bool ack = FirmwareHelper::isAck (message);
    switch (state)
    {
        case 0:
            handleQueryReply (message);
            break;
        case 1:
            if (byteAt (message, 5) < 0 || byteAt (message, 5) == 0x7F || FirmwareHelper::isNak (message))
                fail (CommandIds::error, CommandIds::resetCounters);
            else
                post (CommandIds::firmwareSectionSelectAccepted);
            break;
        case 2:
            if (ack)
                post (CommandIds::nextStep);
            else
                fail (CommandIds::error);
            break;
        case 3:
            if (blockRetries >= kMaxRetries)
                fail (CommandIds::resetCounters, CommandIds::error);
            else if (ack)
            {
                ++blockIndex;
                blockRetries = 0;
                // With block counts 10, 20, 0 and 5, the third ACK in the section at index 1 gives
                // 3 + 10 = 13 blocks done of 35, a progress of about 0.37.
                blocksDone = blockIndex + blocksBefore (firmwareSectionIndex (sectionId));
                const auto total = totalBlocks();
                progress = total > 0 ? (double)blocksDone / total : 0.0;
                post (CommandIds::nextStep);
            }
            else
            {
                // blockIndex stays as it is, so the same id makes the driver send the same block
                // again.
                ++blockRetries;
                post (CommandIds::nextStep);
            }
            break;
        case 4:
            // The driver moves sectionId on before it sends the end of section, so the id seen
            // here is that of the section to come.
            if (ack && sectionId == kFirmwareSectionsDone)
            {
                stopTimer();
                post (CommandIds::firmwareAllSectionsSent);
            }
            else if (ack)
                post (CommandIds::firmwareSectionEnded);
            else
                fail (CommandIds::error, CommandIds::resetCounters);
            break;
        case 5:
            if (takeChallenge (message))
                post (CommandIds::firmwareChallengeReceived);
            else
                fail (CommandIds::error, CommandIds::resetCounters);
            break;
        case 6:
            if (ack)
                post (CommandIds::firmwareAnswerAccepted);
            else
                fail (CommandIds::error, CommandIds::resetCounters);
            break;
        case 7:
            post (CommandIds::allDone);
            break;
        default:
            break;
    }
}

void FirmwareUpdate::handleQueryReply (const juce::MidiMessage& message)
{
    const auto size = message.getRawDataSize();
    const auto* raw = message.getRawData();
    // Bytes up to index 23 are read below, hence at least 24.
    if (size < 24)
    {
        fail (CommandIds::error, CommandIds::resetCounters);
        return;
    }
    const bool usable = size >= 27 || raw[3] == 0x01;

    juce::String name;
    for (int i = 4; i <= 19 && raw[i] != 0; ++i)
        name += (juce::juce_wchar) (raw[i] & 0x7F);
    unitName = name;

    // Checked before usable, so a wrong edition is reported as such even when the rest of the
    // reply would be refused.
    if (const auto mismatch = editionMismatch (unitName, FirmwareHelper::productNameOf (header)))
    {
        fail (mismatch, CommandIds::resetCounters);
        return;
    }

    // Two 7-bit values, the first weighing 16: 0x10 and 0x00 give 256. The largest result, 127 *
    // 16 + 127 = 2159, fits 16 bits.
    blockSize = (juce::uint16) ((raw[22] & 0x7F) * 16 + (raw[23] & 0x7F));
    if (!usable || blockSize == 0)
    {
        fail (CommandIds::error, CommandIds::resetCounters);
        return;
    }
    for (int i = 0; i < 4; ++i)
        sectionBlocks[i] = FirmwareHelper::blockCount (sectionData[i].size(), blockSize);
    state = 1;
    ask (FirmwareHelper::createSelectMsg (sectionId));
}

bool FirmwareUpdate::takeChallenge (const juce::MidiMessage& message)
{
    const auto size = message.getRawDataSize();
    const auto* raw = message.getRawData();
    if (size < 5 || raw[3] != 0x07 || raw[size - 1] != 0xF7)
        return false;
    // Four bytes in front and the closing F7 are not data: 21 bytes carry 8 challenge bytes. The
    // division drops an odd byte left over.
    const int length = (size - 5) / 2;
    if (length < 1 || length > kMaxChallenge)
        return false;
    // Each pair carries the high half first: 0A 05 becomes A5.
    for (int i = 0; i < length; ++i)
        challenge[i] = (uint8)((raw[4 + 2 * i] & 0x0F) << 4 | (raw[5 + 2 * i] & 0x0F));
    challengeLength = (uint8)length;
    return true;
}

void FirmwareUpdate::timerCallback()
{
    switch (state)
    {
        case 0:
            // With the default 5000 ms the query is repeated after 5, 10 and 15 seconds, and the
            // update fails at 20. A try counts even when the ports are closed.
            if (queryRetries < kMaxRetries)
            {
                sendQueryIfOpen();
                ++queryRetries;
            }
            else
                fail (CommandIds::timeout); // the unit never answered: said as a time-out
            break;
        case 3:
            // The count is shared with the refusals in handleMessage: one refusal and two
            // time-outs on the same block use up all three tries.
            if (blockRetries < kMaxRetries)
            {
                post (CommandIds::nextStep);
                ++blockRetries;
            }
            else
                fail (CommandIds::timeout);
            break;
        case kStateIdle:
            stopTimer();
            break;
        default:
            stopTimer();
            post (CommandIds::timeout);
            reset();
            break;
    }
}
