/*
 * Returns the user's first language choice as text, from the system list on macOS and from
 * environment variables elsewhere. The variables are read through a passed-in function, so the
 * search can run on any set of values.
 */
#include "platform/PreferredLanguage.h"

#if JUCE_MAC
#include <CoreFoundation/CoreFoundation.h>
#endif

namespace platform
{
juce::String preferredLanguageFromEnvironment (const std::function<juce::String (const char* name)>& variable)
{
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    {
        auto value = variable (name).trim();
        if (juce::String (name) == "LANGUAGE")
            value = value.upToFirstOccurrenceOf (":", false, false).trim();
        if (value.isEmpty())
            continue;

        const auto locale = value.upToFirstOccurrenceOf (".", false, false);
        // "C.UTF-8" is cut to "C" and ends the search, so later variables are not consulted.
        if (locale == "C" || locale == "POSIX")
            return {};
        return value;
    }
    return {};
}

juce::String preferredLanguage()
{
#if JUCE_MAC
    juce::String result;
    if (CFArrayRef languages = CFLocaleCopyPreferredLanguages())
    {
        if (CFArrayGetCount (languages) > 0)
        {
            auto first = (CFStringRef)CFArrayGetValueAtIndex (languages, 0);
            char buffer[256] = {};
            // Text that does not fit the buffer leaves the result empty. The string is borrowed
            // from the array, so it is copied before the array is released.
            if (CFStringGetCString (first, buffer, (CFIndex)sizeof (buffer), kCFStringEncodingUTF8))
                result = juce::String::fromUTF8 (buffer);
        }
        CFRelease (languages);
    }
    return result;
#else
    return preferredLanguageFromEnvironment ([] (const char* name)
                                             { return juce::SystemStats::getEnvironmentVariable (name, {}); });
#endif
}
} // namespace platform
