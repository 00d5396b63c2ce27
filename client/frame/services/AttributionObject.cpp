/*
 * Starts the attribution service for one player and then feeds it from two events. InitSDK
 * configures the service, starts it with a listener that at most writes log lines, and subscribes
 * to new push tokens and completed missions. The handlers fetch the service anew, one to pass on
 * the token, the other to send the milestone event.
 */
#include "client/frame/services/AttributionObject.h"

#include "client/frame/KettlewickConfigurationScriptable.h"
#include "core/Type.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/state/missions/MissionContainer.h"
#include "platform/services/Attribution.h"
#include "platform/services/Notifications.h"
#include "platform/services/Service.h"

namespace Velmor {
namespace {

/// The game has no use for what the service finds out.
class LoggingListener final : public AttributionListener {
public:
    void OnConversionDataSuccess(const std::string&) override {}
    void OnConversionDataFail(const std::string& error) override { Write("OnConversionDataFail", error); }
    void OnAppOpenAttribution(const std::string& data) override { Write("OnAppOpenAttribution", data); }
    void OnAppOpenAttributionFailure(const std::string& error) override { Write("OnAppOpenAttributionFailure", error); }

private:
    static void Write(const std::string& name, const std::string& text) {
        Service<Attribution>::Get().WriteLog(name, text);
    }
};

} // namespace

void AttributionObject::Describe(Type<AttributionObject>& type) {
    type.Base<Component>();
}

void AttributionObject::InitSDK(const std::string& playerID) {
    Attribution& service = Service<Attribution>::Get();
    // The log setting and the player's ID go in before Start, so that they already apply when the
    // service begins its work.
    service.SetDebugLogging(Configuration().IsTestMode());
    service.SetCustomerUserId(playerID);
    service.Start(Configuration().m_attributionDeveloperKey, MakeRef<LoggingListener>());

    Event<const std::string&>& onPushToken = Service<Notifications>::Get().OnPushToken;
    // Removing this object's earlier handlers first keeps a second InitSDK from passing on each
    // token twice; the mission event below is treated alike.
    onPushToken.RemoveAll(this);
    onPushToken.Add(this, [](const std::string& token) { Service<Attribution>::Get().SetUninstallToken(token); });

    MissionContainer::OnMissionCompleted.RemoveAll(this);
    MissionContainer::OnMissionCompleted.Add(this, [](Ptr<const MissionDescription> mission) {
        if (mission->Id == TARGET_MISSION_ID) {
            Service<Attribution>::Get().SendEvent(TARGET_MISSION_COMPLETED_EVENT);
        }
    });
}

} // namespace Velmor
