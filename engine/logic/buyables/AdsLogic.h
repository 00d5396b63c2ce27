#pragma once

#include <vector>

#include "engine/data/buyables/AdReward.h"
#include "engine/state/buyables/AdsState.h"

namespace Velmor {

class ButterfliesState;
class GridItemBubble;
class IAdSpeedUp;
class Inventory;
class MissionContainer;
class RelicPackState;
class WorkManager;
struct ClaimMissionRewardParameters;

/// The rewards for watching a video ad. The caller tests the cooldown; each `Redeem...` records the watch, which starts
/// it anew, and returns that record.
namespace AdsLogic {

/// Whether the reward's placement name contains the given one.
bool CanRedeemAd(std::string_view currentPlacementName, Ptr<const AdReward> adReward);
bool CooldownHasPassedForAd(Ptr<const AdReward> adReward, const AdsState& adsState);
Ref<AdRewardState> UpdateAdRewardState(Ptr<const AdReward> adReward, AdsState& adsState);

Ref<AdRewardState> RedeemAdGold(Ptr<const AdReward> adReward, AdsState& adsState, Inventory& inventory,
                                MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters);
Ref<AdRewardState> RedeemAdEnergy(Ptr<const AdReward> adReward, AdsState& adsState, WorkManager& workManager);
Ref<AdRewardState> RedeemAdRelicPack(Ptr<const AdReward> adReward, AdsState& adsState, RelicPackState& relicPackState,
                                     Ptr<const RelicPackData> relicPackData, std::vector<Ref<GridItemBubble>>& bubbles);
/// None, and nothing recorded, if the ad butterfly does not carry that item.
Ref<AdRewardState> RedeemAdButterflyReward(int gridItemId, Ptr<const AdReward> adReward, AdsState& adsState,
                                           ButterfliesState& butterfliesState,
                                           std::vector<Ref<GridItemBubble>>& gridItemBubbles);
Ref<AdRewardState> RedeemAdSpeedup(IAdSpeedUp& speedUp, Ptr<const AdReward> adReward, AdsState& adsState,
                                   WorkManager& workManager);
/// The game has no such reward: this records the watch and throws.
Ref<AdRewardState> RedeemAdBuildTime(Ptr<const AdReward> adReward, AdsState& adsState);

} // namespace AdsLogic

} // namespace Velmor
