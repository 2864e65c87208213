/*
 * Downloads the unit's state as a chain of steps, where the step number decides what sendData asks
 * for and which answer counts. The global block and the IR names are judged here, while patches go
 * to a package object that reports back by command message. A good answer moves the step on and
 * posts to the owner, whose next call of sendData continues the chain. One timer and one retry
 * count cover silence and damaged answers alike.
 */
#include "device/RequestPreset.h"

#include "device/AddressMap.h"
#include "device/ChunkedTransfer.h"
#include "device/MIDIManager.h"
#include "model/CommandIds.h"
#include "model/DataManager.h"
#include "model/PresetManager.h"

#include <cstdio>

namespace
{
constexpr int kIRNameBytes = 32;

juce::uint32 globalBlockAddress()
{
    return addressmap::addressOf (addressmap::Param::globalBlock);
}

juce::uint32 irNameAddress()
{
    return addressmap::addressOf (addressmap::Param::irBlock);
}

/** The answer's byte sum, printed for the traffic dump. */
bool answerIntact (const juce::MidiMessage& message)
{
    const auto sum = chunked::answerSumOf (message);
    if (MIDIManager::dumpTraffic)
        std::printf ("%d  checkSum:%d\n", sum.carried, sum.computed);
    return sum.intact();
}

/** Data byte j of a nibble answer whose data starts at message byte `first`. */
int answerByte (const juce::MidiMessage& message, int first, int j)
{
    // Each data byte takes two message bytes, so byte 3 begins six bytes after first.
    return nibblePair (message.getRawData(), size_t (message.getRawDataSize()), size_t (first + 2 * j));
}
} // namespace

RequestPreset::RequestPreset (juce::Component* ownerToReport)
    : owner (ownerToReport)
{
    deviceRegistration = MIDIManager::instance()->listeners.join (*this);
}

RequestPreset::~RequestPreset()
{
    // Leaving the listener list first means no device message can reach an object that is half
    // torn down.
    deviceRegistration.reset();
    stopTimer();
    package.reset();
}

void RequestPreset::sendData()
{
    package.reset();
    auto* manager = MIDIManager::instance();
    if (step == kGlobalStep)
    {
        manager->sendPrebuilt (MIDIHelper::createRequestMsg (globalBlockAddress()), chunked::kRequestLabel);
    }
    else if (step < kFirstFactoryStep)
    {
        const juce::Array<juce::uint8> slot{juce::uint8 (step - kFirstIRStep)};
        manager->sendPrebuilt (MIDIHelper::createRequestMsg (irNameAddress(), slot, 1), chunked::kRequestLabel);
    }
    else if (step < kDoneStep)
    {
        package = std::make_unique<RequstPresetPerPackage> (this);
        // The index counts from the first step of its range: step 11 reads bank 0, index 0, and
        // step 150 reads bank 1, index 40.
        if (step < kFirstUserStep)
            package->startRequest (0, step - kFirstFactoryStep, REQUEST_STORED_PRESET);
        else if (step < kEditBufferStep)
            package->startRequest (1, step - kFirstUserStep, REQUEST_STORED_PRESET);
        else
            package->startRequest (0, 0, REQUEST_EDIT_BUFFER);
    }
    else
    {
        post (CommandIds::allDone);
    }
}

//==============================================================================
void RequestPreset::handleLargeMessage (const juce::MidiMessage& message)
{
    if (!MIDIHelper::isParameterFrame (message) || MIDIHelper::commandOf (message) != wire::kCommandData)
        return;
    const auto address = MIDIHelper::addressOf (message);
    if (address == globalBlockAddress())
        takeGlobalBlock (message);
    else if (address == irNameAddress())
        takeIRName (message);
}

