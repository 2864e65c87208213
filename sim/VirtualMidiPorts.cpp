#include "sim/VirtualMidiPorts.h"

namespace sim
{
/** What an open editor input shares with deliver(): its callback, guarded so that stop() returns
    only once no delivery runs. */
struct VirtualMidiPorts::InputEndpoint
{
    std::mutex deliveryLock;
    MidiInputPortCallback* callback = nullptr;
    MidiInputPort* port = nullptr;
    bool started = false;
};

class VirtualMidiPorts::OutputPort final : public MidiOutputPort
{
public:
    OutputPort (std::shared_ptr<VirtualMidiPorts> owner, juce::String portName, juce::String portId)
        : ports (std::move (owner))
        , name (std::move (portName))
        , identifier (std::move (portId))
    {
    }
    ~OutputPort() override { ports->closed (Kind::output, identifier); }

    juce::String getName() const override { return name; }
    void sendMessageNow (const juce::MidiMessage& message) override { ports->sendFromEditor (identifier, message); }

private:
    std::shared_ptr<VirtualMidiPorts> ports;
    juce::String name, identifier;
};

class VirtualMidiPorts::InputPort final : public MidiInputPort
{
public:
    InputPort (std::shared_ptr<VirtualMidiPorts> owner, juce::String portName, juce::String portId,
               std::shared_ptr<InputEndpoint> shared)
        : ports (std::move (owner))
        , name (std::move (portName))
        , identifier (std::move (portId))
        , endpoint (std::move (shared))
    {
        endpoint->port = this;
    }
    ~InputPort() override
    {
        stop();
        endpoint.reset();
        ports->closed (Kind::input, identifier);
    }

    juce::String getName() const override { return name; }
    void start() override
    {
        const std::lock_guard<std::mutex> guard (endpoint->deliveryLock);
        endpoint->started = true;
    }
    void stop() override
    {
        const std::lock_guard<std::mutex> guard (endpoint->deliveryLock);
        endpoint->started = false;
    }

private:
    std::shared_ptr<VirtualMidiPorts> ports;
    juce::String name, identifier;
    std::shared_ptr<InputEndpoint> endpoint;
};

class VirtualMidiPorts::Backend final : public MidiPortBackend
{
public:
    explicit Backend (std::shared_ptr<VirtualMidiPorts> owner)
        : ports (std::move (owner))
    {
    }

    juce::Array<MidiPortInfo> getOutputDevices() override { return ports->listed (Kind::output); }
    juce::Array<MidiPortInfo> getInputDevices() override { return ports->listed (Kind::input); }

    std::unique_ptr<MidiOutputPort> openOutput (const juce::String& identifier) override
    {
        const auto name = ports->claim (Kind::output, identifier, nullptr);
        if (!name)
            return nullptr;
        return std::make_unique<OutputPort> (ports, *name, identifier);
    }

