/*
 * Hands player events and user properties to the analytics service. The single-parameter and
 * integer overloads convert their arguments and call the fuller ones, so the service is reached in
 * two places only.
 */
#include "client/frame/services/AnalyticsManager.h"

#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/services/Service.h"

namespace Velmor {

void AnalyticsManager::Describe(Type<AnalyticsManager>& type) {
    type.Base<Component>();
}

void AnalyticsManager::Init() {
    Log::Info("AnalyticsManager was created");
}

void AnalyticsManager::LogEvent(const std::string& eventName, std::string parameterName,
                                AnalyticsParameter::Value parameterValue) {
    LogEvent(eventName, {{std::move(parameterName), std::move(parameterValue)}});
}

void AnalyticsManager::LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) {
    if (!IsDebugBuild) {
        Service<Analytics>::Get().LogEvent(eventName, parameters);
    }
}

void AnalyticsManager::SetProperty(const std::string& propertyName, const std::string& propertyValue) {
    // Properties are sent by a debug build too, as the check in LogEvent does not cover them.
    Service<Analytics>::Get().SetUserProperty(propertyName, propertyValue);
}

void AnalyticsManager::SetProperty(const std::string& propertyName, int propertyValue) {
    SetProperty(propertyName, std::to_string(propertyValue));
}

} // namespace Velmor
