/*
 * Feeds server answers to the update check and examines the result code, the release table and the
 * stored copy. An answer passes from body bytes to text, is parsed and merged into a table, and a
 * successful merge is written to the settings; a failed one makes the shared table fall back to
 * the stored copy, or to the built-in rows if there is none. Some tests work on a local table
 * through mergeUpdateAnswer(), others go through processAnswer() and so depend on the shared table
 * and the settings file.
 */
#include "app/AppConfig.h"
#include "app/CheckUpdate.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Both versions are absent from the built-in rows, so merging this adds one software row (1 to 2)
// and one firmware row (4 to 5).
const char* const release130 =
    R"({"error":0,"data":[{"id":9,"name":"Orvane Editor 1.3.0","description":"new","site_page":"https://example.org/r130",)"
    R"("down_url":"https://example.org/d130","software_id":1,"md5":"abc","version":"1.3.0","fmwr_ver":"3.4,3.6",)"
    R"("product_id":1,"debug":0,"products":[{"firewares":[{"id":5,"name":"zr300","description":"fw",)"
    R"("site_page":"https://example.org/f36","down_url":"","md5":"","product_id":1,"version":"3.6","debug":0}]}]}]})";

// One answer with the state it must leave behind. A merge need not add rows: "data":1 succeeds and
// leaves 1 and 4. A missing "error" counts as success, and even the element 7, which is no object,
// adds a software row. Firmware is known by version and product together: 3.4 for product 1 is
// dropped, while 3.4 for product 2 is kept as a fifth row.
struct AnswerCase
{
    const char* name;
    const char* answer;
    int result;
    int software; // rows afterwards, starting from the built-in rows
    int firmware;
};

// Every failing answer leaves the built-in rows in place (no stored copy yet).
const AnswerCase answerCases[] = {
    {"empty body", "", CHECK_UPDATE_NO_ANSWER, 1, 4},
    {"not JSON", "<html>Service unavailable</html>", CHECK_UPDATE_NO_ANSWER, 1, 4},
    {"truncated JSON", R"({"error":0,"data":[{"version":"1.3.0")", CHECK_UPDATE_NO_ANSWER, 1, 4},
    {"white space only", " \n\t ", CHECK_UPDATE_NO_DATA, 1, 4},
    {"top-level array", R"([{"error":0,"data":[]}])", CHECK_UPDATE_NO_DATA, 1, 4},
    {"error as text", R"({"error":"1","data":[{"version":"1.3.0","product_id":1}]})", CHECK_UPDATE_ERROR, 1, 4},
    {"error negative", R"({"error":-3,"data":true})", CHECK_UPDATE_ERROR, 1, 4},
    {"error true", R"({"error":true,"data":true})", CHECK_UPDATE_ERROR, 1, 4},
    {"error 0.5 truncates to 0", R"({"error":0.5,"data":[]})", CHECK_UPDATE_MERGED, 1, 4},
    {"data missing", R"({"error":0})", CHECK_UPDATE_NO_DATA, 1, 4},
    {"data false", R"({"error":0,"data":false})", CHECK_UPDATE_NO_DATA, 1, 4},
    {"data null", R"({"error":0,"data":null})", CHECK_UPDATE_NO_DATA, 1, 4},
    {"data other text", R"({"error":0,"data":"no"})", CHECK_UPDATE_NO_DATA, 1, 4},
    {"data text yes", R"({"error":0,"data":" YES "})", CHECK_UPDATE_MERGED, 1, 4},
    {"data text number", R"({"error":0,"data":"2x"})", CHECK_UPDATE_MERGED, 1, 4},
    {"data empty array", R"({"error":0,"data":[]})", CHECK_UPDATE_MERGED, 1, 4},
    {"data object", R"({"error":0,"data":{"version":"1.3.0"}})", CHECK_UPDATE_MERGED, 1, 4},
    {"data number", R"({"error":0,"data":1})", CHECK_UPDATE_MERGED, 1, 4},
    {"new release and firmware", release130, CHECK_UPDATE_MERGED, 2, 5},
    {"element not an object", R"({"data":[7]})", CHECK_UPDATE_MERGED, 2, 4},
    {"known firmware discarded",
     R"({"data":[{"version":"1.2.6","product_id":1,"fmwr_ver":"3.4",)"
     R"("products":[{"firewares":[{"version":"3.4","product_id":1}]}]}]})",
     CHECK_UPDATE_MERGED, 1, 4},
    {"firmware of another model kept",
     R"({"data":[{"version":"1.2.6","product_id":1,)"
     R"("products":[{"firewares":[{"version":"3.4","product_id":2}]}]}]})",
     CHECK_UPDATE_MERGED, 1, 5},
    {"products and firewares not arrays or objects skipped",
     R"({"data":[{"version":"1.2.6","product_id":1,"products":[3,{"firewares":{"version":"9.9"}},)"
     R"({"firewares":["x",{"version":"4.0","product_id":"1"}]}]}]})",
     CHECK_UPDATE_MERGED, 1, 5},
    // The framework's reader would recurse or overflow on these; they are refused before it runs.
    {"number longer than any id", R"({"error":0,"data":[{"id":123456789012345678901234567890}]})",
     CHECK_UPDATE_NO_ANSWER, 1, 4},
    {"exponent longer than any double's", R"({"data":[{"debug":1e407777777777}]})", CHECK_UPDATE_NO_ANSWER, 1, 4},
    {"negative exponent longer than any double's", R"({"data":[{"debug":-2.5E-00000000012}]})", CHECK_UPDATE_NO_ANSWER,
     1, 4},
    {"exponent a double can hold", R"({"data":[{"debug":1.5e+300}]})", CHECK_UPDATE_MERGED, 2, 4},
    {"long number inside a text is fine", R"({"data":[{"md5":"123456789012345678901234567890"}]})", CHECK_UPDATE_MERGED,
     2, 4},
    {"brackets hidden behind a single-quoted text",
     "{\"data\":['\"',[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}",
     CHECK_UPDATE_NO_ANSWER, 1, 4},
    {"nesting deeper than any answer",
     "{\"data\":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}",
     CHECK_UPDATE_NO_ANSWER, 1, 4},
};