    std::unique_ptr<MidiInputPort> openInput (const juce::String& identifier, MidiInputPortCallback& callback) override
    {
        auto endpoint = std::make_shared<InputEndpoint>();
        endpoint->callback = &callback;
        const auto name = ports->claim (Kind::input, identifier, endpoint);
        if (!name)
            return nullptr;
        return std::make_unique<InputPort> (ports, *name, identifier, endpoint);
    }

private:
    std::shared_ptr<VirtualMidiPorts> ports;
};

//==============================================================================
VirtualMidiPorts::Port* VirtualMidiPorts::find (Kind kind, const juce::String& identifier)
{
    auto& list = kind == Kind::output ? outputs : inputs;
    for (auto& port : list)
        if (port.identifier == identifier)
            return &port;
    return nullptr;
}

const VirtualMidiPorts::Port* VirtualMidiPorts::find (Kind kind, const juce::String& identifier) const
{
    return const_cast<VirtualMidiPorts*> (this)->find (kind, identifier);
}

std::optional<juce::String> VirtualMidiPorts::claim (Kind kind, const juce::String& identifier,
                                                     const std::shared_ptr<InputEndpoint>& endpoint)
{
    const std::lock_guard<std::mutex> guard (lock);
    auto* port = find (kind, identifier);
    if (port == nullptr || !port->listed || port->refuses)
        return std::nullopt;
    ++port->opens;
    ++port->openNow;
    if (endpoint != nullptr)
        port->endpoints.push_back (endpoint);
    return port->name;
}

void VirtualMidiPorts::addPort (Kind kind, const juce::String& name, const juce::String& identifier, Receiver receiver)
{
    const std::lock_guard<std::mutex> guard (lock);
    jassert (find (kind, identifier) == nullptr);
    Port port;
    port.name = name;
    port.identifier = identifier;
    port.receiver = std::move (receiver);
    (kind == Kind::output ? outputs : inputs).push_back (std::move (port));
}

void VirtualMidiPorts::setReceiver (const juce::String& outputIdentifier, Receiver receiver)
{
    const std::lock_guard<std::mutex> guard (lock);
    if (auto* port = find (Kind::output, outputIdentifier))
        port->receiver = std::move (receiver);
}

void VirtualMidiPorts::setListed (Kind kind, const juce::String& identifier, bool isListed)
{
    const std::lock_guard<std::mutex> guard (lock);
    if (auto* port = find (kind, identifier))
        port->listed = isListed;
}

void VirtualMidiPorts::setRefusesOpen (Kind kind, const juce::String& identifier, bool refuses)
{
    const std::lock_guard<std::mutex> guard (lock);
    if (auto* port = find (kind, identifier))
        port->refuses = refuses;
}

int VirtualMidiPorts::openCount (Kind kind, const juce::String& identifier) const
{
    const std::lock_guard<std::mutex> guard (lock);
    const auto* port = find (kind, identifier);
    return port != nullptr ? port->opens : 0;
}

bool VirtualMidiPorts::isOpen (Kind kind, const juce::String& identifier) const
{
    const std::lock_guard<std::mutex> guard (lock);
    const auto* port = find (kind, identifier);
    return port != nullptr && port->openNow > 0;
}

juce::Array<MidiPortInfo> VirtualMidiPorts::listed (Kind kind) const
{
    const std::lock_guard<std::mutex> guard (lock);
    juce::Array<MidiPortInfo> infos;
    for (const auto& port : kind == Kind::output ? outputs : inputs)
        if (port.listed)
            infos.add ({port.name, port.identifier});
    return infos;
}

void VirtualMidiPorts::sendFromEditor (const juce::String& identifier, const juce::MidiMessage& message)
{
    const std::lock_guard<std::mutex> guard (lock);
    const auto* port = find (Kind::output, identifier);
    // A vanished device swallows what is sent to it.
    if (port != nullptr && port->listed && port->receiver)
        port->receiver (message);
}

bool VirtualMidiPorts::deliver (const juce::String& inputIdentifier, const juce::MidiMessage& message)
{
    std::vector<std::shared_ptr<InputEndpoint>> targets;
    {
        const std::lock_guard<std::mutex> guard (lock);
        auto* port = find (Kind::input, inputIdentifier);
        if (port == nullptr || !port->listed)
            return false;
        for (auto& weak : port->endpoints)
            if (auto endpoint = weak.lock())
                targets.push_back (std::move (endpoint));
    }
    bool delivered = false;
    for (auto& endpoint : targets)
    {
        const std::lock_guard<std::mutex> guard (endpoint->deliveryLock);
        if (endpoint->started)
        {
            endpoint->callback->handleIncomingMidiMessage (endpoint->port, message);
            delivered = true;
        }
    }
    return delivered;
}

void VirtualMidiPorts::closed (Kind kind, const juce::String& identifier)
{
    const std::lock_guard<std::mutex> guard (lock);
    if (auto* port = find (kind, identifier))
    {
        --port->openNow;
        auto& endpoints = port->endpoints;
        endpoints.erase (std::remove_if (endpoints.begin(), endpoints.end(),
                                         [] (const std::weak_ptr<InputEndpoint>& e) { return e.expired(); }),
                         endpoints.end());
    }
}

std::unique_ptr<MidiPortBackend> VirtualMidiPorts::createBackend()
{
    return std::make_unique<Backend> (shared_from_this());
}
} // namespace sim
