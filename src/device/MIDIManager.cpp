/*
 * Keeps one input and one output port to the unit open and moves messages both ways. A timer tick
 * on the message thread scans for ports, compares the open ones with the system's lists and tells
 * the listeners whether the unit is there. Incoming messages go from the port's thread into a
 * locked queue, and an async update then has the message thread route each by its status byte.
 * Outgoing ones all end in sendPrebuilt(), which holds outputLock from the port check to the send.
 * Port pointers change under that lock, but ports are opened, started, stopped and deleted outside
 * it.
 */
#include "device/MIDIManager.h"

#include "model/PresetManager.h"
#include "model/TrafficDump.h"

#include <cstdio>
#include <optional>

namespace
{
const char* const kOutputNames[] = {"Orvane", "ZR300", "Orvane one", "ZR30"};
const char* const kInputNames[] = {"ZR300", "Orvane", "Orvane one", "ZR30"};

// The device loop is the outer one, so the system's port order decides and the order of the names
// does not. With the ports "Midi Through" and "ZR300 MIDI 1" the result is 1; with no match it is
// -1.
template <size_t N> int findUnitPort (const juce::Array<MidiPortInfo>& devices, const char* const (&names)[N])
{
    for (int i = 0; i < devices.size(); ++i)
        for (const auto* name : names)
            if (devices.getReference (i).name.contains (name))
                return i;
    return -1;
}

// Compares whole names, ignoring case, because the name looked for came from an earlier listing or
// an open port.
bool isListed (const juce::Array<MidiPortInfo>& devices, const juce::String& name)
{
    for (const auto& device : devices)
        if (device.name.equalsIgnoreCase (name))
            return true;
    return false;
}

// Asks without creating a message manager; while none exists the answer is false for every thread.
bool onMessageThread()
{
    auto* manager = juce::MessageManager::getInstanceWithoutCreating();
    return manager != nullptr && manager->isThisTheMessageThread();
}
} // namespace

MIDIManager* MIDIManager::midiManager = nullptr;
std::atomic<bool>& MIDIManager::dumpTraffic = diagnostics::dumpTraffic;

MIDIManager::MIDIManager (std::unique_ptr<MidiPortBackend> backend, int pollMs)
    : ports (std::move (backend))
{
    installChangeSender (&unitSender);
    if (pollMs > 0)
        startTimer (pollMs);
}

MIDIManager::~MIDIManager()
{
    removeChangeSender (&unitSender);
    stopTimer();
    cancelPendingUpdate();
    closeInput();
    closeOutput();
    listeners.clear();
    // A manager built directly, not through instance() or installInstance(), must leave the shared
    // pointer alone.
    if (midiManager == this)
        midiManager = nullptr;
}

MIDIManager* MIDIManager::instance()
{
    if (midiManager == nullptr)
    {
        jassert (onMessageThread());
        midiManager = new MIDIManager();
    }
    return midiManager;
}

MIDIManager* MIDIManager::installInstance (std::unique_ptr<MidiPortBackend> backend, int pollMs)
{
    jassert (onMessageThread());
    // Deleted first, so the old link has withdrawn its change sender and closed its ports before
    // the new one installs its own.
    delete midiManager;
    midiManager = new MIDIManager (std::move (backend), pollMs);
    return midiManager;
}

//==============================================================================
void MIDIManager::scanAndSetMidiDevice()
{
    jassert (onMessageThread());

    const auto outputs = ports->getOutputDevices();
    const auto out = findUnitPort (outputs, kOutputNames);
    if (out >= 0)
    {
        const auto& device = outputs.getReference (out);
        if (midiOutput == nullptr || !midiOutput->getName().equalsIgnoreCase (device.name))
        {
            closeOutput();
            // Opened before the lock is taken, so senders on other threads wait only for the
            // pointer to change.
            auto opened = ports->openOutput (device.identifier);
            const juce::ScopedLock sl (outputLock);
            midiOutput = std::move (opened);
        }
        // Stored even when the open was refused. The null midiOutput then makes the next tick scan
        // again, while sends, which scan only on an empty name, do not.
        deviceName = device.name;
    }
    else
    {
        closeOutput();
        deviceName.clear();
    }

    const auto inputs = ports->getInputDevices();
    const auto in = findUnitPort (inputs, kInputNames);
    if (in >= 0)
    {
        const auto& device = inputs.getReference (in);
        if (midiInput != nullptr && midiInput->getName().equalsIgnoreCase (device.name))
            return;
        closeInput();
        if (auto opened = ports->openInput (device.identifier, *this))
        {
            // Set before start(), since messages may arrive at once and
            // handleIncomingMidiMessage() drops those whose source is not liveInput.
            liveInput = opened.get();
            opened->start();
            const juce::ScopedLock sl (outputLock);
            midiInput = std::move (opened);
        }
    }
    else
    {
        closeInput();
    }
}

