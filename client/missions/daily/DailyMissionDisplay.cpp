/*
 * Draws one daily mission as a card that is either active or claimed, and pays it out when its
 * claim button is pressed. Setup looks the mission up among the active daily missions of the
 * board's save and picks the look from whether it is found there. A claim then runs in one go:
 * check the save, start the reward flights, apply the claim to the save, call the owner back,
 * switch the card to its claimed look and report to the server. The owner has to set its callback
 * after setup, because setup clears it.
 */
#include "client/missions/daily/DailyMissionDisplay.h"

#include "client/designdata/ResourceScriptable.h"
#include "client/designdata/board/GridItemScriptable.h"
#include "client/designdata/missions/DailyMissionStreakDataScriptable.h"
#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/time/Timer.h"
#include "client/frame/views/SpriteContainer.h"
#include "client/merge/energy/MergeEnergyDisplay.h"
#include "client/merge/grid/Board.h"
#include "client/missions/daily/DailyMissionRefreshManager.h"
#include "client/missions/screens/MissionPreview.h"
#include "client/server/wrappers/ProgressValidation.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/resources/RewardDisplays.h"
#include "client/ui/sound/SoundManager.h"
#include "client/ui/text/CatalogueText.h"
#include "client/ui/text/TextLocalizer.h"
#include "client/ui/text/TimeSpanExtensions.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "core/Lists.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/missions/DailyMissionStreakData.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/resources/Resource.h"
#include "engine/logic/missions/DailyMissions.h"
#include "engine/protocol/responses/MissionResponses.h"
#include "engine/state/missions/ActiveMission.h"
#include "engine/state/missions/MissionContainer.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"

namespace Velmor {
namespace {

// Takes a start point and no amount, so the call is the same whether the mission grants 5 energy
// or 50.
void FlyEnergy(const Handle<Transform>& from) {
    MergeEnergyDisplay::HoldOnHud();
    MergeEnergyDisplay::FlyToHud(SpriteContainer::Instance()->m_energySprite, from, FlyingRewardManager::RandomAmount);
}

} // namespace

void DailyMissionDisplay::Describe(Type<DailyMissionDisplay>& type) {
    type.Base<MissionDisplay>()
        .Field("m_claimButton", &DailyMissionDisplay::m_claimButton)
        .Field("m_claimOverlay", &DailyMissionDisplay::m_claimOverlay)
        .Field("m_alreadyClaimedOverlay", &DailyMissionDisplay::m_alreadyClaimedOverlay)
        .Operation("ClaimButtonClicked", &DailyMissionDisplay::ClaimButtonClicked);
}

// The bool is ignored and the base class is given true. Cards are reused for other missions, so
// what the last mission left behind (callback, active flag, claim button) is reset before the new
// state is chosen.
void DailyMissionDisplay::SetupFromMissionDescription(Ptr<const MissionDescription> mission, bool) {
    MissionDisplay::SetupFromMissionDescription(mission, true);
    // A callback set before this call is lost, so SetMissionCompletedAction has to follow setup.
    m_missionCompletedAction = nullptr;
    m_isActiveMission = false;
    SetClaimable(false);
    const MissionContainer& container = Board::Missions();
    // Yields an empty reference when no active daily mission carries this id, which sends the card
    // down the claimed branch below.
    const Ref<ActiveMission> active =
        FirstOrDefault(container.activeDailyMissions(),
                       [&](const Ref<ActiveMission>& daily) { return daily->MissionDescriptionId == mission->Id; });
    if (active) {
        TurnIntoActiveMissionDisplay(active);
    } else {
        m_alreadyClaimedOverlay->Owner()->SetActive(true);
        m_missionPreview->SetProgress("");
        m_missionPreview->ShowProgress(false);
    }
}

void DailyMissionDisplay::SetClaimable(bool claimable) const {
    m_claimButton->Owner()->SetActive(claimable);
    m_claimOverlay->Owner()->SetActive(claimable);
}

// Expects a mission that is present, since it is dereferenced without a test. Completion is read
// once here: a mission finished later does not show its claim button until the card is set up
// again.
void DailyMissionDisplay::TurnIntoActiveMissionDisplay(const Ref<ActiveMission>& mission) {
    SetupActiveMissionInfo(mission);
    m_alreadyClaimedOverlay->Owner()->SetActive(false);
    SetClaimable(mission->MissionComplete());
    m_isActiveMission = true;
}

// Leaves the mission description in place but lowers the active flag, which makes a further
// ClaimButtonClicked return at once and lets the tab count this card among the claimed ones.
void DailyMissionDisplay::TurnIntoMissionDescriptionDisplay() {
    ShowCompleteCheat(false);
    SetClaimable(false);
    m_alreadyClaimedOverlay->Owner()->SetActive(true);
    m_missionPreview->SetProgress("");
    m_missionPreview->ShowProgress(false);
    m_isActiveMission = false;
}

// Does nothing unless the card is active and has a description. The save is then tested for the id
// before it is indexed by it, so a mission that has left the save ends in the same early return as
// an expired one.
void DailyMissionDisplay::ClaimButtonClicked() {
    if (!m_isActiveMission || !m_missionDescription) {
        return;
    }
    const Ptr<const MissionDescription> description = m_missionDescription;
    // The day may have ended while the page was open: the rules refuse the claim, so nothing flies and the button goes.
    if (!Board::Missions().ContainsKey(description->Id) ||
        Board::Missions()[description->Id]->IsExpired(TimeWrapper::UtcNow())) {
        SetClaimable(false);
        return;
    }
    const ClaimMissionRewardParameters parameters = Board::RewardParameters();
    for (const ResourceAmount& reward : description->MissionReward.ResourceRewards) {
        FlyingRewardManager::ShowReward(*reward.resource, GetTransform(), reward.amount,
                                        {.waitForTargetToBeActive = true});
    }
    // Energy is kept apart from the resource rewards, so it needs its own flight. It starts at the
    // card's energy display if there is one, otherwise at the card itself.
    if (description->MissionReward.ExtraEnergy > 0) {
        FlyEnergy(m_mergeEnergyDisplay ? m_mergeEnergyDisplay->GetTransform() : GetTransform());
    }
    MissionLogic::ClaimDailyMissionRewards(Board::Missions(), description->Id, parameters);
    // Called after the claim, so the owner reads the save as the claim left it. The callback is
    // optional.
    if (m_missionCompletedAction) {
        m_missionCompletedAction(description);
    }
    SetClaimable(false);
    TurnIntoMissionDescriptionDisplay();
    // The answer is ignored: by now the save and the card have both changed, and nothing here
    // undoes them.
    MissionValidationWrapper::RedeemDailyMissionReward(*description, [](const BaseResponse&) {});
}

} // namespace Velmor
