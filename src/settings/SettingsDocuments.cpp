#include "settings/SettingsDocuments.h"

#include "platform/DataFolder.h"
#include "platform/FileChoosers.h"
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

namespace
{
/** Well-formed UTF-8 text over all `size` bytes: no NUL (the framework's strings would end there),
    no overlong form, no surrogate, nothing above U+10FFFF, no sequence cut short. */
bool isUtf8Text (const juce::uint8* bytes, size_t size)
{
    for (size_t i = 0; i < size;)
    {
        const auto lead = bytes[i];
        if (lead == 0)
            return false;
        if (lead < 0x80)
        {
            ++i;
            continue;
        }
        // The lead byte gives the length and the range the second byte must lie in.
        int length = 0;
        juce::uint8 low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;  // overlong below U+0800
            high = lead == 0xED ? 0x9F : 0xBF; // surrogates U+D800..U+DFFF
        }
        else if (lead >= 0xF0 && lead <= 0xF4)
        {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;  // overlong below U+10000
            high = lead == 0xF4 ? 0x8F : 0xBF; // above U+10FFFF
        }
        else
            return false; // a continuation byte, an overlong C0 / C1 or F5..FF

        if (size - i < (size_t)length || bytes[i + 1] < low || bytes[i + 1] > high)
            return false;
        for (int k = 2; k < length; ++k)
            if ((bytes[i + (size_t)k] & 0xC0) != 0x80)
                return false;
        i += (size_t)length;
    }
    return true;
}
} // namespace

juce::String releaseNotesText (const juce::File& file, juce::int64 maxBytes)
{
    const auto missing = [] { return juce::translate ("The release notes could not be read."); };
    if (!platform::isRegularFile (file))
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
    if (size == 0 || !isUtf8Text (reinterpret_cast<const juce::uint8*> (data), size))
        return missing();
    return juce::String::fromUTF8 (data, (int)size);
}
} // namespace settingsdocs
