/*
 * Covers the release table on its own: turning version texts into comparable numbers, choosing the
 * newest release and firmware for the selected model, and saving and loading the table as XML. The
 * lookups depend on the version values and on the model index kept in the shared ConstVar. Loading
 * either replaces all rows with the stored ones or, when the text cannot be used, falls back to
 * the built-in rows.
 */
#include "app/AppConfig.h"
#include "app/VersionsManager.h"
#include "model/ConstVar.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace
{
struct VersionCase
{
    const char* version;
    // Two or three pieces, weighted 100, 10 and 1. Pieces are not limited to one digit, so 1.2.10
    // gives 100 + 20 + 10 = 130, the same as 1.3. Values too large for an int stop at 2147483647.
    int softValue;
    // Exactly two pieces, weighted 10 and 1: 3.10 gives 30 + 10 = 40, and a three-piece version
    // gives 0.
    int firmwareValue;
};

// Pieces are read as leading integers; a wrong number of pieces gives 0.
const VersionCase versionCases[] = {
    {"1.2.6", 126, 0},
    {"1.3", 130, 13},
    {"2.0.1", 201, 0},
    {"1.2.10", 130, 0},
    {"1", 0, 0},
    {"1.2.3.4", 0, 0},
    {"3.4", 340, 34},
    {"3.10", 400, 40},
    {"1.2.6-beta", 126, 0},
    {"1.2.", 120, 0},
    {"", 0, 0},
    {" 3. +4", 340, 34},
    {"99999999999.0", 2147483647, 2147483647},
    {"-1.0.0", -100, 0},
};

TEST (ReleaseTable, VersionValuesFollowTheirPieces)
{
    for (const auto& c : versionCases)
    {
        EXPECT_EQ (valueForSoftVersion (c.version), c.softValue) << c.version;
        EXPECT_EQ (valueForFirmwareVersion (c.version), c.firmwareValue) << c.version;
    }
}

// A separator at the end still yields a last, empty piece, which fits "1.2." being worth 120
// above. Empty text is the exception: it gives no pieces, not one empty piece.
TEST (ReleaseTable, SplitStringKeepsEmptyPieces)
{
    const struct
    {
        const char* text;
        char separator;
        juce::StringArray pieces;
    } cases[] = {
        {"1.2.6", '.', {"1", "2", "6"}},
        {"3.0,3.4", ',', {"3.0", "3.4"}},
        {"3.4", ',', {"3.4"}},
        {"1.2.", '.', {"1", "2", ""}},
        {",", ',', {"", ""}},
        {"", '.', {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ (splitString (c.text, c.separator), c.pieces) << c.text;
}

// The returned pointer refers to the row held by the table. Tests use it to change fields or
// compare addresses and must not delete it.
SoftwareModel* addSoftware (VersionsManager& table, const char* version, int product)
{
    auto* entry = table.softwareList.add (new SoftwareModel());
    entry->version = version;
    entry->product_id = product;
    return entry;
}

FirmwareModel* addFirmware (VersionsManager& table, const char* version, int product)
{
    auto* entry = table.firmwareList.add (new FirmwareModel());
    entry->version = version;
    entry->product_id = product;
    return entry;
}

// Reads the shared instance without filling it first, so it relies on the built-in rows being in
// place and on ZR300 being the selected model at the start.
TEST (ReleaseTable, BuiltInRowsAnswerForEachModel)
{
    auto* table = VersionsManager::instance();
    ASSERT_EQ (table->softwareList.size(), 1);
    EXPECT_EQ (table->softwareList[0]->fmwr_ver, "3.4");
    EXPECT_TRUE (table->softwareList[0]->site_page.startsWith ("https://"));
    EXPECT_TRUE (table->softwareList[0]->site_page.endsWith ("/support/29.html"));

    // ZR300: this editor is the newest release, firmware 3.4 the newest firmware.
    EXPECT_EQ (table->getLatestSoft(), nullptr);
    // With no newer release to name, the answer is this editor's own version rather than empty
    // text.
    EXPECT_EQ (table->latestSoftVersion(), "1.2.6");
    ASSERT_NE (table->getLatestFirmware(), nullptr);
    EXPECT_EQ (table->getLatestFirmware()->version, "3.4");

    // ZR30: no rows at all.
    ConstVar::getInstance()->modelIndex = 1;
    // The model index is looked up at the time of the call, so the switch takes effect without
    // reloading the table.
    EXPECT_EQ (table->getLatestSoft(), nullptr);
    EXPECT_EQ (table->latestSoftVersion(), "1.2.6");
    EXPECT_EQ (table->getLatestFirmware(), nullptr);
}

// Rows are added step by step, so each expectation shows what the latest addition changed. The
// limit to beat is this editor's 1.2.6, worth 126: an equal row is no update, while 1.2.7 with 127
// is.
TEST (ReleaseTable, NewestReleaseIsStrictlyNewerAndFirstOnTies)
{
    VersionsManager table;
    addSoftware (table, "1.2.6", 1);
    EXPECT_EQ (table.getLatestSoft(), nullptr);

    auto* patchRelease = addSoftware (table, "1.2.7", 1);
    EXPECT_EQ (table.getLatestSoft(), patchRelease);

    auto* first = addSoftware (table, "1.3.0", 1);
    addSoftware (table, "1.2.10", 1); // the same value, 130
    addSoftware (table, "9.9.9", 2);  // another model
    // Rows worth 130 tie and the earlier one wins. 9.9.9 would be worth 999 but belongs to product
    // 2.
    EXPECT_EQ (table.getLatestSoft(), first);
    EXPECT_EQ (table.latestSoftVersion(), "1.3.0");

    auto* firmware = addFirmware (table, "3.4", 1);
    addFirmware (table, "3.4", 1);
    addFirmware (table, "4", 1); // one piece: value 0
    addFirmware (table, "5.0", 2);
    EXPECT_EQ (table.getLatestFirmware(), firmware);

    // Even as the only candidate, a firmware row worth 0 is not returned, so callers must expect
    // null from a table that has rows.
    VersionsManager onlyMalformed;
    addFirmware (onlyMalformed, "4", 1);
    EXPECT_EQ (onlyMalformed.getLatestFirmware(), nullptr);
}

TEST (ReleaseTable, StoredCopyRoundTripsEveryField)
{
    VersionsManager table;
    table.initModel();
    // Becomes child 1 of the document, after the built-in release at 0. Firmware is written after
    // all software, so it starts at child 2.
    auto* odd = addSoftware (table, "2.0.0", 2);
    odd->id = -7;
    // Quotes, ampersands and angle brackets need escaping in an XML attribute, and the description
    // adds a line break and a tab; all must come back unchanged.
    odd->name = juce::String::fromUTF8 ("Caf\xc3\xa9 \"<&>\" 'x'");
    odd->desc = "line one\nline two\ttab";
    odd->site_page = "https://example.org/a?b=1&c=2";
    odd->md5 = "";
    odd->fmwr_ver = "3.0,3.4";
    odd->debug = 1;
    auto* firmware = addFirmware (table, "3.5", 2);
    // Blanks at both ends must survive, so text attributes may not be trimmed on loading.
    firmware->desc = "  padded  ";

    const auto text = table.toStoredCopy();
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    auto document = juce::parseXML (text);
    ASSERT_NE (document, nullptr);
    EXPECT_EQ (document->getTagName(), "Orvane");
    EXPECT_EQ (document->getChildElement (0)->getTagName(), "software");
    EXPECT_EQ (document->getChildElement (2)->getTagName(), "firmware");
    // Attribute order is part of the stored format.
    const juce::StringArray softwareOrder{"id",  "name",    "desc",     "site_page",  "down_url", "software_id",
                                          "md5", "version", "fmwr_ver", "product_id", "debug"};
    for (int i = 0; i < softwareOrder.size(); ++i)
        EXPECT_EQ (document->getChildElement (1)->getAttributeName (i), softwareOrder[i]);
    const juce::StringArray firmwareOrder{"id",  "name",       "desc",    "site_page", "down_url",
                                          "md5", "product_id", "version", "debug"};
    for (int i = 0; i < firmwareOrder.size(); ++i)
        EXPECT_EQ (document->getChildElement (2)->getAttributeName (i), firmwareOrder[i]);

    // Through the settings file, as the update check stores it.
    {
        auto properties = AppConfig::getApplicationProperties();
        properties->getUserSettings()->setValue (TAG_SETTINGS_DATA, text);
        // Writes the settings file at once, so the read below does not depend on a delayed save.
        properties->getUserSettings()->save();
    }
    VersionsManager reread;
    reread.readVersionsFromFile();
    ASSERT_EQ (reread.softwareList.size(), 2);
    // Four built-in rows plus the one added, which is therefore at index 4.
    ASSERT_EQ (reread.firmwareList.size(), 5);
    const auto& back = *reread.softwareList[1];
    EXPECT_EQ (back.id, -7);
    EXPECT_EQ (back.name, odd->name);
    EXPECT_EQ (back.desc, odd->desc);
    EXPECT_EQ (back.site_page, odd->site_page);
    EXPECT_EQ (back.fmwr_ver, "3.0,3.4");
    EXPECT_EQ (back.product_id, 2);
    EXPECT_EQ (back.debug, 1);
    EXPECT_EQ (reread.firmwareList[4]->desc, "  padded  ");
    // Writing the loaded table again must give the same text, which also covers the fields not
    // compared one by one.
    EXPECT_EQ (reread.toStoredCopy(), text);
}

// Unusable text (absent, empty or not XML) gives the built-in 1 and 4 rows. Well-formed XML is
// taken as it is, even when that leaves the table empty; children with unknown tags are skipped.
TEST (ReleaseTable, StoredCopyReplacesTheTable)
{
    const struct
    {
        const char* name;
        const char* stored; // null: key absent
        int software;
        int firmware;
    } cases[] = {
        {"absent", nullptr, 1, 4},
        {"empty text", "", 1, 4},
        {"not XML", "{\"error\":0}", 1, 4},
        {"root without children", "<Orvane/>", 0, 0},
        {"tags compared exactly", "<Orvane><Software version=\"2.0.0\"/><firmware version=\"3.9\"/></Orvane>", 0, 1},
        {"root name not examined", "<Other><software/><x/><software/></Other>", 2, 0},
    };
    for (const auto& c : cases)
    {
        // Without this the "absent" case would only hold while it is the first in the list.
        testing_support::deleteSettingsFile();
        if (c.stored != nullptr)
            writeSetting (TAG_SETTINGS_DATA, juce::String (c.stored));

        VersionsManager table;
        // A row that no case expects to survive: if loading appended instead of replacing, the
        // software count would be one too high.
        addSoftware (table, "7.0.0", 1);
        table.readVersionsFromFile();
        EXPECT_EQ (table.softwareList.size(), c.software) << c.name;
        EXPECT_EQ (table.firmwareList.size(), c.firmware) << c.name;
    }
}

// Numeric attributes are read like version pieces, so " 1x" gives 1, and a missing one gives 0.
TEST (ReleaseTable, MissingAttributesReadAsEmptyAndZero)
{
    VersionsManager table;
    table.loadStoredCopy ("<Orvane><software version=\"1.3.0\" product_id=\" 1x\"/></Orvane>");
    ASSERT_EQ (table.softwareList.size(), 1);
    const auto& entry = *table.softwareList[0];
    EXPECT_EQ (entry.id, 0);
    EXPECT_EQ (entry.product_id, 1);
    EXPECT_TRUE (entry.name.isEmpty() && entry.fmwr_ver.isEmpty());
    // A sparse row still takes part in the lookup: product 1 matches the selected model and 130 is
    // above 126.
    EXPECT_EQ (table.getLatestSoft(), &entry);
}
} // namespace
