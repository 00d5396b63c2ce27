/*
 * Turns a base and a path into one absolute address by means of libcurl's URL parser, and tells
 * whether its host is this machine. Resolve accepts only http and https.
 */
#include "platform/net/HttpAddress.h"

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>

namespace Velmor {
namespace {

// A part that the address lacks leaves the pointer null and comes back as an empty string.
std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text ? text : "";
}

} // namespace

std::optional<HttpAddress> HttpAddress::Resolve(const std::string& base, const std::string& path) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    const auto goTo = [&](const std::string& link) {
        return curl_url_set(url.get(), CURLUPART_URL, link.c_str(), 0) == CURLUE_OK;
    };
    // Setting a URL on a handle that already holds one resolves it against that one: from
    // "/api/v1", the path "users" leads to "/api/users".
    if (base.empty() || !goTo(base) || (!path.empty() && !goTo(path))) {
        return std::nullopt;
    }
    const std::string scheme = PartOf(url.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") {
        return std::nullopt;
    }
    return HttpAddress{PartOf(url.get(), CURLUPART_URL), PartOf(url.get(), CURLUPART_HOST), scheme == "https"};
}

bool HttpAddress::IsLoopback() const {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    }
    return host == "localhost" || host == "[::1]";
}

} // namespace Velmor
