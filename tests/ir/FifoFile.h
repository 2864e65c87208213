#pragma once

// A FIFO for the tests of code that must not open one: opening a FIFO for reading waits until a
// writer comes, so a fault would hang the test. `opensWithoutBlocking` runs the code while a watcher
// stands by; should the code still be inside the FIFO's opening after a while, the watcher opens the
// other end (and closes it again), which lets the code go on, and the run counts as blocked.

#include <juce_core/juce_core.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fifo_test
{
class ScopedFifo
{
public:
    explicit ScopedFifo (const juce::File& fileToMake)
        : file (fileToMake)
    {
        made = mkfifo (file.getFullPathName().toRawUTF8(), 0600) == 0;
    }
    ~ScopedFifo() { unlink (file.getFullPathName().toRawUTF8()); }

    bool isMade() const { return made; }

    /** Runs `code`; false when it had to be let out of opening the FIFO. */
    template <typename Code> bool opensWithoutBlocking (Code&& code)
    {
        std::atomic<bool> done{false}, blocked{false};
        std::thread watcher (
            [&]
            {
                // A writer's non-blocking open succeeds only while a reader is inside its open.
                const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds (2);
                while (!done)
                {
                    if (std::chrono::steady_clock::now() > patience)
                    {
                        const int fd = open (file.getFullPathName().toRawUTF8(), O_WRONLY | O_NONBLOCK);
                        if (fd >= 0)
                        {
                            blocked = true;
                            close (fd);
                        }
                    }
                    std::this_thread::sleep_for (std::chrono::milliseconds (10));
                }
            });
        code();
        done = true;
        watcher.join();
        return !blocked;
    }

    const juce::File file;

private:
    bool made = false;
};
} // namespace fifo_test
