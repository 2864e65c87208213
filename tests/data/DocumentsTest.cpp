// The documents the settings pages open: each one the pages name exists in the built data folder
// as a PDF with pages, every paragraph, bullet, heading, caption and picture of its source text
// (data/Docs) is in the PDF as poppler's pdftotext and pdfimages read it, and the MIDI mapping
// document's table covers every control and program change of the device link's table, in both
// languages.
#include "MappingTable.h"

#include "app/VersionsManager.h"
#include "device/ControllerMap.h"
#include "settings/SettingsDocuments.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

namespace
{
// The folder is resolved on the first call and kept, so the returned reference stays valid for the
// whole run. Both the language files and the PDFs are looked up here.
const juce::File& builtFiles()
{
    static const auto folder = testing_support::builtDataFolder().getChildFile ("File");
    return folder;
}

// Each call loads the file afresh and hands the caller its own object. That lets a test release()
// the result into setCurrentMappings(), which takes ownership of it.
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
    // The length is passed explicitly because a PDF holds binary streams: a string built from the
    // pointer alone would stop at the first zero byte.
    const std::string text (static_cast<const char*> (bytes.getData()), bytes.getSize());
    // Line breaks and spaces after the end mark are tolerated. `end` is the index of the last
    // other character, the F of "%%EOF", so the five-character mark starts at end - 4; the test
    // for end < 4 keeps that unsigned subtraction from wrapping round.
    const auto end = text.find_last_not_of ("\r\n ");
    if (text.rfind ("%PDF-", 0) != 0 || end == std::string::npos || end < 4 || text.compare (end - 4, 5, "%%EOF") != 0)
        return -1;
    const auto pages = text.find ("/Type /Pages");
    // The search starts at the pages object, so a "/Count " earlier in the file is not taken for
    // the page count.
    const auto count = pages == std::string::npos ? std::string::npos : text.find ("/Count ", pages);
    if (count == std::string::npos)
        return -1;
    // "/Count " is seven characters long, so the number starts at count + 7; atoi stops at the
    // first character that is no digit.
    const int declared = std::atoi (text.c_str() + count + 7);
    int objects = 0;
    // The space at the end of the pattern matters: without it "/Type /Pages" would match too and
    // the tree itself would count as a page.
    for (auto at = text.find ("/Type /Page "); at != std::string::npos; at = text.find ("/Type /Page ", at + 1))
        ++objects;
    return declared == objects ? declared : -1;
}

/** What a poppler tool prints for a PDF; empty when it cannot run (scripts/install-deps.sh
    installs poppler-utils). */
juce::String popplerOutput (const juce::StringArray& command)
{
    juce::ChildProcess process;
    if (!process.start (command))
        return {};
    // The output is read to its end before waiting for the exit. The other way round, a tool that
    // fills the pipe would block while this side waits for it to finish.
    const auto output = process.readAllProcessOutput();
    // A tool that takes over a minute or exits with an error counts as having printed nothing, so
    // partial output is not mistaken for the document's text.
    return process.waitForProcessToFinish (60000) && process.getExitCode() == 0 ? output : juce::String();
}

/** The text without any white space: the documents' line breaks fall anywhere, and the text
    extraction drops or adds spaces between runs. */
juce::String unspaced (const juce::String& text)
{
    juce::String out;
    for (auto p = text.getCharPointer(); !p.isEmpty(); ++p)
        if (!juce::CharacterFunctions::isWhitespace (*p))
            out << juce::String::charToString (*p);
    return out;
}

// The cells are run together without a separator, since the caller compares texts with the white
// space removed. They hold UTF-8, which the Chinese table needs decoded as such.
juce::String joined (const std::vector<std::string>& cells)
{
    juce::String all;
    for (const auto& cell : cells)
        all << juce::String::fromUTF8 (cell.c_str());
    return all;
}

/** A document's source text as its reader must find it: each heading, paragraph, bullet and
    picture caption in order, the mapping table's rows where the text places it, and the number of
    pictures; and the lines marked for the other model, which it must not find. */
struct SourceText
{
    juce::StringArray blocks;
    int pictures = 0;
    juce::StringArray otherModels;
};

