/*
 * Takes events from the front of a queue, and tells which web and mail addresses may go to the
 * system.
 */
#include "platform/host/Host.h"

#include <algorithm>

namespace Velmor {

std::optional<HostEvent> Host::TakeOldest(std::deque<HostEvent>& events) {
    if (events.empty()) {
        return std::nullopt;
    }
    HostEvent oldest = std::move(events.front());
    events.pop_front();
    return oldest;
}

bool IsOpenableUrl(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) {
        const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
        return url.size() > scheme.size() && std::ranges::equal(url.substr(0, scheme.size()), scheme, {}, lower);
    };
    // Unsigned, as the bytes of UTF-8 letters could otherwise be negative and pass for control
    // characters.
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == 0x7F; };
    return (hasScheme("https://") || hasScheme("http://") || hasScheme("mailto:")) &&
           std::ranges::none_of(url, isControl);
}

} // namespace Velmor
