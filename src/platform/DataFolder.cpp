/*
 * Works out the folder of the editor's data files and returns it with a trailing slash, so callers
 * can append a relative name directly. A non-empty override takes precedence over the platform's
 * location, and a mutex guards it against concurrent use.
 */
#include "platform/DataFolder.h"

#include <mutex>
#include <utility>

namespace platform
{
namespace
{
std::mutex overrideMutex;
juce::String overrideFolder;

juce::String withTrailingSlash (juce::String path)
{
    return path.endsWithChar ('/') ? path : path + "/";
}
} // namespace

juce::String dataFolderPath()
{
    {
        std::lock_guard<std::mutex> lock (overrideMutex);
        if (overrideFolder.isNotEmpty())
            return withTrailingSlash (overrideFolder);
    }
#if JUCE_MAC
    return juce::File::getSpecialLocation (juce::File::commonApplicationDataDirectory).getFullPathName() +
           "/Application Support/Nurvex/Orvane Editor/";
#else
    // An executable in /usr/bin gives the prefix /usr.
    const auto prefix =
        juce::File::getSpecialLocation (juce::File::currentExecutableFile).getParentDirectory().getParentDirectory();
    return withTrailingSlash (prefix.getChildFile ("share/Nurvex/Orvane Editor").getFullPathName());
#endif
}

juce::String setDataFolderOverrideForTests (const juce::String& folder)
{
    std::lock_guard<std::mutex> lock (overrideMutex);
    // Returning the former override lets a test put it back afterwards.
    return std::exchange (overrideFolder, folder);
}
} // namespace platform

juce::String getApplicationUserFilesPath (bool)
{
    return platform::dataFolderPath();
}
