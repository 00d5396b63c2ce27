#pragma once

#include <vector>

#include "core/time/DateTime.h"
#include "engine/state/city/AllianceBigOrder.h"

namespace Velmor {

class InvestmentBuildingState;
struct InvestmentLevel;

/// The big orders that one building offers. They are renewed at intervals, once all are delivered, and at a new level.
class AllianceBatchOrder final : public AllianceComponent<AllianceBatchOrder> {
public:
    static constexpr TimeSpan RefreshInterval = TimeSpan::FromHours(8);

    static void Describe(Type<AllianceBatchOrder>& type);

    /// One for each building of the city, empty and due for renewal.
    static std::vector<Ref<AllianceBatchOrder>> CreateInitiailBatchOrders();

    /// The orders that are not deleted.
    std::vector<Ref<AllianceBigOrder>> LiveOrders() const;
    /// The live order with that number, or none.
    Ref<AllianceBigOrder> GetBigOrder(int inGameId) const;
    bool BatchOrderComplete() const;

    bool NeedsImmediateUpdate(const InvestmentBuildingState& state) const;
    void ImmediateUpdate(DateTime updateTime, InvestmentBuildingState& state);
    /// New orders, numbered on from `lastInGameId`.
    std::vector<Ref<AllianceBigOrder>> CreateTokenBatchOrders(const InvestmentLevel& level, bool createPersistent,
                                                              int lastInGameId) const;

    Ref<AllianceBatchOrder> DeepClone() const override;

    InvestmentBuildingType buildingType = InvestmentBuildingType::None;
    /// `TimeWrapper::MinValue` while the town hall holds the building back.
    DateTime refreshTime;
    std::vector<Ref<AllianceBigOrder>> bigOrders;
};

} // namespace Velmor
