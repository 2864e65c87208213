#include "settings/SettingsDocuments.h"

#include "platform/DataFolder.h"
#include "platform/Opener.h"

#include <juce_gui_basics/juce_gui_basics.h>

#if !defined(ORVANE_MAKER_SITE_BASE) || !defined(ORVANE_SUPPORT_MAIL)
#error "ORVANE_MAKER_SITE_BASE and ORVANE_SUPPORT_MAIL are set for this file in src/CMakeLists.txt"
#endif

namespace settingsdocs
{
namespace
{
struct ModelManuals
{
    const char* english;
    const char* chinese;
};

// By ConstVar's model index.
constexpr ModelManuals kManuals[] = {
    {"Orvane_Manual_EN.pdf", "Orvane_Manual_CN.pdf"},
    {"OrvaneOne_Manual_EN.pdf", "OrvaneOne_Manual_CN.pdf"},
};
} // namespace

std::optional<juce::String> manualFileName (int modelIndex, ManualLanguage language)
{
    if (modelIndex < 0 || modelIndex >= (int)std::size (kManuals))
        return std::nullopt;
    const auto& manuals = kManuals[modelIndex];
    return juce::String (language == ManualLanguage::english ? manuals.english : manuals.chinese);
}

juce::File documentFile (const juce::String& fileName)
{
    return juce::File (getApplicationUserFilesPath() + "File/" + fileName);
}

juce::String mappingDocumentName()
{
    return juce::translate ("MIDI_V01");
}

bool openDocument (const juce::String& fileName)
{
    if (fileName.isEmpty())
        return false;
    const auto file = documentFile (fileName);
    return file.existsAsFile() && platform::openDocument (file);
}

juce::String aboutPageAddress()
{
    return juce::String (ORVANE_MAKER_SITE_BASE) + "/about?type=1";
}

juce::String supportMailAddress()
{
    return "mailto:" + juce::String (ORVANE_SUPPORT_MAIL);
}

juce::File releaseNotesFile()
{
    return documentFile (juce::translate ("Orvane Editor Release Note.txt"));
}

juce::String releaseNotesText (const juce::File& file, juce::int64 maxBytes)
{
    const auto missing = [] { return juce::translate ("The release notes could not be read."); };
    if (!file.existsAsFile())
        return missing();
    if (file.getSize() > maxBytes)
        return juce::translate ("The release notes are too large to show.");

    juce::FileInputStream in (file);
    if (!in.openedOk())
        return missing();
    juce::MemoryBlock bytes;
    // Read no more than the cap even if the file grew since its size was taken.
    in.readIntoMemoryBlock (bytes, (ssize_t)maxBytes + 1);
    if ((juce::int64)bytes.getSize() > maxBytes)
        return juce::translate ("The release notes are too large to show.");

    auto* data = static_cast<const char*> (bytes.getData());
    auto size = bytes.getSize();
    if (size >= 3 && juce::CharPointer_UTF8::isByteOrderMark (data))
    {
        data += 3;
        size -= 3;
    }
    if (size == 0)
        return missing();
    if (!juce::CharPointer_UTF8::isValidString (data, (int)size))
        return missing();
    return juce::String::fromUTF8 (data, (int)size);
}
} // namespace settingsdocs
