#pragma once

#include <functional>

#include "client/missions/screens/MissionDisplay.h"

namespace Velmor {

class Image;

/// One of today's daily missions, claimed by hand once it is done.
class DailyMissionDisplay final : public MissionDisplay {
public:
    static void Describe(Type<DailyMissionDisplay>& type);

    /// Always on one line. A mission that is no longer active has been claimed today.
    void SetupFromMissionDescription(Ptr<const MissionDescription> mission, bool singleDisplay) override;
    void SetClaimable(bool claimable) const;
    void TurnIntoActiveMissionDisplay(const Ref<ActiveMission>& mission);
    void TurnIntoMissionDescriptionDisplay();
    void SetMissionCompletedAction(std::function<void(Ptr<const MissionDescription>)> callback) {
        m_missionCompletedAction = std::move(callback);
    }
    /// Pays at once, and tells the server without waiting.
    void ClaimButtonClicked();

    bool IsActiveMission() const { return m_isActiveMission; }

private:
    Handle<Button> m_claimButton;
    Handle<Image> m_claimOverlay;
    Handle<Image> m_alreadyClaimedOverlay;
    bool m_isActiveMission = false;
    std::function<void(Ptr<const MissionDescription>)> m_missionCompletedAction;
};

} // namespace Velmor
