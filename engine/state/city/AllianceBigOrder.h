#pragma once

#include "engine/data/city/InvestmentBuildingType.h"
#include "engine/state/city/AllianceComponent.h"
#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

class Inventory;

/// A delivery of goods or silver that any member may make, and that earns its building tokens.
class AllianceBigOrder final : public AllianceComponent<AllianceBigOrder> {
public:
    static void Describe(Type<AllianceBigOrder>& type);

    explicit AllianceBigOrder(int inGameId = 0) : InGameId(inGameId) {}

    bool Completed() const { return completed; }
    /// Goods count in the asked quality or a better one.
    bool CanAfford(const Inventory& inventory) const;
    bool CanComplete(const Inventory& inventory, int playerId) const;
    void MarkComplete(int playerId);

    Ref<AllianceBigOrder> DeepClone() const override;

    /// From 1 within the batch. A deleted order may have the number of a live one.
    int InGameId = 0;
    bool completed = false;
    /// 0 for nobody.
    int claimedByPlayer = 0;
    ResourceAmount cost;
    int buildingTokensReward = 0;
    /// Replaced only when the building's level changes.
    bool persistentOrder = false;
    InvestmentBuildingType server_investmentBuildingType = InvestmentBuildingType::None;
};

} // namespace Velmor
