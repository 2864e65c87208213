// The interface language: the decision from the settings and the system language, the Linux
// preferred-language reader, and the installed translation.
#include <gtest/gtest.h>

#include "model/DataManager.h"
#include "model/Language.h"
#include "model/SizeDefine.h"
#include "platform/PreferredLanguage.h"
#include "support/TestSupport.h"

#include <cstdlib>
#include <map>

TEST (LanguageDecision, SavedLanguageWinsOnlyWithThisVersionsLicense)
{
    // The license is checked first, then the saved language, then the system. In the row with
    // "1260" the license is not an exact match, so the saved "en" is ignored and the system's "zh"
    // gives Chinese, 0.
    const struct
    {
        const char* language;
        const char* license;
        const char* system;
        int english;
    } cases[] = {
        {"cn", "126", "en_US.UTF-8", 0},
        {"en", "126", "zh_CN.UTF-8", 1},
        {"CN", "126", "zh_CN.UTF-8", 1}, // exact comparison: anything but "cn" is English
        {"xx", "126", "zh_CN", 1},
        {"cn", "", "en_GB", 1}, // no license: the system decides
        {"cn", "", "zh_TW", 0},
        {"cn", "100", "en_GB", 1}, // another version's license: the system decides
        {"en", "1260", "zh", 0},
        {"", "126", "zh_CN", 0}, // no saved language
        {"", "", "", 1},         // nothing at all: English
        {"", "", "ZH_CN", 1},    // the system rule is case-sensitive
        {"", "", "fr_FR", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ (language::decideEnglish (c.language, c.license, c.system), c.english)
            << c.language << " / " << c.license << " / " << c.system;
}

TEST (PreferredLanguage, LinuxTakesTheFirstSetLocaleVariable)
{
    using Env = std::map<std::string, juce::String>;
    // LANGUAGE comes before LANG, LC_ALL before LC_MESSAGES and LANG, and LC_MESSAGES before LANG.
    // LANGUAGE is a colon-separated list of which the first entry counts. A "C" or "POSIX" value
    // ends the search with an empty result: LC_ALL "C" hides LANG "zh_CN".
    const struct
    {
        Env env;
        const char* expected;
    } cases[] = {
        {{}, ""},
        {{{"LANG", "zh_CN.UTF-8"}}, "zh_CN.UTF-8"},
        {{{"LANGUAGE", "zh_CN:en_US"}, {"LANG", "en_US.UTF-8"}}, "zh_CN"},
        {{{"LC_ALL", "en_GB.UTF-8"}, {"LC_MESSAGES", "zh_CN"}, {"LANG", "zh_CN"}}, "en_GB.UTF-8"},
        {{{"LC_MESSAGES", "zh_TW"}, {"LANG", "en_US"}}, "zh_TW"},
        {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "zh_CN"}}, "zh_CN"}, // empty means unset
        {{{"LC_ALL", "C"}, {"LANG", "zh_CN"}}, ""},                       // C is English
        {{{"LANG", "C.UTF-8"}}, ""},
        {{{"LC_ALL", "POSIX"}}, ""},
    };
    for (const auto& c : cases)
    {
        // The reader gets its variables through this callback, so the cases neither depend on nor
        // change the environment of the test process. A missing variable comes back as an empty
        // string, the same as an empty one.
        const auto result = platform::preferredLanguageFromEnvironment (
            [&] (const char* name)
            {
                auto found = c.env.find (name);
                return found != c.env.end() ? found->second : juce::String();
            });
        EXPECT_EQ (result, c.expected);
    }
}

namespace
{
struct LanguageStart : ::testing::Test
{
    testing_support::ScopedDataFolder folder{testing_support::fixture ("catalogue/data")};

    // Call this before DataManager::instance(), which decides the language as it is created. An
    // empty argument leaves its setting unwritten.
    static void writeSettings (const juce::String& language, const juce::String& license)
    {
        if (language.isNotEmpty())
            writeSetting (TAG_Language, language);
        if (license.isNotEmpty())
            writeSetting (TAG_LICENSE, license);
    }
};
} // namespace

TEST_F (LanguageStart, ChineseSystemOnFirstStartInstallsChineseAndSavesIt)
{
    // LANG has to be set before instance() creates the catalogue, since the decision reads the
    // system language at that point.
    setenv ("LANG", "zh_CN.UTF-8", 1);
    auto* catalogue = DataManager::instance();
    EXPECT_EQ (catalogue->english, 0);
    EXPECT_EQ (catalogue->englishAtStart, 0);
    EXPECT_EQ (juce::translate ("Greeting"), "Ni hao");
    // The description file name is itself a translation key, so the installed language also
    // selects which description file is read.
    EXPECT_EQ (juce::translate ("description.xml"), "description_cn.xml");
    EXPECT_EQ (juce::translate ("No Such Key"), "No Such Key");
    EXPECT_EQ (readSetting (TAG_Language), "cn");
}

TEST_F (LanguageStart, SavedChineseWithLicenseWinsOverAnEnglishSystem)
{
    writeSettings ("cn", "126");
    setenv ("LANG", "en_US.UTF-8", 1);
    EXPECT_EQ (DataManager::instance()->englishAtStart, 0);
    EXPECT_EQ (juce::translate ("Greeting"), "Ni hao");
}

TEST_F (LanguageStart, AnyOtherSavedValueIsRewrittenAsEnOrCn)
{
    // The license matches, so the saved value is used; it is not "cn", so the choice is English
    // and "en" is written back.
    writeSettings ("klingon", "126");
    EXPECT_EQ (DataManager::instance()->english, 1);
    EXPECT_EQ (juce::translate ("Greeting"), "Hello");
    EXPECT_EQ (readSetting (TAG_Language), "en");
    EXPECT_EQ (readSetting (TAG_LICENSE), "126");
}

TEST_F (LanguageStart, ChangingTheChoiceLaterKeepsTheInstalledTranslation)
{
    auto* catalogue = DataManager::instance();
    catalogue->english = 0;
    writeSetting (TAG_Language, Language_CH);
    // english holds the current choice, while englishAtStart and the installed translation stay as
    // decided when the catalogue was created.
    EXPECT_EQ (catalogue->englishAtStart, 1);
    EXPECT_EQ (juce::translate ("Greeting"), "Hello");
}

TEST (LanguageTranslation, AMissingFileInstallsAnEmptyTranslation)
{
    language::installTranslation (testing_support::fixture ("catalogue/data/File/SimplifiedChinese.lng"));
    ASSERT_EQ (juce::translate ("Greeting"), "Ni hao");
    // Chinese is installed first so that this call has something to replace; without a
    // translation, translate() returns the key itself.
    language::installTranslation (testing_support::testHome().getChildFile ("missing.lng"));
    EXPECT_EQ (juce::translate ("Greeting"), "Greeting");
    // Keys are case-sensitive.
    language::installTranslation (testing_support::fixture ("catalogue/data/File/English.lng"));
    EXPECT_EQ (juce::translate ("greeting"), "greeting");
}
