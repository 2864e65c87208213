#pragma once

// The first use of a process-wide object creates it, once, also when another thread (the update
// check's) asks at the same moment. The object's destructor empties the slot, so the next use after
// a deletion creates a fresh one.

#include <atomic>
#include <mutex>

/** The object in `slot`; when there is none, `make()` creates it under a lock. */
template <typename T, typename Make> T* processWideInstance (std::atomic<T*>& slot, Make make)
{
    if (auto* existing = slot.load())
        return existing;

    static std::mutex creation;
    std::lock_guard<std::mutex> lock (creation);
    if (slot.load() == nullptr)
        slot = make();
    return slot.load();
}