TEST (UpdateAnswer, ResultCodesAndTableAfterEachAnswer)
{
    for (const auto& c : answerCases)
    {
        // Must come first in each round: a merge stores its table, and a later failing answer
        // would load that copy instead of ending with the built-in rows.
        testing_support::deleteSettingsFile();
        // The instance is shared by all rounds, so rows merged in the previous one have to be
        // replaced.
        VersionsManager::instance()->initModel();

        const auto outcome = CheckUpdateThread::processAnswer (c.answer);
        EXPECT_EQ (outcome.result, c.result) << c.name;
        EXPECT_EQ (VersionsManager::instance()->softwareList.size(), c.software) << c.name;
        EXPECT_EQ (VersionsManager::instance()->firmwareList.size(), c.firmware) << c.name;

        // Only a merge stores the table; the data argument is false otherwise.
        const auto stored = readSetting (TAG_SETTINGS_DATA);
        if (c.result == CHECK_UPDATE_MERGED)
        {
            // The stored text is loaded into a fresh table and written out again, so the
            // comparison also proves that the copy can be read back. This holds for merges that
            // added no rows too.
            VersionsManager reread;
            reread.loadStoredCopy (stored);
            EXPECT_EQ (reread.toStoredCopy(), VersionsManager::instance()->toStoredCopy()) << c.name;
        }
        else
        {
            EXPECT_TRUE (stored.isEmpty()) << c.name;
            EXPECT_TRUE (outcome.data.isBool() && !(bool)outcome.data) << c.name;
        }
    }
}

TEST (UpdateAnswer, BodyBytesBecomeTextOnlyWhenWhollyValid)
{
    const struct
    {
        const char* name;
        // A std::string carries its length, so a zero byte can sit inside the body. That row
        // passes the length 15 because construction from the literal alone would stop at the zero
        // byte. Its literal is split so that the digit 0 after \0 is not taken into the octal
        // escape.
        std::string body;
        // Refusal is reported as empty text, so an empty body cannot be told apart from a refused
        // one.
        bool accepted;
    } bodies[] = {
        {"plain answer", R"({"data":[]})", true},
        {"UTF-8 text", "{\"name\":\"caf\xc3\xa9\"}", true},
        {"invalid UTF-8", "{\"name\":\"\xb6\"}", false},
        // The validity check alone would stop at the zero byte and pass what follows unchecked.
        {"zero byte before invalid bytes",
         std::string ("{\"debug\":-\0"
                      "0\xb6\xb6}",
                      15),
         false},
        {"empty body", "", false},
    };
    for (const auto& b : bodies)
        EXPECT_EQ (updateAnswerText (b.body.data(), b.body.size()).isNotEmpty(), b.accepted) << b.name;
}

