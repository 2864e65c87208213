#pragma once

// The in-process implementation of the MIDI port backend: ports that exist only in this process.
// Each output port forwards what the editor sends to a receiver; each input port receives what
// deliver() hands it. Ports can be listed and unlisted (plugged and unplugged) and can refuse to
// open, while the editor holds them open or not.

#include "device/MidiPortBackend.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace sim
{
class VirtualMidiPorts : public std::enable_shared_from_this<VirtualMidiPorts>
{
public:
    /** As the editor sees them: it sends to outputs and receives from inputs. */
    enum class Kind
    {
        output,
        input
    };

    /** Receives what the editor sends to an output port, on the sender's thread and under the
        ports' lock: it must not call back into the editor or into these ports. */
    using Receiver = std::function<void (const juce::MidiMessage&)>;

    /** Adds a listed port; the identifier must be unique within its kind. */
    void addPort (Kind kind, const juce::String& name, const juce::String& identifier, Receiver receiver = {});
    /** Replaces the receiver of an output port; an empty one drops what the editor sends. */
    void setReceiver (const juce::String& outputIdentifier, Receiver receiver);
    void setListed (Kind kind, const juce::String& identifier, bool listed);
    void setRefusesOpen (Kind kind, const juce::String& identifier, bool refuses);

    /** How often the port has been opened so far. */
    int openCount (Kind kind, const juce::String& identifier) const;
    /** Whether the editor holds the port open now. */
    bool isOpen (Kind kind, const juce::String& identifier) const;

    /** Hands a message to every started editor input open on the port, on the caller's thread.
        Returns whether one received it; an unlisted port receives nothing. */
    bool deliver (const juce::String& inputIdentifier, const juce::MidiMessage& message);

    /** A backend for MIDIManager on these ports; it keeps them alive. */
    std::unique_ptr<MidiPortBackend> createBackend();

    struct InputEndpoint;

private:
    class Backend;
    class OutputPort;
    class InputPort;

    struct Port
    {
        juce::String name;
        juce::String identifier;
        bool listed = true;
        bool refuses = false;
        int opens = 0;
        int openNow = 0;
        Receiver receiver;
        std::vector<std::weak_ptr<InputEndpoint>> endpoints;
    };

    Port* find (Kind kind, const juce::String& identifier);
    const Port* find (Kind kind, const juce::String& identifier) const;
    juce::Array<MidiPortInfo> listed (Kind kind) const;
    /** Counts an open of a listed port that does not refuse and gives its name; none otherwise. */
    std::optional<juce::String> claim (Kind kind, const juce::String& identifier,
                                       const std::shared_ptr<InputEndpoint>& endpoint);
    void sendFromEditor (const juce::String& identifier, const juce::MidiMessage& message);
    void closed (Kind kind, const juce::String& identifier);

    mutable std::mutex lock;
    std::vector<Port> outputs, inputs; // in the order the system lists them
};
} // namespace sim
