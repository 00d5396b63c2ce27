/*
 * Pays out the rewards of watched ads and keeps, under each reward's id, when it was last watched
 * and how often. The redeeming functions share UpdateAdRewardState, which creates the record on
 * the first watch and stamps it with the current time. CooldownHasPassedForAd reads that same
 * stamp, so it has to be asked before redeeming: afterwards it would measure from the watch just
 * made.
 */
#include "engine/logic/buyables/AdsLogic.h"

#include "core/Text.h"
#include "engine/logic/areas/ButterflyLogic.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/logic/trust/RelicPacksLogic.h"
#include "engine/state/board/SpeedUp.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/WorkManager.h"

namespace Velmor::AdsLogic {

bool CanRedeemAd(std::string_view currentPlacementName, Ptr<const AdReward> adReward) {
    return HasSubstring(adReward->placementName, currentPlacementName);
}

// A reward with no record has not been watched yet and is ready at once. Otherwise the end of the
// cooldown is included: watched at 10:00 with 4 hours to wait, it is ready from 14:00 on.
bool CooldownHasPassedForAd(Ptr<const AdReward> adReward, const AdsState& adsState) {
    const Ref<AdRewardState> state = adsState.adRewardStates.GetOr(adReward->Id);
    return !state || state->lastTimeWatched.AddHours(adReward->adCooldownHours) <= TimeWrapper::UtcNow();
}

Ref<AdRewardState> UpdateAdRewardState(Ptr<const AdReward> adReward, AdsState& adsState) {
    // A reference to the map's own slot, so that filling it below also stores the new record in
    // the state.
    Ref<AdRewardState>& state = adsState.adRewardStates[adReward->Id];
    if (!state) {
        state = MakeRef<AdRewardState>();
        state->adRewardID = adReward->Id;
    }
    state->lastTimeWatched = TimeWrapper::UtcNow();
    state->timesWatched = SaturatingAdd(state->timesWatched, 1);
    return state;
}

// Pays in the Silver resource, whatever the name says. If the inventory cannot take the amount,
// the watch is still recorded and returned, but nothing is earned or reported to the missions.
Ref<AdRewardState> RedeemAdGold(Ptr<const AdReward> adReward, AdsState& adsState, Inventory& inventory,
                                MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters) {
    const Ref<AdRewardState> state = UpdateAdRewardState(adReward, adsState);
    const ResourceAmount silver(Resource::instances[ResourceNames::Silver], adReward->rewardValue);
    if (inventory.CanAddResource(silver)) {
        MissionReport(missions).Earn(inventory, silver).Claim(claimParameters);
    }
    return state;
}

Ref<AdRewardState> RedeemAdEnergy(Ptr<const AdReward> adReward, AdsState& adsState, WorkManager& workManager) {
    const Ref<AdRewardState> state = UpdateAdRewardState(adReward, adsState);
    workManager.AddEnergy(static_cast<float>(adReward->rewardValue));
    return state;
}

Ref<AdRewardState> RedeemAdRelicPack(Ptr<const AdReward> adReward, AdsState& adsState, RelicPackState& relicPackState,
                                     Ptr<const RelicPackData> relicPackData,
                                     std::vector<Ref<GridItemBubble>>& bubbles) {
    const Ref<AdRewardState> state = UpdateAdRewardState(adReward, adsState);
    RelicPacksLogic::GiveAdReward(relicPackState, relicPackData, bubbles);
    return state;
}

Ref<AdRewardState> RedeemAdButterflyReward(int gridItemId, Ptr<const AdReward> adReward, AdsState& adsState,
                                           ButterfliesState& butterfliesState,
                                           std::vector<Ref<GridItemBubble>>& gridItemBubbles) {
    // The claim can be refused, so it goes before the record; the other order would start the
    // cooldown for nothing.
    if (!ButterflyLogic::ClaimAdButterfly(gridItemId, butterfliesState, gridItemBubbles)) {
        return nullptr;
    }
    return UpdateAdRewardState(adReward, adsState);
}

Ref<AdRewardState> RedeemAdSpeedup(IAdSpeedUp& speedUp, Ptr<const AdReward> adReward, AdsState& adsState,
                                   WorkManager& workManager) {
    // Runs before the watch is recorded, so a speed-up that throws leaves the cooldown as it was.
    speedUp.SpeedUp(adReward, workManager);
    return UpdateAdRewardState(adReward, adsState);
}

Ref<AdRewardState> RedeemAdBuildTime(Ptr<const AdReward> adReward, AdsState& adsState) {
    UpdateAdRewardState(adReward, adsState);
    throw NotImplementedException("No ad shortens a build time");
}

} // namespace Velmor::AdsLogic
