// Reports that the dispatcher hands on: raw messages for the transfers and the firmware update, the
// unit's software and link state, IR names, and the reports that only tell the listeners.

#include "ReportsTestSupport.h"

#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "model/SizeDefine.h"
#include "sim/SimReports.h"

using device_test::Bytes;
using reports_test::report;
using reports_test::ReportsFixture;
using reports_test::unitFrame;
using Calls = std::vector<std::string>;

namespace
{
class ReportRouting : public ReportsFixture
{
};

Bytes sized (juce::uint32 address, int totalSize)
{
    return report (address, Bytes ((size_t)(totalSize - 14), 1));
}

juce::String userIRName (int slot)
{
    for (auto* entry : DataManager::instance()->getEffectsArray ("CAB"))
        if (entry->effectCode() == 144 + slot)
            return entry->Name;
    return "<none>";
}
} // namespace

TEST_F (ReportRouting, RawMessagesReachTheirListenerOperationUnchanged)
{
    struct Case
    {
        Bytes message;
        std::string call;
    };
    const Case cases[] = {
        {{0xF0, 0x7E, 0x48, 0x03, 0x7F, 0xF7}, "handleMessage(6)"}, // firmware dialogue
        {report (0x502, {1}), "handleMessage(15)"},
        {report (0x503, {2, 3}), "handleMessage(16)"},
        {report (0x504, {0}), "handleMessage(15)"},
        {report (0x20C00, {0, 5, 0, 3}), "handleMessage(18)"}, // patch head
        {report (0x20E00, {0, 1, 7}), "handleMessage(17)"},    // data packet
        {report (0x21000, {0}), "handleMessage(15)"},          // tail
        {report (0x21200, {1}), "handleMessage(15)"},          // edit-buffer head
        {report (0x21400, {1}), "handleMessage(15)"},
        {report (0x21600, {1}), "handleMessage(15)"},
        {report (0x20D00, {1}), "presetTransferACK(15)"},
        {report (0x20F00, {1}), "presetTransferACK(15)"},
        {report (0x21100, {0}), "presetTransferACK(15)"},
        {report (0x21300, {1}), "presetTransferACK(15)"},
        {report (0x21500, {1}), "presetTransferACK(15)"},
        {report (0x21700, {1}), "presetTransferACK(15)"},
        {sized (0x20700, 18), "handleIRLoadMessage(18)"}, // IR-upload answers are short
        {sized (0x20700, 15), "handleIRLoadMessage(15)"},
        {sized (0x20700, 19), "handleLargeMessage(19)"}, // the IR names block
        {sized (0x20700, 83), "handleLargeMessage(83)"},
        {sized (0x20800, 960), "handleLargeMessage(960)"}, // a stored patch
        {sized (0x20900, 128), "handleLargeMessage(128)"}, // the global block
        {sized (0x20900, 20), "handleLargeMessage(20)"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (feed (c.message), Calls{c.call}) << c.call;
        ASSERT_EQ (log.messages.size(), 1u);
        EXPECT_EQ (log.messages.front(), c.message);
    }
}

TEST_F (ReportRouting, ReportsThatOnlyTellTheListeners)
{
    struct Case
    {
        Bytes message;
        Calls calls;
    };
    const Case cases[] = {
        {report (0x20B00, {5}), {"loadPresetNext(5)"}},
        {report (0x20603, {88}), {"currentVolumeChanged(88)"}},
        {report (0x20608, {100}), {"startResetFactory(100)"}},
        {report (0x20608, {0}), {"startResetFactory(0)"}},
        {report (0x20607, {1, 5}), {"saveCurrentPreset(4)"}},
        {report (0x20607, {1, 99}), {"saveCurrentPreset(98)"}},
        {report (0x20607, {0, 5}), {}},   // only v = 1 saves
        {report (0x20607, {1, 0}), {}},   // patch numbers count from 1
        {report (0x20607, {1, 100}), {}}, // no patch 100
        {report (0x20607, {1}), {}},      // no patch number at all
        // Addresses the unit does not write, or that the map does not know.
        {report (0x20A00, {0, 1}), {}},
        {report (0x20622, {1}), {}},
        {report (0x10050003, {1}), {}},
        {report (0x20000000, {1}), {}},
        // Reads of transfer addresses are not reports.
        {unitFrame (0x11, 0x20C00, {}), {}},
        {unitFrame (0x11, 0x502, {}), {}},
        // Not a parameter frame: a foreign header, or too short.
        {{0xF0, 0x41, 0x10, 0x42, 0x12, 0, 0, 0, 0x12, 0x00, 0x02, 0x0B, 0x00, 5, 0xF7}, {}},
        {{0xF0, 0x21, 0x25, 0x7F, 0x5A, 0x52, 0x2D, 0x64, 0x12, 0x00, 0x02, 0x0B, 0xF7}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ (feed (c.message), c.calls) << ::testing::PrintToString (c.message);
}

TEST_F (ReportRouting, SoftwareStateSetsTheModelAndLeavesTheConnectedScreen)
{
    struct Case
    {
        Bytes payload;
        int modelBefore;
        int modelAfter;
        Calls calls;
    };
    const Case cases[] = {
        {{1, 0}, 1, 0, {"handleSoftState(1)", "skipConnectedView"}},
        {{1, 1}, 0, 1, {"handleSoftState(1)", "skipConnectedView"}},
        {{1, 1, 9}, 0, 1, {"handleSoftState(1)", "skipConnectedView"}},
        {{0, 1}, 0, 1, {"handleSoftState(0)"}}, // update mode: model, no skip
        {{2, 0}, 1, 0, {"handleSoftState(2)"}},
        {{1, 5}, 1, 1, {"handleSoftState(1)", "skipConnectedView"}}, // unknown model kept
        {{1}, 1, 0, {"handleSoftState(1)", "skipConnectedView"}},    // one byte: the ZR300
        {{0}, 1, 1, {"handleSoftState(0)"}},
        {{}, 1, 1, {"handleSoftState(0)"}}, // no payload: only told
    };
    auto& model = ConstVar::getInstance()->modelIndex;
    for (const auto& c : cases)
    {
        model = c.modelBefore;
        EXPECT_EQ (feed (report (0x500, c.payload)), c.calls) << ::testing::PrintToString (c.payload);
        EXPECT_EQ (model.load(), c.modelAfter) << ::testing::PrintToString (c.payload);
    }
}

TEST_F (ReportRouting, LinkSyncSetsTheStepStateAndTheUnitsCurrentPatch)
{
    auto& global = PresetManager::instance()->globalParam;

    EXPECT_EQ (feed (report (0x501, {1, 1, 5})), (Calls{"handleSynSoft(true)", "selectPatchChanged"}));
    EXPECT_TRUE (manager->synced);
    EXPECT_EQ (global.currentBank, 1);
    EXPECT_EQ (global.currentPatch, 4);

    // Out of step: the encoders stop sending, the unit's patch is still taken.
    EXPECT_EQ (feed (report (0x501, {0, 0, 99})), (Calls{"handleSynSoft(false)", "selectPatchChanged"}));
    EXPECT_FALSE (manager->synced);
    EXPECT_EQ (global.currentBank, 0);
    EXPECT_EQ (global.currentPatch, 98);

    // A patch number outside 1-99 names no patch: the whole report is dropped.
    for (int number : {0, 100, 127})
    {
        EXPECT_EQ (feed (report (0x501, {1, 1, number})), Calls{}) << number;
        EXPECT_FALSE (manager->synced);
        EXPECT_EQ (global.currentBank, 0);
        EXPECT_EQ (global.currentPatch, 98);
    }
}

TEST_F (ReportRouting, UserIRNamesAreKeptInTheCatalogue)
{
    EXPECT_EQ (feed (report (0x20620, {0, 'A', 'b', 0x7E, 'c', 0, 'x'})), Calls{"irRename(Abc,0)"});
    EXPECT_EQ (userIRName (0), "Abc");

    // Up to the end of the payload when no 0 byte comes; control characters are skipped too.
    EXPECT_EQ (feed (report (0x20620, {0, 'M', 0x0A, 'y', ' ', 'I', 'R'})), Calls{"irRename(My IR,0)"});
    EXPECT_EQ (userIRName (0), "My IR");

    EXPECT_EQ (feed (report (0x20621, {1})), Calls{"irDelete(1)"});
    EXPECT_EQ (userIRName (1), "");
    EXPECT_EQ (userIRName (0), "My IR");

    // A slot the catalogue lacks: nothing to write, the listeners are still told.
    EXPECT_EQ (feed (report (0x20620, {5, 'Z'})), Calls{"irRename(Z,5)"});
    EXPECT_EQ (userIRName (5), "<none>");

    // Slots above 9 do not exist.
    EXPECT_EQ (feed (report (0x20620, {10, 'Q'})), Calls{});
    EXPECT_EQ (feed (report (0x20621, {10})), Calls{});
    EXPECT_EQ (feed (report (0x20621, {127})), Calls{});
    EXPECT_EQ (userIRName (0), "My IR");
}

TEST_F (ReportRouting, ReportsFromTheSimulatedUnitArriveOnTheMessageThread)
{
    sim::sendReport (unit, 0x20D00, device_test::payloadOf ({1}));
    sim::sendReport (unit, 0x20B00, device_test::payloadOf ({2}));
    settle();
    EXPECT_EQ (log.calls, (Calls{"presetTransferACK(15)", "loadPresetNext(2)"}));
}
