/*
 * Runs a small scripted HTTP server on its own thread, handling one connection at a time. The
 * constructor binds and listens before starting the worker, so the port is known and connectable
 * once it returns. The worker accepts a connection, reads the request head, records its first line
 * and sends what the script returns. Recorded lines are shared with the test under a mutex, the
 * stop flag is atomic, and held connections belong to the worker until it is joined.
 */
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support
{
namespace
{
int boundSocket (sockaddr_in& address)
{
    const int s = ::socket (AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port; getsockname() below writes the choice back into
    // address, where the callers read it.
    address.sin_port = 0;
    if (s < 0 || ::bind (s, reinterpret_cast<sockaddr*> (&address), sizeof (address)) != 0)
        std::abort();
    socklen_t length = sizeof (address);
    ::getsockname (s, reinterpret_cast<sockaddr*> (&address), &length);
    return s;
}

void sendAll (int connection, const std::string& data)
{
    size_t sent = 0;
    while (sent < data.size())
    {
        // A send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return instead of a SIGPIPE that would end the test process.
        const auto n = ::send (connection, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += (size_t)n;
    }
}
} // namespace

LoopbackHttpServer::LoopbackHttpServer (Script s)
    : script (std::move (s))
{
    for (const char* variable :
         {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"})
        unsetenv (variable);

    sockaddr_in address;
    listener = boundSocket (address);
    listeningPort = ntohs (address.sin_port);
    ::listen (listener, 16);
    worker = std::thread ([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // The flag must be set before the join, or the worker would never leave its loops. Its polls
    // time out after 20 ms, so it notices soon. Descriptors are closed only after the join, when
    // the worker can no longer use them.
    stopping = true;
    worker.join();
    ::close (listener);
    for (int connection : heldConnections)
        ::close (connection);
}

std::vector<std::string> LoopbackHttpServer::requestLines() const
{
    std::lock_guard<std::mutex> guard (lock);
    return lines;
}

std::string LoopbackHttpServer::response (int status, const std::string& body, const std::string& extraHeaders)
{
    // The blank line that ends the head follows extraHeaders directly, so a header passed there
    // must bring its own line end, as redirect() does.
    return "HTTP/1.1 " + std::to_string (status) +
           " Scripted\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string (body.size()) +
           "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

std::string LoopbackHttpServer::redirect (const std::string& location)
{
    return response (302, "{\"error\":0,\"data\":true}", "Location: " + location + "\r\n");
}

int LoopbackHttpServer::refusedPort()
{
    sockaddr_in address;
    const int s = boundSocket (address); // bound, never listening: connections are refused
    const int port = ntohs (address.sin_port);
    ::close (s);
    return port;
}

void LoopbackHttpServer::serve()
{
    while (!stopping)
    {
        pollfd waiting{listener, POLLIN, 0};
        if (::poll (&waiting, 1, 20) <= 0)
            continue;
        const int connection = ::accept4 (listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0)
            answer (connection);
    }
}

void LoopbackHttpServer::answer (int connection)
{
    std::string head;
    char buffer[1024];
    // The head may arrive in pieces, so the search covers all bytes so far and also finds an end
    // mark split between two reads.
    while (head.find ("\r\n\r\n") == std::string::npos && !stopping)
    {
        pollfd readable{connection, POLLIN, 0};
        if (::poll (&readable, 1, 20) <= 0)
            continue;
        const auto n = ::recv (connection, buffer, sizeof (buffer), 0);
        if (n <= 0)
            break;
        head.append (buffer, (size_t)n);
    }

    // If the peer closes before a line end, find() gives npos and whatever arrived, even nothing,
    // is recorded and passed to the script.
    const auto requestLine = head.substr (0, head.find ("\r\n"));
    {
        std::lock_guard<std::mutex> guard (lock);
        lines.push_back (requestLine);
    }

    if (const auto reply = script (requestLine))
    {
        sendAll (connection, *reply);
        ::close (connection);
    }
    else
    {
        heldConnections.push_back (connection); // stalled: closed when the server stops
    }
}
} // namespace testing_support
