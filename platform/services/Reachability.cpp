/*
 * Answers from the system's list of network interfaces, which it walks afresh on each call,
 * stopping at the first that is running and is not the loopback.
 */
#include "platform/services/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace Velmor {
namespace {

class InterfaceReachability final : public Reachability {
public:
    NetworkReachability Current() const override {
        ifaddrs* first = nullptr;
        if (getifaddrs(&first) != 0) {
            return NetworkReachability::NotReachable;
        }
        // getifaddrs allocates the list, so the owner frees it on the early return from the loop
        // as well.
        const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
        for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
            if ((entry->ifa_flags & IFF_RUNNING) != 0 && (entry->ifa_flags & IFF_LOOPBACK) == 0) {
                return NetworkReachability::ReachableViaLocalAreaNetwork;
            }
        }
        return NetworkReachability::NotReachable;
    }
};

} // namespace

Ref<Reachability> Reachability::MakeLocal() {
    return MakeRef<InterfaceReachability>();
}

} // namespace Velmor
