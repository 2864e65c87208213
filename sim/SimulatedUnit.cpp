#include "sim/SimulatedUnit.h"

namespace sim
{
using Kind = VirtualMidiPorts::Kind;

SimulatedUnit::SimulatedUnit()
    : SimulatedUnit (defaultOptions())
{
}

SimulatedUnit::SimulatedUnit (Options unitOptions)
    : options (std::move (unitOptions))
    , virtualPorts (std::make_shared<VirtualMidiPorts>())
{
    virtualPorts->addPort (Kind::output, options.outputName, outputId,
                           [this] (const juce::MidiMessage& message) { receiveFromEditor (message); });
    virtualPorts->addPort (Kind::input, options.inputName, inputId);
    if (!options.plugged)
        unplug();
    store[0x500] = {1, (uint8)options.modelIndex};
    store[0x501] = {1, 0, 1};
    thread = std::thread ([this] { run(); });
}

SimulatedUnit::~SimulatedUnit()
{
    // The editor may still hold the ports open: from now on they lead nowhere.
    virtualPorts->setReceiver (outputId, {});
    unplug();
    {
        const std::lock_guard<std::mutex> guard (lock);
        quit = true;
    }
    wake.notify_all();
    thread.join();
}

void SimulatedUnit::plug()
{
    setOutputListed (true);
    setInputListed (true);
}

void SimulatedUnit::unplug()
{
    setOutputListed (false);
    setInputListed (false);
}

void SimulatedUnit::setOutputListed (bool listed)
{
    virtualPorts->setListed (Kind::output, outputId, listed);
}

void SimulatedUnit::setInputListed (bool listed)
{
    virtualPorts->setListed (Kind::input, inputId, listed);
}

void SimulatedUnit::setOutputRefusesOpen (bool refuses)
{
    virtualPorts->setRefusesOpen (Kind::output, outputId, refuses);
}

void SimulatedUnit::setInputRefusesOpen (bool refuses)
{
    virtualPorts->setRefusesOpen (Kind::input, inputId, refuses);
}

void SimulatedUnit::setLatencyMs (int milliseconds)
{
    const std::lock_guard<std::mutex> guard (lock);
    latency = std::chrono::milliseconds (milliseconds);
}

void SimulatedUnit::dropNext (int n)
{
    const std::lock_guard<std::mutex> guard (lock);
    toDrop = n;
}

void SimulatedUnit::corruptNext (int n)
{
    const std::lock_guard<std::mutex> guard (lock);
    toCorrupt = n;
}

void SimulatedUnit::duplicateNext (int n)
{
    const std::lock_guard<std::mutex> guard (lock);
    toDuplicate = n;
}

void SimulatedUnit::delayNext (int n, int milliseconds)
{
    const std::lock_guard<std::mutex> guard (lock);
    toDelay = n;
    extraDelay = std::chrono::milliseconds (milliseconds);
}

void SimulatedUnit::spareNext (int n)
{
    const std::lock_guard<std::mutex> guard (lock);
    toSpare = n;
}

bool SimulatedUnit::faultsPending() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return toDrop > 0 || toCorrupt > 0 || toDuplicate > 0 || toDelay > 0;
}

void SimulatedUnit::setSilent (bool isSilent)
{
    const std::lock_guard<std::mutex> guard (lock);
    silent = isSilent;
    if (!isSilent)
        silencingQuestion = nullptr;
}

void SimulatedUnit::silenceFrom (std::function<bool (const juce::MidiMessage&)> question)
{
    const std::lock_guard<std::mutex> guard (lock);
    silencingQuestion = std::move (question);
}

//==============================================================================
std::vector<juce::MidiMessage> SimulatedUnit::log() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return received;
}

void SimulatedUnit::clearLog()
{
    const std::lock_guard<std::mutex> guard (lock);
    received.clear();
}

bool SimulatedUnit::waitUntilIdle (int timeoutMs)
{
    std::unique_lock<std::mutex> guard (lock);
    return idle.wait_for (guard, std::chrono::milliseconds (timeoutMs), [this] { return idleLocked(); });
}

std::chrono::duration<double> SimulatedUnit::idleTime() const
{
    const std::lock_guard<std::mutex> guard (lock);
    auto total = idleTotal;
    if (idleSince)
        total += Clock::now() - *idleSince;
    return total;
}

void SimulatedUnit::endIdleLocked (Clock::time_point now)
{
    if (idleSince)
        idleTotal += now - *idleSince;
    idleSince.reset();
}

