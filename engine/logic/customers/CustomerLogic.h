#pragma once

#include <vector>

#include "engine/state/customers/CustomerManager.h"
#include "engine/state/customers/HaggleManager.h"

namespace Velmor {

class Alliance;
class CraftRecipeRecord;
class Inventory;
class MissionContainer;
class PlayerData;
class RecipeBuffManager;
class RecipeInventory;
struct ClaimMissionRewardParameters;
struct LevelUpRewardParameters;

/// Ordinary customers: their arrival, serving them, and haggling. An operation that changes the haggle energy hands on
/// the buffs that ran out. The rules for trust characters are in engine/logic/trust.
namespace CustomerLogic {

struct OrderClosed {
    /// That was the customer's last order.
    bool customerLeft = false;
    HaggleEnergyBuffs expiredBuffs;
};

struct ChatOutcome {
    /// +1 or -1.
    int randomMultiplier = 0;
    HaggleEnergyBuffs expiredBuffs;
};

struct ProposalOutcome {
    Ref<BaseOrder> replacedOrder;
    HaggleEnergyBuffs expiredBuffs;
};

bool CanCreateCustomers(const CustomerManager& customerManager, int placedFloorTiles, DateTime now);
/// Lets in everyone who is queued, and the very first time one more, who has a single order. Returns them.
std::vector<Ref<BaseCustomer>> CreateQueuedCustomersServer(CustomerManager& customerManager, int placedFloorTiles,
                                                           int playerLevel, const RecipeInventory& recipeInventory,
                                                           const Inventory& inventory, Ptr<const Alliance> alliance,
                                                           const std::vector<Ptr<const Resource>>& recentlyCrafted,
                                                           RecipeBuffManager& recipeBuffManager,
                                                           const MissionContainer& missions, DateTime now);
/// Repeats the server's test, so pass the tile count and the time that the request was made with.
std::vector<Ref<BaseCustomer>> CreateQueuedCustomersClient(CustomerManager& customerManager,
                                                           const std::vector<Ref<BaseCustomer>>& serverCustomers,
                                                           int placedFloorTiles, DateTime now);
/// A customer with two or three orders, who is not in the shop yet.
Ref<BaseCustomer> CreateCustomer(int playerLevel, const CustomerManager& customerManager,
                                 const RecipeInventory& recipeInventory, const Inventory& inventory,
                                 Ptr<const Alliance> alliance, const std::vector<Ptr<const Resource>>& recentlyCrafted,
                                 RecipeBuffManager& recipeBuffManager, int highestExistingId,
                                 bool itemMustBeInInventory, const MissionContainer& missions);

bool CanCompleteOrder(const BaseCustomer& customer, const Inventory& inventory);
/// The caller has asked CanCompleteOrder.
OrderClosed CompleteOrder(CustomerManager& customerManager, int customerId, Inventory& inventory,
                          MissionContainer& missions, PlayerData& playerData, HaggleManager& haggleManager,
                          const ClaimMissionRewardParameters& claimParameters,
                          const LevelUpRewardParameters& levelUpParameters);
/// Without what a discount adds.
int GetCompleteOrderHaggleEnergy(const BaseCustomer& customer);

bool CanRejectOrder(const BaseCustomer& customer, const HaggleManager& haggleManager);
/// Gives back the energy of a surcharge.
OrderClosed RejectOrder(CustomerManager& customerManager, int customerId, HaggleManager& haggleManager);

bool CanDiscount(const BaseCustomer& customer);
/// Lowers the rewards. The energy that it earns comes when the order is served.
void DiscountOrder(BaseCustomer& customer, HaggleManager& haggleManager);

bool CanSurcharge(const BaseCustomer& customer, const HaggleManager& haggleManager);
HaggleEnergyBuffs SurchargeOrder(BaseCustomer& customer, HaggleManager& haggleManager, MissionContainer& missions,
                                 const ClaimMissionRewardParameters& claimParameters);

bool CanChat(const BaseCustomer& customer);
ChatOutcome ChatWithCustomerServer(BaseCustomer& customer, HaggleManager& haggleManager);
HaggleEnergyBuffs ChatWithCustomer(BaseCustomer& customer, HaggleManager& haggleManager, int randomMultiplier);

/// One order for each known good in stock.
std::vector<Ref<QuickOrder>> GetAllProposableOrders(const Inventory& inventory, const CustomerManager& customerManager,
                                                    const RecipeInventory& recipeInventory,
                                                    RecipeBuffManager& recipeBuffManager);
bool CanProposeAnyOrder(const std::vector<Ref<CraftRecipeRecord>>& records, const BaseCustomer& customer,
                        const HaggleManager& haggleManager, const Inventory& inventory,
                        const std::vector<Ptr<const Resource>>& blacklistedResources);
bool CanProposeOrder(const QuickOrder& proposedOrder, const BaseCustomer& customer, const HaggleManager& haggleManager,
                     const Inventory& inventory, const RecipeInventory& recipeInventory);
/// Makes it an order for one piece with the rewards that the rules give, whatever it claimed.
void CleanupProposedOrder(QuickOrder& proposedOrder, const RecipeInventory& recipeInventory,
                          RecipeBuffManager& recipeBuffManager);
// Both put the proposed order in the place of the open one.
ProposalOutcome ProposeOrderServer(BaseCustomer& customer, Ref<QuickOrder> proposedOrder, HaggleManager& haggleManager,
                                   int playerLevel, const RecipeInventory& recipeInventory, const Inventory& inventory,
                                   const std::vector<Ptr<const Resource>>& recentlyCrafted,
                                   const std::vector<Ptr<const Resource>>& blacklistedResources,
                                   RecipeBuffManager& recipeBuffManager);
HaggleEnergyBuffs ProposeOrderClient(BaseCustomer& customer, Ref<QuickOrder> proposedOrder,
                                     HaggleManager& haggleManager, const RecipeInventory& recipeInventory,
                                     RecipeBuffManager& recipeBuffManager);

} // namespace CustomerLogic

} // namespace Velmor
