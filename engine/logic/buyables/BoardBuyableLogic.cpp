/*
 * Sells what the merge board offers: timer skips, locked areas, energy, market offers and market
 * refreshes. A Purchase passes its grant as a lambda to BuyableLogic, which checks and takes the
 * price and only then runs it, so a purchase that cannot be paid grants nothing. Conditions of the
 * board itself, such as an area that may be unlocked or an offer still in stock, are tested before
 * that call. The lambdas capture by reference, which holds because BuyableLogic runs them before
 * it returns.
 */
#include "engine/logic/buyables/BoardBuyableLogic.h"

#include "engine/logic/board/MergeMarketLogic.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/state/board/AreaRecords.h"
#include "engine/state/board/SpeedUp.h"
#include "engine/state/resources/WorkManager.h"

namespace Velmor {

using BuyableLogic::PurchaseBuyable;

namespace GemSpeedUpBuyableLogic {

bool Purchase(IGemSpeedUp& speedupItem, Ptr<const GemSpeedUpBuyable> buyable, Inventory& inventory,
              BuyableContainer& container, WorkManager& workManager, MissionContainer& missions,
              const ClaimMissionRewardParameters& claimParameters, Ptr<IAnalyticsHandler> analytics) {
    const auto redeem = [&] { Redeem(speedupItem, buyable, workManager); };
    if (buyable->dynamicCost) {
        // The price moves with the clock, so it is worked out once here, and the same amount is
        // then checked, taken and reported. This path goes around PurchaseBuyable and so does not
        // count towards incremental steps.
        return BuyableLogic::PurchaseBuyableWithResourceCost(buyable, inventory, GetDynamicCost(speedupItem, buyable),
                                                             container, missions, claimParameters, analytics, redeem);
    }
    return PurchaseBuyable(buyable, inventory, container, missions, claimParameters, analytics, redeem);
}

ResourceAmount GetDynamicCost(const IGemSpeedUp& speedupItem, Ptr<const GemSpeedUpBuyable> buyable) {
    if (!buyable->dynamicCost) {
        return buyable->baseCost;
    }
    // With a dynamic cost only the resource of the base cost matters; its amount is replaced by
    // the one reckoned from the time left.
    return {buyable->baseCost.resource, CalculateDynamicCost(speedupItem.CompleteTime())};
}

int CalculateDynamicCost(DateTime completeTime) {
    // In single precision, as every client and server has them: that 0.4 makes 200 minutes cost 81.
    constexpr float FullRate = 0.75F;
    constexpr float DiscountPerQuarter = 0.95F;
    constexpr float LowestRate = 0.4F;
    constexpr int Quarter = 15;

    const int minutes = ToInt((completeTime - TimeWrapper::UtcNow()).TotalMinutes());
    // A timer that has already run out gives zero or negative minutes and lands here too, so it
    // costs 1 rather than nothing or less.
    if (minutes < 2) {
        return 1;
    }
    // Up to a quarter there is no discount, but 1 is added before rounding up: 2 minutes give 2.5
    // and cost 3, and 15 minutes give 12.25 and cost 13.
    if (minutes <= Quarter) {
        return CeilToInt(static_cast<float>(minutes) * FullRate + 1);
    }
    // The integer division counts full quarters only, so the rate drops in steps. At 16 minutes
    // there is one: 0.95 * 0.75 = 0.7125, times 16 is 11.4, which costs 12, one less than 15
    // minutes do. From 13 quarters, or 195 minutes, the rate would fall below 0.4, and the lowest
    // rate takes over.
    const double rate = std::pow(double{DiscountPerQuarter}, minutes / Quarter) * FullRate;
    return CeilToInt(std::max(rate, double{LowestRate}) * minutes);
}

void Redeem(IGemSpeedUp& speedupItem, Ptr<const GemSpeedUpBuyable> buyable, WorkManager& workManager) {
    speedupItem.SpeedUp(buyable, workManager);
}

} // namespace GemSpeedUpBuyableLogic

namespace LockedAreaBuyableLogic {

bool Purchase(Ref<LockedAreaRecord> record, std::vector<Ref<LockedAreaRecord>>& lockedAreas, Inventory& inventory,
              DiscoveryBook& discoveryBook, GridTileItems& gridTileItems, BuyableContainer& container,
              MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters,
              const RedeemCallback& redeemCallback, Ptr<IAnalyticsHandler> analytics) {
    // A missing record gives false. The order of the conditions matters: the record is tested
    // before it is read, and the area's own conditions before anything is paid.
    return record && record->CanUnlockWithBuyable(inventory, record->area->buyable, container) &&
           PurchaseBuyable(record->area->buyable, inventory, container, missions, claimParameters, analytics, [&] {
               Redeem(record, lockedAreas, gridTileItems, missions, claimParameters, discoveryBook, redeemCallback);
           });
}

void Redeem(Ref<LockedAreaRecord> record, std::vector<Ref<LockedAreaRecord>>& lockedAreas, GridTileItems& gridTileItems,
            MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters,
            DiscoveryBook& discoveryBook, const RedeemCallback& redeemCallback) {
    const LockedTileLogic::UnlockedResponseWrapper unlocked =
        LockedTileLogic::UnlockLockedArea(record, lockedAreas, gridTileItems, missions, claimParameters, discoveryBook);
    // Calling an empty std::function throws, and by now the area is paid for and unlocked, hence
    // the test.
    if (redeemCallback) {
        redeemCallback(unlocked);
    }
}

} // namespace LockedAreaBuyableLogic

namespace MergeEnergyBuyableLogic {

bool Purchase(Ptr<const MergeEnergyBuyable> buyable, WorkManager& workManager, Inventory& inventory,
              BuyableContainer& container, MissionContainer& missions,
              const ClaimMissionRewardParameters& claimParameters, Ptr<IAnalyticsHandler> analytics) {
    return PurchaseBuyable(buyable, inventory, container, missions, claimParameters, analytics,
                           [&] { Redeem(buyable, workManager); });
}

bool CanBuyMergeEnergy(Ptr<const MergeEnergyBuyable> buyable, const Inventory& inventory,
                       const BuyableContainer& container) {
    // Answers for the price alone. PurchaseBuyable makes this test again and also turns down a
    // non-consumable that has been bought before.
    return BuyableLogic::CanRemoveResource(buyable, container, inventory);
}

void Redeem(Ptr<const MergeEnergyBuyable> buyable, WorkManager& workManager) {
    workManager.AddEnergy(static_cast<float>(buyable->EnergyRefillAmount));
}

} // namespace MergeEnergyBuyableLogic

namespace MergeMarketBuyableLogic {

// The record must not be null: it is dereferenced at once, unlike in the purchase of a locked
// area.
bool Purchase(Ref<MergeMarketRecord> record, Inventory& inventory, std::vector<Ref<GridItemBubble>>& bubbles,
              Ref<GridItemBubble> bubble, DateTime expireTime, BuyableContainer& container, MissionContainer& missions,
              const ClaimMissionRewardParameters& claimParameters, Ptr<IAnalyticsHandler> analytics) {
    if (!CanBuyMergeMarketBuyable(*record, inventory, container, expireTime)) {
        return false;
    }
    // The check above has established that the record holds this type, so the cast fits.
    const Ptr<const MergeMarketBuyable> offer = Cast<MergeMarketBuyable>(record->buyable);
    return PurchaseBuyable(offer, inventory, container, missions, claimParameters, analytics,
                           [&] { Redeem(offer, *record, bubbles, bubble, missions, claimParameters); });
}

bool CanBuyMergeMarketBuyable(const MergeMarketRecord& record, const Inventory& inventory,
                              const BuyableContainer& container, DateTime expireTime) {
    // An offer that the design data no longer has reads as a placeholder without a price.
    return IsLimitMet(record) && Is<MergeMarketBuyable>(record.buyable) &&
           BuyableLogic::CanRemoveResource(record.buyable, container, inventory) &&
           !MergeMarketLogic::CanUpdateExpireTime(TimeWrapper::UtcNow(), expireTime);
}

void Redeem(Ptr<const MergeMarketBuyable> buyable, MergeMarketRecord& record, std::vector<Ref<GridItemBubble>>& bubbles,
            Ref<GridItemBubble> bubble, MissionContainer& missions,
            const ClaimMissionRewardParameters& claimParameters) {
    // Not guarded here, since CanBuyMergeMarketBuyable has made sure of at least one. The last
    // sale takes 1 to 0, and IsLimitMet then turns down the next.
    --record.amountLeft;
    MergeMarketLogic::RedeemReward(buyable, bubbles, std::move(bubble));
    // Counts the purchase under the offer's id. The resources spent were already reported by
    // BuyableLogic, so they are not added again.
    MissionReport(missions).Add(1, MissionType::MergeMarketPurchase, record.buyable->Id).Claim(claimParameters);
}

bool IsLimitMet(const MergeMarketRecord& record) {
    return record.amountLeft > 0;
}

namespace RefreshBuyableLogic {

bool PurchaseRefreshMarketOnServer(PlayerSave& playerSave, const MergeMarketRefreshBuyableInfo& info,
                                   Inventory& inventory, BuyableContainer& container, MissionContainer& missions,
                                   const ClaimMissionRewardParameters& claimParameters,
                                   Ptr<IAnalyticsHandler> analytics) {
    // Only the buyable is read from the info here; the new offers come from the update of the
    // save, which runs once the price is paid.
    return PurchaseBuyable(Cast<MergeMarketRefreshBuyable>(info.buyable), inventory, container, missions,
                           claimParameters, analytics, [&] { RedeemRefreshOnServer(playerSave); });
}

void RedeemRefreshOnServer(PlayerSave& playerSave) {
    MergeMarketLogic::UpdateCurrentBuyableContainerOnServer(playerSave);
}

bool PurchaseRefreshMarketOnClient(MergeMarketState& state, const MergeMarketRefreshBuyableInfo& answer,
                                   Inventory& inventory, BuyableContainer& container, MissionContainer& missions,
                                   const ClaimMissionRewardParameters& claimParameters,
                                   Ptr<IAnalyticsHandler> analytics) {
    // The client pays through the same path from its own inventory, so a price that it cannot pay
    // leaves its old offers standing, even with an answer at hand.
    return PurchaseBuyable(Cast<MergeMarketRefreshBuyable>(answer.buyable), inventory, container, missions,
                           claimParameters, analytics, [&] { RedeemRefreshOnClient(state, answer); });
}

void RedeemRefreshOnClient(MergeMarketState& state, const MergeMarketRefreshBuyableInfo& answer) {
    // Expire time and records come from one answer and go in together, so the offers are not
    // paired with the time of another draw.
    MergeMarketLogic::UpdateCurrentBuyableContainerOnClient(state, answer.expireTime, answer.records);
}

} // namespace RefreshBuyableLogic

} // namespace MergeMarketBuyableLogic

} // namespace Velmor
