// The effect catalogue at start-up: DataManager::instance() on the shipped "algorithm.xml" (it
// builds every control of every entry), and one private AlgorithmModel copy of the largest entry, as
// the parameter pages build whenever they show an effect, at UI scales 1.0 and 2.0.
// Memory: the heap bytes still in use after the build.
#include <benchmark/benchmark.h>

#include "model/DataManager.h"
#include "model/ConstVar.h"
#include "platform/DataFolder.h"

#include <cstdlib>
#include <malloc.h>
#include <unistd.h>

namespace
{
/** Bytes in use on the heap (the main arena: everything here runs on the message thread). */
long long liveBytes()
{
    return (long long)mallinfo2().uordblks;
}

juce::File findDataFolder()
{
    auto dir = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getParentDirectory();
    for (int up = 0; up < 4 && dir.exists(); ++up, dir = dir.getParentDirectory())
    {
        auto candidate = dir.getChildFile ("share/Nurvex/Orvane Editor");
        if (candidate.getChildFile ("File/algorithm.xml").existsAsFile())
            return candidate;
    }
    return {};
}

bool useShippedData (benchmark::State& state)
{
    static const auto folder = findDataFolder();
    if (folder == juce::File())
    {
        state.SkipWithError ("no shipped File/algorithm.xml in the build tree");
        return false;
    }
    platform::setDataFolderOverrideForTests (folder.getFullPathName());
    return true;
}

AlgorithmModel* largestEntry (DataManager& catalogue)
{
    AlgorithmModel* largest = nullptr;
    for (auto& list : catalogue.effectLists)
        for (auto* entry : list)
            if (largest == nullptr || entry->numParams > largest->numParams)
                largest = entry;
    return largest;
}
} // namespace

static void BM_DataManagerInstance (benchmark::State& state)
{
    if (!useShippedData (state))
        return;
    long long bytes = 0;
    for (auto _ : state)
    {
        const auto before = liveBytes();
        auto* catalogue = DataManager::instance();
        benchmark::DoNotOptimize (catalogue);
        bytes = liveBytes() - before;
        state.PauseTiming();
        delete catalogue;
        state.ResumeTiming();
    }
    state.counters["catalogue_bytes"] = (double)bytes;
}
BENCHMARK (BM_DataManagerInstance)->Unit (benchmark::kMillisecond);

static void BM_PrivateCopyOfLargestEntry (benchmark::State& state)
{
    if (!useShippedData (state))
        return;
    auto* entry = largestEntry (*DataManager::instance());
    ConstVar::getInstance()->scale = (float)state.range (0) / 10.0f;
    long long bytes = 0;
    for (auto _ : state)
    {
        const auto before = liveBytes();
        AlgorithmModel copy (entry->source);
        bytes = liveBytes() - before;
        benchmark::DoNotOptimize (copy.knobs.size());
    }
    ConstVar::getInstance()->scale = 1.0f;
    state.counters["controls"] = entry->numParams;
    state.counters["copy_bytes"] = (double)bytes;
}
BENCHMARK (BM_PrivateCopyOfLargestEntry)->Arg (10)->Arg (20)->Unit (benchmark::kMicrosecond);