// The mapping rows come out in the language of the current JUCE mappings, so the caller must
// install the right language file before calling this.
SourceText sourceText (const juce::String& fileName, const juce::String& model)
{
    juce::StringArray lines;
    lines.addLines (
        juce::File (ORVANE_SOURCE_DIR).getChildFile ("data/Docs").getChildFile (fileName).loadFileAsString());
    // A file that cannot be read loads as empty text. Without this check there would be no blocks
    // to look for, and the comparison would pass without testing anything.
    EXPECT_GT (lines.size(), 5) << fileName;
    SourceText source;
    for (auto line : lines)
    {
        if (line.startsWith ("//"))
            continue;
        bool otherModel = false;
        if (line.startsWith ("@"))
        {
            // The whole name is compared, so ZR30 and ZR300 stay apart. With the model ZR300,
            // "@ZR30 # Title" sets otherModel and leaves "# Title" to be handled like any other
            // line.
            otherModel = !line.upToFirstOccurrenceOf (" ", false, false).substring (1).equalsIgnoreCase (model);
            line = line.fromFirstOccurrenceOf (" ", false, false);
        }
        line = line.trim().replace ("{model}", model).replace ("{version}", kEditorVersion);
        if (line.isEmpty())
            continue;
        if (line == "[mapping]")
        {
            // The header and each row become blocks of their own, so a failure names the one row
            // that is absent or out of order.
            source.blocks.add (joined (docgen::mappingTableHeader()));
            for (const auto& cells : docgen::mappingTableRows())
                source.blocks.add (joined (cells));
            continue;
        }
        if (line.startsWith ("[screen "))
        {
            // Only pictures of this model are counted, but the caption after the bracket goes on
            // through the steps below and lands in the list its model calls for.
            source.pictures += otherModel ? 0 : 1;
            line = line.fromFirstOccurrenceOf ("]", false, false).trim();
        }
        // Each mark includes its space, so a text line such as "-5 dB" keeps its dash.
        for (const auto* mark : {"== ", "= ", "## ", "# ", "- "})
            if (line.startsWith (mark))
                line = line.fromFirstOccurrenceOf (mark, false, false);
        (otherModel ? source.otherModels : source.blocks).add (line);
    }
    return source;
}

/** The images a PDF shows (pdfimages lists each one, soft masks apart). */
int pdfImageCount (const juce::File& pdf)
{
    juce::StringArray rows;
    rows.addLines (popplerOutput ({"pdfimages", "-list", pdf.getFullPathName()}));
    int images = 0;
    for (const auto& row : rows)
    {
        auto columns = juce::StringArray::fromTokens (row, false);
        // Runs of spaces between the columns produce empty tokens, which would shift the type away
        // from index 2.
        columns.removeEmptyStrings();
        // The type is the third column: "image" for a picture and "smask" for its soft mask. The
        // heading lines of the list have no "image" there, and an index past the end yields an
        // empty string, so they add nothing.
        images += columns[2] == "image";
    }
    return images;
}

struct LanguageCase
{
    const char* languageFile;
    settingsdocs::ManualLanguage manual;
};
// English must come first: the mapping table test collects the English function names in the first
// round and compares the Chinese ones with them in the second.
const LanguageCase kLanguages[] = {{"English.lng", settingsdocs::ManualLanguage::english},
                                   {"SimplifiedChinese.lng", settingsdocs::ManualLanguage::chinese}};
} // namespace

