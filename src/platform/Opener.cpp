/*
 * Checks a web, mail or file target and hands it to a launcher when the checks succeed. openUrl()
 * tests the text of the address: characters and length first, then scheme and host. openDocument()
 * resolves the file and the data folder to real paths and compares those. Both end in
 * currentLauncher(), which picks the replacement held in an atomic pointer or else a static
 * launcher that spawns a child process. ScopedLauncher swaps that pointer and restores it, so
 * nested ones must end in reverse order.
 */
#include "platform/Opener.h"

#include "platform/DataFolder.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace platform
{
namespace
{
constexpr int kMaxAddressLength = 2048;

ProcessLauncher& systemLauncher()
{
    static ProcessLauncher launcher;
    return launcher;
}

std::atomic<Launcher*> replacementLauncher{nullptr};

Launcher& currentLauncher()
{
    // Loaded once, so the pointer tested is also the one used if another thread swaps it
    // meanwhile.
    if (auto* replacement = replacementLauncher.load())
        return *replacement;
    return systemLauncher();
}

bool hasOnlySafeCharacters (const juce::String& text)
{
    if (text.isEmpty() || text.length() > kMaxAddressLength)
        return false;
    for (auto p = text.getCharPointer(); !p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        // Refuses control characters, blanks, DEL and everything beyond ASCII, then the listed
        // punctuation.
        if (c <= ' ' || c >= 0x7f || juce::String ("\"<>\\^`{|}").containsChar (c))
            return false;
    }
    return true;
}

// Labels of letters, digits and '-', not starting or ending with '-', separated by single dots.
bool isHostName (const juce::String& host)
{
    if (host.isEmpty() || host.length() > 253)
        return false;
    // Two dots in a row or a dot at the end yield an empty label, so "a..b" and "a." are refused.
    for (const auto& label : juce::StringArray::fromTokens (host, ".", {}))
    {
        if (label.isEmpty() || label.length() > 63 || label.startsWithChar ('-') || label.endsWithChar ('-') ||
            !label.containsOnly ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-"))
            return false;
    }
    return true;
}

bool isHostAndPort (const juce::String& authority)
{
    const int colon = authority.indexOfChar (':');
    if (colon < 0)
        return isHostName (authority);

    // Everything after the first colon must be digits, so "a:80:90" fails, as does "a:" with its
    // empty port. At most five digits keep getIntValue() from overflowing before the range test.
    const auto port = authority.substring (colon + 1);
    return isHostName (authority.substring (0, colon)) && port.isNotEmpty() && port.length() <= 5 &&
           port.containsOnly ("0123456789") && port.getIntValue() >= 1 && port.getIntValue() <= 65535;
}

juce::String canonicalPath (const juce::String& path)
{
    // realpath follows links, removes "." and ".." and fails for a path that does not exist, which
    // becomes the empty string here.
    char resolved[PATH_MAX];
    return realpath (path.toRawUTF8(), resolved) != nullptr ? juce::String::fromUTF8 (resolved) : juce::String();
}
} // namespace

//==============================================================================
ProcessLauncher::ProcessLauncher (juce::String programName)
    : program (std::move (programName))
{
}

juce::String ProcessLauncher::defaultProgram()
{
#if JUCE_MAC
    return "open";
#else
    return "xdg-open";
#endif
}

bool ProcessLauncher::launch (const juce::String& target)
{
    // The argument array needs writable, null-terminated text, so both strings are copied into
    // locals that outlive the spawn call.
    std::string programText = program.toStdString();
    std::string targetText = target.toStdString();
    char* arguments[] = {programText.data(), targetText.data(), nullptr};

    pid_t child = 0;
    // A failure comes back as a non-zero error number. Success means that the child was started,
    // not that it could open the target.
    if (posix_spawnp (&child, programText.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return false;

    // The handler usually hands over to the browser and exits at once; reap it off the caller's thread.
    std::thread (
        [child]
        {
            // The thread holds just a copy of the process id, so it may outlive this call and the
            // launcher. A wait interrupted by a signal is repeated, or the child would stay a
            // zombie.
            int status = 0;
            while (waitpid (child, &status, 0) < 0 && errno == EINTR)
            {
            }
        })
        .detach();
    return true;
}

bool RecordingLauncher::launch (const juce::String& target)
{
    std::lock_guard<std::mutex> guard (lock);
    launched.add (target);
    return true;
}

juce::StringArray RecordingLauncher::targets() const
{
    std::lock_guard<std::mutex> guard (lock);
    return launched;
}

ScopedLauncher::ScopedLauncher (Launcher& replacement)
    : previous (replacementLauncher.exchange (&replacement))
{
}

ScopedLauncher::~ScopedLauncher()
{
    replacementLauncher = previous;
}

//==============================================================================
bool isWellFormedHttpsAddress (const juce::String& address)
{
    static const juce::String scheme = "https://";
    if (!hasOnlySafeCharacters (address) || !address.startsWithIgnoreCase (scheme))
        return false;

    const auto rest = address.substring (scheme.length());
    const int end = rest.indexOfAnyOf ("/?#");
    return isHostAndPort (end < 0 ? rest : rest.substring (0, end));
}

bool isWellFormedMailtoAddress (const juce::String& address)
{
    static const juce::String scheme = "mailto:";
    if (!hasOnlySafeCharacters (address) || !address.startsWithIgnoreCase (scheme))
        return false;

    const auto recipient = address.substring (scheme.length()).upToFirstOccurrenceOf ("?", false, false);
    const int at = recipient.indexOfChar ('@');
    // The local part must not be empty, and equal first and last positions mean exactly one "@".
    return at > 0 && recipient.lastIndexOfChar ('@') == at && isHostName (recipient.substring (at + 1));
}

bool openUrl (const juce::String& address)
{
    if (!isWellFormedHttpsAddress (address) && !isWellFormedMailtoAddress (address))
    {
        DBG ("Refused to open the address " << address.quoted());
        return false;
    }
    return currentLauncher().launch (address);
}

bool openDocument (const juce::File& file)
{
    const auto folder = canonicalPath (dataFolderPath());
    const auto path = canonicalPath (file.getFullPathName());
    // The resolved folder has lost its final slash. Adding it again keeps "/data2/x" from matching
    // the folder "/data".
    if (folder.isEmpty() || path.isEmpty() || !path.startsWith (folder + "/") || !juce::File (path).existsAsFile())
    {
        DBG ("Refused to open the document " << file.getFullPathName().quoted());
        return false;
    }
    return currentLauncher().launch (path);
}
} // namespace platform
