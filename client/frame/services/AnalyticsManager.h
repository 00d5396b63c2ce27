/*
 * Offers event and property calls for analytics, and fixes at compile time whether this build
 * sends events.
 */
#pragma once

#include "client/frame/Singleton.h"
#include "platform/services/Analytics.h"

namespace Velmor {

/// Tells the analytics service what players do.
class AnalyticsManager final : public LazyLoadSingleton<AnalyticsManager> {
public:
#ifdef __OPTIMIZE__
    // GCC and Clang define __OPTIMIZE__ when they optimise, so the optimisation level decides here
    // and not NDEBUG: a build at -O0 counts as a debug build.
    static constexpr bool IsDebugBuild = false;
#else
    static constexpr bool IsDebugBuild = true;
#endif

    static void Describe(Type<AnalyticsManager>& type);

    void Init();

    // A debug build sends no events.
    void LogEvent(const std::string& eventName, std::string parameterName, AnalyticsParameter::Value parameterValue);
    void LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters);

    void SetProperty(const std::string& propertyName, const std::string& propertyValue);
    void SetProperty(const std::string& propertyName, int propertyValue);
};

} // namespace Velmor
