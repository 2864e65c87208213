// The whole check against a loopback HTTP server: the request as sent, connection failures,
// redirects, stalls, and the new-version question.
#include "LoopbackHttpServer.h"

#include "app/AppConfig.h"
#include "app/CheckUpdate.h"
#include "platform/MessageBoxes.h"
#include "platform/Opener.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using testing_support::LoopbackHttpServer;
using testing_support::pumpUntil;

namespace
{
// Written out in full, so a change in how the application builds its request fails the first test.
const std::string kPath = "/software_info/tp5/public/index.php?s=/getAppInfoByVersion/1/1.2.6";

// One release in the shape the service answers with. The arguments go into the JSON unescaped, so
// a quote or backslash in them would break it.
std::string releaseAnswer (const std::string& version, int product, const std::string& sitePage)
{
    return R"({"error":0,"data":[{"id":2,"name":"Orvane Editor )" + version + R"(","version":")" + version +
           R"(","fmwr_ver":"3.4","product_id":)" + std::to_string (product) + R"(,"site_page":")" + sitePage + "\"}]}";
}

// Runs real checks on their own thread while the test pumps the message loop. The check is
// declared last and so destroyed first: its callback writes into the results, which have to
// outlive it.
class CheckUpdateRun : public ::testing::Test
{
protected:
    /** Runs one check against the base and waits for onFinished; returns the result code or -1. */
    int runCheck (const juce::String& base, int timeLimitMs = 30000, int waitMs = 40000)
    {
        UpdateRequestSettings settings;
        settings.serviceBase = base;
        settings.checkTimeLimitMs = timeLimitMs;
        check = std::make_unique<CheckUpdate> (settings);
        check->onFinished = [this] (int code)
        {
            EXPECT_TRUE (juce::MessageManager::getInstance()->isThisTheMessageThread());
            results.push_back (code);
        };
        check->startThread();
        // A question holds the result back until it is answered, so either one ends the wait.
        // Leftovers of an earlier run would end it at once, which is why looping tests clear them.
        // The default wait of 40 s outlasts the check's own limit of 30 s.
        pumpUntil ([this] { return !results.empty() || !boxes.asked.empty(); }, waitMs);
        return results.empty() ? -1 : results.front();
    }

    platform::RecordingMessageBoxes boxes;
    platform::RecordingLauncher launcher;
    platform::ScopedLauncher scopedLauncher{launcher};
    std::vector<int> results;
    std::unique_ptr<CheckUpdate> check;
};

TEST_F (CheckUpdateRun, SendsTheExactRequestLineAndMergesTheAnswer)
{
    LoopbackHttpServer server (
        [] (const std::string&)
        { return LoopbackHttpServer::response (200, releaseAnswer ("1.2.6", 1, "https://example.org/x")); });

    EXPECT_EQ (runCheck (server.base()), CHECK_UPDATE_MERGED);
    ASSERT_EQ (server.requestLines().size(), 1u);
    EXPECT_EQ (server.requestLines()[0], "GET " + kPath + " HTTP/1.1");
    EXPECT_TRUE (boxes.asked.empty());
    EXPECT_TRUE (readSetting (TAG_SETTINGS_DATA).isNotEmpty());
}

// Both bases end without an answer, and the stored XML fills the lists: its single firmware
// element gives one firmware and no software. It is written once, so the second round also shows
// that a failed check leaves it in place.
TEST_F (CheckUpdateRun, NoServiceOrRefusedConnectionLoadsTheStoredCopy)
{
    writeSetting (TAG_SETTINGS_DATA, "<Orvane><firmware version=\"3.9\" product_id=\"1\"/></Orvane>");

    for (const auto& base : {juce::String(), "http://127.0.0.1:" + juce::String (LoopbackHttpServer::refusedPort())})
    {
        VersionsManager::instance()->initModel();
        results.clear();
        EXPECT_EQ (runCheck (base), CHECK_UPDATE_NO_ANSWER) << base;
        EXPECT_EQ (VersionsManager::instance()->softwareList.size(), 0) << base;
        ASSERT_EQ (VersionsManager::instance()->firmwareList.size(), 1) << base;
        check.reset();
    }
}

