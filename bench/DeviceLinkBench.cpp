// The device link against the simulated unit: from an edit to its frame on the wire, and from a
// message of the unit to the listener on the message thread.
#include "device/MIDIManager.h"
#include "model/PresetModel.h"
#include "sim/MessageLoop.h"
#include "sim/SimulatedUnit.h"

#include <benchmark/benchmark.h>

namespace
{
struct Link
{
    Link()
    {
        MIDIManager::dumpTraffic = false;
        manager = MIDIManager::installInstance (unit.createBackend(), 0);
        manager->timerCallback();
        manager->synced = true;
    }
    ~Link() { delete MIDIManager::midiManager; }

    sim::SimulatedUnit unit;
    MIDIManager* manager = nullptr;
};

// One parameter edit of the current patch: encoder, address map, frame builder, output.
void EditToFrame (benchmark::State& state)
{
    Link link;
    PresetModel patch;
    juce::Array<juce::uint8> bytes{0, 33, 2, 1, 5};
    int n = 0;
    for (auto _ : state)
    {
        patch.valueChanged (CHANGE_PARAM_CAB, bytes);
        if ((++n & 1023) == 0)
        {
            state.PauseTiming();
            link.unit.waitUntilIdle();
            link.unit.clearLog();
            state.ResumeTiming();
        }
    }
}
BENCHMARK (EditToFrame)->Unit (benchmark::kMicrosecond);

class Counter : public MIDIListener
{
public:
    void handleMessage (const juce::MidiMessage&) override { ++count; }
    int count = 0;
};

// A batch of the unit's messages from its thread to the listener on the message thread.
void UnitMessagesToListener (benchmark::State& state)
{
    Link link;
    Counter counter;
    link.manager->listeners.add (&counter);
    const juce::uint8 raw[] = {0xF0, 0x7E, 0x48, 0x03, 0x7F, 0xF7};
    const juce::MidiMessage message (raw, (int)sizeof (raw));
    const int batch = (int)state.range (0);
    for (auto _ : state)
    {
        const int target = counter.count + batch;
        for (int i = 0; i < batch; ++i)
            link.unit.sendToEditor (message);
        sim::runMessageLoopUntil ([&] { return counter.count >= target; }, 60000);
    }
    state.SetItemsProcessed (state.iterations() * batch);
    link.manager->listeners.remove (&counter);
}
BENCHMARK (UnitMessagesToListener)->Arg (100)->Unit (benchmark::kMillisecond);
} // namespace
