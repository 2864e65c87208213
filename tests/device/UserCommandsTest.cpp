// The user commands: every gesture's exact messages, written out here without the frame builder,
// under both models' headers and, where the patch decides the address, both patch families.
#include "DeviceTestSupport.h"

#include "device/ControllerMap.h"
#include "device/UserCommands.h"
#include "model/PresetManager.h"
#include "model/SizeDefine.h"

#include <functional>
#include <limits>

using device_test::Bytes;
using device_test::LinkFixture;

namespace
{
using device_test::unitFrame;

/** The name's characters, then zeros up to 16 bytes. */
Bytes nameBytes (const std::string& name)
{
    // The resize pads a short name with zeros and would cut a longer one. A name of exactly 16
    // characters therefore gets no closing zero, as "Twenty Character" shows below.
    Bytes bytes (name.begin(), name.end());
    bytes.resize (16, 0);
    return bytes;
}

// The head is taken by value, so the caller's bytes stay as they were and calls can be nested:
// slot bytes, then name, then a closing zero for a save.
Bytes join (Bytes head, const Bytes& tail)
{
    head.insert (head.end(), tail.begin(), tail.end());
    return head;
}

// The fixture's channel setting is 3: control changes 0xB2, program changes 0xC2.
Bytes control (int controller, int value)
{
    // The elements are plain ints, so a value outside the MIDI range would show up unchanged in
    // the expected bytes instead of being wrapped.
    return {0xB2, controller, value};
}

// The test parameter is the model index. It picks both the model the link is brought into step
// with and the header of the expected frames, so one table of payloads serves both models.
class UserCommands : public LinkFixture, public ::testing::WithParamInterface<int>
{
protected:
    // The codes match those the cases below pass for these slots: 300 for the factory patch's
    // delay and 33 for the user patch's cabinet.
    UserCommands()
    {
        inStepWith (GetParam());
        factoryPatch.effects[MODULE_DLY]->code = 300;
        userPatch.effects[MODULE_CAB]->code = 33;
    }

    // The model index lives in a singleton that outlasts the fixture. Without this reset, a run
    // with parameter 1 would leave its model behind for the next test in the process.
    ~UserCommands() override { ConstVar::getInstance()->modelIndex = 0; }

    // Builds the expected frame for a write: command byte 0x12, the address, then the payload.
    Bytes data (juce::uint32 address, const Bytes& payload) const
    {
        return unitFrame (GetParam(), 0x12, address, payload);
    }
    // A request differs from a write in its command byte, 0x11, and in having no payload here.
    Bytes read (juce::uint32 address) const { return unitFrame (GetParam(), 0x11, address, {}); }

    // This is the shared instance, not a copy, so edits to its global, tuner and tempo values act
    // on the library itself.
    PresetManager& library = *PresetManager::instance();
    PresetModel factoryPatch;
    // The patch type decides the address family: module edits of this patch go to 0x10xxxxxx,
    // those of the factory patch to 0x20xxxxxx.
    PresetModel userPatch{nullptr, PRESETS_USER};
};

struct Case
{
    const char* gesture;
    // The gesture is stored, not run, while the table is built. Edits to the patches inside a
    // lambda take effect when the loop below reaches that case.
    std::function<void()> run;
    // The messages in the order they must be sent. An empty list demands silence.
    std::vector<Bytes> expected;
};
} // namespace

