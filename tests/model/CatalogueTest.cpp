// The effect catalogue: loading "algorithm.xml", the lookups by module name and effect code, the
// user IR names, and the orderly stop when the catalogue cannot be read.
#include <gtest/gtest.h>

#include "model/DataManager.h"
#include "platform/MessageBoxes.h"
#include "support/TestSupport.h"

using testing_support::fixture;

namespace
{
juce::File fixtureDataFolder()
{
    return fixture ("catalogue/data");
}

// Members are initialised in the order they are declared, and that order matters: the data folder
// and the recording message boxes must be in place before instance() is called, since that call
// can load the catalogue and report a problem.
struct CatalogueTest : ::testing::Test
{
    testing_support::ScopedDataFolder folder{fixtureDataFolder()};
    platform::RecordingMessageBoxes boxes;
    DataManager& catalogue = *DataManager::instance();
};

// Names come out in list order, so comparing them also checks the positions that AlgorithmIndex
// returns.
juce::StringArray namesOf (juce::OwnedArray<AlgorithmModel>& list)
{
    juce::StringArray names;
    for (auto* entry : list)
        names.add (entry->Name);
    return names;
}
} // namespace

TEST_F (CatalogueTest, ModuleElementsAreMatchedByExactNameAndAddToOneList)
{
    EXPECT_TRUE (catalogue.isComplete());
    EXPECT_TRUE (boxes.notices.empty());
    // "fx1" and the nameless module are skipped; the second FX1 element adds to the same list.
    EXPECT_EQ (namesOf (catalogue.getEffectsArray ("FX1")),
               juce::StringArray ({"Clean Boost", "Compressor", "Same Code", "Second FX1 Group"}));
    EXPECT_EQ (catalogue.getEffectsArray ("CAB").size(), 4);
    // Walks the lists by module number, which also shows that kModuleNames and effectLists use the
    // same numbering.
    for (int m = 0; m < kNumModules; ++m)
        for (auto* entry : catalogue.effectLists[m])
            EXPECT_EQ (entry->Module, kModuleNames[m]);
}

// The addresses of the lists are compared, so another list with equal contents would not pass. An
// unknown name gives the reverb list and no error, which means a caller cannot detect a misspelt
// module from the result.
TEST_F (CatalogueTest, ModuleNameLookupsFallBackToTheReverbList)
{
    const struct
    {
        const char* name;
        int list;
    } cases[] = {
        {"FX1", MODULE_FX1}, {"FX2", MODULE_FX2},  {"AMP", MODULE_AMP}, {"NR", MODULE_NR},   {"CAB", MODULE_CAB},
        {"EQ", MODULE_EQ},   {"FX3", MODULE_FX3},  {"DLY", MODULE_DLY}, {"RVB", MODULE_RVB}, {"rvb", MODULE_RVB},
        {"", MODULE_RVB},    {"None", MODULE_RVB}, {"fx1", MODULE_RVB}, // names are compared exactly
    };
    for (const auto& c : cases)
        EXPECT_EQ (&catalogue.getEffectsArray (c.name), &catalogue.effectLists[c.list]) << c.name;
}

