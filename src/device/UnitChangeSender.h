#pragma once

// The device link's half of the model's encoders (model/ChangeSender.h): which message each change
// becomes and its sending. Addresses and payload sizes come from the address map; frames from the
// frame builder; module switches, the CTRL state, EXP 1, the drum-on and screen-lock flags go out as
// control changes. MIDIManager owns one and installs it for its lifetime.

#include "model/ChangeSender.h"

class MIDIManager;

class UnitChangeSender : public ChangeSender
{
public:
    explicit UnitChangeSender (MIDIManager& link);

    /** The link's `synced` flag. */
    bool inStep() const override;
    void sendPatchChange (const PresetModel& patch, PresetParamChangedType type,
                          const juce::Array<juce::uint8>& bytes) override;
    void sendCtrlExpChange (const ControllAndEXPParam& block, ControllAndEXPParamType type) override;
    void sendGlobalChange (const GlobalParam& global, GlobalParamType type) override;
    void sendTunerChange (const Tuner& tuner, TunerParamType type) override;

private:
    MIDIManager& link;
};
