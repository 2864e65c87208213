// The documents the settings pages open: each one the pages name exists in the built data folder
// as a PDF with pages, and the MIDI mapping document's table covers every control and program
// change of the device link's table, in both languages.
#include "MappingTable.h"

#include "device/ControllerMap.h"
#include "settings/SettingsDocuments.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace
{
const juce::File& builtFiles()
{
    static const auto folder = testing_support::builtDataFolder().getChildFile ("File");
    return folder;
}

std::unique_ptr<juce::LocalisedStrings> languageFile (const char* name)
{
    return std::make_unique<juce::LocalisedStrings> (builtFiles().getChildFile (name), false);
}

/** The page count a PDF declares, or -1 when the file is no complete PDF. The writer's page tree
    is plain text: "/Count n" in the pages object and one "/Type /Page" object per page. */
int pdfPageCount (const juce::File& file)
{
    juce::MemoryBlock bytes;
    if (!file.loadFileAsData (bytes) || bytes.getSize() < 16)
        return -1;
    const std::string text (static_cast<const char*> (bytes.getData()), bytes.getSize());
    const auto end = text.find_last_not_of ("\r\n ");
    if (text.rfind ("%PDF-", 0) != 0 || end == std::string::npos || end < 4 || text.compare (end - 4, 5, "%%EOF") != 0)
        return -1;
    const auto pages = text.find ("/Type /Pages");
    const auto count = pages == std::string::npos ? std::string::npos : text.find ("/Count ", pages);
    if (count == std::string::npos)
        return -1;
    const int declared = std::atoi (text.c_str() + count + 7);
    int objects = 0;
    for (auto at = text.find ("/Type /Page "); at != std::string::npos; at = text.find ("/Type /Page ", at + 1))
        ++objects;
    return declared == objects ? declared : -1;
}

struct LanguageCase
{
    const char* languageFile;
    settingsdocs::ManualLanguage manual;
};
const LanguageCase kLanguages[] = {{"English.lng", settingsdocs::ManualLanguage::english},
                                   {"SimplifiedChinese.lng", settingsdocs::ManualLanguage::chinese}};
} // namespace

TEST (Documents, EveryDocumentThePagesNameIsABuiltPdf)
{
    for (const auto& language : kLanguages)
    {
        const auto strings = languageFile (language.languageFile);
        const auto mapping = strings->translate ("MIDI_V01");
        EXPECT_TRUE (mapping.endsWith (".pdf")) << mapping;
        EXPECT_GE (pdfPageCount (builtFiles().getChildFile (mapping)), 1) << mapping;
        for (int model = 0; model < 2; ++model)
        {
            const auto manual = settingsdocs::manualFileName (model, language.manual);
            ASSERT_TRUE (manual.has_value());
            EXPECT_GE (pdfPageCount (builtFiles().getChildFile (*manual)), 3) << *manual;
        }
        const auto notes = builtFiles().getChildFile (strings->translate ("Orvane Editor Release Note.txt"));
        EXPECT_TRUE (settingsdocs::releaseNotesText (notes).startsWith ("Orvane Editor 1.2.6")) << notes.getFileName();
    }
    EXPECT_FALSE (settingsdocs::manualFileName (2, settingsdocs::ManualLanguage::english).has_value());
}

TEST (Documents, PageCountRefusesBrokenFiles)
{
    const auto folder = testing_support::testHome().getChildFile ("pdfs");
    folder.createDirectory();
    struct Case
    {
        const char* name;
        std::string bytes;
        int pages;
    };
    const Case cases[] = {
        {"good.pdf", "%PDF-1.5\n<< /Type /Page % 1\n>>\n<< /Type /Pages\n /Count 1\n>>\n%%EOF\n", 1},
        {"cut.pdf", "%PDF-1.5\n<< /Type /Page % 1\n>>\n<< /Type /Pages\n /Count 1\n>>\n", -1},
        {"html.pdf", "<html>%%EOF", -1},
        {"lying.pdf", "%PDF-1.5\n<< /Type /Page % 1\n>>\n<< /Type /Pages\n /Count 2\n>>\n%%EOF", -1},
    };
    for (const auto& c : cases)
    {
        const auto file = folder.getChildFile (c.name);
        file.replaceWithData (c.bytes.data(), c.bytes.size());
        EXPECT_EQ (pdfPageCount (file), c.pages) << c.name;
    }
}

TEST (Documents, MappingTableListsEveryControllerAndProgramOfTheLink)
{
    juce::StringArray englishFunctions;
    for (const auto& language : kLanguages)
    {
        juce::LocalisedStrings::setCurrentMappings (languageFile (language.languageFile).release());
        const auto rows = docgen::mappingTableRows();
        ASSERT_EQ (rows.size(), midimap::kRows.size());

        const auto listed = [&] (midimap::Kind kind, int number)
        {
            const auto message =
                juce::translate (kind == midimap::Kind::controlChange ? "Control change" : "Program change");
            int found = 0;
            for (const auto& cells : rows)
            {
                const juce::String numbers (cells[1]);
                const int first = numbers.getIntValue();
                const int last = numbers.containsChar ('-')
                                     ? numbers.fromFirstOccurrenceOf ("-", false, false).getIntValue()
                                     : first;
                found += juce::String (cells[0]) == message && number >= first && number <= last;
            }
            return found;
        };
        for (int n = 0; n < 128; ++n)
        {
            EXPECT_EQ (listed (midimap::Kind::controlChange, n),
                       midimap::rowOf (midimap::Kind::controlChange, n) ? 1 : 0)
                << "CC " << n;
            EXPECT_EQ (listed (midimap::Kind::programChange, n),
                       midimap::rowOf (midimap::Kind::programChange, n) ? 1 : 0)
                << "PC " << n;
        }

        for (size_t i = 0; i < rows.size(); ++i)
        {
            const auto function = juce::String::fromUTF8 (rows[i][2].c_str());
            EXPECT_TRUE (function.isNotEmpty() && !rows[i][3].empty() && !rows[i][4].empty()) << i;
            if (language.manual == settingsdocs::ManualLanguage::english)
                englishFunctions.add (function);
            else
                EXPECT_NE (function, englishFunctions[(int)i]) << "untranslated: " << englishFunctions[(int)i];
        }
    }
    juce::LocalisedStrings::setCurrentMappings (nullptr);
}