// Follows the keys of one answer into the record fields; note that "description" fills desc.
TEST (UpdateAnswer, AnswerFieldsFillTheRecords)
{
    VersionsManager table;
    table.initModel();
    const auto outcome = mergeUpdateAnswer (release130, table);
    ASSERT_EQ (outcome.result, CHECK_UPDATE_MERGED);
    EXPECT_TRUE (outcome.data.isArray());

    // Row 0 is the built-in release, so the merged one is appended at index 1. In the same way the
    // new firmware follows four built-in rows at index 4.
    const auto& software = *table.softwareList[1];
    EXPECT_EQ (software.id, 9);
    EXPECT_EQ (software.name, "Orvane Editor 1.3.0");
    EXPECT_EQ (software.desc, "new");
    EXPECT_EQ (software.site_page, "https://example.org/r130");
    EXPECT_EQ (software.down_url, "https://example.org/d130");
    EXPECT_EQ (software.md5, "abc");
    EXPECT_EQ (software.fmwr_ver, "3.4,3.6");
    EXPECT_EQ (software.product_id, 1);
    const auto& firmware = *table.firmwareList[4];
    EXPECT_EQ (firmware.id, 5);
    EXPECT_EQ (firmware.desc, "fw");
    EXPECT_EQ (firmware.version, "3.6");
    // The lookups return the table's own rows, not copies, so addresses can be compared. 1.3.0
    // counts as 130 against 126 for 1.2.6, and firmware 3.6 as 36 against 34 for 3.4.
    EXPECT_EQ (table.getLatestSoft(), &software);
    EXPECT_EQ (table.getLatestFirmware(), &firmware);
}

// Numbers given in another JSON type are converted rather than refused: "12abc" gives its leading
// 12, 3.9 is cut to 3 and true becomes 1. Text fields take numbers in their written form.
TEST (UpdateAnswer, ValuesConvertByTheirFieldKind)
{
    VersionsManager table;
    // initModel() is not called here, so the table starts empty and the merged entry is row 0.
    mergeUpdateAnswer (R"({"data":[{"id":"12abc","software_id":3.9,"product_id":true,"debug":1e12,)"
                       R"("name":5,"version":1.5,"md5":null,"desc":"ignored"}]})",
                       table);
    ASSERT_EQ (table.softwareList.size(), 1);
    const auto& entry = *table.softwareList[0];
    EXPECT_EQ (entry.id, 12);
    EXPECT_EQ (entry.software_id, 3);
    EXPECT_EQ (entry.product_id, 1);
    EXPECT_EQ (entry.debug, 2147483647); // saturated, never undefined
    EXPECT_EQ (entry.name, "5");
    EXPECT_EQ (entry.version, "1.5");
    EXPECT_TRUE (entry.desc.isEmpty()); // the answer's key is "description"
}

// Three entries yield only two rows. The first matches the built-in 1.2.6, so its range changes
// from 3.4 to 3.2,3.4 and its name stays. The second is new. The third differs from it only in
// letter case, so it updates the range to 3.6 and its own name and spelling are dropped. Matching
// therefore also covers rows added earlier from the same answer.
TEST (UpdateAnswer, KnownEditorReleaseTakesOnlyTheNewFirmwareRange)
{
    VersionsManager table;
    table.initModel();
    mergeUpdateAnswer (R"({"data":[{"version":"1.2.6","product_id":1,"fmwr_ver":"3.2,3.4","name":"other"},)"
                       R"({"version":"1.3.0-RC","product_id":1,"fmwr_ver":"3.4"},)"
                       R"({"version":"1.3.0-rc","product_id":1,"fmwr_ver":"3.6","name":"second"}]})",
                       table);
    ASSERT_EQ (table.softwareList.size(), 2);
    EXPECT_EQ (table.softwareList[0]->fmwr_ver, "3.2,3.4");
    EXPECT_EQ (table.softwareList[0]->name, "Orvane Editor 1.2.6");
    EXPECT_EQ (table.softwareList[1]->fmwr_ver, "3.6");
    EXPECT_EQ (table.softwareList[1]->version, "1.3.0-RC");
    EXPECT_TRUE (table.softwareList[1]->name.isEmpty());

    auto document = juce::parseXML (table.toStoredCopy());
    // Two software rows and the four built-in firmware rows.
    EXPECT_EQ (document->getNumChildElements(), 6);
}

TEST (UpdateAnswer, FailedAnswerFallsBackToTheStoredCopy)
{
    // This table only serves to produce text in the stored format; the shared instance is not
    // touched until processAnswer() runs.
    VersionsManager stored;
    stored.loadStoredCopy ("<Orvane><software version=\"1.4.0\" product_id=\"1\"/></Orvane>");
    // Has to be written before the failing answer is processed, as that is when the copy is read.
    writeSetting (TAG_SETTINGS_DATA, stored.toStoredCopy());

    EXPECT_EQ (CheckUpdateThread::processAnswer ("").result, CHECK_UPDATE_NO_ANSWER);
    auto* table = VersionsManager::instance();
    // The stored copy replaces the table completely: one release and no firmware, with none of the
    // built-in rows mixed in.
    ASSERT_EQ (table->softwareList.size(), 1);
    EXPECT_EQ (table->firmwareList.size(), 0);
    EXPECT_EQ (table->latestSoftVersion(), "1.4.0");
}
} // namespace