// The status alone does not decide: the JSON of the 500 is still read, and its error 1 yields
// CHECK_UPDATE_ERROR rather than CHECK_UPDATE_NO_ANSWER.
TEST_F (CheckUpdateRun, ErrorStatusBodyIsReadLikeAnyAnswer)
{
    LoopbackHttpServer server ([] (const std::string&)
                               { return LoopbackHttpServer::response (500, R"({"error":1,"msg":"internal"})"); });
    EXPECT_EQ (runCheck (server.base()), CHECK_UPDATE_ERROR);
}

TEST_F (CheckUpdateRun, FollowsFiveRedirectsButNotSix)
{
    for (const int hops : {5, 6})
    {
        LoopbackHttpServer server (
            [hops] (const std::string& line)
            {
                // /hop/N redirects to /hop/N+1 until the chain ends with the answer.
                const auto at = line.find ("/hop/");
                // The first request has no /hop/ and counts as 0; the 5 added is the length of
                // that prefix, and atoi stops at the space before HTTP/1.1.
                const int hop = at == std::string::npos ? 0 : std::atoi (line.c_str() + at + 5);
                if (hop < hops)
                    return LoopbackHttpServer::redirect ("/hop/" + std::to_string (hop + 1));
                return LoopbackHttpServer::response (200, R"({"error":0,"data":[]})");
            });

        results.clear();
        EXPECT_EQ (runCheck (server.base()), hops == 5 ? CHECK_UPDATE_MERGED : CHECK_UPDATE_NO_ANSWER) << hops;
        // With 5 hops the request for /hop/5 gets the answer; with 6 it gets a redirect that is
        // not followed. Both servers see six requests, so only the result tells them apart.
        EXPECT_EQ (server.requestLines().size(), 6u) << hops; // the first request and five followed redirects
        check.reset();
    }
}

TEST_F (CheckUpdateRun, StalledServerEndsAtTheTimeCap)
{
    // An empty optional leaves the request unanswered. runCheck would return -1 if its 5 s ran
    // out, so the expected code proves that the check itself reported.
    LoopbackHttpServer server ([] (const std::string&) { return std::optional<std::string>(); });
    // Waits well below the stream's own 10 s stall limit, so only the cap can end it in time.
    EXPECT_EQ (runCheck (server.base(), 300, 5000), CHECK_UPDATE_NO_ANSWER);
}

TEST_F (CheckUpdateRun, OversizedBodyIsNoAnswer)
{
    LoopbackHttpServer server (
        [] (const std::string&) {
            // 2 << 20 is 2,097,152 characters of padding. The body is otherwise an answer like the
            // one that merges in the redirect test, so only its size can turn it away.
            return LoopbackHttpServer::response (200, R"({"error":0,"data":[],"pad":")" + std::string (2 << 20, 'x') +
                                                          "\"}");
        });
    EXPECT_EQ (runCheck (server.base()), CHECK_UPDATE_NO_ANSWER);
}

TEST_F (CheckUpdateRun, DestroyedWhileWaitingReportsNothing)
{
    LoopbackHttpServer server ([] (const std::string&) { return std::optional<std::string>(); });
    UpdateRequestSettings settings;
    settings.serviceBase = server.base();
    check = std::make_unique<CheckUpdate> (settings);
    check->onFinished = [this] (int code) { results.push_back (code); };
    check->startThread();
    // The request has to be under way before the check is destroyed, or the cancelling would not
    // be exercised.
    ASSERT_TRUE (pumpUntil ([&] { return !server.requestLines().empty(); }));

    check.reset(); // cancels the request instead of waiting out its time-outs
    testing_support::pumpFor (100);
    EXPECT_TRUE (results.empty());
    EXPECT_TRUE (boxes.asked.empty());
}

