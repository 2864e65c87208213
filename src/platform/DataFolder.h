#pragma once

#include <juce_core/juce_core.h>

namespace platform
{
/** The folder that holds the editor's data files and pictures, ending with "/".
    Linux: <prefix>/share/Nurvex/Orvane Editor/, found from the running executable (<prefix>/bin/..).
    macOS: /Library/Application Support/Nurvex/Orvane Editor/. */
juce::String dataFolderPath();

/** Points the data folder at another folder; an empty path restores the default. Returns the
    override it replaced. Tests only. */
juce::String setDataFolderOverrideForTests (const juce::String& folder);
} // namespace platform

/** The data folder, ending with "/" (platform::dataFolderPath). The flag does not influence the
    result. */
juce::String getApplicationUserFilesPath (bool unused = false);
