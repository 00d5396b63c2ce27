/*
 * Runs the cycles of a relic pack offer from one stored start time and two claimed flags, one for
 * the ad and one for the purchase. Both deadlines are worked out from that start on each call, so
 * nothing has to tick in between. UpdateState alone moves the start and clears the flags.
 */
#include "engine/logic/trust/RelicPacksLogic.h"

#include "engine/data/buyables/RelicPackData.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/buyables/RelicPackState.h"

namespace Velmor::RelicPacksLogic {

bool ShowOffer(RelicPackState& state, Ptr<const RelicPackData> pack) {
    return UpdateState(state, pack);
}

bool UpdateState(RelicPackState& state, Ptr<const RelicPackData> pack) {
    if (HasBeenShowCurrentOffer(state, pack)) {
        return false;
    }
    // The new cycle counts from now, not from the end of the last one, so a pack shown late still
    // gets its full window.
    state.startTime = TimeWrapper::UtcNow();
    state.adOfferClaimed = false;
    state.purchaseOfferClaimed = false;
    return true;
}

// A claimed flag rules the offer out even when a new cycle is due, until UpdateState clears it.
bool IsAdAvailable(const RelicPackState& state, Ptr<const RelicPackData> pack) {
    return !state.adOfferClaimed && InternalIsAvailable(state, pack);
}

bool IsPurchaseAvailable(const RelicPackState& state, Ptr<const RelicPackData> pack) {
    return !state.purchaseOfferClaimed && InternalIsAvailable(state, pack);
}

// With 4 hours available and 24 to refresh, the answer is yes at hour 3, no at hour 10 and yes
// again after hour 24.
bool InternalIsAvailable(const RelicPackState& state, Ptr<const RelicPackData> pack) {
    return !HasBeenShowCurrentOffer(state, pack) || AvailableTimeLeft(state, pack).available;
}

bool HasBeenShowCurrentOffer(const RelicPackState& state, Ptr<const RelicPackData> pack) {
    // MinValue marks a pack with no cycle yet, so one is due at once. The exact moment of refresh
    // still belongs to the old cycle.
    return state.startTime != TimeWrapper::MinValue && TimeWrapper::UtcNow() <= RefreshTimeLeft(state, pack);
}

TimeLeft AvailableTimeLeft(const RelicPackState& state, Ptr<const RelicPackData> pack) {
    const TimeSpan timeLeft = state.startTime.AddHours(pack->hoursAvailable) - TimeWrapper::UtcNow();
    return {timeLeft > TimeSpan::Zero(), timeLeft};
}

DateTime RefreshTimeLeft(const RelicPackState& state, Ptr<const RelicPackData> pack) {
    return state.startTime.AddHours(pack->hoursRefresh);
}

void GiveAdReward(RelicPackState& state, Ptr<const RelicPackData> pack, std::vector<Ref<GridItemBubble>>& bubbles) {
    state.adOfferClaimed = true;
    GiveReward(pack, bubbles);
}

void GiveReward(Ptr<const RelicPackData> pack, std::vector<Ref<GridItemBubble>>& bubbles) {
    GridItemBubble::AddTo(bubbles, pack->rewards);
}

} // namespace Velmor::RelicPacksLogic
