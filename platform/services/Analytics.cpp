/*
 * Carries out the analytics interface by writing each event and user property to the log as one
 * line, and keeps no state.
 */
#include "platform/services/Analytics.h"

#include "core/Format.h"
#include "platform/scene/Log.h"

namespace Velmor {
namespace {

class LocalAnalytics final : public Analytics {
public:
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        std::string line = "Analytics event: " + name;
        for (const AnalyticsParameter& parameter : parameters) {
            // The visitor is generic, so Format gets the value in whichever type the variant
            // holds. A parameter "level" of 3 adds " level=3".
            std::visit([&](const auto& value) { line += Format(" {0}={1}", parameter.name, value); }, parameter.value);
        }
        Log::Info(line);
    }

    void SetUserId(const std::string& id) override { SetUserProperty("user_id", id); }

    void SetUserProperty(const std::string& name, const std::string& value) override {
        Log::Info(Format("Analytics property: {0}={1}", name, value));
    }
};

} // namespace

Ref<Analytics> Analytics::MakeLocal() {
    return MakeRef<LocalAnalytics>();
}

} // namespace Velmor
