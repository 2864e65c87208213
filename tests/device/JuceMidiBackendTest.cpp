// The system's MIDI ports on a machine without a MIDI system: the connection watch keeps polling
// through the framework's backend, and standard error hears of it once.

#include "DeviceTestSupport.h"

#include "device/MIDIManager.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace
{
/** Standard error, file descriptor and all, goes to a file while this lives. */
class CapturedStandardError
{
public:
    CapturedStandardError()
    {
        std::fflush (stderr);
        saved = ::dup (STDERR_FILENO);
        const int fd = ::open (file.getFile().getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2 (fd, STDERR_FILENO);
        ::close (fd);
    }
    ~CapturedStandardError() { restore(); }

    /** Restores standard error and gives what was written meanwhile, line by line. */
    juce::StringArray lines()
    {
        restore();
        return juce::StringArray::fromLines (file.getFile().loadFileAsString().trimEnd());
    }

private:
    void restore()
    {
        if (saved < 0)
            return;
        std::fflush (stderr);
        ::dup2 (saved, STDERR_FILENO);
        ::close (saved);
        saved = -1;
    }

    juce::TemporaryFile file;
    int saved = -1;
};

bool machineHasAlsaSequencer()
{
    return juce::File ("/dev/snd/seq").exists();
}
} // namespace

TEST (SystemMidiPorts, WithoutAMidiSystemTheWatchSaysSoOnceAndPollsQuietly)
{
    if (machineHasAlsaSequencer())
        GTEST_SKIP() << "this machine has an ALSA sequencer";
    juce::StringArray written;
    {
        CapturedStandardError captured;
        auto* manager = MIDIManager::installInstance (createJuceMidiBackend(), 0);
        for (int tick = 0; tick < 20; ++tick)
            manager->timerCallback();
        EXPECT_TRUE (manager->deviceName.isEmpty());
        EXPECT_FALSE (manager->portsOpen());
        written = captured.lines();
    }
    ASSERT_EQ (written.size(), 1) << written.joinIntoString ("\n");
    EXPECT_TRUE (written[0].startsWith ("No MIDI system")) << written[0];
}
