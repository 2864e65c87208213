#pragma once

// The online update check. Once per run, at start-up, CheckUpdateThread asks the update-information
// service which editor and firmware releases exist:
//
//   GET <service base>/software_info/tp5/public/index.php?s=/getAppInfoByVersion/1/1.2.6
//
// (sent exactly so; the slashes of the query stay unencoded). The answer is a JSON object
//   { "error": 0, "data": [ { "id", "name", "description", "site_page", "down_url", "software_id",
//     "md5", "version", "fmwr_ver", "product_id", "debug",
//     "products": [ { "firewares": [ { "id", "name", "description", ... "version" } ] } ] } ] }
// whose releases are merged into the release table, which is then stored under "data". Without a
// usable answer the stored copy is read back. The thread posts its result code to the message thread
// and ends; CheckUpdate then asks about a newer editor release in an asynchronous box and calls
// onFinished. An empty service base sends nothing and behaves as "no answer".

#include "app/VersionsManager.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <condition_variable>
#include <functional>
#include <mutex>

/** Result codes of the update check. */
enum CheckUpdateResult
{
    CHECK_UPDATE_NO_ANSWER = 4096, ///< request failed, empty body or not JSON; stored copy loaded
    CHECK_UPDATE_ERROR = 4097,     ///< "error" is not 0; stored copy loaded
    CHECK_UPDATE_NO_DATA = 4098,   ///< "data" missing or not true; stored copy loaded
    CHECK_UPDATE_MERGED = 4099     ///< releases merged and the table stored
};

/** How the request is made. The defaults are the editor's; tests point it at a local server. */
struct UpdateRequestSettings
{
    /** The build's service base (empty unless configured). */
    static juce::String defaultServiceBase();

    juce::String serviceBase = defaultServiceBase();
    int connectTimeoutMs = 10000;
    int maxRedirects = 5;
    /** A longer body is no usable answer. */
    int maxBodyBytes = 1 << 20;
    /** The whole exchange is cancelled after this time. */
    int checkTimeLimitMs = 30000;
};

/** The request address for a service base. */
juce::String updateRequestAddress (const juce::String& serviceBase);

/** The answer text of a body: UTF-8 as JSON is sent; anything that is not valid UTF-8 gives the
    empty text, which is no answer. */
juce::String updateAnswerText (const void* bytes, size_t size);

/** A result code with the answer's "data" value (false unless CHECK_UPDATE_MERGED). */
struct UpdateAnswerOutcome
{
    int result = CHECK_UPDATE_NO_ANSWER;
    juce::var data{false};
};

/** Reads an answer text and, when it holds releases, merges them into the table; the table is left
    alone otherwise. The settings file is not touched. */
UpdateAnswerOutcome mergeUpdateAnswer (const juce::String& answer, VersionsManager& table);

//==============================================================================
class CheckUpdateThread : public juce::Thread
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        /** Called on the message thread after the check's thread has finished its work. */
        virtual void checkUpdateFinishedWithResult (int result, juce::var data) = 0;
    };

    explicit CheckUpdateThread (UpdateRequestSettings requestSettings = {});
    /** Cancels a running request and waits for the thread; a report not yet delivered is dropped. */
    ~CheckUpdateThread() override;

    void run() override;

    /** Sends the request and returns the body; empty on any failure, a cancel, a body over the size
        cap or the time cap. */
    juce::String fetchAnswer();

    /** Merges the answer into the release table and stores it, or reloads the stored copy. */
    static UpdateAnswerOutcome processAnswer (const juce::String& answer);

    /** Set by the destructor; while it is set nothing is reported. */
    std::atomic<bool> stopRequested{false};
    Listener* listener = nullptr;

private:
    void cancelRequest();

    const UpdateRequestSettings settings;
    std::mutex cancelLock;
    std::condition_variable cancelSignal;
    bool cancelRequested = false;
    std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>> (true);

    JUCE_DECLARE_NON_COPYABLE (CheckUpdateThread)
};

//==============================================================================
/** Owns the check's thread, asks the user about a newer editor release and reports to its owner.
    Never shown; it is the component the question box belongs to. */
class CheckUpdate : public juce::Component, private CheckUpdateThread::Listener
{
public:
    explicit CheckUpdate (UpdateRequestSettings requestSettings = {});
    ~CheckUpdate() override;

    /** Starts the one check; install onFinished first. */
    void startThread();

    /** Called on the message thread with the result code, after the question (if any) is answered. */
    std::function<void (int)> onFinished;
    CheckUpdateThread thread;

private:
    void checkUpdateFinishedWithResult (int result, juce::var data) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CheckUpdate)
};
