/*
 * Provides the file field for WAV files and the helpers that test and name them. Browse buttons
 * are wired to browse(), which opens the platform's chooser in the start folder and makes the
 * answer the current file. The extension test and the name without extension both work on the raw
 * bytes of the file name.
 */
#include "views/CustomFilenameComponent.h"

#include "model/SizeDefine.h"
#include "platform/FileChoosers.h"

#include <cctype>
#include <string>

namespace
{
/** The bytes of a file's name as the system has them. */
std::string nameBytesOf (const juce::File& file)
{
    const auto path = file.getFullPathName().toStdString();
    const auto separator = path.find_last_of ((char)juce::File::getSeparatorChar());
    return separator == std::string::npos ? path : path.substr (separator + 1);
}
} // namespace

CustomFilenameComponent::CustomFilenameComponent()
    : juce::FilenameComponent ("File", juce::File(), true, false, false, wavPatterns(), {},
                               juce::translate ("Choose a .wav file to open it"))
{
    lookAndFeelChanged(); // the base built its button before this class existed
}

juce::File CustomFilenameComponent::startFolder()
{
    const auto stored = readSetting (TAG_CurrentDir);
    // The absolute-path test comes first because juce::File expects an absolute path and asserts
    // on others in debug builds.
    if (juce::File::isAbsolutePath (stored) && juce::File (stored).exists())
        return juce::File (stored);
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
}

juce::String CustomFilenameComponent::wavPatterns()
{
    juce::StringArray patterns;
    // Bit i of mix puts letter i in upper case: 0 gives "*.wav", and 5, with bits 0 and 2 set,
    // gives "*.WaV".
    for (int mix = 0; mix < 8; ++mix)
    {
        juce::String pattern ("*.");
        for (int i = 0; i < 3; ++i)
        {
            const auto c = juce::String::charToString ("wav"[i]);
            pattern += ((mix >> i) & 1) != 0 ? c.toUpperCase() : c;
        }
        patterns.add (pattern);
    }
    return patterns.joinIntoString (";");
}

bool CustomFilenameComponent::isWavFile (const juce::File& file)
{
    const auto name = nameBytesOf (file);
    constexpr size_t suffix = 4;
    if (name.size() < suffix)
        return false;
    std::string extension = name.substr (name.size() - suffix);
    // The cast to unsigned char is needed because std::tolower is undefined for the negative
    // values that bytes above 127 can have as char.
    for (auto& c : extension)
        c = (char)std::tolower ((unsigned char)c);
    return extension == ".wav" && platform::isRegularFile (file);
}

juce::String CustomFilenameComponent::nameWithoutExtension (const juce::File& file)
{
    auto name = nameBytesOf (file);
    // Only the last dot counts: "amp.v2.wav" becomes "amp.v2", and a name without a dot stays
    // whole.
    if (const auto dot = name.find_last_of ('.'); dot != std::string::npos)
        name.resize (dot);
    // Read character by character: bytes that are not UTF-8 become characters of their own.
    return juce::String (juce::CharPointer_UTF8 (name.c_str()), name.size());
}

juce::File CustomFilenameComponent::getLocationToBrowse()
{
    return startFolder();
}

void CustomFilenameComponent::browse()
{
    // The answer may come after this component has gone, hence the SafePointer. An empty File
    // leaves the current file as it was.
    platform::fileChoosers().chooseFileToOpen (
        {juce::translate ("Choose a .wav file to open it"), getLocationToBrowse(), wavPatterns()},
        [safe = juce::Component::SafePointer<CustomFilenameComponent> (this)] (const juce::File& chosen)
        {
            if (safe != nullptr && chosen != juce::File())
                safe->setCurrentFile (chosen, true);
        });
}

void CustomFilenameComponent::lookAndFeelChanged()
{
    // Must run before the loop: the base makes a new button with an action of its own, which the
    // loop then replaces.
    juce::FilenameComponent::lookAndFeelChanged();
    for (auto* child : getChildren())
        if (auto* button = dynamic_cast<juce::Button*> (child))
            button->onClick = [this] { browse(); };
}
