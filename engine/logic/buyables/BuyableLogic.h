#pragma once

#include <functional>

#include "engine/data/buyables/Buyable.h"

namespace Velmor {

class IAnalyticsHandler;
class Inventory;
class MissionContainer;
struct ClaimMissionRewardParameters;

/// The purchase that every kind of buyable shares: it takes the price, reports the spending and then lets the kind
/// grant what was bought. A purchase that returns false has changed nothing.
namespace BuyableLogic {

/// Grants what was bought, as the last step of a purchase. It captures the buyable as the kind that it is.
using RedeemAction = std::function<void()>;

bool CanRemoveResource(Ptr<const Buyable> buyable, const BuyableContainer& container, const Inventory& inventory);
bool CanRemoveResource(Ptr<const Buyable> buyable, const ResourceAmount& cost, const Inventory& inventory);
/// False only for something that is sold once and has been bought.
bool ConsumableContainerStateValid(Ptr<const Buyable> buyable, const BuyableContainer& container);

/// At the buyable's own price, which the purchase may raise.
bool PurchaseBuyable(Ptr<const Buyable> buyable, Inventory& inventory, BuyableContainer& container,
                     MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters,
                     Ptr<IAnalyticsHandler> analytics, const RedeemAction& redeem);
/// At a price that the kind has worked out. It never counts towards a price step.
bool PurchaseBuyableWithResourceCost(Ptr<const Buyable> buyable, Inventory& inventory, const ResourceAmount& cost,
                                     BuyableContainer& container, MissionContainer& missions,
                                     const ClaimMissionRewardParameters& claimParameters,
                                     Ptr<IAnalyticsHandler> analytics, const RedeemAction& redeem);

/// Counts one purchase towards the next price step.
void IncrementBuyable(Ptr<const Buyable> buyable, BuyableContainer& container);

} // namespace BuyableLogic

} // namespace Velmor
