// The unit's control and program changes: the model field each one writes, the listener it tells,
// the patch selections, and the channel learned from them.

#include "ReportsTestSupport.h"

#include "model/PresetManager.h"
#include "sim/SimReports.h"

#include <functional>

using device_test::Bytes;
using reports_test::block;
using reports_test::current;
using reports_test::global;
using reports_test::library;
using reports_test::ReportsFixture;
using Calls = std::vector<std::string>;

namespace
{
// Feeds raw channel messages to the editor and compares the listener calls they cause. The stored
// patches get names made of bank letter and index, such as F6 or U98, so a test can tell from the
// name which patch is current.
class ChannelMessages : public ReportsFixture
{
protected:
    ChannelMessages() { reports_test::nameStoredPatches(); }

    Calls control (int controller, int value, int channel = 0) { return feed ({0xB0 | channel, controller, value}); }

    Calls program (int number, int channel = 0) { return feed ({0xC0 | channel, number}); }

    // Takes a zero-based index, while setCurrentPreset counts from one: select (1, 7) asks for 8
    // and gives the patch named U7.
    void select (int bank, int index)
    {
        ASSERT_TRUE (library().setCurrentPreset (bank != 0 ? PRESETS_USER : PRESETS_FACTORY, index + 1));
    }
};
} // namespace

TEST_F (ChannelMessages, ControllersWriteTheirFieldAndTellTheirOperation)
{
    struct Case
    {
        int controller;
        int value;
        // Reads the model field the controller writes, as an int so that switches and values share
        // one table. It is null where the case checks only the listener call.
        std::function<int()> field;
        int expected;
        Calls calls;
    };
    // Switches turn on from 64 upwards: 64 gives on for controller 49, and 63 gives off for
    // controller 48. The cases run in order on one model, so the later case for 48 finds the
    // switch already turned on by the earlier one and shows a real change.
    const Case cases[] = {
        {7, 88, [] { return current().volume; }, 88, {"currentVolumeChanged(88)"}},
        // The EXP 1 controller has the opposite sense of every other switch.
        {13, 0, [] { return (int)current().ctrlAndExp->exp1; }, 1, {"Exp1OnOrOff(true)"}},
        {13, 127, [] { return (int)current().ctrlAndExp->exp1; }, 0, {"Exp1OnOrOff(false)"}},
        {16, 1, nullptr, 0, {"quickKnob1MSB(1)"}},
        {17, 2, nullptr, 0, {"quickKnob1LSB(2)"}},
        {18, 3, nullptr, 0, {"quickKnob2MSB(3)"}},
        {19, 4, nullptr, 0, {"quickKnob2LSB(4)"}},
        {20, 5, nullptr, 0, {"quickKnob3MSB(5)"}},
        {21, 6, nullptr, 0, {"quickKnob3LSB(6)"}},
        {48, 127, [] { return (int)current().effects[MODULE_FX1]->switchOn; }, 1, {"moduleFX1OnOrOff(true)"}},
        {49, 64, [] { return (int)current().effects[MODULE_FX2]->switchOn; }, 1, {"moduleFX2OnOrOff(true)"}},
        {50, 127, [] { return (int)current().effects[MODULE_AMP]->switchOn; }, 1, {"moduleAMPOnOrOff(true)"}},
        {51, 127, [] { return (int)current().effects[MODULE_NR]->switchOn; }, 1, {"moduleNROnOrOff(true)"}},
        {52, 127, [] { return (int)current().effects[MODULE_CAB]->switchOn; }, 1, {"moduleCABOnOrOff(true)"}},
        {53, 127, [] { return (int)current().effects[MODULE_EQ]->switchOn; }, 1, {"moduleEQOnOrOff(true)"}},
        {54, 127, [] { return (int)current().effects[MODULE_FX3]->switchOn; }, 1, {"moduleFX3OnOrOff(true)"}},
        {55, 127, [] { return (int)current().effects[MODULE_DLY]->switchOn; }, 1, {"moduleDLYOnOrOff(true)"}},
        {56, 127, [] { return (int)current().effects[MODULE_RVB]->switchOn; }, 1, {"moduleRVBOnOrOff(true)"}},
        {48, 63, [] { return (int)current().effects[MODULE_FX1]->switchOn; }, 0, {"moduleFX1OnOrOff(false)"}},
        {57, 127, nullptr, 0, {"tunerOnOrOff(true)"}},
        {58, 127, [] { return (int)global().drumOn; }, 1, {"drumOnOrOff(true)"}},
        {59, 64, [] { return (int)library().drum.playing; }, 1, {"drumPlayOrStop(true)"}},
        {60, 120, [] { return library().drum.style; }, 120, {"drumStyle(120)"}}, // stored as received
        {61, 33, [] { return library().drum.volume; }, 33, {"drumVolume(33)"}},
        {72, 100, [] { return (int)current().ctrlAndExp->ctrlState; }, 1, {"CTRLOnOrOff(true)"}},
        {75, 9, nullptr, 0, {"tapTempo(9)"}},
        {76, 127, [] { return (int)global().screenLock; }, 1, {"screenLockOnOrOff(true)"}},
        {1, 5, nullptr, 0, {}}, // not in the table
    };
    for (const auto& c : cases)
    {
        // The message is fed here, so the field has to be read after this line.
        EXPECT_EQ (control (c.controller, c.value), c.calls) << "CC " << c.controller << " " << c.value;
        if (c.field)
        {
            EXPECT_EQ (c.field(), c.expected) << "CC " << c.controller << " " << c.value;
        }
    }
}

