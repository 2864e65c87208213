#pragma once

// The one way the editor opens documents and web pages. Files are opened only when they lie under the
// data folder, addresses only when they are well-formed https: or mailto: addresses; the checked
// target goes to the launcher, which starts the desktop's handler with an argument list (no shell).

#include <juce_core/juce_core.h>

#include <mutex>

namespace platform
{
/** Starts the desktop's handler for a target the opener has already checked. */
class Launcher
{
public:
    virtual ~Launcher() = default;
    /** Returns false when nothing could be started. */
    virtual bool launch (const juce::String& target) = 0;
};

/** Starts a program with the target as its only argument and reaps the child without blocking. */
class ProcessLauncher : public Launcher
{
public:
    /** "xdg-open" on Linux, "open" on macOS; found on PATH. */
    explicit ProcessLauncher (juce::String programName = defaultProgram());
    bool launch (const juce::String& target) override;

    static juce::String defaultProgram();

private:
    juce::String program;
};

/** Records the targets instead of starting anything. */
class RecordingLauncher : public Launcher
{
public:
    bool launch (const juce::String& target) override;
    juce::StringArray targets() const;

private:
    mutable std::mutex lock;
    juce::StringArray launched;
};

/** Makes the opener use another launcher while this object lives (tests). */
class ScopedLauncher
{
public:
    explicit ScopedLauncher (Launcher& replacement);
    ~ScopedLauncher();

private:
    Launcher* previous;
    JUCE_DECLARE_NON_COPYABLE (ScopedLauncher)
};

/** "https://" host [":" port] [path, query, fragment]: printable ASCII without blanks, quotes,
    angle brackets or backslashes, no user part, a host of letters, digits, '-' and '.'. */
bool isWellFormedHttpsAddress (const juce::String& address);

/** "mailto:" local "@" host ["?" query], under the same character rules. */
bool isWellFormedMailtoAddress (const juce::String& address);

/** Opens a well-formed https: or mailto: address; refuses anything else and returns false. */
bool openUrl (const juce::String& address);

/** Opens an existing file under the data folder (links resolved); refuses anything else. */
bool openDocument (const juce::File& file);
} // namespace platform
