// Connecting, reading the unit, and the ways a read is interrupted: the unit unplugged in the
// middle of it, and a factory reset on the unit while the editor is shown.

#include "Session.h"

#include "device/RequestPreset.h"
#include "model/PresetManager.h"
#include "sim/SimReports.h"

using acceptance::EditorSession;
using acceptance::waitFor;

namespace
{
class ReadScenario : public EditorSession
{
};
} // namespace

TEST_F (ReadScenario, ConnectingReadsEveryPatchOfTheUnitIntoTheEditor)
{
    connectAndRead();
    EXPECT_TRUE (boxes.notices.empty()) << boxes.noticeLines().joinIntoString ("; ");
    EXPECT_TRUE (boxes.asked.empty());
    // The editor shows the patch the unit plays: its edit buffer, loaded from user patch 8.
    const auto& current = *PresetManager::instance()->currentPreset;
    EXPECT_EQ (current.name, "U8");
    EXPECT_EQ (current.presetsType, PRESETS_USER);
    EXPECT_EQ (current.ID, 7);
    expectUnitMatchesEditor();
}

namespace
{
struct UnplugMoment
{
    const char* name;
    int step; // the read's step at which the cable goes
};

void PrintTo (const UnplugMoment& m, std::ostream* os)
{
    *os << m.name;
}

class UnpluggedRead : public EditorSession, public ::testing::WithParamInterface<UnplugMoment>
{
};

/** The read's step that a question of the editor asks for; -1 for every other message. */
int readStepAskedBy (const juce::MidiMessage& message)
{
    if (!MIDIHelper::isParameterFrame (message) || MIDIHelper::commandOf (message) != wire::kCommandRead)
        return -1;
    switch (MIDIHelper::addressOf (message))
    {
        case 0x20900:
            return RequestPreset::kGlobalStep;
        case 0x20700:
            return RequestPreset::kFirstIRStep + MIDIHelper::payloadByte (message, 1);
        case 0x20800:
            return (MIDIHelper::payloadByte (message, 1) == 0 ? RequestPreset::kFirstFactoryStep
                                                              : RequestPreset::kFirstUserStep) +
                   MIDIHelper::payloadByte (message, 2);
        case 0x20A00:
            return RequestPreset::kEditBufferStep;
        default:
            return -1;
    }
}
} // namespace

TEST_P (UnpluggedRead, LeavesNothingRunningAndTheNextConnectionReadsEverything)
{
    // The cable goes while the question of the step is on its way: the read waits at that step,
    // however short the step would be.
    const int step = GetParam().step;
    unit.silenceFrom ([step] (const juce::MidiMessage& m) { return readStepAskedBy (m) == step; });
    startEditor();
    const auto asked = [this, step]
    {
        const auto log = unit.log();
        return std::any_of (log.begin(), log.end(), [step] (const auto& m) { return readStepAskedBy (m) == step; });
    };
    ASSERT_TRUE (waitFor (
        [&] { return controller->requestPreset != nullptr && controller->requestPreset->step >= step && asked(); },
        "the read reaching its step"));
    unplugAndWaitForDisconnectedScreen();
    EXPECT_TRUE (waitFor ([this]
                          { return controller->requestPreset == nullptr && controller->getPresetsThread == nullptr; },
                          "the read and its window gone"));
    EXPECT_TRUE (controller->mainView == nullptr || !controller->mainView->isVisible());

    // The patches change on the unit meanwhile; the next connection reads them whole.
    auto changed = content;
    std::swap (changed.records[3], changed.records[150]);
    changed.records[3][0] = 0, changed.records[3][1] = 3;
    changed.records[150][0] = 1, changed.records[150][1] = 150 - 99;
    content = changed;
    serve (content);

    unit.setSilent (false);
    plugIn();
    ASSERT_TRUE (waitFor ([this] { return editorShown(); }, "the editor screen after the second read"));
    EXPECT_TRUE (boxes.notices.empty()) << boxes.noticeLines().joinIntoString ("; ");
    expectUnitMatchesEditor();
}

INSTANTIATE_TEST_SUITE_P (Moments, UnpluggedRead,
                          ::testing::Values (UnplugMoment{"AtTheGlobalBlock", 0}, UnplugMoment{"AmongTheIRNames", 4},
                                             UnplugMoment{"AmongTheFactoryPatches", 40},
                                             UnplugMoment{"AmongTheUserPatches", 150},
                                             UnplugMoment{"AtTheEditBuffer", 209}),
                          [] (const auto& p) { return std::string (p.param.name); });

TEST_F (ReadScenario, FactoryResetOnTheUnitIsReadIntoTheEditor)
{
    connectAndRead();

    // The user resets the unit from its own panel: it reports the start, restores its patches and
    // reports the end.
    sim::sendReport (unit, 0x20608, {0});
    ASSERT_TRUE (waitFor ([this] { return controller->getPresetsThread != nullptr; }, "the reset's window"));
    auto reset = acceptance::UnitContent::distinct();
    for (int i = 0; i < 99; ++i)
    {
        auto& user = reset.records[size_t (99 + i)];
        user = reset.records[size_t (i)]; // the user bank back to the factory patches
        user[0] = 1;
    }
    reset.editBuffer = reset.records[99 + 7];
    content = reset;
    serve (content);
    sim::sendReport (unit, 0x20608, {100});

    ASSERT_TRUE (waitFor ([this] { return editorShown(); }, "the editor screen after the reset's read"));
    EXPECT_TRUE (boxes.notices.empty()) << boxes.noticeLines().joinIntoString ("; ");
    EXPECT_EQ (PresetManager::instance()->userPresets[7]->name, "F8");
    expectUnitMatchesEditor();
}
