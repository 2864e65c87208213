// The MIDI mapping table (what the mapping document lists) against what the editor does, number by
// number on the simulated unit: the control and program changes that the user's gestures send,
// those the editor sends as answers to the unit's reads, and those the editor follows when the
// unit sends them.
#include "support/UnitLinkTest.h"

#include "ctrlexp/CtrlExpEdits.h"
#include "device/ControllerMap.h"
#include "device/UserCommands.h"
#include "settings/GlobalEdits.h"
#include "settings/GlobalSettingsScreen.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <string>

namespace
{
using Numbers = std::set<std::string>;

std::string nameOf (midimap::Kind kind, int number)
{
    return (kind == midimap::Kind::controlChange ? "CC " : "PC ") + std::to_string (number);
}

/** The numbers of the rows whose flag is set. */
Numbers rowsWith (bool midimap::Row::*flag)
{
    Numbers numbers;
    for (const auto& row : midimap::kRows)
        if (row.*flag)
            for (int n = row.first; n <= row.last; ++n)
                numbers.insert (nameOf (row.kind, n));
    return numbers;
}

/** The control and program changes among the messages. */
Numbers channelMessages (const std::vector<testing_support::Bytes>& messages)
{
    Numbers numbers;
    for (const auto& m : messages)
    {
        const int status = m.empty() ? 0 : m[0] & 0xF0;
        if ((status == 0xB0 || status == 0xC0) && m.size() >= 2)
            numbers.insert (
                nameOf (status == 0xB0 ? midimap::Kind::controlChange : midimap::Kind::programChange, m[1]));
    }
    return numbers;
}

/** The numbers of `a` that `b` lacks. */
Numbers without (const Numbers& a, const Numbers& b)
{
    Numbers rest;
    std::set_difference (a.begin(), a.end(), b.begin(), b.end(), std::inserter (rest, rest.end()));
    return rest;
}

/** The numbers the editor uses one way against the table's rows that claim it. */
void expectRows (const Numbers& done, bool midimap::Row::*flag, const char* what)
{
    const auto claimed = rowsWith (flag);
    EXPECT_EQ (without (done, claimed), Numbers{}) << what << " by the editor, and no row says so";
    EXPECT_EQ (without (claimed, done), Numbers{}) << what << " in the rows, but not by the editor";
}

/** Counts whatever the editor's report router tells its views. */
struct AnyReport : ReportListener
{
    void patchSelected() override { ++count; }
    void patchNameChanged (int) override { ++count; }
    void patchVolumeChanged() override { ++count; }
    void patchTempoChanged() override { ++count; }
    void patchSaved (int) override { ++count; }
    void chainOrderChanged() override { ++count; }
    void moduleSwitched (MODULETYPE) override { ++count; }
    void moduleEffectChanged (MODULETYPE) override { ++count; }
    void moduleParamChanged (MODULETYPE, int) override { ++count; }
    void ctrlExpChanged (ControllAndEXPParamType) override { ++count; }
    void globalChanged (GlobalParamType) override { ++count; }
    void drumChanged() override { ++count; }
    void userIRChanged (int) override { ++count; }
    int count = 0;
};

class MappingTable : public testing_support::UnitLinkTest
{
protected:
    MappingTable()
        : UnitLinkTest (5)
    {
        MIDIManager::dumpTraffic = false;
    }

    /** The control and program changes that reached the unit while `run` ran and the editor
        handled what the unit sent meanwhile. */
    Numbers channelMessagesOf (const std::function<void()>& run)
    {
        unit.clearLog();
        run();
        EXPECT_TRUE (unit.waitUntilIdle());
        manager->processPendingMessages();
        settle();
        return channelMessages (sent());
    }

    PresetManager& library = *PresetManager::instance();
};
} // namespace

