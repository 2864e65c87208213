#pragma once

// Where the model's encoders send a change. The encoders (PresetModel::valueChanged,
// ControllAndEXPParam::valueChanged, GlobalParam::valueChanged, Tuner::valueChanged) keep the
// model's rules: the muted flag, who is told and when. The installed sender knows the unit: whether
// the link is in step, and which message a change becomes. The device link installs its sender
// while it exists; tests may install their own. Installed, removed and called on the message thread.

#include <juce_core/juce_core.h>

#include "model/Enums.h"

class ControllAndEXPParam;
class GlobalParam;
class PresetModel;
class Tuner;

class ChangeSender
{
public:
    virtual ~ChangeSender() = default;

    /** The unit is connected and in step with the editor: a change may go out now. */
    virtual bool inStep() const = 0;

    /** A module edit of a patch: a switch, an effect, a parameter or the chain order. */
    virtual void sendPatchChange (const PresetModel& patch, PresetParamChangedType type,
                                  const juce::Array<juce::uint8>& bytes) = 0;
    /** One field of a CTRL/EXP block. */
    virtual void sendCtrlExpChange (const ControllAndEXPParam& block, ControllAndEXPParamType type) = 0;
    /** One global setting. */
    virtual void sendGlobalChange (const GlobalParam& global, GlobalParamType type) = 0;
    /** One tuner setting. */
    virtual void sendTunerChange (const Tuner& tuner, TunerParamType type) = 0;
};

/** The installed sender; null when none is (changes then stay in the model). */
ChangeSender* changeSender();
/** Installs a sender in place of any other. */
void installChangeSender (ChangeSender* sender);
/** Removes the sender when it is the installed one; another installed sender stays. */
void removeChangeSender (const ChangeSender* sender);
