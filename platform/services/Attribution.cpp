/*
 * Writes attribution events to the log once Start has been called, and ignores the settings.
 */
#include "platform/services/Attribution.h"

#include "platform/scene/Log.h"

namespace Velmor {
namespace {

class LocalAttribution final : public Attribution {
public:
    void SetDebugLogging(bool) override {}
    void SetCustomerUserId(const std::string&) override {}
    // The listener is dropped unused, so it never hears anything from here.
    void Start(const std::string&, Ref<AttributionListener>) override { m_started = true; }
    void SetUninstallToken(const std::string&) override {}

    void SendEvent(const std::string& name) override {
        // Earlier events are discarded, not kept for later. WriteLog called directly has no such
        // condition.
        if (m_started) {
            WriteLog("event", name);
        }
    }
    void WriteLog(const std::string& name, const std::string& text) override {
        Log::Info("Attribution " + name + ": " + text);
    }

private:
    bool m_started = false;
};

} // namespace

Ref<Attribution> Attribution::MakeLocal() {
    return MakeRef<LocalAttribution>();
}

} // namespace Velmor
