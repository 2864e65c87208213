#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace platform
{
/** The user's first preferred language as the system writes it ("zh_CN.UTF-8", "en-GB", ...), or
    the empty string for English by default.
    Linux: the first of LANGUAGE (its first list entry), LC_ALL, LC_MESSAGES, LANG that is set and
    not empty; "C" and "POSIX" (with or without a codeset) mean English, as does none at all.
    macOS: the first entry of the system's preferred-language list. */
juce::String preferredLanguage();

/** The Linux rule over a variable reader (returns the empty string for an unset variable). */
juce::String preferredLanguageFromEnvironment (const std::function<juce::String (const char* name)>& variable);
} // namespace platform
