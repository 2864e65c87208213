/*
 * Checks that changes made on a patch, its control block, the global settings and the tuner reach
 * the installed change sender, and only when they should. A recording sender puts itself in place,
 * logs each call as a word and a type number, and restores the sender before it when destroyed.
 * The installed sender is shared by the whole program, so recorders must end in the reverse order
 * of their creation.
 */
#include "model/ChangeSender.h"
#include "model/ControllAndEXPParam.h"
#include "model/GlobalParam.h"
#include "model/PresetModel.h"
#include "model/Tuner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
/** Records what reaches it; installed for its lifetime, then the sender it replaced is back. */
class RecordingSender : public ChangeSender
{
public:
    RecordingSender() { installChangeSender (this); }
    ~RecordingSender() override { installChangeSender (previous); }

    bool inStep() const override { return step; }
    void sendPatchChange (const PresetModel& patch, PresetParamChangedType type,
                          const juce::Array<juce::uint8>&) override
    {
        log.push_back ("patch " + std::to_string (type) + (&patch == expectedPatch ? "" : " (other patch)"));
    }
    void sendCtrlExpChange (const ControllAndEXPParam&, ControllAndEXPParamType type) override
    {
        log.push_back ("block " + std::to_string (type));
    }
    void sendGlobalChange (const GlobalParam&, GlobalParamType type) override
    {
        log.push_back ("global " + std::to_string (type));
    }
    void sendTunerChange (const Tuner&, TunerParamType type) override
    {
        log.push_back ("tuner " + std::to_string (type));
    }

    bool step = true;
    const PresetModel* expectedPatch = nullptr;
    std::vector<std::string> log;
    // Default member initialisers run before the constructor body, so this holds the earlier
    // sender and not this object.
    ChangeSender* const previous = changeSender();
};
} // namespace

TEST (ChangeSender, EncodersReachTheInstalledSenderOnlyInStep)
{
    PresetModel patch;
    GlobalParam global;
    Tuner tuner;
    juce::Array<juce::uint8> bytes{1};
    const auto editEverything = [&]
    {
        patch.valueChanged (CHANGE_PARAM_AMP, bytes);
        patch.ctrlAndExp->valueChanged (CTRL_MODE);
        global.valueChanged (GLOBAL_TEMPO);
        tuner.valueChanged (TUNER_MODE);
    };

    RecordingSender sender;
    sender.expectedPatch = &patch;
    editEverything();
    EXPECT_EQ (sender.log, (std::vector<std::string>{"patch 20", "block 9", "global 6", "tuner 1"}));

    sender.log.clear();
    sender.step = false;
    editEverything();
    EXPECT_TRUE (sender.log.empty());

    sender.step = true;
    // Muting silences only the patch's own changes; its control block still reports, as do the
    // global settings and the tuner.
    patch.muted = true;
    editEverything();
    EXPECT_EQ (sender.log, (std::vector<std::string>{"block 9", "global 6", "tuner 1"}));
}

TEST (ChangeSender, RemovingASenderThatIsNotInstalledKeepsTheInstalledOne)
{
    RecordingSender first;
    RecordingSender second; // replaces the first
    removeChangeSender (&first);
    EXPECT_EQ (changeSender(), &second);
    // Removal leaves no sender at all and does not bring back the first one. The destructors do
    // that afterwards.
    removeChangeSender (&second);
    EXPECT_EQ (changeSender(), nullptr);
}
