/*
 * Starts the hosted services in order, dependencies first, then the services themselves, analytics
 * and sign-in, and remembers in a per-run flag whether all of it finished. It also passes keys and
 * handled exceptions to the crash reporter, the latter only after a question to the server has
 * been answered quickly.
 */
#include "client/frame/services/HostedServicesManager.h"

#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/services/AnalyticsManager.h"
#include "client/server/login/AuthManager.h"
#include "client/server/login/PlayerInitializationValidationWrapper.h"
#include "core/Format.h"
#include "core/time/Clock.h"
#include "platform/scene/Log.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/HostedServices.h"
#include "platform/services/Service.h"

namespace Velmor {
namespace {

/// An exception that comes of a bad connection is not worth a report.
constexpr TimeSpan ConnectivityLimit = TimeSpan::FromSeconds(1);

// Turns true only after the sign-in manager has been awaited, so an exception on the way or a
// missing dependency leaves it false.
PerRun<bool> s_initialized;

} // namespace

Task<> HostedServicesManager::Init() {
    *s_initialized = false;
    Log::Info("Starting the hosted services");
    const DependencyStatus status = co_await Service<HostedServices>::Get().CheckAndFixDependencies();
    if (status != DependencyStatus::Available) {
        Log::Error(Format("The hosted services cannot start: {0}", status));
        co_return;
    }
    Log::Info("The hosted services are available");
    co_await InitializeComponents();
    *s_initialized = true;
}

Task<> HostedServicesManager::InitializeComponents() {
    Service<HostedServices>::Get().Start(Configuration().IsTestMode());
    Log::Info("Starting analytics and sign-in");
    AnalyticsManager::Instance()->Init();
    co_await AuthManager::Instance()->Initialize();
}

bool HostedServicesManager::Initialized() {
    return *s_initialized;
}

void HostedServicesManager::SetCrashKey(const std::string& key, const std::string& value) {
    Service<CrashReporter>::Get().SetCustomKey(key, value);
}

void HostedServicesManager::LogCrashException(const std::exception& exception) {
    // The time that comes back is ignored; only the wait for it counts. An answer after 0.4
    // seconds leads to a report, one after exactly 1 second only to a log line. The message is
    // copied into the handler, since the exception may be gone by then.
    PlayerInitializationValidationWrapper::ServerTime(
        [asked = Clock::Current().UtcNow(), message = std::string(exception.what())](const DateTime&) {
            if (Clock::Current().UtcNow() - asked >= ConnectivityLimit) {
                Log::Info(
                    Format("The server answered too late because of a bad connection, so the exception is not "
                           "reported. Exception: {0}",
                           message));
            } else {
                Service<CrashReporter>::Get().ReportException(message);
            }
        });
}

} // namespace Velmor
