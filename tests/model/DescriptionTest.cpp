// The effect descriptions: reading the description file of the interface language and finding the
// description of a catalogue entry by position.
#include <gtest/gtest.h>

#include "model/DescriptionModel.h"
#include "model/Language.h"
#include "model/SizeDefine.h"
#include "support/TestSupport.h"

namespace
{
// Members are built in declaration order, so the data folder is in place before instance() is
// called and the model can read from it.
struct DescriptionTest : ::testing::Test
{
    testing_support::ScopedDataFolder folder{testing_support::fixture ("catalogue/data")};
    DescriptionModel& descriptions = *DescriptionModel::instance();
};
} // namespace

TEST_F (DescriptionTest, ItemsAreListedByExactModuleNameInDocumentOrder)
{
    auto& fx1 = *descriptions.getDescriptionsArray ("FX1");
    ASSERT_EQ (fx1.size(), 3); // "fx1" adds nothing; a second element of any tag adds to FX1
    EXPECT_EQ (fx1[0]->Name, "Clean Boost");
    EXPECT_EQ (fx1[0]->description, "A clean level boost.");
    EXPECT_EQ ((int)fx1[0]->getProperties()[IDENT_PARAM_ID], 7);
    EXPECT_EQ (fx1[0]->moduleName, "FX1");
    // The item's XML element must still be alive after loading, or this read through source would
    // touch freed memory.
    EXPECT_EQ (fx1[0]->source->getStringAttribute ("Name"), "Clean Boost");
    EXPECT_EQ (fx1[1]->description, ""); // no attribute
    EXPECT_EQ ((int)fx1[1]->getProperties()[IDENT_PARAM_ID], 0);
    EXPECT_EQ (fx1[2]->Name, "Third FX1");
    EXPECT_TRUE (descriptions.getDescriptionsArray ("AMP")->isEmpty());
}

TEST_F (DescriptionTest, UnknownModuleNamesGiveTheReverbList)
{
    auto* rvb = descriptions.getDescriptionsArray ("RVB");
    // The pointers are compared, not the contents: an unknown name returns the very list that RVB
    // has, so a caller gets no null to tell a mistyped name by.
    for (const char* name : {"fx1", "", "Anything"})
        EXPECT_EQ (descriptions.getDescriptionsArray (name), rvb) << name;
    EXPECT_EQ ((*rvb)[0]->Name, "Room");
}

TEST_F (DescriptionTest, AnEntryIsDescribedByTheItemAtItsIndex)
{
    ASSERT_NE (descriptions.descriptionAt ("DLY", 3), nullptr);
    // Indexes count from 0, so DLY has four items: 3 is the last one and 4 is the first past the
    // end.
    EXPECT_EQ (descriptions.descriptionAt ("DLY", 3)->Name, "Delay 3");
    EXPECT_EQ (descriptions.descriptionAt ("DLY", 4), nullptr);
    EXPECT_EQ (descriptions.descriptionAt ("DLY", 20), nullptr);
    EXPECT_EQ (descriptions.descriptionAt ("DLY", -1), nullptr);
}

TEST_F (DescriptionTest, UnreadableFilesGiveEmptyLists)
{
    const auto file = testing_support::testHome().getChildFile ("description.xml");
    // An empty file, XML that is cut off, and well-formed XML without a Modules element. The lists
    // were filled by the fixture, so the first load also has to drop the old items.
    for (const char* content : {"", "<Root><Modules>", "<Root><Other/></Root>"})
    {
        file.replaceWithText (content);
        descriptions.loadDescriptionFile (file);
        for (auto& list : descriptions.descriptionLists)
            EXPECT_TRUE (list.isEmpty()) << content;
    }
    descriptions.loadDescriptionFile (testing_support::testHome().getChildFile ("missing.xml"));
    EXPECT_TRUE (descriptions.getDescriptionsArray ("FX1")->isEmpty());
}

TEST (DescriptionLanguage, TheFileNameComesFromTheTranslation)
{
    // Folder and translation are set before instance(), because the translation supplies the name
    // of the file the model loads.
    testing_support::ScopedDataFolder folder (testing_support::fixture ("catalogue/data"));
    language::installTranslation (testing_support::fixture ("catalogue/data/File/SimplifiedChinese.lng"));
    auto& fx1 = *DescriptionModel::instance()->getDescriptionsArray ("FX1");
    ASSERT_EQ (fx1.size(), 1);
    EXPECT_EQ (fx1[0]->Name, "Clean Boost (cn)");

    // Deleting the model must also reset the static pointer, or it would be left dangling.
    delete DescriptionModel::instance();
    EXPECT_EQ (DescriptionModel::descriptionManager, nullptr);
}