TEST_F (ChannelMessages, TempoHalvesMakeTheGlobalTempo)
{
    // The starting tempo shares neither half with the expected one, so both messages must take
    // effect: 1 * 128 + 16 = 144.
    global().tempo = 5000;
    EXPECT_EQ (control (73, 1), Calls{"tempoMSB(1)"});
    EXPECT_EQ (control (74, 16), Calls{"tempoLSB(16)"});
    EXPECT_EQ (global().tempo, 144);
}

TEST_F (ChannelMessages, EveryChannelMessageTeachesTheChannelAndKeepsTheSetting)
{
    // Controller 1 has no operation and program 120 selects no patch, yet both teach their
    // channel. The channel in the settings stays at 3 throughout.
    EXPECT_EQ (control (1, 0, 4), Calls{});
    EXPECT_EQ (global().learnedMidiChannel, 4);
    EXPECT_EQ (global().midiChannel, 3);
    EXPECT_EQ (program (120, 9), Calls{});
    EXPECT_EQ (global().learnedMidiChannel, 9);

    // A controller without its value byte does nothing else.
    const auto volume = current().volume;
    // Two bytes only, with channel 2 in the status byte. The channel is learned from the status
    // alone, but the volume must not be written from a value that never came.
    EXPECT_EQ (feed ({0xB2, 7}), Calls{});
    EXPECT_EQ (current().volume, volume);
    EXPECT_EQ (global().learnedMidiChannel, 2);
    // Moves the learned channel from 2 to 9. The setting and the learned channel then differ, so
    // the status byte sent below shows which of them is used.
    EXPECT_EQ (program (1, 9), Calls{"selectPatchChanged"});

    // The editor answers on the learned channel.
    unit.clearLog();
    manager->sendControlMessage (48, 127);
    ASSERT_TRUE (unit.waitUntilIdle());
    EXPECT_EQ (sent(), (std::vector<Bytes>{{0xB9, 48, 127}}));
}

TEST_F (ChannelMessages, BankAndProgramSelectAPatch)
{
    select (0, 0);
    // The bank select alone already changes the patch and is announced. The programs that follow
    // stay in the user bank, which is why their names begin with U.
    EXPECT_EQ (control (0, 1), Calls{"selectPatchChanged"});
    EXPECT_EQ (program (5), Calls{"selectPatchChanged"});
    EXPECT_EQ (current().name, "U5");
    EXPECT_EQ (global().currentPatch, 5);
    EXPECT_EQ (global().currentBank, 1);
    EXPECT_EQ (program (0), Calls{"selectPatchChanged"});
    EXPECT_EQ (current().name, "U0");
    // 98 is the last program that selects a patch; 99 and 127 are tried below as the first and
    // last of those that do not.
    EXPECT_EQ (program (98), Calls{"selectPatchChanged"});
    EXPECT_EQ (current().name, "U98");

    // Comparing the current preset itself, and not just the calls, shows that a silent program
    // change leaves the selection alone.
    const auto before = library().currentPreset;
    for (int number : {99, 127})
        EXPECT_EQ (program (number), Calls{}) << number;
    EXPECT_EQ (library().currentPreset, before);
}

TEST_F (ChannelMessages, BankAndPatchStepsStopAtTheEnds)
{
    struct Case
    {
        int bank;
        int index;
        int controller;
        std::string selected; // empty: no step
    };
    // Controllers 22 and 23 go to the factory and user bank and keep the index; 24 and 25 go one
    // patch down and up. At index 0 or 98 a step neither wraps round nor crosses into the other
    // bank, and a step to the bank already current does nothing.
    const Case cases[] = {
        {1, 7, 22, "F7"}, {0, 7, 22, ""}, {0, 7, 23, "U7"},   {1, 7, 23, ""},
        {0, 7, 24, "F6"}, {1, 0, 24, ""}, {1, 97, 25, "U98"}, {0, 98, 25, ""},
    };
    for (const auto& c : cases)
    {
        // Selecting anew for each case keeps it independent of where the previous step ended.
        select (c.bank, c.index);
        const auto before = library().currentPreset;
        // Sent with value 0, so a step happens even at the value that would turn a switch off.
        const auto calls = control (c.controller, 0);
        if (c.selected.empty())
        {
            EXPECT_EQ (calls, Calls{}) << c.controller << " at " << c.bank << "/" << c.index;
            EXPECT_EQ (library().currentPreset, before);
        }
        else
        {
            EXPECT_EQ (calls, Calls{"selectPatchChanged"}) << c.controller << " at " << c.bank << "/" << c.index;
            EXPECT_EQ (current().name.toStdString(), c.selected);
        }
    }
}

TEST_F (ChannelMessages, ControlChangesFromTheSimulatedUnitOnAnyChannel)
{
    // These messages take the way through the unit's thread and the queue instead of being fed
    // directly. The module switch must be handled before the selection, since it applies to the
    // patch that is current when it arrives.
    sim::sendControlChange (unit, 15, 52, 127);
    sim::sendProgramChange (unit, 15, 2);
    settle();
    EXPECT_EQ (log.calls, (Calls{"moduleCABOnOrOff(true)", "selectPatchChanged"}));
    // 15 is the highest channel a status byte can carry.
    EXPECT_EQ (global().learnedMidiChannel, 15);
}
