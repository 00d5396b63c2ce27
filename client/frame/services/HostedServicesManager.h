#pragma once

#include "platform/scene/Task.h"

namespace Velmor {

/// Starts the hosted services, and stands between the game and its crash reports.
class HostedServicesManager {
public:
    /// Also succeeds when the services are not available, but Initialized then stays false.
    static Task<> Init();
    /// Starts analytics and the sign-in manager.
    static Task<> InitializeComponents();
    static bool Initialized();

    static void SetCrashKey(const std::string& key, const std::string& value);
    /// Reports an exception that was handled, provided that the server tells the time within a second.
    static void LogCrashException(const std::exception& exception);
};

} // namespace Velmor