// Results from 0 up are positions in the module's list. A code that is not found, or the module
// "None", gives -1, and "OFF" gives -2 whatever the code. Callers must test for a negative result
// before using it as a position.
TEST_F (CatalogueTest, AlgorithmIndexFindsTheFirstEntryWithTheCode)
{
    const struct
    {
        const char* module;
        int code;
        int expected;
    } cases[] = {
        {"FX1", 1, 0},      {"FX1", 2, 1},  // "Same Code" (1 + 1) shares code 2 with "Compressor": the earlier wins
        {"FX1", 7, 3},      {"FX1", 9, -1}, // only the skipped "fx1" module has it
        {"None", 1, -1},    {"OFF", 1, -2},
        {"OFF", 12345, -2}, {"none", 0, 0}, // not the "None" marker: searches the RVB list
        {"CAB", 147, 3},    {"CAB", 200, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ (catalogue.AlgorithmIndex (c.module, c.code), c.expected) << c.module << " " << c.code;
}

// entryOf takes a module number where AlgorithmIndex takes a name, and it answers with null where
// the other gives a negative number. Module numbers below 0 or from kNumModules up are refused as
// well, and do not fall back to the reverb list.
TEST_F (CatalogueTest, EntryLookupsAgreeWithThePositionsAndRefuseWhatNamesNothing)
{
    const struct
    {
        int module;
        int code;
        bool found;
    } cases[] = {
        {MODULE_FX1, 2, true}, // the earlier of two entries with the code
        {MODULE_FX1, 9, false}, {MODULE_CAB, 147, true}, {MODULE_CAB, 145, false},
        {-1, 1, false},         {kNumModules, 1, false},
    };
    for (const auto& c : cases)
    {
        const auto* entry = catalogue.entryOf (c.module, c.code);
        if (!c.found)
        {
            EXPECT_EQ (entry, nullptr) << c.module << " " << c.code;
            // Leaves the case here, because the checks below demand an entry.
            continue;
        }
        ASSERT_NE (entry, nullptr) << c.module << " " << c.code;
        EXPECT_EQ (entry, catalogue.effectLists[c.module][catalogue.AlgorithmIndex (kModuleNames[c.module], c.code)]);
    }
    EXPECT_EQ (catalogue.entryOf (MODULE_FX1, 2)->Name, "Compressor");

    // The user-IR slots are the CAB entries from code 144 on, and only slots 0 to 9 name one.
    EXPECT_EQ (catalogue.userIREntry (0), catalogue.entryOf (MODULE_CAB, 144));
    // A slot is added to the first user code, so slot 3 is 144 + 3 = 147. Slot 1 lies in the valid
    // range and is still null, so callers have to check for null even with a good slot number.
    EXPECT_EQ (catalogue.userIREntry (3), catalogue.entryOf (MODULE_CAB, 147));
    EXPECT_EQ (catalogue.userIREntry (1), nullptr); // the fixture has no code 145
    EXPECT_EQ (catalogue.userIREntry (-1), nullptr);
    EXPECT_EQ (catalogue.userIREntry (10), nullptr);
}

// The lookup goes by effect code and reads the entry's current Name, so a renamed entry shows its
// new name at once. Position 0 must count as found, which a test for a result above 0 would miss.
TEST_F (CatalogueTest, UserIRNamesComeFromTheCabEntriesIncludingTheFirst)
{
    auto& cab = catalogue.getEffectsArray ("CAB");
    cab[2]->Name = "My Room IR";
    EXPECT_EQ (catalogue.getCABUserIRName (144), "My Room IR");
    // A match at position 0 is a match.
    EXPECT_EQ (catalogue.getCABUserIRName (0), "Open Back 1x12");
    EXPECT_EQ (catalogue.getCABUserIRName (145), "");

    // The unit reports slot 3 deleted: the entry with code 147 is emptied.
    cab[3]->Name = "Old";
    // Only the name is cleared; the entry keeps its place and its code, so later positions do not
    // shift. The empty result looks the same as that of a code with no entry, such as 145 above.
    cab[catalogue.AlgorithmIndex ("CAB", 147)]->Name = {};
    EXPECT_EQ (catalogue.getCABUserIRName (147), "");
}

// An entry's source points into the document the catalogue holds, so the pointer is good only as
// long as that document is. Loading another file replaces the document, and pointers taken before
// must not be used after it.
TEST_F (CatalogueTest, EntriesPointIntoTheKeptDocument)
{
    auto* entry = catalogue.getEffectsArray ("FX1")[0];
    ASSERT_NE (entry->source, nullptr);
    EXPECT_EQ (entry->source->getStringAttribute ("Name"), "Clean Boost");
    EXPECT_TRUE (catalogue.document->containsChildElement (catalogue.modules));

    // A private copy shares only the element; deleting it leaves the catalogue intact.
    {
        // The copy builds controls of its own from the same element, so its changes reach neither
        // the entry nor the XML.
        AlgorithmModel copy (entry->source);
        copy.Name = "Changed";
        EXPECT_EQ (copy.knobs.size(), 1);
        EXPECT_NE (copy.knobs[0], entry->knobs[0]);
    }
    EXPECT_EQ (entry->source->getStringAttribute ("Name"), "Clean Boost");
    EXPECT_EQ (entry->Name, "Clean Boost");
}

// The fixture has already loaded a good catalogue, so the empty lists show that a failed load also
// drops what was there before. In the last case eight modules have an entry and only RVB has none;
// that alone makes the load fail, and the message has to name the module.
TEST_F (CatalogueTest, UnreadableCataloguesLeaveEmptyListsAndSayWhy)
{
    const struct
    {
        const char* what;
        const char* content; // null: no file
        const char* problem;
    } cases[] = {
        {"missing", nullptr, "does not exist"},
        {"empty", "", ""},
        {"not well-formed", "<Root><Modules><Module Name=\"FX1\"></Root>", ""},
        {"no Modules", "<Root><Other/></Root>", "\"Modules\""},
        {"a module without entries",
         "<Root><Modules><M Name=\"FX1\"><A/></M><M Name=\"FX2\"><A/></M><M Name=\"AMP\"><A/></M>"
         "<M Name=\"NR\"><A/></M><M Name=\"CAB\"><A/></M><M Name=\"EQ\"><A/></M><M Name=\"FX3\"><A/></M>"
         "<M Name=\"DLY\"><A/></M></Modules></Root>",
         "RVB"},
    };

    const auto file = testing_support::testHome().getChildFile ("algorithm.xml");
    for (const auto& c : cases)
    {
        // Removes the text of the case before, so that a case without content really meets a
        // missing file.
        file.deleteFile();
        if (c.content != nullptr)
            file.replaceWithText (c.content);
        const auto problem = catalogue.loadAlgorithmFile (file);
        EXPECT_TRUE (problem.isNotEmpty()) << c.what;
        EXPECT_TRUE (problem.contains (c.problem)) << c.what << ": " << problem;
        EXPECT_FALSE (catalogue.isComplete()) << c.what;
        EXPECT_EQ (catalogue.document, nullptr) << c.what;
        for (auto& list : catalogue.effectLists)
            EXPECT_TRUE (list.isEmpty()) << c.what;
        // Lookups stay safe on the empty catalogue.
        EXPECT_EQ (catalogue.AlgorithmIndex ("CAB", 144), -1);
        EXPECT_EQ (catalogue.getCABUserIRName (144), "");
    }

    // Loading a good file again restores everything.
    EXPECT_EQ (catalogue.loadAlgorithmFile (fixtureDataFolder().getChildFile ("File/algorithm.xml")), "");
    EXPECT_TRUE (catalogue.isComplete());
}

// The File folder exists but holds no catalogue, so the load fails on the file itself. instance()
// still returns an object, and the second call gives the same one without a second notice, as the
// count of one below shows. Callers have to ask isComplete() and cannot rely on a null pointer.
TEST (CatalogueStart, AMissingCatalogueIsReportedInAMessageBox)
{
    const auto folder = testing_support::testHome().getChildFile ("emptyData");
    folder.getChildFile ("File").createDirectory();
    testing_support::ScopedDataFolder useFolder (folder);
    platform::RecordingMessageBoxes boxes;

    auto* catalogue = DataManager::instance();
    ASSERT_NE (catalogue, nullptr);
    EXPECT_EQ (DataManager::instance(), catalogue);
    EXPECT_FALSE (catalogue->isComplete());

    ASSERT_EQ (boxes.notices.size(), 1u);
    EXPECT_TRUE (boxes.asked.empty());
    EXPECT_EQ (boxes.notices[0].icon, platform::NoticeIcon::warning);
    const auto& text = boxes.notices[0].text;
    EXPECT_TRUE (text.startsWith ("The effect catalogue could not be read. The editor will close."));
    EXPECT_TRUE (text.contains (folder.getChildFile ("File/algorithm.xml").getFullPathName()));
    EXPECT_TRUE (text.contains ("does not exist"));
    // Closing it stops the application; without one (as here) it only closes.
    boxes.close (0);
    EXPECT_EQ (catalogue->AlgorithmIndex ("CAB", 144), -1);
}

// Deleting the object has to reset the static pointer, or manager would be left pointing at freed
// memory.
TEST (CatalogueStart, TheSingletonIsClearedWhenDeleted)
{
    testing_support::ScopedDataFolder folder (fixtureDataFolder());
    auto* catalogue = DataManager::instance();
    EXPECT_EQ (DataManager::manager, catalogue);
    delete catalogue;
    EXPECT_EQ (DataManager::manager, nullptr);
}

TEST (ShippedCatalogue, EveryModuleHasEntriesAndTheUserIRSlots)
{
    const auto shipped = testing_support::builtDataFolder().getChildFile ("File/algorithm.xml");
    // Stops the test before the catalogue is loaded, so a data folder that was not built is
    // reported with its path.
    ASSERT_TRUE (shipped.existsAsFile()) << shipped.getFullPathName();

    testing_support::ScopedDataFolder folder (testing_support::builtDataFolder());
    platform::RecordingMessageBoxes boxes;
    auto& catalogue = *DataManager::instance();
    EXPECT_TRUE (boxes.notices.empty());
    ASSERT_TRUE (catalogue.isComplete());
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_GT (catalogue.AlgorithmIndex ("CAB", 144 + slot), 0) << "user IR slot " << slot;

    // Every control the pages will adopt holds a usable range and value.
    for (auto& list : catalogue.effectLists)
        for (auto* entry : list)
        {
            EXPECT_EQ (entry->paramNames.size(), entry->numParams) << entry->Name;
            for (auto* knob : entry->knobs)
                EXPECT_LT (knob->DisplayMin, knob->DisplayMax) << entry->Name << " / " << knob->Name;
            for (auto* slider : entry->sliders)
                EXPECT_LT (slider->DisplayMin, slider->DisplayMax) << entry->Name << " / " << slider->Name;
            // Two items give a range of 0 to 1. A single item would give 0 to 0, which is no
            // usable range.
            for (auto* combox : entry->comboxes)
                EXPECT_GE (combox->items.size(), 2) << entry->Name << " / " << combox->Name;
        }
}
