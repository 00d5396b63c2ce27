#pragma once

#include "core/Enums.h"
#include "core/Pointers.h"

namespace Velmor {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
BOOST_DESCRIBE_ENUM(NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork)

/// What kind of network the device is on. That does not tell whether any server answers.
class Reachability {
public:
    /// Looks for a network interface that is up and is not the loopback.
    static Ref<Reachability> MakeLocal();

    virtual ~Reachability() = default;

    virtual NetworkReachability Current() const = 0;
};

} // namespace Velmor
