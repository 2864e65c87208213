#include "views/CustomFilenameComponent.h"

#include "model/SizeDefine.h"
#include "platform/FileChoosers.h"

CustomFilenameComponent::CustomFilenameComponent()
    : juce::FilenameComponent ("File", juce::File(), true, false, false, wavPatterns(), {},
                               juce::translate ("Choose a .wav file to open it"))
{
    lookAndFeelChanged(); // the base built its button before this class existed
}

juce::File CustomFilenameComponent::startFolder()
{
    const auto stored = readSetting (TAG_CurrentDir);
    if (juce::File::isAbsolutePath (stored) && juce::File (stored).exists())
        return juce::File (stored);
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
}

juce::String CustomFilenameComponent::wavPatterns()
{
    juce::StringArray patterns;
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
    return file.getFileExtension().equalsIgnoreCase (".wav") && platform::isRegularFile (file);
}

juce::File CustomFilenameComponent::getLocationToBrowse()
{
    return startFolder();
}

void CustomFilenameComponent::browse()
{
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
    juce::FilenameComponent::lookAndFeelChanged();
    for (auto* child : getChildren())
        if (auto* button = dynamic_cast<juce::Button*> (child))
            button->onClick = [this] { browse(); };
}
