/*
 * Draws the merge market's offers, works out when they expire, and puts what is redeemed into a
 * bubble. The server picks a container by the player's missions, draws at most one offer from each
 * of its sub-containers, and stores the result through the same setter that takes a server's
 * answer on the client. Redeeming leaves the market state alone and changes only the bubble and
 * the list of bubbles.
 */
#include "engine/logic/board/MergeMarketLogic.h"

#include "engine/base/EngineMath.h"
#include "engine/base/Sequences.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/board/features/MergeMarketData.h"
#include "engine/data/buyables/BoardBuyables.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/missions/MissionContainer.h"

namespace Velmor::MergeMarketLogic {
namespace {

using Offer = MergeMarketContainer::MergeMarketSubContainer::BuyableWrapper;

// An offer with no requirement, or with one of type NONE, is open to every player.
bool IsEligible(const Offer& offer, const MissionContainer& missions) {
    const Ptr<const MissionDescription> required = offer.missionRequirement;
    return !required || required->MissionType == MissionType::NONE || missions.IsMissionCompleted(required);
}

} // namespace

void UpdateCurrentBuyableContainerOnServer(PlayerSave& playerSave) {
    const MissionContainer& missions = *playerSave.missionSaveData->MissionContainer;
    const auto stage =
        MergeMarketContainer::GetHighestBuyableContainer(MergeMarketData::instance->containers, missions);
    UpdateCurrentBuyableContainerOnClient(*playerSave.mergeMarketSaveData->MergeMarketState, GetExpireTime(),
                                          GenerateBuyablesOnServer(stage, missions));
}

// Replaces the whole list, so nothing from the previous offers is carried over, and sets the
// expiry with it so that the two belong together.
void UpdateCurrentBuyableContainerOnClient(MergeMarketState& state, DateTime expireTime,
                                           std::vector<Ref<MergeMarketRecord>> responseRecords) {
    state.mergeMarketRecords = std::move(responseRecords);
    state.expireTime = expireTime;
}

std::vector<Ref<MergeMarketRecord>> GenerateBuyablesOnServer(Ptr<const MergeMarketContainer> container,
                                                             const MissionContainer& missionsSaveData) {
    std::vector<Ref<MergeMarketRecord>> records;
    for (const auto& subContainer : container->subContainers) {
        // Filtering comes before the draw, so the tickets of closed offers carry no weight. With
        // tickets of 10, 30 and 60 where the last offer is closed, the first has 10 chances in 40.
        const std::vector<Offer> eligible = Where(
            subContainer->mergeMarketBuyables, [&](const Offer& offer) { return IsEligible(offer, missionsSaveData); });
        if (eligible.empty()) {
            continue;
        }
        const auto drawn = GetByWeightedSample(eligible, EngineMath::RandomSamplingPoint(), &Offer::tickets).buyable;
        // A repeated buyable is dropped and not drawn again, so there may be fewer records than
        // sub-containers.
        if (!Any(records, [&](const auto& record) { return record->buyable->Id == drawn->Id; })) {
            records.push_back(MakeRef<MergeMarketRecord>(drawn, drawn->maxPurchasesInMarket));
        }
    }
    return records;
}

DateTime GetExpireTime() {
    const MergeMarketData& market = *MergeMarketData::instance;
    const int64_t period = TimeSpan::FromHours(market.refreshTimeInHours).Ticks();
    if (period <= 0) {
        throw InvalidOperationException("The merge market's refresh time must be above 0.");
    }
    const DateTime now = TimeWrapper::UtcNow();
    // The remainder keeps the sign of the difference, so it is negative before today's start hour.
    // With a start at 6 and a period of 8 hours, 03:00 gives -3 and a refresh at 06:00, while
    // 15:00 gives 9 % 8 = 1 and a refresh 7 hours on, at 22:00. An offset of 0 gives a full
    // period, so the result is later than now.
    const int64_t offset = (now - now.Date().AddHours(market.startTimeInHoursAfterMidnight)).Ticks() % period;
    return now + TimeSpan::FromTicks(offset < 0 ? -offset : period - offset);
}

bool CanUpdateExpireTime(DateTime now, DateTime expireTime) {
    // At the exact moment of expiry the offers still stand.
    return now > expireTime;
}

Ref<GridItemBubble> RedeemReward(Ptr<const MergeMarketBuyable> mergeMarketBuyable,
                                 std::vector<Ref<GridItemBubble>>& bubbles, Ref<GridItemBubble> bubble) {
    if (!bubble) {
        bubble = GridItemBubble::InstantiateNew(GridItemBubble::NextBubbleId(bubbles), {});
    }
    Append(bubble->itemsInBubble, mergeMarketBuyable->GetRewards());
    // A new bubble is not in the list yet, and one that was passed in may be, so this keeps it
    // from being listed twice.
    if (!Contains(bubbles, bubble)) {
        bubbles.push_back(bubble);
    }
    return bubble;
}

} // namespace Velmor::MergeMarketLogic