// The gesture layer: every function through which the editor's views, pages and dialogs reach the
// unit, each with a value that differs from the stored one.
TEST_F (MappingTable, SentRowsAreWhatTheUsersGesturesSend)
{
    const auto gestures = [this]
    {
        for (const auto bank : {PRESETS_FACTORY, PRESETS_USER})
            for (int id = 0; id < PresetManager::patchesPerBank; ++id)
                commands::selectPatch (bank, id);
        auto& patch = *library.currentPreset;
        commands::saveEditBuffer (3, "Saved");
        commands::renamePatch (3, "Renamed");
        commands::sendPatchVolume (patch.volume == 42 ? 43 : 42);
        commands::renameUserIR (150, "Room");
        commands::deleteUserIR (150);
        for (int m = 0; m < kNumModules; ++m)
        {
            const auto& slot = *patch.effects[m];
            commands::sendModuleSwitch (patch, m, !slot.switchOn);
            commands::sendModuleEffect (patch, m, slot.code);
            commands::sendParameter (patch, m, slot.code, 0, 10);
        }
        commands::sendChainOrder (patch);
        commands::readChainOrder();
        commands::readSoftwareState();
        for (const int looperSync : {0, 1})
        {
            library.globalParam.looperSync = looperSync;
            commands::setPatchTempo (library, 130 + looperSync);
            commands::setGlobalTempo (library, 140 + looperSync);
        }
        commands::sendDrumPlay (true);
        commands::sendDrumPlay (false);
        commands::sendDrumStyle (5);
        commands::sendDrumVolume (50);

        using ctrlexp::edits::RangeField;
        auto& block = *patch.ctrlAndExp;
        for (int m = 0; m < kNumModules; ++m)
            ctrlexp::edits::setCtrlTarget (block, m, !block.ctrlTarget[m]);
        ctrlexp::edits::setCtrlMode (block, (block.ctrlMode + 1) % 3);
        const auto other = [] (int value) { return value == 50 ? 60 : 50; };
        for (int item = 0; item < ControllAndEXPParam::numExpItems; ++item)
        {
            const int module = item % kNumModules;
            ctrlexp::edits::setExpTarget (block, item, module + 1, patch.effects[module]->code, 1);
            const auto& range = block.expItems[item];
            ctrlexp::edits::setExpRange (block, item, RangeField::minimum, other (range.minValue));
            ctrlexp::edits::setExpRange (block, item, RangeField::maximum, other (range.maxValue));
            ctrlexp::edits::setExpRange (block, item, RangeField::curve, (range.curve + 1) % 3);
        }
        ctrlexp::edits::setExpVolume (block, RangeField::minimum, other (block.volumeMin));
        ctrlexp::edits::setExpVolume (block, RangeField::maximum, other (block.volumeMax));
        ctrlexp::edits::setExpVolume (block, RangeField::curve, (block.volumeCurve + 1) % 3);
        for (int k = 0; k < ControllAndEXPParam::numQuickKnobs; ++k)
            ctrlexp::edits::setQuickKnob (block, k, QuickAccessKnob::targetOfModule (k), patch.effects[k]->code, 1);

        // Every control of both models' settings screens, and the MIDI page's channel.
        for (const auto* design : {&globalsettings::zr300Design(), &globalsettings::zr30Design()})
            for (const auto& control : design->controls)
                if (control.kind != globalsettings::Kind::language)
                    globaledits::storeAndSend (control.type, globaledits::stored (control.type) == 1 ? 2 : 1);
        globaledits::storeAndSend (GLOBAL_MIDI_CHANNEL, globaledits::stored (GLOBAL_MIDI_CHANNEL) == 5 ? 6 : 5);
    };
    expectRows (channelMessagesOf (gestures), &midimap::Row::sent, "sent on a gesture");
}

TEST_F (MappingTable, AnsweredRowsAreWhatTheEditorSendsWhenTheUnitReads)
{
    const auto reads = [this]
    {
        for (const auto address : sim::readableAddresses())
            sim::sendRead (unit, address);
    };
    expectRows (channelMessagesOf (reads), &midimap::Row::answered, "sent as an answer");
}

TEST_F (MappingTable, ReceivedRowsAreWhatTheEditorFollows)
{
    AnyReport views;
    const auto registration = reports().joinReports (views);
    // A number is followed when the editor's views hear of it from some state of the unit: either
    // bank, a patch in its middle (so that every step can go both ways), the quick knobs assigned
    // to a parameter of FX1, FX2 and AMP.
    const auto followed = [&] (const std::function<void()>& send)
    {
        for (const int bank : {0, 1})
        {
            EXPECT_TRUE (library.setCurrentPreset (bank == 0 ? PRESETS_FACTORY : PRESETS_USER, 6));
            auto& patch = *library.currentPreset;
            for (int k = 0; k < ControllAndEXPParam::numQuickKnobs; ++k)
            {
                auto& knob = patch.ctrlAndExp->quickKnobs[k];
                knob.target = QuickAccessKnob::targetOfModule (k);
                knob.effectCode = patch.effects[k]->code;
                knob.paramIndex = 0;
            }
            views.count = 0;
            send();
            EXPECT_TRUE (unit.waitUntilIdle());
            manager->processPendingMessages();
            if (views.count > 0)
                return true;
        }
        return false;
    };
    Numbers heard;
    for (int n = 0; n < 128; ++n)
    {
        if (followed ([&] { sim::sendControlChange (unit, 0, n, 64); }))
            heard.insert (nameOf (midimap::Kind::controlChange, n));
        if (followed ([&] { sim::sendProgramChange (unit, 0, n); }))
            heard.insert (nameOf (midimap::Kind::programChange, n));
    }
    expectRows (heard, &midimap::Row::received, "followed");
}
