#pragma once

// The process's memory as the kernel counts it, for the benchmarks' counters.

#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

namespace bench
{
/** Resident memory now, in MiB (/proc/self/statm). */
inline double residentMiB()
{
    std::ifstream statm ("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return (double)resident * (double)sysconf (_SC_PAGESIZE) / (1024.0 * 1024.0);
}

/** The most resident memory the process has had, in MiB. */
inline double peakResidentMiB()
{
    rusage usage{};
    getrusage (RUSAGE_SELF, &usage);
    return (double)usage.ru_maxrss / 1024.0;
}
} // namespace bench
