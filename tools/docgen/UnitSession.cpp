#include "UnitSession.h"

#include "device/MIDIManager.h"
#include "model/CommandIds.h"
#include "model/ConstVar.h"
#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "sim/DownloadOwner.h"
#include "sim/MessageLoop.h"
#include "sim/SimReports.h"

#include <array>

namespace docgen
{
namespace
{
constexpr int kTempo = 120;
constexpr int kReadTimeoutMs = 120000;

/** The parameter of the effect in the patch's module slot with that name; 0 when it has none. */
int paramIndex (const PresetModel& patch, int module, const char* name)
{
    if (const auto* entry = DataManager::instance()->entryOf (module, patch.effects[module]->code))
        for (int i = 0; i < entry->paramNames.size(); ++i)
            if (*entry->paramNames[i] == name)
                return i;
    return 0;
}

void assignPedal (PresetModel& patch, int item, int module, const char* param, int minimum, int maximum, int curve)
{
    auto& target = patch.ctrlAndExp->expItems[item];
    target.moduleID = module + 1;
    target.effectIndex = patch.effects[module]->code;
    target.targetIndex = paramIndex (patch, module, param);
    target.minValue = minimum;
    target.maxValue = maximum;
    target.curve = curve;
}

void assignKnob (PresetModel& patch, int knob, int module, const char* param)
{
    auto& k = patch.ctrlAndExp->quickKnobs[knob];
    k.target = QuickAccessKnob::targetOfModule (module);
    k.effectCode = patch.effects[module]->code;
    k.paramIndex = paramIndex (patch, module, param);
}

/** The played patch's assignments beyond the shipped ones (its CTRL targets and EXP 1 wah): a
    second EXP 1 target, two EXP 2 targets and the three quick knobs. */
void assignControls (PresetModel& patch)
{
    assignPedal (patch, 1, MODULE_RVB, "Mix", 10, 45, 2);
    assignPedal (patch, 4, MODULE_DLY, "Mix", 10, 70, 1);
    assignPedal (patch, 5, MODULE_DLY, "Feedback", 20, 60, 0);
    assignKnob (patch, 0, MODULE_AMP, "Gain");
    assignKnob (patch, 1, MODULE_DLY, "Time");
    auto& volumeKnob = patch.ctrlAndExp->quickKnobs[2];
    volumeKnob.target = QuickAccessKnob::targetVolume;
    volumeKnob.effectCode = 0;
    volumeKnob.paramIndex = 0;
}

/** The unit's global settings: firmware 3.4, a tempo of 120, footswitches set up for playing live
    (the last one of the model as CTRL/TAP with Tap Tempo held), a pedal in the EXP 2 jack. */
std::array<juce::uint8, kGlobalBlockBytes> globalBlock (int modelIndex)
{
    std::array<juce::uint8, kGlobalBlockBytes> b{};
    b[0] = 77; // tuner reference + 77
    b[3] = 12; // drum style
    b[4] = 60; // drum volume
    b[6] = 3;  // firmware major
    b[7] = 4;  // firmware minor
    b[9] = 22; // input level, +2 dB
    b[13] = kTempo >> 8;
    b[14] = kTempo & 0xFF;
    // Footswitch taps and holds: patches 1 to 3 (held: tuner, looper, drum), the last one CTRL/TAP.
    const juce::uint8 footswitches[] = {1, 8, 2, 9, 3, 10, 20, 20};
    std::copy (std::begin (footswitches), std::end (footswitches), b.begin() + 15);
    if (modelIndex == 1)
    {
        b[19] = 20; // the ZR30's third footswitch is its last
        b[20] = 20;
    }
    b[23] = 6;  // FS1+2 bank down
    b[24] = 7;  // FS2+3 bank up
    b[25] = 8;  // FS3+4 tuner
    b[27] = 5;  // brightness
    b[28] = 5;  // contrast
    b[29] = 1;  // MIDI channel 1
    b[32] = 0;  // USB audio left: dry
    b[33] = 1;  // USB audio right: effect
    b[36] = 1;  // no cabinet on the second output
    b[38] = 0;  // EXP 2: pedal
    b[44] = 20; // USB gain 0 dB
    return b;
}
} // namespace

UnitSession::UnitSession (int modelIndex)
{
    ConstVar::getInstance()->modelIndex = modelIndex;
    auto options = sim::SimulatedUnit::defaultOptions();
    options.modelIndex = modelIndex;
    options.inputName = options.outputName = modelIndex == 1 ? "ZR30 MIDI 1" : "ZR300 MIDI 1";
    unit = std::make_unique<sim::SimulatedUnit> (options);
    download = std::make_unique<sim::SimDownload> (*unit);

    PresetManager shipped;
    for (auto* bank : {&shipped.factoryPresets, &shipped.userPresets})
        for (auto* patch : *bank)
            patch->tempo = kTempo;
    int played = 0;
    for (int i = 0; i < shipped.userPresets.size(); ++i)
        if (shipped.userPresets[i]->name == kPlayedPatch)
            played = i;
    assignControls (*shipped.userPresets[played]);
    download->fillFrom (shipped, 1, played);
    download->setGlobalBlock (globalBlock (modelIndex));
    download->setIRName (0, "Studio Room", 0);

    auto* link = MIDIManager::installInstance (unit->createBackend(), 0);
    link->timerCallback(); // the ports open
    link->synced = true;
    sim::DownloadOwner owner;
    owner.start();
    sim::runMessageLoopUntil ([&] { return owner.ended(); }, kReadTimeoutMs);
    owner.download.reset();
    // The USB output gain is not in the global block: the unit reports it (0 dB).
    sim::sendReport (*unit, 0x20112, {20});
    unit->waitUntilIdle();
    link->processPendingMessages();
    wasRead = owner.outcome == CommandIds::allDone;
}

UnitSession::~UnitSession()
{
    delete MIDIManager::midiManager; // its ports lead to the unit, which goes next
    download.reset();
    unit.reset();
}
} // namespace docgen
