#pragma once

#include <optional>
#include <string>

namespace Velmor {

/// An absolute http or https address.
struct HttpAddress {
    /// Where `path` leads from `base`, as a link would. Nothing if that is no such address.
    static std::optional<HttpAddress> Resolve(const std::string& base, const std::string& path = "");

    bool IsLoopback() const;

    std::string text;
    std::string host;
    bool secure = false;
};

} // namespace Velmor