TEST_F (CheckUpdateRun, NewerReleaseAsksAndDownloadOpensItsPage)
{
    LoopbackHttpServer server (
        [] (const std::string&)
        { return LoopbackHttpServer::response (200, releaseAnswer ("1.3.0", 1, "https://example.org/get?v=1.3.0")); });

    EXPECT_EQ (runCheck (server.base()), -1); // waiting for the answer to the question
    ASSERT_EQ (boxes.asked.size(), 1u);
    const auto& box = boxes.asked[0].box;
    EXPECT_EQ (box.icon, juce::MessageBoxIconType::InfoIcon);
    EXPECT_TRUE (box.title.isEmpty());
    EXPECT_EQ (box.message, "Orvane Editor has new version, would you want to download the latest Version(1.3.0)?");
    EXPECT_EQ (box.firstButton, "Download");
    EXPECT_EQ (box.secondButton, "Cancel");

    // Box 0 is the first question, 1 its Download button; 0 would be Cancel. The answer takes
    // effect within the call, so nothing is pumped before the checks below.
    boxes.answer (0, 1);
    EXPECT_EQ (results, std::vector<int>{CHECK_UPDATE_MERGED});
    EXPECT_EQ (launcher.targets(), juce::StringArray{"https://example.org/get?v=1.3.0"});
}

TEST_F (CheckUpdateRun, QuestionIsSkippedOrCancelledAsTheSettingsSay)
{
    // A stored 0 keeps the question, as an absent key does, while 1 and the text with a leading 2
    // suppress it; a release for product 2 raises none. The release is merged in each case.
    const struct
    {
        const char* name;
        int product;
        const char* noTips; // null: key absent
        int answer;         // -1: no question expected
    } cases[] = {
        {"cancel", 1, nullptr, 0},    {"suppressed", 1, "1", -1},           {"suppressed by text", 1, " 2 days", -1},
        {"zero keeps it", 1, "0", 0}, {"other model only", 2, nullptr, -1},
    };
    for (const auto& c : cases)
    {
        // Without this the last row, which wants the key absent, would run with the 0 left by the
        // row before it.
        testing_support::deleteSettingsFile();
        if (c.noTips != nullptr)
            writeSetting (APP_PROPERTY_DONOT_SHOW_UPDATE_TIPS, juce::String (c.noTips));
        VersionsManager::instance()->initModel();
        boxes.asked.clear();
        results.clear();

        LoopbackHttpServer server (
            [&c] (const std::string&) {
                return LoopbackHttpServer::response (200, releaseAnswer ("1.3.0", c.product, "https://example.org/p"));
            });
        runCheck (server.base());
        ASSERT_EQ (boxes.asked.size(), c.answer < 0 ? 0u : 1u) << c.name;
        if (c.answer >= 0)
            boxes.answer (0, c.answer);
        EXPECT_EQ (results, std::vector<int>{CHECK_UPDATE_MERGED}) << c.name;
        check.reset();
    }
    EXPECT_TRUE (launcher.targets().isEmpty());
}

// Such a page stops neither the merge nor the question; only the launch is withheld after
// Download. The pages cover schemes other than https, a missing host, a user name, unusual
// characters and text that reads as a command option.
TEST_F (CheckUpdateRun, HostileSitePageLaunchesNothing)
{
    for (const char* page : {"file:///etc/passwd", "http://example.org/plain", "https://example.org/a b",
                             "https://example.org/$(touch pwned)", "https://user@example.org/", "--help",
                             "javascript:alert(1)", "mailto:a@example.org", "https://", "https://exa_mple.org/"})
    {
        testing_support::deleteSettingsFile();
        VersionsManager::instance()->initModel();
        boxes.asked.clear();
        results.clear();
        LoopbackHttpServer server ([page] (const std::string&)
                                   { return LoopbackHttpServer::response (200, releaseAnswer ("1.3.0", 1, page)); });
        runCheck (server.base());
        ASSERT_EQ (boxes.asked.size(), 1u) << page;
        boxes.answer (0, 1);
        EXPECT_EQ (results, std::vector<int>{CHECK_UPDATE_MERGED}) << page;
        check.reset();
    }
    EXPECT_TRUE (launcher.targets().isEmpty());
}

TEST_F (CheckUpdateRun, OwnerGoneBeforeTheAnswerStillOpensButReportsNothing)
{
    LoopbackHttpServer server (
        [] (const std::string&)
        { return LoopbackHttpServer::response (200, releaseAnswer ("1.3.0", 1, "https://example.org/late")); });
    runCheck (server.base());
    ASSERT_EQ (boxes.asked.size(), 1u);
    // The question is still open when its check goes away, so answering has to open the page
    // without the check and must not call onFinished.
    check.reset();
    boxes.answer (0, 1);
    EXPECT_TRUE (results.empty());
    EXPECT_EQ (launcher.targets(), juce::StringArray{"https://example.org/late"});
}
} // namespace
