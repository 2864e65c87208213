// Entry point of every benchmark: a temporary HOME (the settings file stays out of the user's home),
// one JUCE initialiser, and no traffic dump on standard output.
#include "device/MIDIManager.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

int main (int argc, char** argv)
{
    char home[] = "/tmp/orvane-bench-home-XXXXXX";
    if (mkdtemp (home) != nullptr)
        setenv ("HOME", home, 1);

    int result = 0;
    {
        juce::ScopedJuceInitialiser_GUI juce;
        MIDIManager::dumpTraffic = false;
        benchmark::Initialize (&argc, argv);
        if (benchmark::ReportUnrecognizedArguments (argc, argv))
            result = 1;
        else
            benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    juce::File (home).deleteRecursively();
    return result;
}
