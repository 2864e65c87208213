#include "device/MidiPortBackend.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <cstdio>

#if JUCE_LINUX && JUCE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace
{
#if JUCE_LINUX && JUCE_ALSA
void ignoreAlsaError (const char*, int, const char*, int, const char*, ...) {}
#endif

/** Whether the system's MIDI service can be reached. On Linux it is the ALSA sequencer, whose
    library writes every failed open to standard error: the framework opens it for each port list,
    so the probe opens it once with the library's messages off. Message thread. */
bool midiSystemPresent()
{
#if JUCE_LINUX && JUCE_ALSA
    snd_lib_error_set_handler (ignoreAlsaError);
    snd_seq_t* sequencer = nullptr;
    const bool opened = snd_seq_open (&sequencer, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) == 0;
    if (opened)
        snd_seq_close (sequencer);
    snd_lib_error_set_handler (nullptr);
    return opened;
#else
    return true;
#endif
}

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

// Without a MIDI system the lists are empty, and this is said once on standard error; the watch
// keeps asking quietly and finds the ports once the system is there. The system is probed before
// each list until one has ports, and again after a list comes back empty.
class JuceMidiBackend final : public MidiPortBackend
{
public:
    juce::Array<MidiPortInfo> getOutputDevices() override
    {
        return listed ([] { return juce::MidiOutput::getAvailableDevices(); });
    }
    juce::Array<MidiPortInfo> getInputDevices() override
    {
        return listed ([] { return juce::MidiInput::getAvailableDevices(); });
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

private:
    template <typename List> juce::Array<MidiPortInfo> listed (List list)
    {
        if (!systemSeen)
        {
            if (!midiSystemPresent())
            {
                if (!absenceTold)
                    std::fputs ("No MIDI system: the ALSA sequencer cannot be opened. The editor keeps "
                                "looking for the unit and connects once the system is there.\n",
                                stderr);
                absenceTold = true;
                return {};
            }
            absenceTold = false;
        }
        auto ports = toPortInfos (list());
        systemSeen = !ports.isEmpty();
        return ports;
    }

    bool systemSeen = false;
    bool absenceTold = false;
};
} // namespace

std::unique_ptr<MidiPortBackend> createJuceMidiBackend()
{
    return std::make_unique<JuceMidiBackend>();
}
