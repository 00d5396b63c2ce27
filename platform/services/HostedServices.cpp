/*
 * Reports its dependencies as available through a task that is already complete, and has nothing
 * to start.
 */
#include "platform/services/HostedServices.h"

namespace Velmor {
namespace {

class LocalHostedServices final : public HostedServices {
public:
    Task<DependencyStatus> CheckAndFixDependencies() override { return CompletedTask(DependencyStatus::Available); }
    void Start(bool /*debugLogging*/) override {}
};

} // namespace

Ref<HostedServices> HostedServices::MakeLocal() {
    return MakeRef<LocalHostedServices>();
}

} // namespace Velmor