TEST_P (UserCommands, EveryGestureSendsItsExactMessages)
{
    auto& f = factoryPatch;
    auto& u = userPatch;
    // The cases share the two patches and the library and run from top to bottom, so a value set
    // in one is still there in the next ones.
    const Case cases[] = {
        {"select user patch 4", [] { commands::selectPatch (PRESETS_USER, 4); }, {control (0, 1), {0xC2, 4}}},
        {"select factory patch 0", [] { commands::selectPatch (PRESETS_FACTORY, 0); }, {control (0, 0), {0xC2, 0}}},
        {"save as user slot 7",
         [] { commands::saveEditBuffer (7, "Clean"); },
         {data (0x20607, {1, 7}), data (0x10000000, join (join ({1, 7}, nameBytes ("Clean")), {0}))}},
        {"save cuts the name to 16 characters",
         [] { commands::saveEditBuffer (98, "Twenty Characters!!!"); },
         {data (0x20607, {1, 98}), data (0x10000000, join (join ({1, 98}, nameBytes ("Twenty Character")), {0}))}},
        {"rename from the header",
         [] { commands::renamePatch (29, "Lead Tone"); },
         {data (0x10000000, join ({1, 29}, nameBytes ("Lead Tone")))}},
        {"a character outside 0x20-0x7D goes as '?'",
         [] { commands::renamePatch (0, juce::String ("A~") + juce::String::charToString (0xE9)); },
         {data (0x10000000, join ({1, 0}, nameBytes ("A??")))}},
        {"patch volume", [] { commands::sendPatchVolume (42); }, {control (7, 42)}},
        {"rename user IR 150",
         [] { EXPECT_TRUE (commands::renameUserIR (150, "MyRoom")); },
         {data (0x20620, join ({6}, nameBytes ("MyRoom")))}},
        {"delete user IR 150", [] { EXPECT_TRUE (commands::deleteUserIR (150)); }, {data (0x20621, {6})}},
        {"first and last user IR",
         []
         {
             // The slot byte is the code minus 144: 144 gives 0 and 153 gives 9, just as 150 gives
             // the 6 in the cases above.
             commands::deleteUserIR (144);
             commands::deleteUserIR (153);
         },
         {data (0x20621, {0}), data (0x20621, {9})}},
        // Codes outside 144..153 are no user IR: an unset row (code 0 gives slot byte 112) sends nothing.
        {"no IR command for other codes",
         []
         {
             // 143 and 154 are the direct neighbours of the valid range. The commands must report
             // the refusal by returning false as well as stay silent.
             for (int code : {0, 143, 154, 255, -1})
             {
                 EXPECT_FALSE (commands::renameUserIR (code, "x")) << code;
                 EXPECT_FALSE (commands::deleteUserIR (code)) << code;
             }
         },
         {}},
        {"module switch on and off",
         [&]
         {
             // The controller is 48 plus the module index, so the cabinet at 4 gives 52 and the
             // reverb at 8 gives 56. The patch's type makes no difference to it.
             commands::sendModuleSwitch (f, MODULE_CAB, true);
             commands::sendModuleSwitch (u, MODULE_RVB, false);
         },
         {control (52, 127), control (56, 0)}},
        {"effect of a user and a factory patch",
         [&]
         {
             // The second address byte is the module index plus one. The effect code is split into
             // two 7-bit halves, high first: 133 is 1 * 128 + 5.
             commands::sendModuleEffect (u, MODULE_CAB, 33);
             commands::sendModuleEffect (f, MODULE_FX1, 133);
         },
         {data (0x10050001, {0, 33}), data (0x20010001, {1, 5})}},
        {"parameter of a factory and a user patch",
         [&]
         {
             // The payload is the code, the parameter index and the value, with code and value
             // split into 7-bit halves: 300 is 2 * 128 + 44 and 1000 is 7 * 128 + 104.
             commands::sendParameter (f, MODULE_DLY, 300, 3, 1000);
             commands::sendParameter (u, MODULE_EQ, 4, 14, 0x3FFF);
         },
         {data (0x20080002, {2, 44, 3, 7, 104}), data (0x10060002, {0, 4, 14, 0x7F, 0x7F})}},
        {"parameter values outside 14 bits are held",
         [&]
         {
             // Two 7-bit halves carry 0 to 16383, so -5 goes out as 0 and 20000 as 16383, which is
             // 0x7F 0x7F.
             commands::sendParameter (u, MODULE_FX2, 1, 0, -5);
             commands::sendParameter (u, MODULE_FX2, 1, 0, 20000);
         },
         {data (0x10020002, {0, 1, 0, 0, 0}), data (0x10020002, {0, 1, 0, 0x7F, 0x7F})}},
        {"chain order",
         [&]
         {
             // The command takes no order argument: it reads the patch's chainOrder, which must be
             // changed before the call. A reversed order makes any shifted entry visible.
             const juce::int16 order[kNumModules] = {8, 7, 6, 5, 4, 3, 2, 1, 0};
             std::copy (std::begin (order), std::end (order), std::begin (u.chainOrder));
             commands::sendChainOrder (u);
         },
         {data (0x2060D, {8, 7, 6, 5, 4, 3, 2, 1, 0})}},
        {"drum play, stop, style",
         []
         {
             commands::sendDrumPlay (true);
             commands::sendDrumPlay (false);
             commands::sendDrumStyle (99);
         },
         {control (59, 127), control (59, 0), control (60, 99)}},
        {"drum volume in step", [] { commands::sendDrumVolume (50); }, {control (61, 50)}},
        {"CTRL/EXP edit through its encoder",
         [&]
         {
             // The call names just the field that changed. The value comes out of the block, so it
             // has to be stored first; the same holds for the global and tuner edits below.
             f.ctrlAndExp->ctrlMode = 2;
             commands::sendCtrlExpChange (*f.ctrlAndExp, CTRL_MODE);
         },
         {data (0x20606, {2})}},
        {"global edit through its encoder",
         [&]
         {
             library.globalParam.input = 33;
             commands::sendGlobalChange (library.globalParam, GLOBAL_INPUT_LEVEL);
         },
         {data (0x20000, {33})}},
        {"tuner edit through its encoder",
         [&]
         {
             library.tuner.mode = 1;
             commands::sendTunerChange (library.tuner, TUNER_MODE);
         },
         {data (0x10001, {1})}},
        {"reads",
         []
         {
             commands::readChainOrder();
             commands::readSoftwareState();
         },
         {read (0x2060D), read (0x500)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ (sentBy (c.run), c.expected) << c.gesture;

    // The MIDI mapping document lists every control and program change a gesture sends.
    for (const auto& c : cases)
        for (const auto& message : c.expected)
        {
            // Masking drops the channel, so 0xB2 becomes 0xB0 and 0xC2 becomes 0xC0. Messages with
            // another status are skipped, as the mapping has no kind for them here.
            const int status = message.empty() ? 0 : message[0] & 0xF0;
            if (status != 0xB0 && status != 0xC0)
                continue;
            // The second byte is the controller or the program number, which is what a row is
            // looked up by. The null test below must come before the read of sent.
            const auto* row = midimap::rowOf (
                status == 0xB0 ? midimap::Kind::controlChange : midimap::Kind::programChange, message[1]);
            EXPECT_TRUE (row != nullptr && row->sent) << c.gesture;
        }
}

TEST_P (UserCommands, OutOfStepOnlyTheEncodersAndTheDrumVolumeHoldBack)
{
    // The flag alone is cleared and the ports stay open, so silence below comes from the commands'
    // own check.
    manager->synced = false;
    EXPECT_TRUE (sentBy ([this] { commands::sendModuleSwitch (userPatch, MODULE_FX1, true); }).empty());
    EXPECT_TRUE (sentBy ([this] { commands::sendModuleEffect (userPatch, MODULE_FX1, 2); }).empty());
    EXPECT_TRUE (sentBy ([this] { commands::sendParameter (userPatch, MODULE_FX1, 2, 0, 1); }).empty());
    EXPECT_TRUE (sentBy ([] { commands::sendDrumVolume (10); }).empty());
    // The rest goes out whenever the ports are open.
    EXPECT_EQ (sentBy ([] { commands::sendPatchVolume (5); }), (std::vector<Bytes>{control (7, 5)}));
    // Drum play goes out while drum volume is held back, although both are control changes.
    EXPECT_EQ (sentBy ([] { commands::sendDrumPlay (true); }), (std::vector<Bytes>{control (59, 127)}));
    EXPECT_EQ (sentBy ([] { commands::selectPatch (PRESETS_USER, 1); }),
               (std::vector<Bytes>{control (0, 1), {0xC2, 1}}));
}

TEST_P (UserCommands, ModuleEditsOutsideTheNineModulesSendNothingAndTellNobody)
{
    struct Recorder : PresetListener
    {
        // Counts notifications, so a refused edit that still told the listeners would be noticed.
        void presetValueChanged() override { ++calls; }
        int calls = 0;
    } recorder;
    userPatch.listeners.add (&recorder);
    const struct
    {
        const char* command;
        std::function<void (PresetModel&, int)> run;
    } commandsOfAModule[] = {
        {"switch", [] (PresetModel& p, int m) { commands::sendModuleSwitch (p, m, true); }},
        {"effect", [] (PresetModel& p, int m) { commands::sendModuleEffect (p, m, 5); }},
        {"parameter", [] (PresetModel& p, int m) { commands::sendParameter (p, m, 5, 1, 2); }},
    };
    // Module 9 would be the next kind of change: the first effect, the first parameter, the chain order.
    for (const auto& c : commandsOfAModule)
        for (int module : {-1, 9, 10, 18, 27, -10, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
        {
            // The limits of int are included because adding an offset to them before the range
            // check would overflow.
            EXPECT_TRUE (sentBy ([&] { c.run (userPatch, module); }).empty()) << c.command << " " << module;
            // The count must still be 0 here, as the accepted edits come later. A command
            // therefore has to check the module before it notifies anyone.
            EXPECT_EQ (recorder.calls, 0) << c.command << " " << module;
        }
    // The first and the last module still go out.
    for (const auto& c : commandsOfAModule)
        for (int module : {MODULE_FX1, MODULE_RVB})
            EXPECT_EQ (sentBy ([&] { c.run (userPatch, module); }).size(), 1u) << c.command << " " << module;
    // Three commands on two modules make six accepted edits, with one notification for each.
    EXPECT_EQ (recorder.calls, 6);
    // The list holds a pointer to a local object, while the patch is a fixture member and lives
    // longer.
    userPatch.listeners.removeAllInstancesOf (&recorder);
}

TEST_P (UserCommands, ModuleEditsTellThePatchListenersBeforeTheySend)
{
    struct Recorder : PresetListener
    {
        // Notes how many messages the unit has logged at the moment of the notification.
        void presetValueChanged() override { sentBefore.push_back ((int)unit->log().size()); }
        sim::SimulatedUnit* unit = nullptr;
        std::vector<int> sentBefore;
    } recorder;
    recorder.unit = &unit;
    userPatch.listeners.add (&recorder);
    // Whatever was logged before would be counted too, so the log has to start empty.
    unit.clearLog();
    commands::sendModuleSwitch (userPatch, MODULE_AMP, true);
    // Lets the first message reach the unit's log, so that the second notification finds exactly
    // one entry.
    settle();
    commands::sendParameter (userPatch, MODULE_AMP, 1, 2, 3);
    settle();
    // The first notification saw an empty log and the second just the first edit's message, so
    // neither had its own message logged yet.
    EXPECT_EQ (recorder.sentBefore, (std::vector<int>{0, 1}));
    EXPECT_EQ (unit.log().size(), 2u);
}

TEST_P (UserCommands, TempoFollowsTheLooperSyncBothWays)
{
    auto& global = library.globalParam;
    auto& patch = *library.currentPreset;
    // Keeps both kinds of call in one list, so their order can be checked along with the values.
    struct Tempi : MIDIListener
    {
        void globalTempo (uint8) override { calls.push_back ("global"); }
        void presetTempoChanged (int t) override { calls.push_back ("patch " + std::to_string (t)); }
        std::vector<std::string> calls;
    } told;
    // Declared after told, so it is destroyed before the listener it refers to.
    const auto registration = manager->listeners.join (told);

    // Without looper sync each tempo goes its own way.
    global.tempo = 100;
    // The patch tempo travels as two control changes, the high 7 bits on 73 and the low 7 on 74:
    // 250 is 1 * 128 + 122.
    EXPECT_EQ (sentBy ([this] { commands::setPatchTempo (library, 250); }),
               (std::vector<Bytes>{control (73, 1), control (74, 122)}));
    EXPECT_EQ (patch.tempo, 250);
    EXPECT_EQ (global.tempo, 100);
    // The limit of 250 is applied before both sending and storing, so 300 goes out as 1, 122 and
    // the library keeps 250.
    EXPECT_EQ (sentBy ([this] { commands::setGlobalTempo (library, 300); }),
               (std::vector<Bytes>{data (0x20020, {1, 122})}));
    EXPECT_EQ (global.tempo, 250);
    EXPECT_TRUE (told.calls.empty());

    // With looper sync the other tempo follows, and the listeners hear it.
    global.looperSync = 1;
    // The tempo that was set goes out first and the one that follows comes after it. For 120 the
    // high half is 0.
    EXPECT_EQ (sentBy ([this] { commands::setPatchTempo (library, 120); }),
               (std::vector<Bytes>{control (73, 0), control (74, 120), data (0x20020, {0, 120})}));
    EXPECT_EQ (global.tempo, 120);
    // 10 is raised to the lower limit of 40 first, so the patch follows with 40 and not with the
    // raw input.
    EXPECT_EQ (sentBy ([this] { commands::setGlobalTempo (library, 10); }),
               (std::vector<Bytes>{data (0x20020, {0, 40}), control (73, 0), control (74, 40)}));
    EXPECT_EQ (patch.tempo, 40);
    // Only the following tempo is announced: setting the patch tempo reports the global one, and
    // setting the global tempo reports the patch's.
    EXPECT_EQ (told.calls, (std::vector<std::string>{"global", "patch 40"}));
}

INSTANTIATE_TEST_SUITE_P (BothModels, UserCommands, ::testing::Values (0, 1));

// Needs neither a link nor a model, so it is a plain test outside the parameterised suite. Text
// without a leading number ends at the lower limit of 40, and 99999999999, too large for a 32-bit
// int, ends at the upper limit of 250.
TEST (TempoText, TheLeadingNumberIsReadSaturatingAndHeld)
{
    const struct
    {
        const char* text;
        int tempo;
    } cases[] = {
        {"120BPM", 120}, {"  +96", 96},        {"letters", 40}, {"", 40},     {"-120", 40},
        {"300", 250},    {"99999999999", 250}, {"40", 40},      {"250", 250},
    };
    for (const auto& c : cases)
        EXPECT_EQ (commands::tempoFromText (c.text), c.tempo) << c.text;
}