void RequestPreset::takeGlobalBlock (const juce::MidiMessage& message)
{
    // Only the first step asks for it; past it a global block restarts nothing.
    if (step != kGlobalStep)
        return;
    restartTimer();
    if (!answerIntact (message))
    {
        retryOrAbandon();
        return;
    }
    retryCount = 0;
    auto block = decodeGlobalBlockMessage (message.getRawData(), size_t (message.getRawDataSize()));
    if (MIDIManager::dumpTraffic)
    {
        for (int j = 0; j < kGlobalBlockBytes; ++j)
            std::printf ("%d ", answerByte (message, kGlobalBlockFirstNibble, j));
        std::printf ("\n");
    }
    PresetManager::instance()->updateGlobalParamWithStruct (block);
    // Set directly rather than through advance, which would post nextStep and skip the owner's
    // checks. The timer stops as well, so that the pause is not taken for silence.
    step = kFirstIRStep;
    progress = step / kProgressSteps;
    stopTimer();
    post (CommandIds::globalBlockArrived);
}

void RequestPreset::takeIRName (const juce::MidiMessage& message)
{
    // Only the answer for the slot of the current step; a late or repeated one is not this step's.
    const int slot = step - kFirstIRStep;
    if (slot < 0 || slot >= kIRSlots || chunked::byteAt (message, wire::kPayloadOffset) != slot)
        return;
    restartTimer();
    if (!answerIntact (message))
    {
        retryOrAbandon();
        return;
    }

    // Payload: the slot, the name's 32 bytes as nibbles, the IR's checksum as two nibbles, the sum.
    const int size = message.getRawDataSize();
    juce::String name;
    for (int j = 0; j < kIRNameBytes; ++j)
    {
        const int c = answerByte (message, wire::kPayloadOffset + 1, j);
        if (c == 0)
            break;
        // A character outside this range is left out but does not end the name; only a zero byte
        // does.
        if (c >= 0x20 && c <= 0x7D)
            name += juce::String::charToString (juce::juce_wchar (c));
    }
    // Counted back from the end: the closing F7 is at size - 1, the sum at size - 3 and size - 2,
    // and the checksum at size - 5 and size - 4.
    const int checksum = answerByte (message, size - 5, 0);
    if (auto* entry = DataManager::instance()->userIREntry (slot))
    {
        entry->Name = name;
        entry->userIRChecksum = checksum;
    }
    retryCount = 0;
    advance();
}

void RequestPreset::handleCommandMessage (int id)
{
    // The package reports only while its step runs; anything else is stale.
    if (step < kFirstFactoryStep || step >= kDoneStep)
        return;
    // Other ids, such as the package's own time-out, change nothing here; this class's timer
    // decides when a step has been silent too long.
    if (id == CommandIds::presetRecordRead)
    {
        retryCount = 0;
        restartTimer();
        advance();
    }
    else if (id == CommandIds::presetRecordFailed)
    {
        retryOrAbandon();
    }
}

void RequestPreset::transferProgressed()
{
    restartTimer();
}

void RequestPreset::timerCallback()
{
    // The timer keeps running after a retry, so continued silence brings the next one. With three
    // retries allowed, the fourth tick in a row abandons the download.
    if (retryCount < chunked::kMaxRetries)
    {
        ++retryCount;
        post (CommandIds::nextStep);
        return;
    }
    abandon();
}

//==============================================================================
void RequestPreset::retryOrAbandon()
{
    if (retryCount >= chunked::kMaxRetries)
    {
        abandon();
        return;
    }
    ++retryCount;
    restartTimer();
    progress = step / kProgressSteps;
    post (CommandIds::nextStep);
}

void RequestPreset::advance()
{
    // Leaves the timer and retry count alone, so callers must have restarted the one and cleared
    // the other. Progress is 0.5 at step 104 and slightly above 1 from step 209.
    ++step;
    progress = step / kProgressSteps;
    post (CommandIds::nextStep);
}

// The package can be destroyed here because no path to this method runs inside one of its calls:
// it reports its outcome by posted message.
void RequestPreset::abandon()
{
    stopTimer();
    post (CommandIds::timeout);
    step = 0;
    retryCount = 0;
    package.reset();
    progress = 0.0;
}

void RequestPreset::restartTimer()
{
    startTimer (chunked::timeoutMs);
}

void RequestPreset::post (int id)
{
    // Posting defers the owner's reaction until the current callback has returned, which matters
    // because sendData destroys the package.
    if (owner != nullptr)
        owner->postCommandMessage (id);
}
