/*
 * Serves HTTP over non-blocking sockets, so one thread can play both client and server. Poll
 * accepts waiting clients and passes each connection to Serve, which gathers bytes until
 * ParseRequest has a whole request, calls the handler once and sends the printed answer. What
 * cannot be read or sent yet stays in the connection's buffers for the next Poll. A connection
 * that is over leaves the list, and its Socket then closes the descriptor.
 */
#include "tests/support/net/LoopbackListener.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <sstream>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/Errors.h"
#include "core/Format.h"
#include "core/Text.h"

namespace Velmor {
namespace {

// Passes a system call's result through, or throws with the text of errno if it is negative.
int Checked(int result) {
    if (result < 0) {
        throw IOException(Format("The loopback server cannot listen: {0}", std::strerror(errno)));
    }
    return result;
}

/// Nothing until all of it has come.
std::optional<ReceivedRequest> ParseRequest(const std::string& bytes) {
    const size_t headEnd = bytes.find("\r\n\r\n");
    if (headEnd == bytes.npos) {
        return std::nullopt;
    }
    ReceivedRequest request;
    std::istringstream head(bytes.substr(0, headEnd));
    std::string version;
    // Skipping white space here also eats the line end, so the loop below starts at the first
    // header name.
    head >> request.method >> request.path >> version >> std::ws;
    request.path.erase(0, 1);
    for (std::string name, value; std::getline(head, name, ':') && std::getline(head, value);) {
        // Names are stored in lower case, which is why Header is asked for them that way.
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        request.headers[name] = Trim(value);
    }
    request.body = bytes.substr(headEnd + 4);
    const std::string length = request.Header("content-length");
    // With a length of 10 and 4 bytes of body so far there is no request yet; the next Poll parses
    // again from the start.
    if (!length.empty() && std::ssize(request.body) < Parse<int>(length)) {
        return std::nullopt;
    }
    return request;
}

std::string PrintAnswer(const WireAnswer& answer) {
    if (answer.delivery == WireAnswer::Delivery::Never) {
        return "";
    }
    const size_t length = answer.body.size();
    // The full length is announced even for CutOff: a body of 9 bytes announces 9 and sends 4, so
    // the client can tell that it was cut.
    const std::string announced =
        answer.delivery == WireAnswer::Delivery::Unannounced ? "" : Format("Content-Length: {0}\r\n", length);
    return Format("HTTP/1.1 {0} {1}\r\n{2}Connection: close\r\n{3}\r\n{4}", answer.code, answer.reason, announced,
                  answer.headers,
                  answer.body.substr(0, answer.delivery == WireAnswer::Delivery::CutOff ? length / 2 : length));
}

} // namespace

std::string ReceivedRequest::Header(const std::string& name) const {
    const auto found = headers.find(name);
    return found != headers.end() ? found->second : "";
}

LoopbackListener::LoopbackListener(Handler handler) : m_handler(std::move(handler)) {
    SetListening(true);
}

std::string LoopbackListener::Address() const {
    return Format("http://127.0.0.1:{0}/", m_port);
}

// Drops the open connections and replaces the socket in either case. Bound but not listening, the
// new one holds the port while connections to it are refused.
void LoopbackListener::SetListening(bool listening) {
    m_connections.clear();
    m_socket.Reset(Checked(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)));
    const int yes = 1;
    // Lets bind take the same port again while earlier connections to it still linger in the
    // system.
    Checked(setsockopt(m_socket.Get(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes));

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(m_port));
    socklen_t size = sizeof address;
    Checked(bind(m_socket.Get(), reinterpret_cast<sockaddr*>(&address), size));
    // The first time m_port is 0 and the system picks a free port; reading it back lets later
    // calls bind to the same one.
    Checked(getsockname(m_socket.Get(), reinterpret_cast<sockaddr*>(&address), &size));
    m_port = ntohs(address.sin_port);
    if (listening) {
        Checked(listen(m_socket.Get(), SOMAXCONN));
    }
}

void LoopbackListener::Poll() {
    for (int client; (client = accept4(m_socket.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
        m_connections.emplace_back(client);
    }
    m_connections.remove_if([this](Connection& connection) { return !Serve(connection); });
}

bool LoopbackListener::Serve(Connection& connection) const {
    if (!connection.Receive()) {
        return false;
    }
    // Only one request is answered per connection, as the answer says that it will close.
    if (const auto request = connection.handled ? std::nullopt : ParseRequest(connection.incoming)) {
        connection.handled = true;
        connection.outgoing = PrintAnswer(m_handler(*request));
    }
    // An empty answer, as for Never, keeps the connection open until the peer leaves.
    return connection.outgoing.empty() || connection.Transmit();
}

bool LoopbackListener::Connection::Receive() {
    std::array<char, 16384> buffer;
    ssize_t count = 0;
    while ((count = recv(socket.Get(), buffer.data(), buffer.size(), 0)) > 0) {
        incoming.append(buffer.data(), static_cast<size_t>(count));
    }
    // EAGAIN means that everything so far has been read; a count of 0 means that the peer has
    // closed its side.
    return count < 0 && errno == EAGAIN;
}

bool LoopbackListener::Connection::Transmit() {
    // Without MSG_NOSIGNAL, sending to a peer that has gone would raise SIGPIPE, which by default
    // ends the process.
    const ssize_t count = send(socket.Get(), outgoing.data(), outgoing.size(), MSG_NOSIGNAL);
    if (count < 0) {
        return errno == EAGAIN;
    }
    // The system may take only part; the rest goes out on a later Poll.
    outgoing.erase(0, static_cast<size_t>(count));
    return !outgoing.empty();
}

void LoopbackListener::Socket::Reset(int descriptor) {
    if (m_descriptor >= 0) {
        close(m_descriptor);
    }
    m_descriptor = descriptor;
}

} // namespace Velmor