TEST (Documents, EveryDocumentThePagesNameIsABuiltPdf)
{
    for (const auto& language : kLanguages)
    {
        const auto strings = languageFile (language.languageFile);
        const auto mapping = strings->translate ("MIDI_V01");
        // translate() returns the key itself when the language file has no entry, and "MIDI_V01"
        // does not end in ".pdf", so a lost entry fails here.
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
    // Models 0 and 1 are the two that exist; the next index must give no name instead of a file
    // that was not built.
    EXPECT_FALSE (settingsdocs::manualFileName (2, settingsdocs::ManualLanguage::english).has_value());
}

TEST (Documents, EverySectionOfTheTextsIsInItsDocument)
{
    struct Document
    {
        const char* text;
        const char* languageFile;
        std::optional<juce::String> pdf;
        juce::String model;
    };
    // Two languages times two models give four manuals, and one mapping document per language
    // makes six.
    std::vector<Document> documents;
    for (const auto& [text, language, manual] :
         {std::tuple ("Manual_en.txt", "English.lng", settingsdocs::ManualLanguage::english),
          std::tuple ("Manual_cn.txt", "SimplifiedChinese.lng", settingsdocs::ManualLanguage::chinese)})
        for (int model = 0; model < 2; ++model)
            documents.push_back (
                {text, language, settingsdocs::manualFileName (model, manual), model == 0 ? "ZR300" : "ZR30"});
    for (const auto& [text, language] :
         {std::pair ("Mapping_en.txt", "English.lng"), std::pair ("Mapping_cn.txt", "SimplifiedChinese.lng")})
        documents.push_back ({text, language, languageFile (language)->translate ("MIDI_V01"), "ZR300"});

    for (const auto& document : documents)
    {
        ASSERT_TRUE (document.pdf.has_value());
        const auto pdf = builtFiles().getChildFile (*document.pdf);
        // This must precede sourceText(), which builds the mapping rows through the current
        // mappings. The call takes over the released object and drops the one set before.
        juce::LocalisedStrings::setCurrentMappings (languageFile (document.languageFile).release());
        const auto source = sourceText (document.text, document.model);
        // "-raw" keeps the text in the order of the PDF's content, which the ordered search below
        // needs, and the final "-" sends it to standard output.
        const auto text = unspaced (popplerOutput ({"pdftotext", "-raw", "-enc", "UTF-8", pdf.getFullPathName(), "-"}));
        ASSERT_TRUE (text.isNotEmpty()) << "no text from " << pdf.getFullPathName()
                                        << " (is pdftotext of poppler-utils installed?)";
        // In the order of the source: a block found further back would have moved.
        int from = 0;
        for (const auto& block : source.blocks)
        {
            const auto at = text.indexOf (from, unspaced (block));
            EXPECT_GE (at, 0) << *document.pdf << " lacks, after what comes before it: " << block;
            // The position moves only on a hit, so one missing block gives one failure and the
            // blocks after it are still looked for from the last place found.
            if (at >= 0)
                from = at + unspaced (block).length();
        }
        // The other model's lines are searched for in the whole text, since they must not appear
        // at any position.
        for (const auto& block : source.otherModels)
            EXPECT_FALSE (text.contains (unspaced (block))) << *document.pdf << " has the other model's " << block;
        EXPECT_EQ (pdfImageCount (pdf), source.pictures) << *document.pdf;
    }
    // The mappings are global to the process; left in place, the last language would leak into
    // tests that run later.
    juce::LocalisedStrings::setCurrentMappings (nullptr);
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
    // One case per rule: a whole file, one without its end mark, one too short to be a PDF (11
    // bytes, under the limit of 16), and one that declares two pages but holds a single page
    // object.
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

        // Counts the rows that cover a number instead of stopping at the first, so an overlap
        // shows as 2 and a gap as 0.
        const auto listed = [&] (midimap::Kind kind, int number)
        {
            const auto message =
                juce::translate (kind == midimap::Kind::controlChange ? "Control change" : "Program change");
            int found = 0;
            for (const auto& cells : rows)
            {
                const juce::String numbers (cells[1]);
                const int first = numbers.getIntValue();
                // The second column is a single number or a range. "20-23" gives first 20 and last
                // 23, so 21 is covered and 24 is not; a plain "7" gives 7 for both.
                const int last = numbers.containsChar ('-')
                                     ? numbers.fromFirstOccurrenceOf ("-", false, false).getIntValue()
                                     : first;
                found += juce::String (cells[0]) == message && number >= first && number <= last;
            }
            return found;
        };
        // MIDI controller and program numbers have seven bits, so 0 to 127 is the full range, and
        // numbers the link does not use are checked to be absent too.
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
            // The comparison goes by row index, which works because the rows come in the same
            // order in both languages. A function equal to its English name counts as
            // untranslated.
            if (language.manual == settingsdocs::ManualLanguage::english)
                englishFunctions.add (function);
            else
                EXPECT_NE (function, englishFunctions[(int)i]) << "untranslated: " << englishFunctions[(int)i];
        }
    }
    juce::LocalisedStrings::setCurrentMappings (nullptr);
}
