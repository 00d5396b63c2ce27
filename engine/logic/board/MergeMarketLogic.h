#pragma once

#include "engine/state/board/MergeMarketState.h"

namespace Velmor {
class GridItemBubble;
class MergeMarketBuyable;
class MergeMarketContainer;
class MissionContainer;
class PlayerSave;
} // namespace Velmor

/// The merge market's offers, which are drawn anew on a fixed schedule.
namespace Velmor::MergeMarketLogic {

void UpdateCurrentBuyableContainerOnServer(PlayerSave& playerSave);
void UpdateCurrentBuyableContainerOnClient(MergeMarketState& state, DateTime expireTime,
                                           std::vector<Ref<MergeMarketRecord>> responseRecords);
/// One draw for each sub-container. A buyable that is drawn twice is offered once.
std::vector<Ref<MergeMarketRecord>> GenerateBuyablesOnServer(Ptr<const MergeMarketContainer> container,
                                                             const MissionContainer& missionsSaveData);

/// The first refresh after now.
DateTime GetExpireTime();
/// Whether the offers have expired.
bool CanUpdateExpireTime(DateTime now, DateTime expireTime);

/// Puts the offer's items into the bubble, or into a new one if none is given, and gives that bubble.
Ref<GridItemBubble> RedeemReward(Ptr<const MergeMarketBuyable> mergeMarketBuyable,
                                 std::vector<Ref<GridItemBubble>>& bubbles, Ref<GridItemBubble> bubble = nullptr);

} // namespace Velmor::MergeMarketLogic
