// The four encoders: the model's half of turning one change into the message that tells the unit.
// The installed ChangeSender decides whether the link is in step and builds and sends the message.
//
// The patch encoder does nothing at all while the patch is muted or the link is not in step; in step
// it tells the patch's listeners first and then sends. The CTRL/EXP encoder tells its listeners in
// every case and sends only in step. The global and tuner encoders send only in step. Listeners are
// told the last registered first. A dropped change is never sent later.

#include "model/ChangeSender.h"
#include "model/ControllAndEXPParam.h"
#include "model/GlobalParam.h"
#include "model/PresetModel.h"
#include "model/Tuner.h"

namespace
{
ChangeSender* senderInStep()
{
    auto* sender = changeSender();
    return sender != nullptr && sender->inStep() ? sender : nullptr;
}
} // namespace

void PresetModel::valueChanged (PresetParamChangedType type, juce::Array<juce::uint8>& bytes)
{
    if (muted)
        return;
    auto* sender = senderInStep();
    if (sender == nullptr)
        return;
    tellPresetListeners (listeners);
    sender->sendPatchChange (*this, type, bytes);
}

void ControllAndEXPParam::valueChanged (ControllAndEXPParamType type)
{
    tellPresetListeners (listeners);
    if (auto* sender = senderInStep())
        sender->sendCtrlExpChange (*this, type);
}

void GlobalParam::valueChanged (GlobalParamType type)
{
    if (auto* sender = senderInStep())
        sender->sendGlobalChange (*this, type);
}

void Tuner::valueChanged (TunerParamType type)
{
    if (auto* sender = senderInStep())
        sender->sendTunerChange (*this, type);
}
