#pragma once

#include <string>

#include "core/serial/Document.h"
#include "core/time/TimeSpan.h"
#include "platform/net/HttpMessage.h"
#include "platform/scene/Task.h"

namespace Velmor {

/// Speaks HTTP/1.1 with one server, without ever holding up a frame. It checks certificates, goes without TLS only to
/// the loopback address and follows no redirect, so a token reaches nobody but the server that it is meant for.
class HttpClient {
public:
    /// Any address is taken; with one that is not well formed every request fails.
    HttpClient(std::string baseAddress, TimeSpan timeout) : BaseAddress(std::move(baseAddress)), Timeout(timeout) {}

    /// Whether it is an absolute http or https address.
    static bool IsWellFormedAddress(const std::string& address);

    /// Fails with HttpRequestException. The transfer goes on if this client is destroyed, until the run ends.
    Task<HttpResponse> Send(HttpRequest request) const;

    /// No more than a document can hold, which is many times the largest save that a login brings.
    static constexpr size_t DefaultMaxBodyBytes = Document::MaxBytes;

    std::string BaseAddress;
    /// For a whole transfer, in real time.
    TimeSpan Timeout;
    /// A longer answer fails as soon as it is seen to be longer, and is not kept.
    size_t MaxBodyBytes = DefaultMaxBodyBytes;
};

} // namespace Velmor
