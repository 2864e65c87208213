#pragma once

// The figures of a benchmark of round trips against the simulated unit, and where the time went.
//
//   ratio_to_bound   wall time over the protocol bound (round trips x latency); above 1 is time
//                    spent beyond the unit's latency
//   unit_share       the time the unit held a question until its answer was delivered, over the
//                    bound: the latency, the overshoot of the unit's timed wait and its delivery
//   editor_share     the time the unit waited for the editor, over the bound: the hand-off of each
//                    answer to the message thread, its decoding and the next question's send
//   wait_overshoot   what a timed wait of the latency really takes here, as a share of it (a loaded
//                    machine sleeps longer than asked): the floor of unit_share
//   editor_us        the editor's time per round trip in microseconds (also at 0 ms latency)
//
// ratio_to_bound = unit_share + editor_share; ratio_to_bound / wait_overshoot is the editor's
// share of the whole beyond what the machine's timer gives.

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace bench
{
/** How long a timed wait of `ms` really takes on this machine now, as a share of ms. */
inline double timedWaitOvershoot (int ms)
{
    std::mutex lock;
    std::condition_variable never;
    std::unique_lock<std::mutex> guard (lock);
    const int waits = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < waits; ++i)
        never.wait_until (guard, std::chrono::steady_clock::now() + std::chrono::milliseconds (ms));
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return took.count() / (waits * ms);
}

/** Sets the counters above for `runs` runs of `roundTrips` each, which took `seconds` in all, of
    which the unit waited `editorSeconds` for the editor. */
inline void reportRoundTrips (benchmark::State& state, int roundTrips, int latencyMs, int runs, double seconds,
                              double editorSeconds)
{
    state.counters["round_trips"] = roundTrips;
    const double trips = double (roundTrips) * runs;
    state.counters["editor_us"] = trips > 0 ? editorSeconds / trips * 1e6 : 0.0;
    if (latencyMs <= 0 || trips <= 0)
        return;
    const double bound = trips * latencyMs / 1000.0;
    state.counters["ratio_to_bound"] = seconds / bound;
    state.counters["unit_share"] = (seconds - editorSeconds) / bound;
    state.counters["editor_share"] = editorSeconds / bound;
    state.counters["wait_overshoot"] = timedWaitOvershoot (latencyMs);
}
} // namespace bench