void MIDIManager::closeOutput()
{
    std::unique_ptr<MidiOutputPort> closing;
    {
        const juce::ScopedLock sl (outputLock);
        closing = std::move (midiOutput);
    }
    // Closed here, outside the lock.
}

void MIDIManager::closeInput()
{
    // The input is taken out under the output lock, but stopped and closed outside every lock: a
    // stop waits for the port's thread. Inside a listener walk (a sender that scans) it is only
    // taken out and closed later.
    std::unique_ptr<MidiInputPort> closing;
    {
        const juce::ScopedLock sl (outputLock);
        closing = std::move (midiInput);
    }
    // From here on, messages the port still delivers before its stop are dropped.
    liveInput = nullptr;
    if (closing == nullptr)
        return;
    retiredInputs.push_back (std::move (closing));
    if (MIDIListenerList::isWalkingOnThisThread())
        triggerAsyncUpdate();
    else
        closeRetiredInputs();
}

void MIDIManager::closeRetiredInputs()
{
    // Still inside a walk, for example in a modal loop run by a listener: the inputs stay retired,
    // and a later timer tick tries again.
    if (MIDIListenerList::isWalkingOnThisThread())
        return;
    // Moved to a local first, so the member is already empty while stop() waits; the ports are
    // deleted when the local goes.
    auto closing = std::move (retiredInputs);
    retiredInputs.clear();
    for (auto& input : closing)
        input->stop();
}

void MIDIManager::timerCallback()
{
    closeRetiredInputs();
    if (deviceName.isEmpty() || midiOutput == nullptr || midiInput == nullptr)
        scanAndSetMidiDevice();

    const bool outputListed = deviceName.isNotEmpty() && isListed (ports->getOutputDevices(), deviceName);
    const bool inputListed = midiInput != nullptr && isListed (ports->getInputDevices(), midiInput->getName());
    if (outputListed && inputListed && portsOpen())
    {
        timeCount = 0;
        listeners.call ([] (MIDIListener& l) { l.deviceConnected(); });
        return;
    }

    if (!outputListed)
        deviceName.clear(); // the next scan closes the output
    if (midiInput != nullptr && !inputListed)
        closeInput();
    // The count stops at the limit, so one loss is reported once: misses give 1, 2, 3 with the
    // report on 3, and later ones change nothing until a good tick resets it to 0. Starting
    // without a unit reports a disconnect in the same way.
    if (timeCount < kMissedTicksForDisconnect && ++timeCount == kMissedTicksForDisconnect)
    {
        // Cleared before the listeners are told, so that changes they make to the model are not
        // sent by the encoders.
        synced = false;
        // The next unit plugged in may listen on another channel: until it sends on one, its
        // channel setting counts.
        if (auto* library = PresetManager::presetManager.load())
            library->globalParam.learnedMidiChannel = -1;
        listeners.call ([] (MIDIListener& l) { l.deviceDisconnected(); });
    }
}

size_t MIDIManager::queuedMessages() const
{
    const juce::ScopedLock sl (queueLock);
    return pending.size();
}

bool MIDIManager::portsOpen() const
{
    const juce::ScopedLock sl (outputLock);
    return midiInput != nullptr && midiOutput != nullptr;
}

//==============================================================================
void MIDIManager::handleIncomingMidiMessage (MidiInputPort* source, const juce::MidiMessage& message)
{
    // The null test is needed on its own, because liveInput is null too while no input is open.
    if (source == nullptr || source != liveInput.load())
        return;
    {
        const juce::ScopedLock sl (queueLock);
        pending.push (message);
    }
    // Triggers that come before the handler has run merge into one call, which is why
    // processPendingMessages() works through a count and not a single message.
    triggerAsyncUpdate();
}

void MIDIManager::handleAsyncUpdate()
{
    closeRetiredInputs();
    processPendingMessages();
}

