#pragma once

// A small HTTP server on 127.0.0.1 for the update-check tests: it listens on a free port, records
// each request line and answers from a script. Proxy variables are cleared so libcurl talks to it
// directly.

#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace testing_support
{
class LoopbackHttpServer
{
public:
    /** The raw response for a request line; nullopt keeps the connection open without answering. */
    using Script = std::function<std::optional<std::string> (const std::string& requestLine)>;

    explicit LoopbackHttpServer (Script script);
    ~LoopbackHttpServer();

    int port() const { return listeningPort; }
    juce::String base() const { return "http://127.0.0.1:" + juce::String (listeningPort); }
    std::vector<std::string> requestLines() const;

    /** A complete response with the body and a content length. */
    static std::string response (int status, const std::string& body, const std::string& extraHeaders = {});
    /** A redirect to a path on this server. */
    static std::string redirect (const std::string& location);

    /** A port on 127.0.0.1 that nothing listens on. */
    static int refusedPort();

private:
    void serve();
    void answer (int connection);

    Script script;
    int listener = -1;
    int listeningPort = 0;
    std::atomic<bool> stopping{false};
    mutable std::mutex lock;
    std::vector<std::string> lines;
    std::vector<int> heldConnections;
    std::thread worker;
};
} // namespace testing_support
