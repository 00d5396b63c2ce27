/*
 * Defines two kinds of item in a house chain and what each may do on the board. Both give XP,
 * which a mansion adds to its points when one is dropped on it. A house also takes its build state
 * from IBuildable, and that state decides whether it merges, accepts an instant worker or can be
 * finished for free.
 */
#pragma once

#include "engine/data/board/items/BuildingData.h"
#include "engine/state/board/SpeedUp.h"
#include "engine/state/board/items/GridItem.h"
#include "engine/state/board/items/IBuildable.h"

namespace Velmor {

/// An early piece of a house chain, which needs no building.
class HouseComponent final : public GridItem, public IXpGivingItem {
public:
    static void Describe(Type<HouseComponent>& type);

    // The type is written with Velmor:: because this method has the same name and hides it inside
    // the class.
    Ptr<const Velmor::HouseComponentData> HouseComponentData() const {
        return Cast<Velmor::HouseComponentData>(componentData);
    }
    int XpValue() const override { return HouseComponentData()->xpValue; }
};

/// Has to be built before it merges, or goes to a foundation or a mansion.
class House final : public GridItem, public IBuildable, public IXpGivingItem, public IGemSpeedUp, public IAdSpeedUp {
public:
    static void Describe(Type<House>& type);

    Ptr<const Velmor::HouseData> HouseData() const { return Cast<Velmor::HouseData>(componentData); }
    House& Item() override { return *this; }
    int XpValue() const override { return HouseData()->xpValue; }
    float BaseDataBuildCompleteMinutes() const override { return HouseData()->completionTimeMinutes; }

    // The design's permission alone is not enough: a house still under construction stays out of
    // merges.
    bool Mergable() const override { return componentData->mergable && Built(); }
    bool CanUse(const WorkManager& workManager) const override;
    bool CanBeUsedByInstantWorker(const WorkManager&, DateTime) const override { return !Built(); }

    SpeedUpIdentifier GetIdentifier() const override { return {MainGridTile()->position}; }
    DateTime CompleteTime() const override { return buildCompletionTime; }
    bool CanFreeSpeedup() const override { return CanFinishBuildFreeTime(); }
    void SpeedUp(Ptr<const GemSpeedUpBuyable> buyable, WorkManager& workManager) override;
    void SpeedUp(Ptr<const AdReward> adReward, WorkManager& workManager) override;
};

} // namespace Velmor
