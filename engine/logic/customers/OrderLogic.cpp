/*
 * Creates customers' orders, works out what they pay, and settles them when they are served. A
 * random order starts as a weighted draw over the known recipes, goes on to CreateQuickOrder,
 * which fixes the quality, and ends in PopulateRewards, which prices the order from that quality.
 * Serving takes the goods out of the inventory, and the missions that this completes are gathered
 * in a MissionReport and claimed as the last step. Nothing is kept here between calls. The tuning
 * numbers come from OrderData::instance, which must be loaded before anything is weighed or a
 * trust order is priced.
 */
#include "engine/logic/customers/OrderLogic.h"

#include "engine/base/EngineMath.h"
#include "engine/base/Sequences.h"
#include "engine/data/customers/OrderData.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/logic/player/PlayerLogic.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/resources/Inventory.h"

namespace Velmor::OrderLogic {
namespace {

using Goods = std::vector<Ptr<const Resource>>;

// Works for trust and story sub-orders alike, as it needs only a cost and an orderComplete flag.
// Spent is given no inventory, so the goods are removed in a step of their own. Claiming comes
// last, when the stock and the flag are already settled.
template <class SubOrder>
void CompleteSubOrder(SubOrder& subOrder, Inventory& inventory, MissionContainer& missions,
                      const ClaimMissionRewardParameters& claimParameters) {
    inventory.RemoveResource(subOrder.cost);
    subOrder.orderComplete = true;
    MissionReport(missions).Spent(subOrder.cost).Claim(claimParameters);
}

// Counts the orders just created along with those that the customer manager lists, so that several
// orders made in a row do not all ask for the same piece. When no unreserved piece is left the
// result is None, which becomes Common, so the new order still names a real quality.
ItemQuality BestFreeQuality(const CraftedItemRecord& stock, const CustomerManager& customerManager,
                            const std::vector<Ref<BaseOrder>>& recentlyCreatedOrders) {
    std::vector<Ref<BaseOrder>> waiting = customerManager.GetAllIncompleteBaseOrders();
    Append(waiting, recentlyCreatedOrders);
    const ItemQuality best =
        CraftedItemRecord::GetHighestUnreservedQuality(stock, Select(waiting, &BaseOrder::cost)).quality;
    return best == ItemQuality::None ? ItemQuality::Common : best;
}

/// A mission for any good does not count.
bool MissionAsksFor(const Resource& good, const MissionContainer& missions) {
    return Any(missions.InternalGetActiveMissions(MissionType::CraftItem, good.Id),
               [&](const Ref<ActiveMission>& mission) { return mission->Description()->TargetSpecifier == good.Id; });
}

/// Favours what the player has, can make or has just made, at a tier near the player's own.
float UnreservedWeight(const CraftRecipeRecord& record, float playerTier, const Inventory& inventory,
                       const Goods& recentlyCrafted, const MissionContainer& missions) {
    const OrderData& settings = *OrderData::instance;
    const Ptr<const Resource> good = record.CraftedResource();
    const auto recipeTier = static_cast<float>(record.craftRecipe->recipeTier);
    // The lower tier divided by the higher, so distance counts the same both ways: player tier 2
    // against recipe tier 4 gives 0.5, and so does 4 against 2. Testing for equal tiers first also
    // keeps two tiers of zero from dividing 0 by 0.
    const float tierFactor =
        playerTier == recipeTier ? 1 : std::min(playerTier, recipeTier) / std::max(playerTier, recipeTier);

    // Widened before the multiplication, so that a large stock times its tickets does not overflow
    // an int.
    const int64_t inStock = int64_t{settings.inventoryTickets} * inventory.GetAmount(good);
    const int canAfford = GetCanAffordModifier(record.GetCurrentResourceCost(), inventory, settings.canAffordTickets);
    const int recent = Contains(recentlyCrafted, good) ? settings.recentTickets : 0;
    const int missionBonus = MissionAsksFor(*good, missions) ? settings.missionBonusWeight : 0;
    // The 1 gives a ticket even to a good that the player neither has nor can make. The tier
    // factor scales the tickets but not the mission bonus: with a factor of 0.5, 6 tickets for
    // stock, 3 for affordable crafts and a bonus of 20, the weight is 0.5 × 10 + 20 = 25.
    return tierFactor * static_cast<float>(inStock + canAfford + recent + 1) + static_cast<float>(missionBonus);
}

} // namespace

// Both questions are put to the inventory as it stands, so space that the ordered goods would free
// is not counted as room for the rewards.
bool CanCompleteOrder(const BaseOrder& order, const Inventory& inventory) {
    return inventory.CanRemoveCraftedItem(order.cost, true) && inventory.CanAddResource(order.rewards);
}

// One report collects the missions advanced by the spent goods, by the rewards and by the order
// itself, which counts once under the Id of its good. GiveOrderRewards claims nothing, so its
// missions are included here and claimed with the rest, after goods and rewards have changed
// hands.
void CompleteOrder(const BaseOrder& order, Inventory& inventory, MissionContainer& missions, PlayerData& playerData,
                   const ClaimMissionRewardParameters& claimParameters,
                   const LevelUpRewardParameters& levelUpParameters) {
    MissionReport report(missions);
    report.Spend(inventory, order.cost);
    report.Include(GiveOrderRewards(order, inventory, playerData, missions, levelUpParameters));
    report.Add(1, MissionType::OrderComplete, order.cost.resource->Id).Claim(claimParameters);
}

void CompleteSubTrustOrder(int subOrderIndex, ActiveTrustOrder& trustOrder, Inventory& inventory,
                           MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters) {
    // The sub-order is dereferenced without a test, so the index must belong to an existing one.
    CompleteSubOrder(*trustOrder.SubOrder(subOrderIndex), inventory, missions, claimParameters);
}

void CompleteSubStoryOrder(int subOrderIndex, ActiveStoryChain& storyChain, Inventory& inventory,
                           MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters) {
    CompleteSubOrder(*storyChain.SubOrder(subOrderIndex), inventory, missions, claimParameters);
}

std::vector<int> GiveOrderRewards(const BaseOrder& order, Inventory& inventory, PlayerData& playerData,
                                  MissionContainer& missions, const LevelUpRewardParameters& levelUpParameters) {
    MissionReport report(missions);
    report.Earn(inventory, order.rewards);
    // Earn has already covered all the rewards. Experience is handed on to PlayerLogic as well,
    // because it can raise the player's level, and the missions which that completes join the same
    // report.
    for (const ResourceAmount& reward : order.rewards) {
        if (reward.resource->Name == ResourceNames::Experience) {
            report.Include(PlayerLogic::AddExperience(reward, playerData, missions, levelUpParameters));
        }
    }
    return report.Completed();
}

Ref<QuickOrder> CreateOrder(CraftedItemAmount cost, std::vector<ResourceAmount> rewards) {
    return MakeRef<QuickOrder>(cost, std::move(rewards));
}

Ref<QuickOrder> CreateQuickOrder(const CraftRecipeRecord& record, const CustomerManager& customerManager,
                                 const Inventory& inventory, std::optional<ItemQuality> targetQuality,
                                 RecipeBuffManager& recipeBuffManager,
                                 const std::vector<Ref<BaseOrder>>& recentlyCreatedOrders) {
    const Ptr<const Resource> good = record.CraftedResource();
    const Ref<CraftedItemRecord> stock = inventory.GetRecord<CraftedItemRecord>(good);
    ItemQuality quality = ItemQuality::Common;
    // A target quality counts only while some of the good is in stock; with no record or an amount
    // of zero the order stays at Common.
    if (stock && stock->GetAmount() > 0) {
        quality = targetQuality ? *targetQuality : BestFreeQuality(*stock, customerManager, recentlyCreatedOrders);
    }
    // The order is made without rewards first, since PopulateRewards reads the quality and the
    // amount from its cost.
    Ref<QuickOrder> order = CreateOrder(CraftedItemAmount(good, 1, quality, record.craftRecipe), {});
    PopulateRewards(*order, record, recipeBuffManager, false);
    return order;
}

Ref<QuickOrder> CreateRandomQuickOrder(int playerLevel, const CustomerManager& customerManager,
                                       const RecipeInventory& recipeInventory, const Inventory& inventory,
                                       Ptr<const Alliance> alliance, const Goods& recentlyCrafted,
                                       RecipeBuffManager& recipeBuffManager,
                                       const std::vector<Ref<BaseOrder>>& recentlyCreatedOrders, float samplingPoint,
                                       bool mustBeInInventory, const MissionContainer& missions) {
    // Goods that open trust and story orders wait for are not barred from the draw;
    // CreateWeightedList multiplies their weight by a setting.
    const Goods reserved = Select(customerManager.GetAllIncompleteTrustStoryOrders(),
                                  [](const Ref<BaseOrder>& order) { return order->cost.resource; });
    const std::vector<WeightedRecipe> candidates = CreateWeightedList(
        playerLevel, recipeInventory, inventory, alliance, recentlyCrafted, reserved, mustBeInInventory, missions);
    const WeightedRecipe chosen = GetByWeightedSample(candidates, samplingPoint, &WeightedRecipe::weight);
    // With no target quality, CreateQuickOrder picks the best unreserved one itself.
    return CreateQuickOrder(*chosen.record, customerManager, inventory, std::nullopt, recipeBuffManager,
                            recentlyCreatedOrders);
}

void PopulateRewards(BaseOrder& order, const CraftRecipeRecord& record, RecipeBuffManager& recipeBuffManager,
                     bool isTrustOrder) {
    const CurrencyAmount experience(Resource::instances[ResourceNames::Experience],
                                    ToInt(record.GetExperienceValue(order.cost.quality, recipeBuffManager)));
    // A trust order's bonus is applied to experience that is already a whole number: 10 with a
    // bonus of 1.5 becomes 15. The early return leaves it without silver.
    if (isTrustOrder) {
        const float bonus = OrderData::instance->trustOrderRewardBonus;
        order.rewards = {experience.WithAmount(ToInt(bonus * static_cast<float>(experience.amount)))};
        return;
    }
    // The price of one piece is made whole before it is multiplied, so the total is an exact
    // multiple of it: 3 pieces at 12 pay 36.
    const int64_t silverEach = ToInt(record.GetGoldValue(order.cost.quality, recipeBuffManager));
    order.rewards = {experience,
                     CurrencyAmount(Resource::instances[ResourceNames::Silver], ToInt(order.cost.amount * silverEach))};
}

// Wraps the bare recipe in a temporary record, because the values are computed by
// CraftRecipeRecord.
void PopulateRewards(BaseOrder& order, Ptr<const CraftRecipe> recipe, RecipeBuffManager& recipeBuffManager) {
    PopulateRewards(order, CraftRecipeRecord(recipe), recipeBuffManager, true);
}

std::vector<WeightedRecipe> CreateWeightedList(int playerLevel, const RecipeInventory& recipeInventory,
                                               const Inventory& inventory, Ptr<const Alliance>,
                                               const Goods& recentlyCrafted, const Goods& reservedResources,
                                               bool mustBeInInventory, const MissionContainer& missions) {
    const auto playerTier = static_cast<float>(OrderData::instance->GetTier(playerLevel));
    // One pass over the known recipes. It runs up to three times with looser conditions, so both
    // conditions are parameters.
    const auto weigh = [&](bool onlyInStock, const Goods& reserved) {
        std::vector<WeightedRecipe> list;
        for (const Ref<CraftRecipeRecord>& record : recipeInventory.playerCraftRecipes) {
            if (onlyInStock && inventory.GetAmount(record->CraftedResource()) == 0) {
                continue;
            }
            float weight = UnreservedWeight(*record, playerTier, inventory, recentlyCrafted, missions);
            if (Contains(reserved, record->CraftedResource())) {
                weight *= OrderData::instance->trustStoryOrderReservedWeight;
            }
            // A reserved weight of 0 removes the good altogether. Leaving out zero weights matters
            // below, where an empty list is the signal to loosen the conditions.
            if (weight != 0) {
                list.push_back({weight, record});
            }
        }
        return list;
    };

    // If the only recipe in stock is reserved at weight 0, the first pass is empty, the second
    // admits goods out of stock, and only if that is empty too does the third ignore reservations.
    // The second is skipped when stock was not required, as it would repeat the first.
    std::vector<WeightedRecipe> list = weigh(mustBeInInventory, reservedResources);
    if (list.empty() && mustBeInInventory) {
        list = weigh(false, reservedResources);
    }
    return list.empty() ? weigh(false, {}) : list;
}

// The scarcest ingredient decides: with 7 in stock at a cost of 2 and 10 at a cost of 5, the costs
// can be paid 3 and 2 times, so 4 tickets each give 2 × 4 = 8. Empty costs return early because
// the minimum of an empty range is undefined.
int GetCanAffordModifier(const std::vector<ResourceAmount>& costs, const Inventory& inventory, int canAffordTickets) {
    if (costs.empty()) {
        return 0;
    }
    const auto timesPayable = [&](const ResourceAmount& cost) {
        // A cost of zero counts as payable 0 times, which avoids dividing by zero and brings the
        // whole result to 0.
        return cost.amount == 0 ? 0 : int64_t{inventory.GetAmount(cost.resource)} / cost.amount;
    };
    return ToInt(std::ranges::min(Select(costs, timesPayable)) * canAffordTickets);
}

Ref<CraftRecipeRecord> GetRandomizedRecipe(float totalTickets, const std::vector<WeightedRecipe>& weightedList,
                                           float randomValue) {
    const float target = randomValue * totalTickets;
    float sum = 0;
    for (const auto& [weight, record] : weightedList) {
        // Each entry owns the span above the running sum, up to and including its own end. With
        // weights 1 and 3 and a total of 4, a value of 0.25 gives target 1 and the first entry,
        // and 0.5 gives target 2 and the second. An entry of weight 0 has no span and is never
        // chosen.
        if (sum < target && target <= sum + weight) {
            return record;
        }
        sum += weight;
    }
    throw ArgumentOutOfRangeException(Format(
        "Could not find a a random recipe with random value {0} for totalTickets {1}", randomValue, totalTickets));
}

bool CanCreateProposedOrder(const std::vector<Ref<CraftRecipeRecord>>& records, const Inventory& inventory,
                            const Goods& blacklistedResources) {
    // Both tests must hold for the same record, and an empty list gives false.
    return Any(records, [&](const Ref<CraftRecipeRecord>& record) {
        const Ptr<const Resource> good = record->CraftedResource();
        return !Contains(blacklistedResources, good) && inventory.GetAmount(good) > 0;
    });
}

int GetBigOrderCostAmount(int playerLevel, float randomPoint, const CraftRecipeRecord& record, ItemQuality quality,
                          RecipeBuffManager& recipeBuffManager) {
    const auto [min, max] = OrderData::instance->GetBigOrderAmountRange(playerLevel);
    // With a range of 100 to 300, a point of 0.5 and a gold value of 50 per piece, the order asks
    // for 200 / 50 = 4 pieces. The gold value is the divisor, so it must not be zero.
    return ToInt(EngineMath::Lerp(min, max, randomPoint) / record.GetGoldValue(quality, recipeBuffManager));
}

} // namespace Velmor::OrderLogic
