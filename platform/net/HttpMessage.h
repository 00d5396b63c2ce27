#pragma once

#include <optional>
#include <string>

#include <boost/describe/enum.hpp>

#include "core/Errors.h"

namespace Velmor {

enum class HttpMethod { GET, POST };
BOOST_DESCRIBE_ENUM(HttpMethod, GET, POST)

/// What is asked of a server. It may hold a secret, so it is never logged.
struct HttpRequest {
    HttpMethod method = HttpMethod::GET;
    /// Relative to the client's base address.
    std::string path;
    std::optional<std::string> json;
    std::optional<std::string> bearerToken;
};

/// A server's whole answer, of any status.
struct HttpResponse {
    bool IsSuccess() const { return statusCode >= 200 && statusCode < 300; }
    /// Such as "NotFound". A code without a name gives its number.
    std::string StatusName() const;

    /// Those of the request.
    HttpMethod method = HttpMethod::GET;
    std::string path;

    int statusCode = 0;
    std::string reasonPhrase;
    std::string body;
};

/// What the network reported beneath a transfer that failed.
struct NetworkError {
    /// Such as "Timeout" or "ConnectFailure".
    std::string status;
    std::string message;
};

/// No whole answer came: the request could not or must not be sent, or the transfer broke off or ran out of time.
class HttpRequestException : public Exception {
public:
    using Exception::Exception;
    HttpRequestException(const std::string& message, NetworkError cause)
        : Exception(message), m_cause(std::move(cause)) {}

    /// None for a request that was refused before it went out.
    const std::optional<NetworkError>& Cause() const { return m_cause; }

private:
    std::optional<NetworkError> m_cause;
};

} // namespace Velmor