void MIDIManager::processPendingMessages()
{
    // One message at a time from the front, so a listener that runs a modal loop (and with it this
    // handler again) cannot reorder what the unit sent. Only what is queued now: a unit that keeps
    // sending must not keep the message thread from everything else (later arrivals trigger again).
    size_t budget = 0, dropped = 0;
    {
        const juce::ScopedLock sl (queueLock);
        budget = pending.size();
        dropped = pending.takeDropped();
    }
    if (dropped > 0 && dumpTraffic)
        dump ("input queue full: " + std::to_string (dropped) + " messages of the unit dropped\n");
    // If five messages are queued and the first opens a modal loop, the nested run may take the
    // other four; the outer loop then finds the queue empty and returns.
    for (; budget > 0; --budget)
    {
        // Constructed, never assigned: JUCE 7.0.5's move assignment leaks a heap-held message.
        std::optional<juce::MidiMessage> message;
        {
            // Released before the message is decoded, so the input thread can go on queueing while
            // listeners run.
            const juce::ScopedLock sl (queueLock);
            if (!pending.popOldest (message))
                return;
        }
        handleUnitMessage (*message);
    }
}

void MIDIManager::handleUnitMessage (const juce::MidiMessage& message)
{
    if (dumpTraffic)
        dump (MIDIHelper::formatReceived (message));

    // An empty message gets status 0, which no branch below takes.
    const auto status = message.getRawDataSize() > 0 ? message.getRawData()[0] : 0;
    // Control changes (0xB0 to 0xBF) and program changes (0xC0 to 0xCF) on all 16 channels; other
    // channel messages, such as notes, are ignored.
    if (status >= 0xB0 && status <= 0xCF)
    {
        channelMessageDeal (message);
    }
    else if (status == 0xF0)
    {
        if (MIDIHelper::isUpdateFrame (message))
            listeners.call ([&message] (MIDIListener& l) { l.handleMessage (message); });
        else if (MIDIHelper::isParameterFrame (message))
        {
            if (MIDIHelper::commandOf (message) == wire::kCommandRead)
                sysExRequestDeal (message);
            else
                sysExSendDeal (message);
        }
    }
}

//==============================================================================
void MIDIManager::scanIfEmptyOnMessageThread()
{
    // Off the message thread nothing scans, and deviceName is not even read there.
    if (onMessageThread() && deviceName.isEmpty())
        scanAndSetMidiDevice();
}

bool MIDIManager::sendPrebuilt (const juce::MidiMessage& message, const char* dumpLabel)
{
    const juce::ScopedLock sl (outputLock);
    // Checked under the same lock as the send, so the output cannot be closed in between. With
    // either port closed the message is dropped, not kept for later.
    if (midiInput == nullptr || midiOutput == nullptr)
        return false;
    if (dumpTraffic)
        dump (MIDIHelper::formatSent (message, dumpLabel));
    midiOutput->sendMessageNow (message);
    return true;
}

void MIDIManager::sendControlMessage (int controller, int value, int)
{
    scanIfEmptyOnMessageThread();
    const auto channel = PresetManager::instance()->globalParam.sendChannel() & 0x0F;
    // Values are masked, not clamped: 127 stays 127, but 128 would go out as 0.
    sendPrebuilt (juce::MidiMessage (0xB0 | channel, controller & 0x7F, value & 0x7F));
}

void MIDIManager::sendSelectPathMessage (int channel, int program)
{
    scanIfEmptyOnMessageThread();
    // The channel comes from the caller here, not from the global settings: channel 2 and program
    // 5 give the bytes 0xC2 0x05.
    sendPrebuilt (juce::MidiMessage (0xC0 | (channel & 0x0F), program & 0x7F));
}

void MIDIManager::sendRequestDataMsg (unsigned int address)
{
    sendRequestDataMsg (address, {}, 0);
}

void MIDIManager::sendRequestDataMsg (unsigned int address, const juce::Array<uint8>& payload, int count)
{
    scanIfEmptyOnMessageThread();
    sendPrebuilt (MIDIHelper::createRequestMsg (address, payload, count));
}

void MIDIManager::sendDataMsg (unsigned int address, const juce::Array<uint8>& data, int count)
{
    scanIfEmptyOnMessageThread();
    sendPrebuilt (MIDIHelper::createSendDataMsg (address, data, count));
}

void MIDIManager::dump (const std::string& text)
{
    // Flushed at once: a script reading a pipe sees each frame as it goes, and none is left in the
    // buffer when the program is ended.
    std::fwrite (text.data(), 1, text.size(), stdout);
    std::fflush (stdout);
}
