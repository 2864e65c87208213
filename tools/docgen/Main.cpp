// Writes the editor's documents into the data folder's "File/" folder at build time: the user
// manual of each model in English and Chinese, and the MIDI mapping document in both languages,
// from the texts in data/Docs, with pictures of the screens drawn by the editor's own components
// while a simulated unit of the manual's model is connected (UnitSession.h).
//
//   docgen <texts folder> <font file> [--preview <document> <page> <png>]
//
// The data folder is the editor's (found from this executable, as the editor finds its own), so
// the pictures, the catalogue and the language files must be there already.
//
// The texts: one paragraph per line ("//" starts a comment line); "= " the title, "== " the
// subtitle, "# " a heading, "## " a subheading, "- " a bullet, "[screen <name>] <caption>" a picture of a screen,
// "[mapping]" the table of control and program changes; "@zr300 " or "@zr30 " keeps a line for
// that model only; "{model}" and "{version}" are replaced.

#include "DocWriter.h"
#include "MappingTable.h"
#include "Screens.h"
#include "UnitSession.h"

#include "app/VersionsManager.h"
#include "device/MIDIManager.h"
#include "model/DataManager.h"
#include "model/DescriptionModel.h"
#include "model/PresetManager.h"
#include "model/SizeDefine.h"
#include "settings/SettingsDocuments.h"
#include "widgets/DefaultLookAndFeel.h"

#include <cstdlib>
#include <iostream>