void SimulatedUnit::sendToEditor (const juce::MidiMessage& message)
{
    {
        const std::lock_guard<std::mutex> guard (lock);
        if (silent)
            return;
        const bool spared = toSpare > 0;
        if (spared)
            --toSpare;
        if (!spared && toDrop > 0)
        {
            --toDrop;
            return;
        }
        // A corrupted copy is built, never assigned: JUCE 7.0.5's move assignment leaks.
        std::vector<uint8> bytes (message.getRawData(), message.getRawData() + message.getRawDataSize());
        if (!spared && toCorrupt > 0 && bytes.size() >= 3)
        {
            --toCorrupt;
            bytes[bytes.size() - 2] ^= 1;
        }
        const bool twice = !spared && toDuplicate > 0;
        if (twice)
            --toDuplicate;
        const bool held = !spared && toDelay > 0;
        if (held)
            --toDelay;
        const juce::MidiMessage sent (bytes.data(), (int)bytes.size(), message.getTimeStamp());
        // An answer is due the latency after its question reached the unit, however long the
        // unit's thread took to wake; a message of the unit's own the latency after now. Never
        // earlier than what is already queued: the unit's messages keep their order.
        const auto now = Clock::now();
        const bool answering = handlingArrived && std::this_thread::get_id() == runner;
        auto due = (answering ? *handlingArrived : now) + latency + (held ? extraDelay : Clock::duration{});
        if (!outgoing.empty())
            due = std::max (due, outgoing.back().due);
        endIdleLocked (now);
        outgoing.push_back ({due, sent});
        if (twice)
            outgoing.push_back ({due, juce::MidiMessage (bytes.data(), (int)bytes.size(), message.getTimeStamp())});
    }
    wake.notify_all();
}

void SimulatedUnit::sendFrameToEditor (uint8 command, uint32 address, const juce::Array<uint8>& payload)
{
    sendToEditor (MIDIHelper::createFrame (options.modelIndex, command, address, payload, payload.size()));
}

void SimulatedUnit::setValue (uint32 address, const juce::Array<uint8>& payload)
{
    const std::lock_guard<std::mutex> guard (lock);
    store[address] = payload;
}

std::optional<juce::Array<juce::uint8>> SimulatedUnit::value (uint32 address) const
{
    const std::lock_guard<std::mutex> guard (lock);
    const auto found = store.find (address);
    if (found == store.end())
        return std::nullopt;
    return found->second;
}

void SimulatedUnit::addHandler (Handler handler)
{
    const std::lock_guard<std::mutex> guard (lock);
    handlers.push_back (std::move (handler));
}

//==============================================================================
void SimulatedUnit::receiveFromEditor (const juce::MidiMessage& message)
{
    {
        const std::lock_guard<std::mutex> guard (lock);
        received.push_back (message);
        if (silencingQuestion && silencingQuestion (message))
        {
            silent = true;
            silencingQuestion = nullptr;
        }
        const auto now = Clock::now();
        endIdleLocked (now);
        incoming.push_back ({now, message});
    }
    wake.notify_all();
}

void SimulatedUnit::run()
{
    std::unique_lock<std::mutex> guard (lock);
    runner = std::this_thread::get_id();
    while (!quit)
    {
        if (!incoming.empty())
        {
            const auto arrived = incoming.front().arrived;
            const auto message = std::move (incoming.front().message);
            incoming.pop_front();
            busy = true;
            handlingArrived = arrived;
            guard.unlock();
            handle (message);
            guard.lock();
            handlingArrived.reset();
            busy = false;
        }
        else if (!outgoing.empty() && outgoing.front().due <= Clock::now())
        {
            auto message = std::move (outgoing.front().message);
            outgoing.pop_front();
            busy = true;
            guard.unlock();
            virtualPorts->deliver (inputId, message);
            guard.lock();
            busy = false;
        }
        else
        {
            if (idleLocked())
            {
                if (!idleSince)
                    idleSince = Clock::now();
                idle.notify_all();
            }
            if (outgoing.empty())
                wake.wait (guard);
            else
                wake.wait_until (guard, outgoing.front().due);
        }
    }
}

void SimulatedUnit::handle (const juce::MidiMessage& message)
{
    std::vector<Handler> current;
    {
        const std::lock_guard<std::mutex> guard (lock);
        current = handlers;
    }
    for (auto it = current.rbegin(); it != current.rend(); ++it)
        if ((*it) (*this, message))
            return;
    handleWithStore (message);
}

void SimulatedUnit::handleWithStore (const juce::MidiMessage& message)
{
    if (!MIDIHelper::isParameterFrame (message))
        return;
    const auto address = MIDIHelper::addressOf (message);
    if (MIDIHelper::commandOf (message) == wire::kCommandData)
    {
        juce::Array<uint8> payload;
        for (int n = 1; n <= MIDIHelper::payloadSize (message); ++n)
            payload.add ((uint8)MIDIHelper::payloadByte (message, n));
        setValue (address, payload);
    }
    else if (MIDIHelper::commandOf (message) == wire::kCommandRead)
    {
        if (auto stored = value (address))
            sendFrameToEditor (wire::kCommandData, address, *stored);
    }
}
} // namespace sim
