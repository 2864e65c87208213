#include "device/MidiPortBackend.h"

#include <juce_audio_devices/juce_audio_devices.h>

namespace
{
juce::Array<MidiPortInfo> toPortInfos (const juce::Array<juce::MidiDeviceInfo>& devices)
{
    juce::Array<MidiPortInfo> infos;
    for (const auto& device : devices)
        infos.add ({device.name, device.identifier});
    return infos;
}

class JuceOutputPort final : public MidiOutputPort
{
public:
    explicit JuceOutputPort (std::unique_ptr<juce::MidiOutput> output)
        : port (std::move (output))
    {
    }
    juce::String getName() const override { return port->getName(); }
    void sendMessageNow (const juce::MidiMessage& message) override { port->sendMessageNow (message); }

private:
    std::unique_ptr<juce::MidiOutput> port;
};

class JuceInputPort final : public MidiInputPort, private juce::MidiInputCallback
{
public:
    JuceInputPort (const juce::String& identifier, MidiInputPortCallback& receiver)
        : callback (receiver)
        , port (juce::MidiInput::openDevice (identifier, this))
    {
    }
    ~JuceInputPort() override { stop(); }

    bool isOpen() const { return port != nullptr; }
    juce::String getName() const override { return port->getName(); }
    void start() override { port->start(); }
    void stop() override { port->stop(); }

private:
    void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message) override
    {
        callback.handleIncomingMidiMessage (this, message);
    }

    MidiInputPortCallback& callback;
    std::unique_ptr<juce::MidiInput> port;
};

class JuceMidiBackend final : public MidiPortBackend
{
public:
    juce::Array<MidiPortInfo> getOutputDevices() override
    {
        return toPortInfos (juce::MidiOutput::getAvailableDevices());
    }
    juce::Array<MidiPortInfo> getInputDevices() override
    {
        return toPortInfos (juce::MidiInput::getAvailableDevices());
    }

    std::unique_ptr<MidiOutputPort> openOutput (const juce::String& identifier) override
    {
        auto output = juce::MidiOutput::openDevice (identifier);
        if (output == nullptr)
            return nullptr;
        return std::make_unique<JuceOutputPort> (std::move (output));
    }

    std::unique_ptr<MidiInputPort> openInput (const juce::String& identifier, MidiInputPortCallback& callback) override
    {
        auto input = std::make_unique<JuceInputPort> (identifier, callback);
        if (!input->isOpen())
            return nullptr;
        return input;
    }
};
} // namespace

std::unique_ptr<MidiPortBackend> createJuceMidiBackend()
{
    return std::make_unique<JuceMidiBackend>();
}
