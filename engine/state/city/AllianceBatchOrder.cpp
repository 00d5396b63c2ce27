/*
 * Decides when a building's batch of big orders is due for renewal and carries the renewal out. A
 * batch either runs towards its refresh time or is parked at TimeWrapper::MinValue while the
 * building cannot rise. ImmediateUpdate marks old orders DELETED, draws new ones for the current
 * level and leaves both in bigOrders, so readers go through LiveOrders. NeedsImmediateUpdate and
 * ImmediateUpdate read the same building state and must agree on when to park.
 */
#include "engine/state/city/AllianceBatchOrder.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/city/InvestmentLevels.h"
#include "engine/state/city/BigOrderCost.h"
#include "engine/state/city/InvestmentBuildingState.h"

namespace Velmor {

void AllianceBatchOrder::Describe(Type<AllianceBatchOrder>& type) {
    type.Base<EntityState<>>()
        .Field("IsDirty", &AllianceBatchOrder::IsDirty)
        .Field("buildingType", &AllianceBatchOrder::buildingType)
        .Field("refreshTime", &AllianceBatchOrder::refreshTime)
        .Field("bigOrders", &AllianceBatchOrder::bigOrders);
}

std::vector<Ref<AllianceBatchOrder>> AllianceBatchOrder::CreateInitiailBatchOrders() {
    return Select(InvestmentLevels::BuildingTypes(), [](InvestmentBuildingType type) {
        Ref<AllianceBatchOrder> batch = MakeRef<AllianceBatchOrder>();
        batch->IsDirty = TrackingStatus::ADDED;
        batch->buildingType = type;
        return batch;
    });
}

std::vector<Ref<AllianceBigOrder>> AllianceBatchOrder::LiveOrders() const {
    return Where(bigOrders, [](const Ref<AllianceBigOrder>& order) { return !order->IsDeleted(); });
}

// Numbers start over when no persistent order is kept, so a deleted order can share its number
// with a live one.
Ref<AllianceBigOrder> AllianceBatchOrder::GetBigOrder(int inGameId) const {
    return FirstOrDefault(LiveOrders(),
                          [&](const Ref<AllianceBigOrder>& order) { return order->InGameId == inGameId; });
}

bool AllianceBatchOrder::BatchOrderComplete() const {
    const auto orders = LiveOrders();
    // An empty batch is not complete, although `All` would hold for it.
    return !orders.empty() && All(orders, &AllianceBigOrder::Completed);
}

bool AllianceBatchOrder::NeedsImmediateUpdate(const InvestmentBuildingState& state) const {
    if (!state.NextLevelData()) {
        return false;
    }
    if (BatchOrderComplete()) {
        return true;
    }
    const bool parked = refreshTime == TimeWrapper::MinValue;
    const bool timeIsUp = refreshTime <= TimeWrapper::UtcNow();
    if (state.TownHallCapReached()) {
        // Under the cap a parked batch stays as it is. Its MinValue also counts as time being up,
        // so without the first test it would be due again at each call.
        return !parked && (timeIsUp || !LiveOrders().empty());
    }
    return parked || timeIsUp || state.UnlockedLevel() != state.CurrentLevel();
}

void AllianceBatchOrder::ImmediateUpdate(DateTime updateTime, InvestmentBuildingState& state) {
    const bool park = !state.NextLevelData() || state.TownHallCapReached();
    // Worked out before SetUnlockedLevel makes the two levels equal and before any order is
    // marked, since either would change the answer.
    const bool keepPersistent = !park && state.UnlockedLevel() == state.CurrentLevel() && !LiveOrders().empty();

    IsDirty = TrackingStatus::MODIFIED;
    refreshTime = park ? TimeWrapper::MinValue : updateTime + RefreshInterval;
    int lastInGameId = 0;
    for (const Ref<AllianceBigOrder>& order : LiveOrders()) {
        // With kept orders 2 and 5 the next new one gets 6; with none kept, numbering starts at 1.
        if (keepPersistent && order->persistentOrder) {
            lastInGameId = std::max(lastInGameId, order->InGameId);
        } else {
            order->IsDirty = TrackingStatus::DELETED;
        }
    }
    if (!park) {
        state.SetUnlockedLevel(state.CurrentLevel());
        Append(bigOrders, CreateTokenBatchOrders(*state.CurrentLevelData(), !keepPersistent, lastInGameId));
    }
}

std::vector<Ref<AllianceBigOrder>> AllianceBatchOrder::CreateTokenBatchOrders(const InvestmentLevel& level,
                                                                              bool createPersistent,
                                                                              int lastInGameId) const {
    std::vector<Ref<AllianceBigOrder>> orders;
    for (const BatchOrdersData& group : level.BatchOrderSubGroups) {
        // The persistent orders of this level are still in the batch, so drawing their group again
        // would double them.
        if (group.persistOrders && !createPersistent) {
            continue;
        }
        for (int made = 0; made < group.amountOrdersToCreate; ++made) {
            const std::optional<ResourceAmount> cost = DrawBigOrderCost(group);
            if (!cost) {
                throw ArgumentOutOfRangeException(
                    Format("no recipies found to create random batchOrders {0} level: {1}", buildingType, level.Level));
            }
            const Ref<AllianceBigOrder> order =
                MakeRef<AllianceBigOrder>(SaturatingAdd(lastInGameId, CountOf(orders) + 1));
            order->IsDirty = TrackingStatus::ADDED;
            order->cost = *cost;
            order->buildingTokensReward = group.tokensPerOrder;
            order->persistentOrder = group.persistOrders;
            order->server_investmentBuildingType = buildingType;
            orders.push_back(order);
        }
    }
    return orders;
}

Ref<AllianceBatchOrder> AllianceBatchOrder::DeepClone() const {
    Ref<AllianceBatchOrder> copy = MakeRef<AllianceBatchOrder>(*this);
    // The copy made above shares its orders with this batch until they are replaced by clones.
    copy->bigOrders = Select(bigOrders, &AllianceBigOrder::DeepClone);
    return copy;
}

} // namespace Velmor
