#include "app/WebLinks.h"

#if JUCE_LINUX || JUCE_BSD
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
extern char** environ;
#endif

namespace weblinks
{
namespace
{
Opener& testOpener()
{
    static Opener opener;
    return opener;
}

bool launchBrowser (const juce::String& address)
{
#if JUCE_LINUX || JUCE_BSD
    const juce::CharPointer_UTF8 utf8 = address.toUTF8();
    char program[] = "xdg-open";
    char* argv[] = {program, const_cast<char*> (utf8.getAddress()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp (&pid, program, nullptr, nullptr, argv, environ) != 0)
        return false;
    // xdg-open returns quickly once it has handed the address on; reap it off the message thread.
    std::thread (
        [pid]
        {
            int status = 0;
            waitpid (pid, &status, 0);
        })
        .detach();
    return true;
#else
    return juce::URL (address).launchInDefaultBrowser();
#endif
}
} // namespace

bool isOpenableWebAddress (const juce::String& address)
{
    if (!address.startsWithIgnoreCase ("https://") || address.length() <= 8)
        return false;
    for (auto c : address)
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\')
            return false;
    return true;
}

bool openWebAddress (const juce::String& address)
{
    if (!isOpenableWebAddress (address))
        return false;
    if (auto& opener = testOpener())
        return opener (address);
    return launchBrowser (address);
}

void setOpenerForTests (Opener opener)
{
    testOpener() = std::move (opener);
}

WebLinkButton::WebLinkButton (const juce::String& text, const juce::String& linkAddress)
    : juce::HyperlinkButton (text, juce::URL (linkAddress))
    , address (linkAddress)
{
}

void WebLinkButton::clicked()
{
    openWebAddress (address);
}
} // namespace weblinks
