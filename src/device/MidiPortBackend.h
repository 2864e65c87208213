#pragma once

// The seam between the device link and the system's MIDI ports. The editor uses the JUCE
// implementation (ALSA on Linux, CoreMIDI on macOS); the tests, benchmarks and the developer harness
// connect it to the simulated unit through an in-process implementation (sim/).

#include <juce_audio_basics/juce_audio_basics.h>

#include <memory>

class MidiInputPort;

/** A listed port: the name the system shows and the identifier that opens it. */
struct MidiPortInfo
{
    juce::String name;
    juce::String identifier;
};

/** Receives the messages of an open input port, on the port's own thread. */
class MidiInputPortCallback
{
public:
    virtual ~MidiInputPortCallback() = default;
    /** One complete message; called only between start() and stop() of the port. */
    virtual void handleIncomingMidiMessage (MidiInputPort* source, const juce::MidiMessage& message) = 0;
};

/** An open output port. */
class MidiOutputPort
{
public:
    virtual ~MidiOutputPort() = default;
    virtual juce::String getName() const = 0;
    /** Sends at once. Never calls back into the caller. */
    virtual void sendMessageNow (const juce::MidiMessage& message) = 0;
};

/** An open input port. Deleting it stops it first. */
class MidiInputPort
{
public:
    virtual ~MidiInputPort() = default;
    virtual juce::String getName() const = 0;
    virtual void start() = 0;
    /** After this returns the callback is not called again. */
    virtual void stop() = 0;
};

/** The system's MIDI ports. Lists and opens are called on the message thread. */
class MidiPortBackend
{
public:
    virtual ~MidiPortBackend() = default;
    /** The listed output ports in the system's order. */
    virtual juce::Array<MidiPortInfo> getOutputDevices() = 0;
    /** The listed input ports in the system's order. */
    virtual juce::Array<MidiPortInfo> getInputDevices() = 0;
    /** Null when the system refuses. */
    virtual std::unique_ptr<MidiOutputPort> openOutput (const juce::String& identifier) = 0;
    /** Null when the system refuses. The port starts stopped. */
    virtual std::unique_ptr<MidiInputPort> openInput (const juce::String& identifier,
                                                      MidiInputPortCallback& callback) = 0;
};

/** The system's ports through JUCE. */
std::unique_ptr<MidiPortBackend> createJuceMidiBackend();