namespace
{
struct Language
{
    const char* languageFile;
    const char* textSuffix;
    settingsdocs::ManualLanguage manual;
    bool english;
};

const Language kLanguages[] = {
    {"English.lng", "en", settingsdocs::ManualLanguage::english, true},
    {"SimplifiedChinese.lng", "cn", settingsdocs::ManualLanguage::chinese, false},
};

const char* const kModelNames[] = {"ZR300", "ZR30"};

struct Preview
{
    juce::String document;
    int page = 0;
    juce::String png;
};

void install (const Language& language)
{
    const juce::File file (getApplicationUserFilesPath() + "File/" + language.languageFile);
    juce::LocalisedStrings::setCurrentMappings (new juce::LocalisedStrings (file, false));
    // The screens show the manual's language as if the editor had started in it: the drum panel
    // takes its pictures by the start language, the effect descriptions are read in it.
    DataManager::instance()->english = language.english ? 1 : 0;
    DataManager::instance()->englishAtStart = language.english ? 1 : 0;
    DescriptionModel::instance()->loadDescriptionFile (
        juce::File (getApplicationUserFilesPath() + "File/" + juce::translate ("description.xml")));
}

/** Writes one document from its text; false when the text or the PDF could not be written. */
bool writeDocument (const juce::File& text, int modelIndex, const juce::File& pdf, const juce::String& fontFile,
                    const Preview& preview)
{
    juce::StringArray lines;
    lines.addLines (text.loadFileAsString());
    if (lines.isEmpty())
    {
        std::cerr << "docgen: " << text.getFullPathName() << " is missing or empty\n";
        return false;
    }
    const juce::String model = kModelNames[modelIndex];
    const bool wantPreview = preview.document == pdf.getFileName();
    juce::String title, subtitle;
    for (const auto& line : lines)
    {
        if (line.startsWith ("= "))
            title = line.substring (2).replace ("{model}", model).replace ("{version}", kEditorVersion);
        else if (line.startsWith ("== "))
            subtitle = line.substring (3).replace ("{model}", model).replace ("{version}", kEditorVersion);
    }

    docgen::DocWriter doc (pdf.getFullPathName().toStdString(), fontFile.toStdString(), title.toStdString(),
                           wantPreview ? preview.page : 0, preview.png.toStdString());
    doc.title (title.toStdString(), subtitle.toStdString());
    juce::String paragraph;
    const auto flush = [&]
    {
        if (paragraph.isNotEmpty())
            doc.paragraph (paragraph.toStdString());
        paragraph.clear();
    };
    for (auto line : lines)
    {
        if (line.startsWith ("//") || line.startsWith ("= ") || line.startsWith ("== "))
            continue;
        if (line.startsWith ("@"))
        {
            const auto only = line.upToFirstOccurrenceOf (" ", false, false).substring (1);
            if (!only.equalsIgnoreCase (model))
                continue;
            line = line.fromFirstOccurrenceOf (" ", false, false);
        }
        line = line.trimEnd().replace ("{model}", model).replace ("{version}", kEditorVersion);
        if (line.isEmpty())
            flush();
        else if (line.startsWith ("# "))
        {
            flush();
            doc.heading (line.substring (2).toStdString());
        }
        else if (line.startsWith ("## "))
        {
            flush();
            doc.subheading (line.substring (3).toStdString());
        }
        else if (line.startsWith ("- "))
        {
            flush();
            doc.bullet (line.substring (2).toStdString());
        }
        else if (line.startsWith ("[screen "))
        {
            flush();
            docgen::Screen screen;
            const auto name =
                line.fromFirstOccurrenceOf ("[screen ", false, false).upToFirstOccurrenceOf ("]", false, false);
            if (!docgen::screenNamed (name, screen))
            {
                std::cerr << "docgen: " << text.getFileName() << ": no screen named " << name << "\n";
                return false;
            }
            const auto picture = docgen::drawScreen (screen, modelIndex);
            const auto caption = line.fromFirstOccurrenceOf ("]", false, false).trim();
            // The pictures are drawn at twice their size: half of that in points, narrowed to the page.
            doc.picture (picture, caption.toStdString(), picture.width / 2.0 * 0.72);
        }
        else if (line == "[mapping]")
        {
            flush();
            doc.table (docgen::mappingTableHeader(), docgen::mappingTableRows(), {0.16, 0.09, 0.33, 0.26, 0.16});
        }
        else
        {
            flush();
            paragraph = line;
        }
    }
    flush();
    const int pages = doc.finish();
    if (pages == 0)
    {
        std::cerr << "docgen: could not write " << pdf.getFullPathName() << "\n";
        return false;
    }
    std::cout << "docgen: " << pdf.getFileName() << ", " << pages << " pages\n";
    return true;
}

int run (const juce::File& texts, const juce::String& fontFile, const Preview& preview)
{
    MIDIManager::dumpTraffic = false;
    DataManager::instance();
    PresetManager::instance();
    DefaultLookAndFeel look;
    juce::LookAndFeel::setDefaultLookAndFeel (&look);
    setApplicationColours (look);

    bool ok = true;
    const auto folder = juce::File (getApplicationUserFilesPath() + "File");
    // Each model's manuals show a unit of that model, connected and read.
    for (int model = 0; model < 2 && ok; ++model)
    {
        docgen::UnitSession unit (model);
        if (!unit.read())
        {
            std::cerr << "docgen: the simulated " << kModelNames[model] << " could not be read\n";
            ok = false;
        }
        for (const auto& language : kLanguages)
        {
            if (!ok)
                break;
            install (language);
            ok = writeDocument (texts.getChildFile (juce::String ("Manual_") + language.textSuffix + ".txt"), model,
                                folder.getChildFile (*settingsdocs::manualFileName (model, language.manual)), fontFile,
                                preview);
        }
    }
    for (const auto& language : kLanguages)
    {
        if (!ok)
            break;
        install (language);
        ok = writeDocument (texts.getChildFile (juce::String ("Mapping_") + language.textSuffix + ".txt"), 0,
                            folder.getChildFile (settingsdocs::mappingDocumentName()), fontFile, preview);
    }
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    return ok ? 0 : 1;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 3 && argc != 7)
    {
        std::cerr << "usage: docgen <texts folder> <font file> [--preview <document> <page> <png>]\n";
        return 2;
    }
    // Headless: never attach to a display, never touch the user's settings.
    setenv ("DISPLAY", ":4095", 1);
    const auto home = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getSiblingFile ("docgen-home");
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    Preview preview;
    if (argc == 7)
        preview = {juce::String (argv[4]), juce::String (argv[5]).getIntValue(), juce::String (argv[6])};

    juce::ScopedJuceInitialiser_GUI gui;
    return run (juce::File (juce::String (argv[1])), juce::String (argv[2]), preview);
}
