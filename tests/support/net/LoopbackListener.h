#pragma once

#include <functional>
#include <list>
#include <map>
#include <string>

namespace Velmor {

/// An HTTP request as it came over the wire.
struct ReceivedRequest {
    /// Empty if there is none. The name is in lower case.
    std::string Header(const std::string& name) const;

    std::string method;
    /// Without the leading slash.
    std::string path;
    std::map<std::string, std::string> headers;
    std::string body;
};

/// An HTTP answer, and how much of it is to arrive.
struct WireAnswer {
    enum class Delivery {
        Whole,
        /// The connection is closed halfway through the body.
        CutOff,
        /// The connection stays open and silent.
        Never,
        /// Whole, but without its length: the body ends with the connection.
        Unannounced,
    };

    static WireAnswer Ok(std::string body) { return {.body = std::move(body)}; }

    int code = 200;
    std::string reason = "OK";
    std::string body = {};
    /// Whole lines, each with its line end.
    std::string headers = {};
    Delivery delivery = Delivery::Whole;
};

/// Speaks HTTP/1.1 on a free port of the loopback address. It has no thread: it works only while it is polled.
class LoopbackListener {
public:
    using Handler = std::function<WireAnswer(const ReceivedRequest&)>;

    explicit LoopbackListener(Handler handler);

    /// With a slash at its end.
    std::string Address() const;
    /// While it does not listen it keeps its port, and connections are refused.
    void SetListening(bool listening);
    /// Accepts, reads and answers what it can without waiting.
    void Poll();

private:
    class Socket {
    public:
        explicit Socket(int descriptor = -1) : m_descriptor(descriptor) {}
        Socket(const Socket&) = delete;
        Socket& operator=(const Socket&) = delete;
        ~Socket() { Reset(); }

        int Get() const { return m_descriptor; }
        void Reset(int descriptor = -1);

    private:
        int m_descriptor;
    };

    struct Connection {
        explicit Connection(int descriptor) : socket(descriptor) {}

        /// False once the peer has gone.
        bool Receive();
        /// False once there is nothing more to send.
        bool Transmit();

        Socket socket;
        std::string incoming;
        std::string outgoing;
        bool handled = false;
    };

    /// False once the connection is over.
    bool Serve(Connection& connection) const;

    Handler m_handler;
    Socket m_socket;
    int m_port = 0;
    std::list<Connection> m_connections;
};

} // namespace Velmor
