#pragma once

#include "core/Enums.h"
#include "platform/scene/Task.h"

namespace Velmor {

enum class DependencyStatus { Available, Missing, Disabled, UpdateRequired };
BOOST_DESCRIBE_ENUM(DependencyStatus, Available, Missing, Disabled, UpdateRequired)

/// The library that analytics, crash reports and authentication all rest on.
class HostedServices {
public:
    /// Needs nothing of the device, and so is always available.
    static Ref<HostedServices> MakeLocal();

    virtual ~HostedServices() = default;

    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual void Start(bool debugLogging) = 0;
};

} // namespace Velmor
